#pragma once
// var.ini and zarvel.ini: the Windows private-profile read and write rules, reproduced.
//
// The document keeps the file's bytes line by line; a line that no write touches is
// saved exactly as it was read (comments, blank lines, LF-only endings, odd spacing,
// duplicate sections). Names and values cross this interface as UTF-8; the file is
// Windows-1252.
#include <string>
#include <string_view>
#include <vector>

namespace zarvel {

class IniDocument {
public:
    IniDocument() = default;
    // A file that is missing or cannot be read gives an empty document.
    static IniDocument load(const std::string& path);
    static IniDocument fromBytes(std::string bytes);

    // The value of the first matching key of the first matching section, or "".
    // At most 254 characters come back.
    std::string read(std::string_view section, std::string_view key) const;

    // Sets one key the way WritePrivateProfileString does.
    void write(std::string_view section, std::string_view key, std::string_view value);

    // The document as Windows-1252 bytes.
    std::string bytes() const;

private:
    struct Line {
        std::string text;   // without its line ending
        std::string ending; // "\r\n", "\n", "\r" or "" (last line without a break)
    };
    std::vector<Line> lines_;
};

// One read, as GetPrivateProfileString with default "" and a 255-character buffer.
std::string ReadIniText(const std::string& path, std::string_view section, std::string_view key);

// One write, as WritePrivateProfileString. Returns false when the file cannot be written
// (missing folder, read-only file); the file is then left as it was.
bool WriteIniText(const std::string& path, std::string_view section, std::string_view key,
                  std::string_view value);

} // namespace zarvel
