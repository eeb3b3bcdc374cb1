/*
 * Gives the tests what they need from the system: throwaway folders, files read and written byte
 * for byte, a file held against other users, installed legends and environment variables. Windows
 * and POSIX take separate branches where their calls differ. A TempDir deletes its folder when it
 * goes out of scope, so it must outlive whatever uses the files inside, and a HeldFile keeps its
 * hold just as long as it lives. The two "unavailable" functions return the reason a test cannot
 * run here, or null or an empty string when it can.
 */
#include "core/test_support.h"

#include "core/languages.h"

#include <atomic>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdlib>
#else
#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zarvel {
// Declared in zarvel so that GoogleTest finds it by argument-dependent lookup and prints a Problem
// as its French message when an assertion fails.
std::ostream& operator<<(std::ostream& out, const Problem& problem) {
    return out << describe(problem, frenchText);
}
} // namespace zarvel

namespace zarvel::test {

TempDir::TempDir() {
    // Shared by every TempDir of the process, so two names differ even if the random numbers
    // repeat.
    static std::atomic<unsigned> counter{0};
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = std::filesystem::temp_directory_path() /
                         ("zarvel-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
        // create_directory returns false when the folder already exists, so a folder is taken only
        // if this call made it; otherwise another name is tried.
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ec;
    // Read-only files left by a test must not keep the folder from going.
    for (auto& entry : std::filesystem::recursive_directory_iterator(path_, ec))
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    // The error code is ignored: a folder that cannot be removed does not fail the test.
    std::filesystem::remove_all(path_, ec);
}

// Only builds the path, without creating the file. The text is UTF-8 on every platform; it is
// copied through iterators because u8string() gives char8_t characters in C++20.
std::string TempDir::file(const std::string& name) const {
    auto p = path_ / name;
    auto u8 = p.u8string();
    return std::string(u8.begin(), u8.end());
}

std::filesystem::path sourceDir() {
    return std::filesystem::path(ZARVEL_SOURCE_DIR);
}

std::filesystem::path testDataDir() {
    return std::filesystem::path(ZARVEL_TEST_DATA);
}

std::string readBytes(const std::filesystem::path& file) {
    // Binary mode keeps "\r\n" as two bytes on Windows too, so tests can compare line endings
    // exactly.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    // An existing file is replaced whole. The folder must already exist, since opening a stream
    // creates none.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
    out << bytes;
}

// For ',' the two signs trade places, so "1.5,2" becomes "1,5.2"; for any other separator the text
// is returned unchanged.
std::string withSeparator(std::string_view text, char separator) {
    std::string out(text);
    if (separator == ',') {
        for (char& c : out) {
            if (c == '.')
                c = ',';
            else if (c == ',')
                c = '.';
        }
    }
    return out;
}

std::string crlfLines(std::initializer_list<std::string> lines) {
    std::string out;
    for (const auto& l : lines)
        out += l + "\r\n";
    return out;
}

const char* fifoUnavailable() {
#ifdef _WIN32
    return "Windows has no FIFO that can stand in a folder: its named pipes live only under \\\\.\\pipe\\";
#else
    return nullptr;
#endif
}

bool makeFifo(const std::filesystem::path& path) {
#ifdef _WIN32
    (void)path;
    return false;
#else
    // Mode 0600 lets only the owner read and write. The call fails, giving false, if something
    // already stands at the path.
    return ::mkfifo(path.c_str(), 0600) == 0;
#endif
}

std::string symlinksUnavailable(const std::filesystem::path& folder) {
    const auto link = folder / "zarvel-link-probe";
    std::error_code ec;
    // Making a real link is the test. Its target need not exist, as a link may dangle.
    std::filesystem::create_symlink(folder / "zarvel-link-target", link, ec);
    if (ec) {
        // Windows lets only administrators, or everyone in Developer Mode, make them.
        return "symbolic links cannot be made here: " + ec.message();
    }
    std::filesystem::remove(link, ec);
    return {};
}

HeldFile::HeldFile(const std::filesystem::path& path) {
#ifdef _WIN32
    // A share mode of 0 makes other attempts to open the file fail until this handle is closed.
    HANDLE h =
        CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    held_ = h != INVALID_HANDLE_VALUE;
    if (held_)
        handle_ = reinterpret_cast<std::intptr_t>(h);
#else
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return;
    // Stored before the lock is tried, so the destructor closes the descriptor even when the lock
    // fails.
    handle_ = fd;
    // As a save holds its files: a record lock of the whole file (shared, on a file open
    // for reading), which a save's own exclusive lock cannot take beside it.
    struct flock lock {};
    // The zeroed start and length, counted from SEEK_SET, cover the file from its first byte to
    // its end, however far it grows.
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
#ifdef F_OFD_SETLK
    // This kind of lock belongs to the open file, not to the process, so it also conflicts with a
    // lock taken through another open in the same test program. It requires l_pid to be 0, which
    // the braces above ensure.
    held_ = ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
#else
    held_ = ::fcntl(fd, F_SETLK, &lock) == 0;
#endif
#endif
}

// Closing also releases the hold; -1 means that nothing was opened.
HeldFile::~HeldFile() {
    if (handle_ == -1)
        return;
#ifdef _WIN32
    CloseHandle(reinterpret_cast<HANDLE>(handle_));
#else
    ::close(static_cast<int>(handle_));
#endif
}

// Copies each language's legend from the source tree, replacing earlier copies, and returns the
// ini line that names the folder.
std::string installLegends(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "Lang");
    for (const std::string& code : languageCodes()) {
        const std::string name = legendFileName(code);
        std::filesystem::copy_file(sourceDir() / "data" / "Lang" / name, folder / "Lang" / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    return "Zarvel=" + folder.string() + "\r\n";
}

std::vector<std::string> languageCodes() {
    std::vector<std::string> codes;
    for (const Language& language : languages())
        codes.emplace_back(language.code);
    return codes;
}

std::vector<std::string> translatedLanguageCodes() {
    std::vector<std::string> codes = languageCodes();
    // Relies on the order of languages(), and on that list not being empty.
    codes.erase(codes.begin()); // French, the source language, first
    return codes;
}

void setEnvironment(const char* name, const char* value) {
#ifdef _WIN32
    // An empty value removes the variable.
    _putenv_s(name, value ? value : "");
#else
    // Null removes the variable, while an empty string leaves it set but empty here, unlike on
    // Windows.
    if (value)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
#endif
}

} // namespace zarvel::test
