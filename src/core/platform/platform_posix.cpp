// Linux and other POSIX systems.
#include "core/platform/platform.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <netpacket/packet.h>
#endif

extern char** environ;

namespace zarvel::platform {

char pathSeparator() {
    return '/';
}

std::string WindowsFolder() {
    if (const char* dir = std::getenv("ZARVEL_WINDIR"); dir && *dir)
        return dir;
    std::string base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.config";
    else
        base = ".config";
    return base + "/zarvel";
}

std::filesystem::path toPath(const std::string& utf8) {
    return std::filesystem::path(utf8);
}

std::optional<std::string> readFile(const std::string& utf8Path) {
    const int fd = ::open(utf8Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // One read into a buffer of the file's size; a file that grows meanwhile is read on.
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size())
            bytes.resize(bytes.size() + 65536);
        const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        used += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(used);
    return bytes;
}

bool fileExists(const std::string& utf8Path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(toPath(utf8Path), ec);
}

bool isReadOnly(const std::string& utf8Path) {
    struct stat st {};
    if (::stat(utf8Path.c_str(), &st) != 0)
        return false;
    return (st.st_mode & S_IWUSR) == 0;
}

std::optional<std::string> writeTempBeside(const std::string& target, const std::string& bytes,
                                           std::string& reason) {
    std::string pattern = target + ".tmpXXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        reason = std::strerror(errno);
        return std::nullopt;
    }
    std::string path(name.data());
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            reason = std::strerror(errno);
            ::close(fd);
            ::unlink(path.c_str());
            return std::nullopt;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // The new file takes the usual permissions of a file the user creates.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        reason = std::strerror(errno);
        ::unlink(path.c_str());
        return std::nullopt;
    }
    return path;
}

bool replaceWith(const std::string& from, const std::string& to, std::string& reason) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        reason = std::strerror(errno);
        return false;
    }
    return true;
}

void removeQuietly(const std::string& utf8Path) {
    ::unlink(utf8Path.c_str());
}

std::array<std::uint8_t, 6> adapterAddress() {
    std::array<std::uint8_t, 6> address{};
#ifdef __linux__
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return address;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_PACKET || (a->ifa_flags & IFF_LOOPBACK))
            continue;
        const auto* ll = reinterpret_cast<const sockaddr_ll*>(a->ifa_addr);
        if (ll->sll_halen != 6)
            continue;
        std::memcpy(address.data(), ll->sll_addr, 6);
        break;
    }
    ::freeifaddrs(list);
#endif
    return address;
}

std::string systemInfoProgram() {
    for (const char* candidate : {"/usr/bin/hardinfo", "/usr/bin/hardinfo2"})
        if (::access(candidate, X_OK) == 0)
            return candidate;
    return {};
}

bool startProgram(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> args;
    args.push_back(program);
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    return ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) == 0;
}

} // namespace zarvel::platform
