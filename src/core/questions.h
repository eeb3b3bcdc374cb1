#pragma once
// The questions the core asks the user, answered by message boxes in the program and
// by canned answers in tests.
#include <string>

namespace zarvel {

class UserQuestions {
  public:
    virtual ~UserQuestions() = default;
    // An error box with Yes and No; true for Yes.
    virtual bool askYesNo(const std::string& title, const std::string& text) = 0;
    // Ends the program at once (after the user chose to stop).
    virtual void endProgram() = 0;
};

} // namespace zarvel
