/*
 * Checks the lock that keeps a second copy of the game from running: who gets it, when it is free
 * again and which folder it goes in. Each test works in a fresh directory with a runtime and a
 * temporary folder, and the fixture puts the environment back afterwards. A lock lasts as long as
 * its InstanceLock object, so scopes and temporaries in the tests decide when it is held.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "shell/instance_lock.h"
#include "test_dir.h"

namespace fs = std::filesystem;

namespace {

using State = InstanceLock::State;

class InstanceLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fresh_test_dir("korvane_lock");
        fs::create_directories(dir / "runtime");
        fs::create_directories(dir / "temp");
        // Only variables that are set are saved. TearDown therefore unsets both first and then
        // restores the saved ones, so a variable that was unset before stays unset.
        for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR"})
            if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
    }
    void TearDown() override {
        unsetenv("XDG_RUNTIME_DIR");
        unsetenv("TMPDIR");
        for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
        fs::remove_all(dir);
    }
    // This must match the name the lock itself uses, because tests plant, remove and look for the
    // file by it.
    std::string lock_name() const { return "korvane-" + std::to_string(::getuid()) + ".lock"; }

    fs::path dir;
    std::vector<std::pair<std::string, std::string>> saved;
};

TEST_F(InstanceLockTest, OnlyARunningHolderKeepsAnotherCopyOut) {
    const std::string folder = (dir / "temp").string();
    {
        // The lock is held until the inner block ends; the check after the block then finds it
        // free.
        InstanceLock first(folder);
        EXPECT_EQ(first.state(), State::held);
        EXPECT_EQ(InstanceLock(folder).state(), State::taken);
    }
    EXPECT_EQ(InstanceLock(folder).state(), State::held);

    // Whatever a dead copy left in the file, the file alone keeps nobody out.
    const std::string contents[] = {"", "garbage", "4194304\nkorvane\nhost\n", std::string(100000, '\0')};
    for (const auto& content : contents) {
        // The temporary stream is closed at the end of the statement, so the content is in the
        // file before the lock is tried.
        std::ofstream(dir / "temp" / lock_name(), std::ios::binary) << content;
        EXPECT_EQ(InstanceLock(folder).state(), State::held) << content.size();
    }

    // A copy killed while it held the lock lets go of it.
    const pid_t child = ::fork();
    if (child == 0) {
        // SIGKILL ends the child without running the destructor, so only the system can release
        // the lock. SIGTERM tells the parent that the child never held it.
        InstanceLock held(folder);
        ::raise(held.state() == State::held ? SIGKILL : SIGTERM);
    }
    int status = 0;
    // Waiting makes sure the child is gone before the lock is tried again.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child did not hold the lock";
    EXPECT_EQ(InstanceLock(folder).state(), State::held);
}

TEST_F(InstanceLockTest, NoPlaceForALockLetsTheGameRun) {
    EXPECT_EQ(InstanceLock((dir / "missing").string()).state(), State::unavailable);
    fs::create_symlink(dir / "elsewhere", dir / "temp" / lock_name());  // not followed
    EXPECT_EQ(InstanceLock((dir / "temp").string()).state(), State::unavailable);
    // Opening the file through the link would have created its target.
    EXPECT_FALSE(fs::exists(dir / "elsewhere"));
}

TEST_F(InstanceLockTest, RuntimeFolderFirstThenTheTemporaryFolder) {
    struct Case {
        std::string name;
        std::optional<std::string> runtime;
        std::string expected_folder;
    };
    const std::string runtime = (dir / "runtime").string(), temp = (dir / "temp").string();
    const Case cases[] = {
        {"runtime folder", runtime, "runtime"},
        {"no runtime folder", std::nullopt, "temp"},
        {"missing runtime folder", (dir / "missing").string(), "temp"},
        {"relative runtime folder", "runtime", "temp"},
    };
    setenv("TMPDIR", temp.c_str(), 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are removed so that the one found later was made by this case.
        fs::remove(dir / "runtime" / lock_name());
        fs::remove(dir / "temp" / lock_name());
        if (c.runtime) setenv("XDG_RUNTIME_DIR", c.runtime->c_str(), 1);
        else unsetenv("XDG_RUNTIME_DIR");
        // Without a folder argument the lock picks its place from the environment.
        InstanceLock lock;
        EXPECT_EQ(lock.state(), State::held);
        EXPECT_TRUE(fs::exists(dir / c.expected_folder / lock_name()));
        // The file alone proves little; a second lock refused in the same folder shows that the
        // first is held there.
        EXPECT_EQ(InstanceLock((dir / c.expected_folder).string()).state(), State::taken);
    }
}

}  // namespace
