/*
 * Checks a lock file that lets one running copy per user hold a folder, and the socket by which a
 * later copy hands its replay to the holder. The fixture gives each test fresh folders and puts
 * the environment back afterwards. A lock is built either on a named folder or on one picked from
 * the environment, and its state tells whether it is held, taken by another, or unavailable. Child
 * processes stand in for a copy that is killed and for a foreign program holding the same file.
 * The launch tests also need the Qt event loop turned by hand, since the holder hears its calls
 * there.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <functional>

#include <fcntl.h>
#include <sys/file.h>

#include "qt_application.h"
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
        // Only variables that are set are saved, so TearDown clears all three first and then
        // restores these; one that was unset at the start ends unset again.
        for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR", "XDG_CACHE_HOME"})
            if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
    }
    void TearDown() override {
        unsetenv("XDG_RUNTIME_DIR");
        unsetenv("TMPDIR");
        unsetenv("XDG_CACHE_HOME");
        for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
        fs::remove_all(dir);
    }
    // The user's id is part of the name, as in korvane-1000.lock for id 1000. It must match the
    // name InstanceLock uses, because tests plant and look for the file under it.
    std::string lock_name() const { return "korvane-" + std::to_string(::getuid()) + ".lock"; }

    fs::path dir;
    std::vector<std::pair<std::string, std::string>> saved;
};

TEST_F(InstanceLockTest, OnlyARunningHolderKeepsAnotherCopyOut) {
    const std::string folder = (dir / "temp").string();
    {
        InstanceLock first(folder);
        EXPECT_EQ(first.state(), State::held);
        // The second lock is refused within the same process too, so holding belongs to the object
        // and not to the process.
        EXPECT_EQ(InstanceLock(folder).state(), State::taken);
    }
    // The first lock went out of scope with the block above, which is what frees the folder.
    EXPECT_EQ(InstanceLock(folder).state(), State::held);

    // Whatever a dead copy left in the file, the file alone keeps nobody out.
    const std::string contents[] = {"", "garbage", "4194304\nkorvane\nhost\n", std::string(100000, '\0')};
    for (const auto& content : contents) {
        // The unnamed stream closes at the end of this statement, so the content is on disk before
        // the next line tries the lock.
        std::ofstream(dir / "temp" / lock_name(), std::ios::binary) << content;
        EXPECT_EQ(InstanceLock(folder).state(), State::held) << content.size();
    }

    // A copy killed while it held the lock lets go of it.
    const pid_t child = ::fork();
    if (child == 0) {
        // SIGKILL runs no destructor, so only the system can release this lock. A child that
        // failed to get it dies of SIGTERM instead, which the parent tells apart below.
        InstanceLock held(folder);
        ::raise(held.state() == State::held ? SIGKILL : SIGTERM);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child did not hold the lock";
    EXPECT_EQ(InstanceLock(folder).state(), State::held);
}

TEST_F(InstanceLockTest, NoPlaceForALockLetsTheGameRun) {
    EXPECT_EQ(InstanceLock((dir / "missing").string()).state(), State::unavailable);
    // The link's target does not exist, so opening through the link with leave to create would
    // make the file elsewhere; the last check shows that it did not.
    fs::create_symlink(dir / "elsewhere", dir / "temp" / lock_name());  // not followed
    EXPECT_EQ(InstanceLock((dir / "temp").string()).state(), State::unavailable);
    EXPECT_FALSE(fs::exists(dir / "elsewhere"));
}

TEST_F(InstanceLockTest, RuntimeFolderFirstThenThePlayersCacheFolder) {
    struct Case {
        std::string name;
        // Empty means the variable is unset for the case, not set to an empty text.
        std::optional<std::string> runtime;
        std::string expected_folder;
    };
    const std::string runtime = (dir / "runtime").string();
    const std::string own = "cache/korvane";  // the player's own folder in the cache
    fs::create_directories(dir / "open");
    // The mode is set separately because the umask trims what a newly made folder gets.
    fs::permissions(dir / "open", fs::perms::all);
    const Case cases[] = {
        {"runtime folder", runtime, "runtime"},
        {"no runtime folder", std::nullopt, own},
        {"missing runtime folder", (dir / "missing").string(), own},
        {"relative runtime folder", "runtime", own},
        {"runtime folder others may write to", (dir / "open").string(), own},
    };
    setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1);
    // What another user made in the shared temporary folder plays no part.
    setenv("TMPDIR", (dir / "temp").c_str(), 1);
    fs::create_directories(dir / "temp" / ("korvane-" + std::to_string(::getuid())));
    fs::permissions(dir / "temp" / ("korvane-" + std::to_string(::getuid())), fs::perms::all);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Leftovers of the previous case go first, so a lock file found below was made by this
        // case.
        fs::remove(dir / "runtime" / lock_name());
        fs::remove_all(dir / "cache");
        if (c.runtime) setenv("XDG_RUNTIME_DIR", c.runtime->c_str(), 1);
        else unsetenv("XDG_RUNTIME_DIR");
        // With no folder given, the lock picks one from the environment just set.
        InstanceLock lock;
        EXPECT_EQ(lock.state(), State::held);
        EXPECT_TRUE(fs::exists(dir / c.expected_folder / lock_name()));
        // Naming the expected folder outright gives taken, so the lock held above is really in
        // that folder and not merely a file of the same name.
        EXPECT_EQ(InstanceLock((dir / c.expected_folder).string()).state(), State::taken);
        if (c.expected_folder == own) {
            // The mask covers the special bits as well, so the mode must be exactly 0700.
            EXPECT_EQ(fs::status(dir / own).permissions() & fs::perms::mask, fs::perms::owner_all)
                << "the player's alone";
        }
    }
}

// A folder in the lock's place that is not the player's alone is never used: the game says why
// and runs without the lock.
TEST_F(InstanceLockTest, AFolderNotThePlayersOwnIsNeverUsed) {
    unsetenv("XDG_RUNTIME_DIR");
    setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1);
    const fs::path own = dir / "cache" / "korvane";
    struct Case {
        std::string name;
        // Puts the unwanted thing at the lock folder's path, which the loop has cleared just
        // before.
        std::function<void()> plant;
        std::string said;
    };
    const Case cases[] = {
        {"a link", [&] { fs::create_directory_symlink(dir / "runtime", own); }, "not a folder"},
        {"a file", [&] { std::ofstream(own) << "x"; }, "not a folder"},
        {"a folder others may write to",
         [&] {
             fs::create_directory(own);
             fs::permissions(own, fs::perms::all);
         },
         "others may write"},
        {"a folder its group may write to",
         [&] {
             fs::create_directory(own);
             // Mode 0770 shuts out everyone outside the group and is still refused.
             fs::permissions(own, fs::perms::owner_all | fs::perms::group_all);
         },
         "others may write"},
        {"another user's folder",
         [&] {
             fs::create_directory(own);
             ASSERT_EQ(::chown(own.c_str(), 65534, 65534), 0) << "run as root to plant another user's folder";
         },
         "another user"},
    };
    // Only the parent is made here, since each case plants the last part of the path itself.
    fs::create_directories(dir / "cache");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // For a link this removes the link alone, so the runtime folder it pointed to stays.
        fs::remove_all(own);
        if (c.name == "another user's folder" && ::getuid() != 0) continue;  // only root can give a folder away
        c.plant();
        const InstanceLock lock;
        EXPECT_EQ(lock.state(), State::unavailable);
        EXPECT_NE(lock.refusal().find(c.said), std::string::npos) << lock.refusal();
        EXPECT_FALSE(fs::exists(dir / "runtime" / lock_name())) << "nothing made through the link";
    }
    fs::remove_all(own);
}

// A launch made while the holder is still starting waits until it listens; a thing in the
// socket's place is said, not passed over in silence.
TEST_F(InstanceLockTest, ALaunchWaitsForAHolderThatIsStillStarting) {
    start_application();
    const std::string folder = (dir / "temp").string();
    const InstanceLock holder(folder);
    const InstanceLock later(folder);
    bool answered = false;
    // The launch waits for an answer, so it has its own thread while this one turns the event
    // loop. The result is read only after the join.
    std::thread launch([&] { answered = later.call_holder("/home/ann/game.kvreplay"); });
    // At one try every 50 ms, this pause lets about six tries find nobody listening before the
    // holder starts to answer.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::vector<std::string> calls;
    const auto answering = holder.answer_launches([&](const std::string& replay) { calls.push_back(replay); });
    ASSERT_TRUE(answering);
    // The launch tries again every 50 ms: its call comes within a few of them.
    for (int i = 0; i < 1000 && calls.empty(); ++i) {
        // The callback runs from the event loop, so calls stays empty unless events are processed.
        // With the 5 ms sleep, 1000 rounds allow at least five seconds.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    launch.join();
    EXPECT_TRUE(answered);
    EXPECT_EQ(calls, std::vector<std::string>{"/home/ann/game.kvreplay"});

    const InstanceLock blocked((dir / "runtime").string());
    // A folder with something in it cannot be removed as a stale socket would be, so the name
    // stays occupied.
    fs::create_directories(dir / "runtime" / ("korvane-" + std::to_string(::getuid()) + ".socket") / "inside");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(blocked.answer_launches([](const std::string&) {}));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(".socket"), std::string::npos) << said;
}

// A later launch reaches the holder through its socket, with the replay it was asked to open;
// a process that holds the lock but is no game is asked nothing and signalled nothing.
TEST_F(InstanceLockTest, OnlyTheHolderHearsALaterLaunch) {
    start_application();
    const std::string folder = (dir / "temp").string();
    {
        const InstanceLock holder(folder);
        std::vector<std::string> calls;
        const auto answering = holder.answer_launches([&](const std::string& replay) { calls.push_back(replay); });
        ASSERT_TRUE(answering);
        const InstanceLock later(folder);
        // An empty text is a launch without a replay. The spaces, line break and percent sign must
        // arrive unchanged, so a path cannot end at its first newline.
        const std::vector<std::string> asked{"", "/home/ann/a game of mine.kvreplay",
                                             "/home/ann/two\nlines 100%.kvreplay"};
        for (size_t k = 0; k < asked.size(); ++k) {
            EXPECT_TRUE(later.call_holder(asked[k]));
            // Events are turned until call k has come: for k = 1, until calls holds two. Waiting
            // each time keeps the order comparable with asked.
            for (int i = 0; i < 500 && calls.size() <= k; ++i)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        EXPECT_EQ(calls, asked);
    }

    // Another program holds the lock (as flock(1) would) and has no socket.
    int ready[2];
    // The pipe tells the parent when the child has the lock; without it the state could be read
    // too early.
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t stranger = ::fork();
    if (stranger == 0) {
        const int fd = ::open((folder + "/" + lock_name()).c_str(), O_RDWR | O_CREAT, 0600);
        ::flock(fd, LOCK_EX);
        [[maybe_unused]] auto n = ::write(ready[1], "x", 1);
        ::pause();
        ::_exit(0);
    }
    char byte;
    // Blocks until the child has written its byte, which it does after taking the lock.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    const InstanceLock later(folder);
    EXPECT_EQ(later.state(), State::taken);
    EXPECT_FALSE(later.call_holder());
    // With WNOHANG, 0 means the child has not ended; had a signal killed it, its process id would
    // come back.
    EXPECT_EQ(::waitpid(stranger, nullptr, WNOHANG), 0) << "the stranger lives";
    ::kill(stranger, SIGKILL);
    ::waitpid(stranger, nullptr, 0);
}

}  // namespace
