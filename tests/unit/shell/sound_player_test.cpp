/*
 * Checks SoundPlayer by what reaches the output: SDL's disk driver writes the played samples into
 * a file, and the tests compare them with the generated sounds. The fixture fills a fresh
 * directory with wave files and sets the driver's environment before a test opens the player. A
 * test then plays sounds, waits until they end and calls heard(), which closes the player and
 * trims the silence off the recording. The last test needs no device: it checks what play_sound
 * asks of a TestPlatform.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "core/sound.h"
#include "core/world.h"
#include "scoped_env.h"
#include "shell/sound_player.h"
#include "test_dir.h"
#include "test_platform.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Indices into sound_names and so the numbers of the files SetUp writes. The tests that remove or
// replace GAS.wav, GASGAGE.wav and ALERT.wav count on this match.
constexpr int click = 0, gas = 1, gasgage = 10, alert = 11;
constexpr int device_rate = 22050;  // the device's format, so the sounds reach the output unconverted

// One second of 16-bit mono, never zero, different for every sound.
std::vector<int16_t> wave_samples(int sound) {
    std::vector<int16_t> samples;
    // Sound 0 runs through 1000 to 1996, sound 1 through 2000 to 2996 and sound 12 through 13000
    // to 13996, so no two sounds share a value and all fit 16 bits. heard() trims zeros, so a zero
    // at either end would be lost from the comparison.
    for (int i = 0; i < device_rate; ++i) samples.push_back(int16_t((sound + 1) * 1000 + i % 997));
    return samples;
}

// The defaults describe what the device itself plays; the tests change single fields to make files
// the player must accept or refuse.
struct WaveFormat {
    uint16_t format = 1;  // 1 PCM, 3 floating point
    uint16_t channels = 1;
    uint32_t rate = device_rate;
    uint16_t bits = 16;
};

// Writes the header as given, without checking that the fields make sense, so broken formats can
// be made too. The tail lies behind the data chunk: it counts in the RIFF size but not in the size
// of the data.
void write_wave(const fs::path& path, WaveFormat f, const std::string& data, const std::string& tail = "") {
    std::ofstream out(path, std::ios::binary);
    // Wave files hold little-endian numbers and the bytes go out as they lie in memory, so this
    // needs a little-endian host.
    const auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // Bytes of one sample over all channels: two channels of 32 bits give 8. Whole division makes
    // 12-bit mono 1.
    const uint16_t block = uint16_t(f.channels * f.bits / 8);
    out << "RIFF";
    // The 36 bytes that follow this field before the data: 4 for WAVE, 8 + 16 for the format chunk
    // and 8 for the head of the data chunk.
    u32(uint32_t(36 + data.size() + tail.size()));
    out << "WAVEfmt ";
    u32(16);
    u16(f.format);
    u16(f.channels);
    u32(f.rate);
    u32(f.rate * block);
    u16(block);
    u16(f.bits);
    out << "data";
    u32(uint32_t(data.size()));
    out << data << tail;
}

void write_wav(const fs::path& path, const std::vector<int16_t>& samples) {
    write_wave(path, {}, std::string(reinterpret_cast<const char*>(samples.data()), samples.size() * 2));
}

// A program directory with all thirteen sounds, played into a file by SDL's disk driver.
class SoundPlayerTest : public ::testing::Test {
protected:
    // The environment must be in place before a test opens the player, because SDL looks there for
    // the driver and its output file while opening audio.
    void SetUp() override {
        dir = fresh_test_dir("korvane_sound");
        fs::create_directories(dir / "WAVE");
        for (int i = 0; i < 13; ++i) write_wav(dir / "WAVE" / (std::string(sound_names[i]) + ".wav"), wave_samples(i));
        driver.emplace("SDL_AUDIODRIVER", "disk");
        disk_file.emplace("SDL_DISKAUDIOFILE", output().c_str());
    }
    // The player closes first, so the device has stopped writing when its directory is removed.
    // After heard() this is a second close, which must do no harm.
    void TearDown() override {
        player.close();
        driver.reset();
        disk_file.reset();
        fs::remove_all(dir);
    }

    std::string app_dir() const { return dir.string() + "/"; }
    fs::path output() const { return dir / "output.raw"; }

    // A failed ASSERT in a helper returns from the helper only; the calling test carries on, with
    // the failure recorded.
    void open_on_disk() {
        player.open(app_dir());
        ASSERT_TRUE(player.is_open());
        ASSERT_FALSE(player.is_resting());
    }

    // Polls, since the sound ends on the device's own time. The deadline turns a sound that hangs
    // into a failure instead of a test that never finishes; a whole sound lasts one second.
    void wait_until_silent(int sound) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (player.is_playing(sound) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
        ASSERT_FALSE(player.is_playing(sound)) << "sound " << sound << " never ended";
    }

    // Everything the device played between its first and last non-silent sample; closes the player.
    std::vector<int16_t> heard() {
        // The device must stop writing before the file is read, or the end of the sound could be
        // missing.
        player.close();
        std::ifstream in(output(), std::ios::binary);
        std::vector<int16_t> all;
        for (int16_t s; in.read(reinterpret_cast<char*>(&s), 2);) all.push_back(s);
        const auto first = std::find_if(all.begin(), all.end(), [](int16_t s) { return s != 0; });
        // The base of a reverse iterator lies one past the element found, so the last non-silent
        // sample is still in the range.
        const auto last = std::find_if(all.rbegin(), all.rend(), [](int16_t s) { return s != 0; }).base();
        // With nothing but silence, first is the end and last the beginning, and the result is
        // empty.
        return first < last ? std::vector<int16_t>(first, last) : std::vector<int16_t>{};
    }

    fs::path dir;
    // Optional because the output path is known only once SetUp has made the directory, and
    // because TearDown must end them before the fixture goes.
    std::optional<ScopedEnv> driver, disk_file;
    SoundPlayer player;
};

TEST_F(SoundPlayerTest, PlayedSoundReachesTheOutputOnce) {
    open_on_disk();
    EXPECT_EQ(player.play(click), 0);
    wait_until_silent(click);
    EXPECT_EQ(heard(), wave_samples(click));
}

TEST_F(SoundPlayerTest, RequestWhileStillPlayingNeitherRestartsNorDoubles) {
    open_on_disk();
    ASSERT_EQ(player.play(click), 0);
    std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(player.is_playing(click)) << "the sound ended before the second request";
    EXPECT_EQ(player.play(click), 0);
    wait_until_silent(click);
    // A restart would make the output longer, a second copy would add up the samples.
    EXPECT_EQ(heard(), wave_samples(click));
}

TEST_F(SoundPlayerTest, EndedSoundPlaysAgainAndDifferentSoundsOverlap) {
    open_on_disk();
    ASSERT_EQ(player.play(click), 0);
    ASSERT_EQ(player.play(gas), 0);
    EXPECT_TRUE(player.is_playing(click));
    EXPECT_TRUE(player.is_playing(gas));
    wait_until_silent(click);
    EXPECT_EQ(player.play(click), 0);
    EXPECT_TRUE(player.is_playing(click));
}

// The times passed in are made up, so no real waiting is needed for the rest. The call at
// last_heard comes a full rest after the first, but gas still plays, so it starts the silence
// anew. From there, one millisecond less than the rest keeps the device open and the full rest
// closes it.
TEST_F(SoundPlayerTest, DeviceRestsInSilenceAndTheNextSoundWakesIt) {
    open_on_disk();
    const uint32_t rest = SoundPlayer::silence_before_rest_ms;
    ASSERT_EQ(player.play(gas), 0);
    player.rest_when_silent(1000);
    const uint32_t last_heard = 1000 + rest;
    player.rest_when_silent(last_heard);
    EXPECT_FALSE(player.is_resting()) << "a sound was still playing";
    wait_until_silent(gas);

    player.rest_when_silent(last_heard + rest - 1);
    EXPECT_FALSE(player.is_resting());
    player.rest_when_silent(last_heard + rest);
    EXPECT_TRUE(player.is_resting());
    // An open disk device writes silence on and on; a closed one writes nothing.
    const auto written = fs::file_size(output());
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(fs::file_size(output()), written) << "the device is still open";

    // The device opened again writes a fresh output file: the sound must come out whole.
    EXPECT_EQ(player.play(click), 0);
    EXPECT_FALSE(player.is_resting());
    wait_until_silent(click);
    EXPECT_EQ(heard(), wave_samples(click));
}

TEST_F(SoundPlayerTest, MissingOrUnreadableFileSilencesOnlyItsOwnSound) {
    fs::remove(dir / "WAVE" / "GASGAGE.wav");
    std::ofstream(dir / "WAVE" / "ALERT.wav", std::ios::binary) << "RIFF, but not a wave";
    open_on_disk();
    EXPECT_NE(player.play(gasgage), 0);
    EXPECT_NE(player.play(alert), 0);
    EXPECT_FALSE(player.is_playing(gasgage));
    EXPECT_FALSE(player.is_playing(alert));
    EXPECT_EQ(player.play(click), 0);
    wait_until_silent(click);
    EXPECT_EQ(heard(), wave_samples(click));
}

// Only what sound effects are made of is loaded: anything else, or anything that is no plain
// file of a sensible size, silences its sound and holds nothing up.
TEST_F(SoundPlayerTest, SoundsNoEffectIsMadeOfAreBroken) {
    const fs::path gas_wav = dir / "WAVE" / "GAS.wav";
    // Size in bytes of so many seconds: half a second of mono8k is 4000 samples of one byte; half
    // a second of float22k is 11025 * 2 * 32 / 8 = 88200 bytes.
    const auto seconds = [](WaveFormat f, double s) {
        return std::string(size_t(s * f.rate) * f.channels * f.bits / 8, '\x40');
    };
    struct Case {
        std::string name;
        std::function<void()> make;
        bool plays;
    };
    const WaveFormat mono8k{1, 1, 8000, 8}, mono96k{1, 1, 96000, 16}, float22k{3, 2, 22050, 32};
    // Several cases stand on either side of a limit: 8,000 Hz plays and 7,999 does not, 96,000
    // plays and 96,001 does not, three seconds play and four do not. The half second with a
    // megabyte behind it is the sound that plays in the first case, so only the tail can silence
    // it.
    const Case cases[] = {
        {"8,000 Hz", [&] { write_wave(gas_wav, mono8k, seconds(mono8k, 0.5)); }, true},
        {"96,000 Hz", [&] { write_wave(gas_wav, mono96k, seconds(mono96k, 0.5)); }, true},
        {"floating point", [&] { write_wave(gas_wav, float22k, seconds(float22k, 0.5)); }, true},
        {"three seconds", [&] { write_wave(gas_wav, mono8k, seconds(mono8k, 3)); }, true},
        {"1 Hz", [&] { write_wave(gas_wav, {1, 1, 1, 16}, std::string(4096, '\x40')); }, false},
        {"7,999 Hz", [&] { write_wave(gas_wav, {1, 1, 7999, 16}, std::string(4096, '\x40')); }, false},
        {"96,001 Hz", [&] { write_wave(gas_wav, {1, 1, 96001, 16}, std::string(4096, '\x40')); }, false},
        {"three channels", [&] { write_wave(gas_wav, {1, 3, 22050, 16}, std::string(6000, '\x40')); }, false},
        {"12-bit samples", [&] { write_wave(gas_wav, {1, 1, 22050, 12}, std::string(4096, '\x40')); }, false},
        {"compressed", [&] { write_wave(gas_wav, {2, 1, 22050, 4}, std::string(4096, '\x40')); }, false},
        {"four seconds", [&] { write_wave(gas_wav, mono8k, seconds(mono8k, 4)); }, false},
        {"no data", [&] { write_wave(gas_wav, mono8k, ""); }, false},
        {"a short sound with a megabyte behind it",
         [&] { write_wave(gas_wav, mono8k, seconds(mono8k, 0.5), "junk" + std::string(1 << 20, '\0')); }, false},
        {"pipe", [&] { ASSERT_EQ(::mkfifo(gas_wav.c_str(), 0644), 0); }, false},
        {"link to /dev/zero", [&] { fs::create_symlink("/dev/zero", gas_wav); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the file of SetUp or of the case before. mkfifo and create_symlink fail on a path
        // that exists, and writing to a pipe left there would wait for a reader.
        fs::remove(gas_wav);
        c.make();
        open_on_disk();
        EXPECT_EQ(player.play(gas) == 0, c.plays);
        // The sound beside it must still play, whatever became of gas.
        EXPECT_EQ(player.play(click), 0);
        player.close();
    }
}

TEST_F(SoundPlayerTest, TheVolumeScalesWhatIsMixed) {
    open_on_disk();
    player.set_volume(50);
    ASSERT_EQ(player.play(click), 0);
    wait_until_silent(click);
    std::vector<int16_t> half;
    // Volume 50 of 100 is 64 of SDL's 128 steps. The division drops the fraction: 1001 becomes
    // 500.
    for (const int16_t s : wave_samples(click)) half.push_back(int16_t(s * 64 / 128));  // SDL's own scaling
    EXPECT_EQ(heard(), half);
}

TEST_F(SoundPlayerTest, OutOfRangeSoundIsRefused) {
    open_on_disk();
    EXPECT_NE(player.play(-1), 0);
    // The thirteen sounds are 0 to 12, so this is the first number past the end.
    EXPECT_NE(player.play(13), 0);
}

TEST_F(SoundPlayerTest, NoDeviceSilencesEverySound) {
    // Overrides the disk driver SetUp chose; it is set again below for the second open.
    setenv("SDL_AUDIODRIVER", "nonexistent", 1);
    player.open(app_dir());
    EXPECT_FALSE(player.is_open());
    for (int i = 0; i < 13; ++i) EXPECT_NE(player.play(i), 0) << sound_names[i];
    player.close();

    // A failed open leaves nothing behind that keeps the next one from working.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    open_on_disk();
    EXPECT_EQ(player.play(click), 0);
}

// With SE unchecked the expected list is empty: the request must not even reach the platform.
TEST(PlaySound, PlaysItsFileWhileSeIsChecked) {
    struct Case {
        bool se_checked;
        Sound sound;
        std::vector<std::string> played;
    };
    const Case cases[] = {
        {true, Sound::click, {"CLICK"}}, {true, Sound::game_over, {"GAMEOVER"}},
        {true, Sound::pan2, {"PAN2"}},   {true, Sound::gas_gauge, {"GASGAGE"}},
        {false, Sound::click, {}},       {false, Sound::gas_gauge, {}},
    };
    for (const auto& c : cases) {
        TestPlatform platform;
        GameWorld w;
        w.platform = &platform;
        w.panel.menu_sound_checked = c.se_checked;
        play_sound(w.sound_out(), c.sound);
        EXPECT_EQ(platform.sounds, c.played) << int(c.sound) << " with SE " << c.se_checked;
    }
}

}  // namespace
