// Holds the save's lock of a var.ini for a while, as a save at work does, so that a test can
// see another program wait for it: the Linux and the Windows builds on one folder.
//
//   zarvel-hold-lock LOCK_FILE SECONDS
// prints "held" once it holds the lock, then "released" when it lets it go; status 0, or 1
// when the lock could not be taken within ten seconds.
#include "core/messages.h"
#include "core/platform/platform.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zarvel-hold-lock LOCK_FILE SECONDS\n");
        return 2;
    }
    zarvel::Problem reason;
    const auto lock = zarvel::platform::lockFile(argv[1], std::chrono::seconds(10), reason);
    if (!lock) {
        std::fprintf(stderr, "zarvel-hold-lock: %s: not taken\n", argv[1]);
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<long>(std::atof(argv[2]) * 1000)));
    std::printf("released\n");
    return 0;
}
