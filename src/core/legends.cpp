#include "core/legends.h"

#include "core/encoding.h"
#include "core/languages.h"
#include "core/line_break.h"
#include "core/platform/platform.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <utility>

namespace zarvel {
namespace {

constexpr std::size_t kCodeLength = 4;
constexpr std::size_t kTextStart = 5; // character 5 separates code and text, whatever it is
constexpr std::size_t kTextLength = 255;

const std::string kQuestionTitle = "MainModule";

const std::string kLoadQuestion = "Une erreur non gérée est survenue dans la procédure LoadLegends().\r\n"
                                  "Voulez-vous déboguer le code maintenant ?";

std::string outOfRangeQuestion(const std::string& filePath) {
    return "Une erreur non gérée est survenue dans la procédure GetLegends().\r\n" + filePath +
           " non trouvé,\r\nvoulez-vous déboguer le code maintenant ?";
}

// The record of one line, cut by bytes (one byte per character) before decoding.
LegendRecord recordOf(std::string_view line) {
    LegendRecord record;
    record.code = decodeCp1252(line.substr(0, kCodeLength));
    if (line.size() > kTextStart)
        record.text = decodeCp1252(line.substr(kTextStart, kTextLength));
    return record;
}

// Why the legend file could not be loaded.
UserQuestions::LegendFault loadFaultOf(const std::string& path) {
    return platform::fileInfo(path).kind == platform::FileKind::Missing
               ? UserQuestions::LegendFault::Missing
               : UserQuestions::LegendFault::Unreadable;
}

// The load failure said; the table has already been reset to its one empty record.
int loadFailed(UserQuestions& questions, const std::string& path, UserQuestions::LegendFault fault) {
    if (questions.legendFault(fault, path, 0, 0))
        questions.endProgram();
    return -1;
}

// Only the blank itself is trimmed from a legend: a tab at either end is part of the text.
bool isBlank(char c) {
    return c == ' ';
}

// A language code that would lead out of the legend folder names no legend file.
bool isSafeLanguage(const std::string& language) {
    return language.find('/') == std::string::npos && language.find('\\') == std::string::npos &&
           language.find("..") == std::string::npos;
}

} // namespace

bool UserQuestions::legendFault(LegendFault fault, const std::string& path, int n, int) {
    // A legend asked for (n) past what the table holds is the out-of-range question, whatever
    // made the table short; a load that found nothing is the load question.
    return askYesNo(kQuestionTitle,
                    fault == LegendFault::Short || n > 0 ? outOfRangeQuestion(path) : kLoadQuestion);
}

int LegendTable::LoadLegends(const std::string& folder, const std::string& language,
                             UserQuestions& questions) {
    bytes_.clear();
    starts_.assign(1, 0);
    loadFault_.reset();

    std::string path = folder;
    const char separator = platform::pathSeparator();
    if (path.empty() || path.back() != separator)
        path += separator;
    path += legendFileName(language);
    filePath_ = path;

    // Only a regular file of a sane size is read (platform::readFile): a FIFO or a huge
    // file is a legend file that cannot be read.
    std::optional<std::string> bytes;
    if (isSafeLanguage(language))
        bytes = platform::readFile(path);
    if (!bytes) {
        loadFault_ = loadFaultOf(path);
        return loadFailed(questions, path, *loadFault_);
    }
    return load(std::move(*bytes), questions);
}

int LegendTable::loadFromBytes(std::string_view bytes, UserQuestions& questions) {
    return load(std::string(bytes), questions);
}

namespace {

// Where the line that starts at start ends: its first CR or LF, or the end.
std::size_t lineEndFrom(std::string_view bytes, std::size_t start) {
    return start + firstLineBreak(bytes.data() + start, bytes.size() - start);
}

} // namespace

int LegendTable::load(std::string bytes, UserQuestions& questions) {
    if (bytes.empty() || bytes.size() > UINT32_MAX) {
        bytes_.clear();
        starts_.assign(1, 0);
        loadFault_ = UserQuestions::LegendFault::Unreadable;
        return loadFailed(questions, filePath_, *loadFault_);
    }
    // A line starts after each CR LF, lone CR or lone LF; the table is made at the size of
    // the most lines the file can hold.
    std::vector<std::uint32_t> starts;
    starts.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) +
                   static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\r')) + 1);
    for (std::size_t start = 0; start < bytes.size();) {
        starts.push_back(static_cast<std::uint32_t>(start));
        std::size_t end = lineEndFrom(bytes, start);
        if (end == bytes.size())
            break;
        if (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    bytes_ = std::move(bytes);
    starts_ = std::move(starts);
    return size();
}

std::string_view LegendTable::line(int n) const {
    const std::size_t start = starts_[static_cast<std::size_t>(n - 1)];
    return std::string_view(bytes_).substr(start, lineEndFrom(bytes_, start) - start);
}

LegendRecord LegendTable::record(int n) const {
    return recordOf(line(n));
}

std::string LegendTable::GetLegends(int n, UserQuestions& questions) const {
    if (n < 1 || n > size()) {
        // A file that could not be loaded is said as such again, not as one of one line.
        if (questions.legendFault(loadFault_.value_or(UserQuestions::LegendFault::Short), filePath_, n,
                                  size()))
            questions.endProgram();
        return "";
    }
    return text(n);
}

std::string LegendTable::text(int n) const {
    if (n < 1 || n > size())
        return "";
    const std::string whole = record(n).text;
    std::size_t first = 0;
    std::size_t last = whole.size();
    while (first < last && isBlank(whole[first]))
        ++first;
    while (last > first && isBlank(whole[last - 1]))
        --last;
    return whole.substr(first, last - first);
}

} // namespace zarvel
