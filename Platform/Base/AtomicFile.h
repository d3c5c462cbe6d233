#pragma once
// Whole-file reads and writes for the files the program keeps (ini and dat
// files). A write goes to a temporary file in the same folder, which then
// replaces the file in one rename: a crash or a full disk in the middle leaves
// the previous file as it was, never a half-written one.

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// The file's bytes; nothing when it does not exist or cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Replaces the file's contents with `bytes` (creating it); the folder must
// exist. False, with the old file untouched, when any step fails.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace corvane
