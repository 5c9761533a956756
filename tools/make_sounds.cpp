// Synthesises the thirteen sound effects as 16-bit mono WAV files at
// 22,050 Hz: make_sounds <out-dir>. Noise comes from a fixed generator, so
// every run writes the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kTau = 2 * M_PI;

using Wave = std::vector<double>;

struct Noise {
    std::uint32_t s = 22050;
    double next() {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / 8388608.0 - 1.0;
    }
};

Wave silence(double seconds) { return Wave(std::size_t(seconds * kRate), 0.0); }

// Adds f(t) for t in [start, start + length) seconds.
void add(Wave& w, double start, double length, const std::function<double(double)>& f) {
    const std::size_t from = std::size_t(start * kRate);
    const std::size_t to = std::min(w.size(), std::size_t((start + length) * kRate));
    for (std::size_t i = from; i < to; ++i) w[i] += f(double(i - from) / kRate);
}

double bell(double f, double t, double decay) {
    return std::exp(-t / decay) *
           (std::sin(kTau * f * t) + 0.3 * std::sin(kTau * 2.76 * f * t) * std::exp(-t / (decay * 0.3)));
}

// A soft square: the first odd harmonics only, so it buzzes without harshness.
double square(double phase) {
    return std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5 + std::sin(7 * phase) / 7;
}

double note(int semitones_from_a4) { return 440.0 * std::pow(2.0, semitones_from_a4 / 12.0); }

Wave click() {
    Wave w = silence(0.06);
    Noise n;
    add(w, 0, 0.06,
        [&](double t) { return std::exp(-t / 0.006) * (0.7 * std::sin(kTau * 2200 * t) + 0.3 * n.next()); });
    return w;
}

Wave gas() {
    Wave w = silence(0.7);
    Noise n;
    double low = 0, lower = 0;
    add(w, 0, 0.7, [&](double t) {
        // band-passed noise: the difference of two low-passes
        const double x = n.next();
        low += 0.45 * (x - low);
        lower += 0.08 * (x - lower);
        const double env = std::min(1.0, t / 0.08) * std::min(1.0, (0.7 - t) / 0.25);
        return env * (low - lower) * (1 + 0.15 * std::sin(kTau * 7 * t));
    });
    return w;
}

Wave expansion() {
    Wave w = silence(0.45);
    double phase = 0;
    add(w, 0, 0.45, [&](double t) {
        const double f = 140 + 260 * t / 0.45 + 12 * std::sin(kTau * 18 * t);
        phase += kTau * f / kRate;
        const double stretch = 1.5 + 1.5 * t / 0.45;  // rubber gets tighter as it grows
        return std::sin(phase + stretch * std::sin(2 * phase)) * std::min(1.0, t / 0.03) * std::exp(-t / 0.5);
    });
    return w;
}

Wave pop(double length, double body, double decay, double bright) {
    Wave w = silence(length);
    Noise n;
    double low = 0;
    add(w, 0, length, [&](double t) {
        low += bright * (n.next() - low);
        const double thump = std::sin(kTau * body * t * (1 - 0.6 * t / length));
        return std::exp(-t / decay) * (low + 0.6 * thump);
    });
    return w;
}

Wave complete() {
    Wave w = silence(0.9);
    const int notes[] = {15, 19, 22, 27};  // C6 E6 G6 C7
    for (int i = 0; i < 4; ++i)
        add(w, 0.07 * i, 0.9 - 0.07 * i, [&, i](double t) { return bell(note(notes[i]), t, 0.25); });
    return w;
}

Wave itemget() {
    Wave w = silence(0.8);
    const int notes[] = {10, 15, 19, 22, 27};  // G5 C6 E6 G6 C7
    for (int i = 0; i < 5; ++i) {
        const double len = i < 4 ? 0.09 : 0.44;
        add(w, 0.09 * i, len, [&, i, len](double t) {
            const double env = std::min(1.0, t / 0.005) * std::min(1.0, (len - t) / 0.02) * std::exp(-t / 0.4);
            return 0.6 * env * square(kTau * note(notes[i]) * t);
        });
    }
    return w;
}

Wave item() {
    Wave w = silence(1.0);
    Noise n;
    for (int i = 0; i < 24; ++i) {
        const double start = i * 0.032 + 0.01 * (n.next() + 1);
        const double f = 1800 + i * 110 + 500 * (n.next() + 1);
        add(w, start, 1.0 - start, [f](double t) { return 0.5 * std::exp(-t / 0.05) * std::sin(kTau * f * t); });
    }
    add(w, 0, 1.0, [](double t) {
        return 0.2 * std::sin(kTau * 1320 * t) * std::sin(M_PI * t) * (1 + std::sin(kTau * 9 * t)) / 2;
    });
    return w;
}

