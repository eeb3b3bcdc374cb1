// The users' processes of an office run, several at once: every work's text is handed over
// here, in the works' order, whatever each takes; a work that never answers or whose process
// dies costs only itself, the works of its process after it going on in a new one; nothing
// is left behind (no process, no descriptor).
#include "core/platform/platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#ifndef _WIN32
#include <cerrno>
#include <csignal>
#include <ctime>
#include <dirent.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace zarvel {
namespace {

struct Done {
    std::size_t index;
    std::optional<std::string> text;
    bool answered;
};

#ifndef _WIN32
void sleepMs(long ms) {
    const timespec ts{ms / 1000, (ms % 1000) * 1'000'000};
    ::nanosleep(&ts, nullptr);
}

// The descriptors this process holds.
int openDescriptors() {
    int n = 0;
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        while (const dirent* entry = ::readdir(dir))
            n += entry->d_name[0] != '.';
        ::closedir(dir);
    }
    return n;
}

// What each work saw of its process, in memory the children share with this one.
struct Seen {
    pid_t pid;
    int descriptors;
};
class SharedSeen {
  public:
    explicit SharedSeen(std::size_t count) : count_(std::max<std::size_t>(count, 1)) {
        void* at =
            ::mmap(nullptr, count_ * sizeof(Seen), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        seen_ = at == MAP_FAILED ? nullptr : static_cast<Seen*>(at);
        for (std::size_t i = 0; seen_ && i < count_; ++i)
            seen_[i] = {0, 0};
    }
    ~SharedSeen() {
        if (seen_)
            ::munmap(seen_, count_ * sizeof(Seen));
    }
    SharedSeen(const SharedSeen&) = delete;
    SharedSeen& operator=(const SharedSeen&) = delete;
    bool ok() const { return seen_ != nullptr; }
    Seen& operator[](std::size_t i) { return seen_[i]; }

  private:
    std::size_t count_;
    Seen* seen_ = nullptr;
};

// Every process the works ran in is gone and collected: none left running, none a zombie.
void expectAllCollected(SharedSeen& seen, std::size_t count) {
    std::set<pid_t> pids;
    for (std::size_t i = 0; i < count; ++i)
        if (seen[i].pid != 0 && seen[i].pid != ::getpid())
            pids.insert(seen[i].pid);
    for (const pid_t pid : pids) {
        int status = 0;
        EXPECT_EQ(::waitpid(pid, &status, WNOHANG), -1) << "process " << pid << " not collected";
        EXPECT_EQ(errno, ECHILD) << pid;
    }
}
#endif

// Works of different lengths (the later ones quicker, one text larger than a pipe holds)
// come back in their order, each whole, however many processes share them.
TEST(RunEachInParallel, EveryTextIsDoneInTheWorksOrderWhateverEachTakes) {
    struct Case {
        std::size_t count;
        std::size_t processes;
        std::size_t used; // the processes that run them
    };
    const Case cases[] = {
        {0, 4, 0},  // nothing to do
        {1, 4, 1},  // more processes than works
        {3, 8, 3},  // more processes than works
        {10, 1, 1}, // one after the other
        {5, 0, 1},  // none asked: one
        {10, 3, 3}, {17, 4, 4},
    };
    const std::string big(1 << 20, 'b');
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " works in " << c.processes << " processes");
        const std::size_t bigOne = c.count / 2;
#ifndef _WIN32
        SharedSeen seen(c.count);
        ASSERT_TRUE(seen.ok());
        const int descriptorsBefore = openDescriptors();
        const auto work = [&](std::size_t i) -> std::string {
            seen[i] = {::getpid(), openDescriptors()};
            sleepMs(static_cast<long>((c.count - i) % 5) * 4);
            return i == bigOne ? big : "w" + std::to_string(i);
        };
#else
        const auto work = [&](std::size_t i) -> std::string {
            return i == bigOne ? big : "w" + std::to_string(i);
        };
#endif
        std::vector<Done> done;
        platform::runEachAnswering(
            c.count, work, std::chrono::seconds(20),
            [&](std::size_t i, std::optional<std::string> text, bool answered) {
                done.push_back({i, std::move(text), answered});
            },
            c.processes);
        ASSERT_EQ(done.size(), c.count);
        for (std::size_t i = 0; i < c.count; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(done[i].index, i);
            EXPECT_EQ(done[i].text, i == bigOne ? big : "w" + std::to_string(i));
            EXPECT_TRUE(done[i].answered);
        }
#ifndef _WIN32
        // Process k took works k, k + used, ...: each its own, none of them this one, and
        // none holding a descriptor of another (only its own pipe more than this process).
        std::set<pid_t> pids;
        for (std::size_t i = 0; i < c.count; ++i) {
            SCOPED_TRACE(i);
            pids.insert(seen[i].pid);
            EXPECT_NE(seen[i].pid, ::getpid());
            EXPECT_EQ(seen[i].pid, seen[i % c.used].pid);
            EXPECT_EQ(seen[i].descriptors, descriptorsBefore + 1);
        }
        EXPECT_EQ(pids.size(), c.used);
        EXPECT_EQ(openDescriptors(), descriptorsBefore);
        expectAllCollected(seen, c.count);
#endif
    }
}

