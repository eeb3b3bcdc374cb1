#pragma once
// The lines of the add-on's LISP variable files.
#include <string>
#include <string_view>
#include <vector>

namespace zarvel {

class VariableStore;

// Escapes a text for the inside of a LISP string: '"' becomes \" and '\' becomes \\.
std::string lispEscape(std::string_view text);

// Sets store.lispPathText to text with every "\" doubled, and returns it.
std::string PathForLisp(VariableStore& store, std::string_view text);

// prefix + value + suffix.
std::string composedLine(std::string_view prefix, std::string_view value, std::string_view suffix);
// prefix + '"' + escaped value + '"' + suffix.
std::string quotedLine(std::string_view prefix, std::string_view value, std::string_view suffix);
// "(setq " + name + " (list " + for each entry '"' + escaped entry + '" ' + "))".
std::string listLine(std::string_view name, const std::vector<std::string>& entries);

// The lines as the file's bytes: Windows-1252, each line ended by CR LF.
std::string lispFileBytes(const std::vector<std::string>& lines);

} // namespace zarvel
