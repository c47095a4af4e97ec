// A writer process is killed at random moments, a few hundred times, while it
// saves ever-growing values. Each time, the store must load without complaint
// and hold at least every value whose Set* had returned.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "PrefsTestSupport.h"
#include "platform/store/Prefs.h"

namespace hf {
namespace {

using testing::LogCatcher;
using testing::ScratchFolder;

constexpr int kRounds = 300;
constexpr int kMostRounds = 4 * kRounds;
constexpr int kShortestLongestLifeMicros = 4000;

// Writers live up to a few saves' time, however slow the disk is today.
int LongestLifeMicros() {
    ScratchFolder dir;
    Prefs prefs(dir.Path(), PosixFiles());
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 4; ++i) prefs.SetInt("probe", i);
    auto perSave = std::chrono::duration_cast<std::chrono::microseconds>(
                       std::chrono::steady_clock::now() - start) /
                   4;
    return std::max(kShortestLongestLifeMicros, static_cast<int>(perSave.count()) * 6);
}

// "time" n / 2 is set, then "count" n + 1; each finished Set is reported as -n (time) or
// n (count). The pair is never more than one save apart, whenever the writer dies.
[[noreturn]] void RunWriter(const std::filesystem::path& dir, int reportFd) {
    Prefs prefs(dir, PosixFiles());
    for (int n = prefs.GetInt("count");;) {
        prefs.SetFloat("time", n * 0.5f);
        int timeReport = -n;
        if (write(reportFd, &timeReport, sizeof timeReport) != sizeof timeReport) _exit(1);
        prefs.SetInt("count", ++n);
        if (write(reportFd, &n, sizeof n) != sizeof n) _exit(1);
    }
}

// The newest values known to be saved: reported by the writer, or found on reopening.
struct Finished {
    int count = 0;
    float time = 0;
    int reports = 0;
};

void ReadReports(int fd, Finished& finished) {
    int n;
    while (read(fd, &n, sizeof n) == sizeof n) {
        if (n > 0) finished.count = n;
        if (n <= 0) finished.time = -n * 0.5f;
        ++finished.reports;
    }
}

// Starts the writer, kills it after `lifeMicros`, and adds what it reported to `finished`.
void RunAndKillWriter(const std::filesystem::path& dir, int lifeMicros, Finished& finished) {
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(report[0]);
        RunWriter(dir, report[1]);
    }
    close(report[1]);
    usleep(lifeMicros);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ReadReports(report[0], finished);
    close(report[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
}

TEST(PrefsKillTest, KilledWriterNeverLeavesABrokenStoreNorLosesAFinishedWrite) {
    ScratchFolder dir;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> life(0, LongestLifeMicros());
    Finished finished;
    // On a loaded machine a writer spends more of its life starting: more rounds, until as
    // many saves have finished as there were rounds.
    auto enough = [&](int round) { return round >= kRounds && finished.reports > kRounds; };
    for (int round = 0; !enough(round) && round < kMostRounds && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        RunAndKillWriter(dir.Path(), life(random), finished);
        LogCatcher log;
        Prefs prefs(dir.Path(), PosixFiles());
        int count = prefs.GetInt("count");
        float time = prefs.GetFloat("time");
        EXPECT_EQ(log.All(), "");
        EXPECT_GE(count, finished.count);
        EXPECT_LE(count, finished.count + 1);
        EXPECT_GE(time, finished.time);
        EXPECT_TRUE(time == count * 0.5f || time == (count - 1) * 0.5f) << count << " " << time;
        finished.count = count;
        finished.time = time;
    }
    EXPECT_GT(finished.reports, kRounds) << "too few saves finished to test anything";
}

}  // namespace
}  // namespace hf
