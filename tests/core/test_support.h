#pragma once
// Small helpers shared by the tests.
#include "core/messages.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

namespace zarvel {
// A problem as a test's message shows it: in French.
std::ostream& operator<<(std::ostream& out, const Problem& problem);
} // namespace zarvel

namespace zarvel::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // path / name as a UTF-8 text.
    std::string file(const std::string& name) const;

  private:
    std::filesystem::path path_;
};

// The project's folder and its test data (tests/data), as the build was configured: given
// here alone, so that no other test file's object depends on where the project lies.
std::filesystem::path sourceDir();
std::filesystem::path testDataDir();

// Whole files as bytes, no conversion.
std::string readBytes(const std::filesystem::path& file);
void writeBytes(const std::filesystem::path& file, const std::string& bytes);

// Number cases are written with the point as decimal separator and the comma as "the
// other character"; under the comma both swap places, so that every case runs in both
// settings.
std::string withSeparator(std::string_view text, char separator);

// Lines joined with CR LF after each, as the program writes its files.
std::string crlfLines(std::initializer_list<std::string> lines);

// ---- what only some systems have -------------------------------------------------------
// A test that needs one of these skips where it is missing, giving the reason.

// Why this system has no FIFO that can stand in a folder, or nullptr where it has.
const char* fifoUnavailable();
// A FIFO at path; false when it cannot be made.
bool makeFifo(const std::filesystem::path& path);

// Why symbolic links cannot be made in folder by this process, or "" when they can.
std::string symlinksUnavailable(const std::filesystem::path& folder);

// Holds a file open the way a running save holds its temporary file (POSIX: an
// exclusive lock; Windows: a handle that shares nothing), until it goes.
class HeldFile {
  public:
    explicit HeldFile(const std::filesystem::path& path);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    bool held() const { return held_; }

  private:
    std::intptr_t handle_ = -1;
    bool held_ = false;
};

// Sets (or, with nullptr, removes) an environment variable of this process.
void setEnvironment(const char* name, const char* value);

// The x_lang codes of the program's languages (core/languages.h), French first; and the
// same without French, the languages of the program's translations.
std::vector<std::string> languageCodes();
std::vector<std::string> translatedLanguageCodes();

// A whole installation in folder: the four legend files in its Lang folder. Returns the
// line of zarvel.ini that names it ("Zarvel=folder\r\n").
std::string installLegends(const std::filesystem::path& folder);

} // namespace zarvel::test
