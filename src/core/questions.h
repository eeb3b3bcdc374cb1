#pragma once
// The questions the core asks the user, answered by message boxes in the program and
// by canned answers in tests.
#include <string>

namespace zarvel {

class UserQuestions {
  public:
    virtual ~UserQuestions() = default;
    // An error box with Yes and No, the text shown as asked (the add-on's own French
    // question); true for Yes. The program's own questions come as causes (legendFault)
    // and are said in the user's language where they are answered.
    virtual bool askYesNo(const std::string& title, const std::string& text) = 0;
    // Ends the program at once (after the user chose to stop).
    virtual void endProgram() = 0;

    // What is wrong with a legend file.
    enum class LegendFault {
        Missing,    // no such file
        Unreadable, // there, but not a file that can be read (or no line in it)
        Short,      // read, but it has no line of the number asked for
    };
    // The legend file at path cannot give legend n (n = 0: the file could not be loaded;
    // size: the lines it has). True when the user chose to end the program. By default the
    // add-on's own question, asked each time; a program may say it its own way.
    virtual bool legendFault(LegendFault fault, const std::string& path, int n, int size);
};

} // namespace zarvel
