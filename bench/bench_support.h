#pragma once
// What the benchmarks share: a program against its floor of plain system calls on the same
// bytes, timed in the same run, the two alternating round by round; the floor's reads and
// flushed writes. POSIX only, as the benchmarks are.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvel::bench {

// The benchmark's name, for its messages.
inline const char* gName = "bench";

[[noreturn]] inline void fail(const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", gName, what.c_str());
    std::exit(2);
}

inline double secondsOf(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// ---- the floor: plain system calls on the same bytes ---------------------------------

inline std::string readWhole(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        fail("cannot open " + path.string());
    struct stat st {};
    ::fstat(fd, &st);
    std::string bytes(std::size_t(st.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            break;
        done += std::size_t(n);
    }
    ::close(fd);
    bytes.resize(done);
    return bytes;
}

// The lines of bytes, as any reader of var.ini must split them at least.
inline std::size_t splitLines(const std::string& bytes) {
    std::vector<std::string_view> lines;
    std::string_view rest(bytes);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return lines.size();
}

inline void writeSynced(const std::filesystem::path& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        fail("cannot create " + path.string());
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            fail("cannot write " + path.string());
        done += std::size_t(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0)
        fail("cannot flush " + path.string());
}

inline void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0 || ::fsync(fd) != 0 || ::close(fd) != 0)
        fail("cannot sync " + folder.string());
}

// ---- the program against its floor ----------------------------------------------------

struct Comparison {
    double program = 0; // median seconds of one run
    double floor = 0;
    double ratio = 0; // median of the rounds' ratios
};

// Runs program and floor one after the other in each round, the order swapped every
// round so that neither always comes first after the other has warmed the caches.
inline Comparison compare(int rounds, const std::function<void()>& program, const std::function<void()>& floor) {
    program(); // warm-up: the files in the page cache, the heap grown
    floor();
    std::vector<double> programTimes, floorTimes, ratios;
    for (int round = 0; round < rounds; ++round) {
        double p = 0, f = 0;
        if (round % 2) {
            f = secondsOf(floor);
            p = secondsOf(program);
        } else {
            p = secondsOf(program);
            f = secondsOf(floor);
        }
        programTimes.push_back(p);
        floorTimes.push_back(f);
        ratios.push_back(p / std::max(f, 1e-9));
    }
    return {median(programTimes), median(floorTimes), median(ratios)};
}

} // namespace zarvel::bench
