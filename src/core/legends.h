#pragma once
// Captions and messages in the user's language: ZarvelMsg_<lang>.txt, line n = legend n.
#include "core/questions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvel {

struct LegendRecord {
    std::string code; // the line's first 4 characters, kept but never used for look-up
    std::string text; // characters 6 to 260 of the line
};

class LegendTable {
  public:
    // Loads folder + "ZarvelMsg_" + language + ".txt" (a separator is added to folder when
    // it lacks one). Returns the number of records, or -1 after a failure at which the
    // user chose to go on (the table then holds one empty record). A language code that
    // holds a path separator or ".." counts as a missing file.
    int LoadLegends(const std::string& folder, const std::string& language, UserQuestions& questions);

    // The text of legend n without leading and trailing blanks. Out of range: the
    // question naming the legend file, then "".
    std::string GetLegends(int n, UserQuestions& questions) const;
    // What GetLegends(n) gives, without the question when n is out of range ("" then):
    // to measure a caption before it is put.
    std::string text(int n) const;

    // What LoadLegends does once it has the file's bytes: splits them into lines (CR LF,
    // LF or a lone CR end a line) and fills the table, asking the load question when
    // there is no line at all. Returns as LoadLegends does.
    int loadFromBytes(std::string_view bytes, UserQuestions& questions);

    int size() const { return static_cast<int>(starts_.size()); }
    // Whether the file gives legend n: it was loaded and holds that line (an empty line
    // is given too, as empty).
    bool gives(int n) const { return !loadFault_ && n >= 1 && n <= size(); }
    // The legend file last loaded (or tried).
    const std::string& path() const { return filePath_; }
    // Record n, 1 <= n <= size().
    LegendRecord record(int n) const;

  private:
    int load(std::string bytes, UserQuestions& questions);
    std::string_view line(int n) const;

    // The file as read and where each of its lines starts: a record is cut from its line
    // when it is asked for, so that a file of millions of short lines costs four bytes a
    // line beside the file itself.
    std::string bytes_;
    std::vector<std::uint32_t> starts_{0}; // one empty record
    std::string filePath_;                 // the file named in the out-of-range question
    // Why the last load found no line at all (missing, unreadable), if it did not.
    std::optional<UserQuestions::LegendFault> loadFault_;
};

// A control and the legend it shows (per-tab legend tables of the editors).
struct LegendBinding {
    std::string_view control;
    int legend;
};

} // namespace zarvel
