#pragma once
// The program's own texts in the core, which has no Qt.
//
// A text is written where it is used, in French (the program's source language), marked
// with its context: ZARVEL_TR_NOOP("CTreillisForm", "Transversal [cm]"). The macro is the
// French literal itself; Qt's lupdate reads it as QT_TRANSLATE_NOOP (it is given
// -tr-function-alias QT_TRANSLATE_NOOP+=ZARVEL_TR_NOOP), so the text lands in the
// translation files under its context. What shows it to a user turns it into the user's
// language through a Translator: Qt's in the program, the French text itself where no
// translation is installed (the Qt-free tests).
#include <functional>
#include <string>

#define ZARVEL_TR_NOOP(context, french) french

namespace zarvel {

// Turns the French source text of a context into the user's language (UTF-8).
using Translator = std::function<std::string(const char* context, const char* french)>;

// The French text itself.
inline std::string frenchText(const char*, const char* french) {
    return french ? std::string(french) : std::string();
}

} // namespace zarvel
