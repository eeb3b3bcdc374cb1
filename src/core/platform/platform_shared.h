#pragma once
// What the systems' platform files have in common, behind platform.h: platform_shared.cpp,
// which every build compiles, holds it once; each system's file gives it the pieces that
// differ (nameOf). Not for use outside src/core/platform.
#include "core/platform/platform.h"

#include <string>
#include <string_view>

namespace zarvel::platform::detail {

// The error a test injects into this operation, or 0 (see faultHookForTest).
int injected(const char* operation, const std::string& path);

// Keeps kind and text as this thread's last failure (lastFailureKind, failureKindOf) and
// gives the text back.
std::string noteFailure(FailureKind kind, std::string text);

// The last part of a path: what follows its last separator ("/" on POSIX, "\" or "/" on
// Windows). Each system's platform file has its own.
std::string nameOf(const std::string& path);

// "." + the target's name + ".zarvel-tmp-": the start of its temporary files' names.
std::string tempPrefix(const std::string& target);

// Whether s is the six letters or digits that end a temporary file's name.
bool isTempSuffix(std::string_view s);

} // namespace zarvel::platform::detail