Wave tick(double length, double high, double low, double decay) {
    Wave w = silence(length);
    add(w, 0, length, [&](double t) {
        return std::exp(-t / decay) * (0.7 * std::sin(kTau * high * t) + 0.5 * std::sin(kTau * low * t));
    });
    return w;
}

Wave timelimit() {
    Wave w = silence(0.16);
    for (double start : {0.0, 0.07})
        add(w, start, 0.09, [](double t) { return std::exp(-t / 0.012) * square(kTau * 1760 * t) * 0.7; });
    return w;
}

Wave gasgage() {
    // One bubble rising in pitch; its window starts and ends at zero so the
    // blips can run back to back.
    const double len = 0.08;
    Wave w = silence(len);
    double phase = 0;
    add(w, 0, len, [&](double t) {
        phase += kTau * (380 + 900 * (t / len) * (t / len)) / kRate;
        return std::sin(M_PI * t / len) * std::sin(phase);
    });
    return w;
}

Wave alert() {
    Wave w = silence(0.64);
    for (int i = 0; i < 4; ++i) {
        const double f = i % 2 ? 660 : 880;
        add(w, 0.16 * i, 0.16, [f](double t) {
            return std::min(1.0, t / 0.005) * std::min(1.0, (0.16 - t) / 0.01) * square(kTau * f * t);
        });
    }
    return w;
}

Wave gameover() {
    Wave w = silence(1.6);
    const int notes[] = {10, 6, 3, -2, -5};  // G5 Eb5 C5 G4 E4: falling into minor
    const double starts[] = {0.0, 0.2, 0.4, 0.6, 0.8};
    for (int i = 0; i < 5; ++i) {
        const double len = i < 4 ? 0.2 : 0.8;
        add(w, starts[i], len, [&, i, len](double t) {
            const double f = note(notes[i]) * (1 + (i == 4 ? 0.01 * std::sin(kTau * 5 * t) : 0));
            const double env = std::min(1.0, t / 0.01) * std::min(1.0, (len - t) / 0.03);
            // a triangle-like tone: odd harmonics falling off with their square
            const double p = kTau * f * t;
            return env * (std::sin(p) - std::sin(3 * p) / 9 + std::sin(5 * p) / 25);
        });
    }
    return w;
}

// Gentle ends so nothing clicks, then the loudest sample at 90 % of full scale.
std::vector<std::int16_t> finish(Wave w) {
    const std::size_t in = kRate / 500, out = kRate / 100;
    for (std::size_t i = 0; i < in && i < w.size(); ++i) w[i] *= double(i) / in;
    for (std::size_t i = 0; i < out && i < w.size(); ++i) w[w.size() - 1 - i] *= double(i) / out;
    double peak = 0;
    for (double x : w) peak = std::max(peak, std::abs(x));
    std::vector<std::int16_t> pcm;
    for (double x : w) pcm.push_back(std::int16_t(std::lround(x / peak * 0.9 * 32767)));
    return pcm;
}

void put32(std::ofstream& f, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) f.put(char((v >> (8 * i)) & 255));
}
void put16(std::ofstream& f, std::uint16_t v) {
    f.put(char(v & 255));
    f.put(char(v >> 8));
}

bool write_wav(const std::string& path, const std::vector<std::int16_t>& pcm) {
    std::ofstream f(path, std::ios::binary);
    const std::uint32_t bytes = std::uint32_t(pcm.size() * 2);
    f.write("RIFF", 4);
    put32(f, 36 + bytes);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    put16(f, 1);  // PCM
    put16(f, 1);  // mono
    put32(f, kRate);
    put32(f, kRate * 2);
    put16(f, 2);
    put16(f, 16);
    f.write("data", 4);
    put32(f, bytes);
    for (std::int16_t s : pcm) put16(f, std::uint16_t(s));
    return bool(f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds <out-dir>\n");
        return 2;
    }
    const std::pair<const char*, Wave> sounds[] = {
        {"CLICK", click()},
        {"GAS", gas()},
        {"EXPANSION", expansion()},
        {"PAN", pop(0.3, 90, 0.04, 0.5)},
        {"PAN2", pop(0.15, 200, 0.018, 0.9)},
        {"COMPLETE", complete()},
        {"ITEMGET", itemget()},
        {"ITEM", item()},
        {"COUNTDOWN", tick(0.08, 3200, 800, 0.008)},
        {"TIMELIMIT", timelimit()},
        {"GASGAGE", gasgage()},
        {"ALERT", alert()},
        {"GAMEOVER", gameover()},
    };
    for (const auto& [name, wave] : sounds) {
        const std::string path = std::string(argv[1]) + "/" + name + ".wav";
        if (!write_wav(path, finish(wave))) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
