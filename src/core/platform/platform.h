#pragma once
// Everything that differs between Windows and other systems, behind plain functions.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zarvel::platform {

// "\" on Windows, "/" elsewhere.
char pathSeparator();

// The folder that holds zarvel.ini: the Windows folder on Windows; elsewhere
// $ZARVEL_WINDIR, else $XDG_CONFIG_HOME/zarvel, else ~/.config/zarvel. No trailing separator.
// ZARVEL_WINDIR is honoured on Windows too, so that tests and demos can point elsewhere.
std::string WindowsFolder();

// A UTF-8 path text as a filesystem path.
std::filesystem::path toPath(const std::string& utf8);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& utf8Path);

bool fileExists(const std::string& utf8Path);

// True when the file exists and its owner may not write it (read-only attribute).
bool isReadOnly(const std::string& utf8Path);

// Writes bytes to a new temporary file in the folder of target. On success returns its
// path; on failure sets reason and leaves nothing behind.
std::optional<std::string> writeTempBeside(const std::string& target, const std::string& bytes,
                                           std::string& reason);

// Renames from over to (replacing it). On failure sets reason.
bool replaceWith(const std::string& from, const std::string& to, std::string& reason);

void removeQuietly(const std::string& utf8Path);

// The hardware address of the first non-loopback network adapter, or zeros.
std::array<std::uint8_t, 6> adapterAddress();

// The system-information program of this platform, or "" when there is none.
std::string systemInfoProgram();

// Starts a program without a shell and without waiting for it.
bool startProgram(const std::string& program, const std::vector<std::string>& arguments);

} // namespace zarvel::platform
