// Checks the committed sound effects: the format the sound layer loads,
// sensible lengths and levels, quiet ends, and thirteen different sounds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const char* const kNames[] = {"CLICK", "GAS",       "EXPANSION", "PAN",     "PAN2",  "COMPLETE", "ITEMGET",
                              "ITEM",  "COUNTDOWN", "TIMELIMIT", "GASGAGE", "ALERT", "GAMEOVER"};

struct Wav {
    std::string riff, wave, fmt_id, data_id;
    int format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0, byte_rate = 0, data_bytes = 0, riff_bytes = 0, file_bytes = 0;
    std::vector<std::int16_t> samples;
};

std::uint32_t le(const std::vector<unsigned char>& b, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = v << 8 | b.at(at + i);
    return v;
}

// Reads the canonical 44-byte header layout that the generator writes.
Wav read_wav(const std::string& name) {
    std::ifstream f(std::string(KORVANE_ASSETS "/WAVE/") + name + ".wav", std::ios::binary);
    const std::vector<unsigned char> b{std::istreambuf_iterator<char>(f), {}};
    Wav w;
    if (b.size() < 44) return w;
    w.file_bytes = std::uint32_t(b.size());
    w.riff.assign(b.begin(), b.begin() + 4);
    w.riff_bytes = le(b, 4, 4);
    w.wave.assign(b.begin() + 8, b.begin() + 12);
    w.fmt_id.assign(b.begin() + 12, b.begin() + 16);
    w.format = int(le(b, 20, 2));
    w.channels = int(le(b, 22, 2));
    w.rate = le(b, 24, 4);
    w.byte_rate = le(b, 28, 4);
    w.bits = int(le(b, 34, 2));
    w.data_id.assign(b.begin() + 36, b.begin() + 40);
    w.data_bytes = le(b, 40, 4);
    for (std::size_t i = 44; i + 1 < b.size(); i += 2) w.samples.push_back(std::int16_t(le(b, i, 2)));
    return w;
}

class Sounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const char* name : kNames) waves_.push_back(read_wav(name));
    }
    static std::vector<Wav> waves_;
};

std::vector<Wav> Sounds::waves_;

TEST_F(Sounds, AreSixteenBitMonoPcmWaves) {
    for (std::size_t i = 0; i < waves_.size(); ++i) {
        const Wav& w = waves_[i];
        SCOPED_TRACE(kNames[i]);
        EXPECT_EQ(w.riff, "RIFF");
        EXPECT_EQ(w.wave, "WAVE");
        EXPECT_EQ(w.fmt_id, "fmt ");
        EXPECT_EQ(w.data_id, "data");
        EXPECT_EQ(w.format, 1);
        EXPECT_EQ(w.channels, 1);
        EXPECT_EQ(w.bits, 16);
        EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << w.rate;
        EXPECT_EQ(w.byte_rate, w.rate * 2);
        EXPECT_EQ(w.data_bytes, w.samples.size() * 2);
        EXPECT_EQ(w.riff_bytes + 8, w.file_bytes);
    }
}

TEST_F(Sounds, AreShortLoudWithoutClippingAndStartAndEndQuietly) {
    for (std::size_t i = 0; i < waves_.size(); ++i) {
        const Wav& w = waves_[i];
        SCOPED_TRACE(kNames[i]);
        ASSERT_FALSE(w.samples.empty());
        const double seconds = double(w.samples.size()) / w.rate;
        EXPECT_GE(seconds, 0.05);
        EXPECT_LE(seconds, 3.0);
        int peak = 0, at_limit = 0;
        for (std::int16_t s : w.samples) {
            peak = std::max(peak, std::abs(int(s)));
            at_limit += s == 32767 || s == -32768;
        }
        EXPECT_GE(peak, 16384);  // normalised, not left quiet
        EXPECT_EQ(at_limit, 0);
        EXPECT_LT(std::abs(int(w.samples.front())), 330);
        EXPECT_LT(std::abs(int(w.samples.back())), 330);
    }
}

// Zero-lag correlation over the common length: 1 for the same sound.
double similarity(const Wav& a, const Wav& b) {
    const std::size_t n = std::min(a.samples.size(), b.samples.size());
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ab += double(a.samples[i]) * b.samples[i];
        aa += double(a.samples[i]) * a.samples[i];
        bb += double(b.samples[i]) * b.samples[i];
    }
    return std::abs(ab) / std::sqrt(aa * bb + 1);
}

TEST_F(Sounds, AreAllDifferent) {
    for (std::size_t i = 0; i < waves_.size(); ++i)
        for (std::size_t j = i + 1; j < waves_.size(); ++j)
            EXPECT_LT(similarity(waves_[i], waves_[j]), 0.5) << kNames[i] << " and " << kNames[j];
}

}  // namespace
