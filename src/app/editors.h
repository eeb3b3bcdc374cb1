#pragma once
// The registry of the program's editors: the one list of them. Every list of editors (the
// keywords the program starts with, the command line's modules, the LISP files a save may
// touch, the tests' tables) is read from it. An editor is described once, by its module
// (core/editor.h).
#include "core/editor.h"

#include <cstddef>
#include <iterator>
#include <string_view>

namespace zarvel::app {

using EditorEntry = EditorDescriptor;

// The editors, in the order of their keywords, as a range of descriptions.
class EditorList {
  public:
    class iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = EditorDescriptor;
        using difference_type = std::ptrdiff_t;
        using pointer = const EditorDescriptor*;
        using reference = const EditorDescriptor&;
        iterator() = default;
        explicit iterator(const EditorDescriptor* const* at) : at_(at) {}
        reference operator*() const { return **at_; }
        pointer operator->() const { return *at_; }
        iterator& operator++() {
            ++at_;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const iterator&) const = default;

      private:
        const EditorDescriptor* const* at_ = nullptr;
    };

    EditorList(const EditorDescriptor* const* first, std::size_t count) : first_(first), count_(count) {}
    iterator begin() const { return iterator(first_); }
    iterator end() const { return iterator(first_ + count_); }
    std::size_t size() const { return count_; }
    const EditorDescriptor& operator[](std::size_t i) const { return *first_[i]; }

  private:
    const EditorDescriptor* const* first_;
    std::size_t count_;
};

// Every editor this version has, in the order of the keywords.
EditorList builtEditors();

// The editor of that keyword (exact, case-sensitive), or nullptr.
const EditorEntry* builtEditor(std::string_view keyword);

// The window a start-up keyword asks for: an editor's (its exact, case-sensitive keyword),
// the about dialog's ("VAbout"), else the chooser.
FormId formForKeyword(std::string_view argument);

} // namespace zarvel::app
