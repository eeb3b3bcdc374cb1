/*
 * Turns names and values into lines of LISP source, then joins the lines into a file's bytes.
 * quotedLine and listLine escape what they put between quotes, while composedLine inserts its
 * value raw, so the caller answers for its syntax. Text is encoded only at the end, in
 * lispFileBytes. PathForLisp also leaves its result in the store.
 */
#include "core/lisp_file.h"

#include "core/encoding.h"
#include "core/store.h"

namespace zarvel {

std::string lispEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

std::string PathForLisp(VariableStore& store, std::string_view text) {
    std::string doubled;
    doubled.reserve(text.size());
    for (char c : text) {
        doubled += c;
        // Unlike lispEscape, a quote passes through as it is: only backslashes are doubled.
        if (c == '\\')
            doubled += '\\';
    }
    store.lispPathText = doubled;
    return doubled;
}

std::string composedLine(std::string_view prefix, std::string_view value, std::string_view suffix) {
    std::string line;
    line.reserve(prefix.size() + value.size() + suffix.size());
    line.append(prefix).append(value).append(suffix);
    return line;
}

std::string quotedLine(std::string_view prefix, std::string_view value, std::string_view suffix) {
    std::string line(prefix);
    line += '"';
    line += lispEscape(value);
    line += '"';
    line.append(suffix);
    return line;
}

std::string listLine(std::string_view name, const std::vector<std::string>& entries) {
    std::string line = "(setq ";
    line.append(name).append(" (list ");
    for (const auto& entry : entries) {
        line += '"';
        line += lispEscape(entry);
        // The blank follows the last entry too: a and b give (list "a" "b" ).
        line += "\" ";
    }
    line += "))";
    return line;
}

std::string lispFileBytes(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += encodeCp1252(line);
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace zarvel