// A work that never answers is done unanswered once the limit is past, one whose process
// dies is done without a text; the others are done whole, in order, the works after the
// lost one in its share by a new process.
TEST(RunEachInParallel, AWorkLostCostsOnlyItselfAndANewProcessTakesTheRestOfItsShare) {
#ifdef _WIN32
    GTEST_SKIP() << "on Windows the works run in the program's own process, without a time limit";
#else
    struct Case {
        std::size_t count;
        std::size_t processes;
        std::set<std::size_t> neverAnswer;
        std::set<std::size_t> die;
    };
    const Case cases[] = {
        {10, 3, {4}, {}},      // among parallel ones
        {10, 3, {}, {5}},      // its process killed in the middle of the run
        {10, 4, {1}, {6, 9}},  // two lost in one share, one after the other's new process
        {9, 3, {}, {0, 1, 2}}, // every process's first work
        {6, 8, {0}, {5}},      // more processes than works
        {7, 1, {2}, {4}},      // one after the other
    };
    const auto limit = std::chrono::milliseconds(500);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " works in " << c.processes << " processes");
        SharedSeen seen(c.count);
        ASSERT_TRUE(seen.ok());
        const int descriptorsBefore = openDescriptors();
        const auto work = [&](std::size_t i) -> std::string {
            seen[i] = {::getpid(), 0};
            if (c.neverAnswer.count(i))
                ::sleep(60); // a share that never answers
            if (c.die.count(i))
                ::kill(::getpid(), SIGKILL);
            sleepMs(static_cast<long>(i % 3) * 5);
            return "w" + std::to_string(i);
        };
        std::vector<Done> done;
        const auto start = std::chrono::steady_clock::now();
        platform::runEachAnswering(
            c.count, work, limit,
            [&](std::size_t i, std::optional<std::string> text, bool answered) {
                done.push_back({i, std::move(text), answered});
            },
            c.processes);
        // Each sleeper costs its limit, not its sleep.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
        ASSERT_EQ(done.size(), c.count);
        for (std::size_t i = 0; i < c.count; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(done[i].index, i);
            const bool lost = c.neverAnswer.count(i) || c.die.count(i);
            EXPECT_EQ(done[i].text,
                      lost ? std::nullopt : std::optional<std::string>("w" + std::to_string(i)));
            EXPECT_EQ(done[i].answered, !c.neverAnswer.count(i));
        }
        // Two works share a process when they are of one share and no work of that share
        // between them was lost.
        const std::size_t used = std::clamp<std::size_t>(c.processes, 1, c.count);
        for (std::size_t i = 0; i < c.count; ++i)
            for (std::size_t j = i + 1; j < c.count; ++j) {
                bool together = i % used == j % used;
                for (std::size_t f = i; together && f < j; f += used)
                    together = !c.neverAnswer.count(f) && !c.die.count(f);
                EXPECT_EQ(seen[i].pid == seen[j].pid, together) << "works " << i << " and " << j;
            }
        EXPECT_EQ(openDescriptors(), descriptorsBefore);
        expectAllCollected(seen, c.count);
    }
#endif
}

} // namespace
} // namespace zarvel
