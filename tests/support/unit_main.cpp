// The unit tests' main: each run has a settings folder of its own, made fresh and removed after,
// so that what one test writes there can decide no other's result. Tests that want a folder of
// their own still set XDG_CONFIG_HOME themselves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    std::string folder = (std::filesystem::temp_directory_path() / "korvane-unit-config.XXXXXX").string();
    if (!::mkdtemp(folder.data())) return 2;
    ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    std::filesystem::remove_all(folder);
    return failed;
}
