#pragma once
// Small helpers shared by the tests.
#include <filesystem>
#include <string>
#include <string_view>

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

// Whole files as bytes, no conversion.
std::string readBytes(const std::filesystem::path& file);
void writeBytes(const std::filesystem::path& file, const std::string& bytes);

// Number cases are written with the point as decimal separator and the comma as "the
// other character"; under the comma both swap places, so that every case runs in both
// settings.
std::string withSeparator(std::string_view text, char separator);

// Lines joined with CR LF after each, as the program writes its files.
std::string crlfLines(std::initializer_list<std::string> lines);

} // namespace zarvel::test
