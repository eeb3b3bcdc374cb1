#include "core/legends.h"

#include "core/encoding.h"
#include "core/platform/platform.h"

#include <cstddef>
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

// The load question; the table has already been reset to its one empty record.
int loadFailed(UserQuestions& questions) {
    if (questions.askYesNo(kQuestionTitle, kLoadQuestion))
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

int LegendTable::LoadLegends(const std::string& folder, const std::string& language,
                             UserQuestions& questions) {
    records_.assign(1, LegendRecord{});

    std::string path = folder;
    const char separator = platform::pathSeparator();
    if (path.empty() || path.back() != separator)
        path += separator;
    path += "ZarvelMsg_" + language + ".txt";
    filePath_ = path;

    std::optional<std::string> bytes;
    if (isSafeLanguage(language))
        bytes = platform::readFile(path);
    if (!bytes)
        return loadFailed(questions);
    return loadFromBytes(*bytes, questions);
}

int LegendTable::loadFromBytes(std::string_view bytes, UserQuestions& questions) {
    std::vector<LegendRecord> records;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        records.push_back(recordOf(bytes.substr(start, end - start)));
        if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
    }

    if (records.empty()) {
        records_.assign(1, LegendRecord{});
        return loadFailed(questions);
    }
    records_ = std::move(records);
    return size();
}

std::string LegendTable::GetLegends(int n, UserQuestions& questions) const {
    if (n < 1 || n > size()) {
        if (questions.askYesNo(kQuestionTitle, outOfRangeQuestion(filePath_)))
            questions.endProgram();
        return "";
    }
    const std::string& text = records_[static_cast<std::size_t>(n - 1)].text;
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

} // namespace zarvel
