#pragma once
// An ini file with the platform's profile semantics (see IniText.h): every
// read looks at the file as it is now, every write changes the file at once.
// Writes are atomic (AtomicFile.h): an interrupted write leaves the previous
// file. A missing or unreadable file reads as empty; a write creates the file
// but not its folder.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/IniText.h"

namespace corvane {

class TIniFile {
public:
    explicit TIniFile(std::string fileName);

    const std::string& FileName() const { return fileName_; }

    std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
    // Decimal, or hexadecimal after "$" or "0x"; anything else gives `def`.
    int ReadInteger(std::string_view section, std::string_view key, int def) const;
    // A number other than 0 is true; a value that is no number gives `def`.
    bool ReadBool(std::string_view section, std::string_view key, bool def) const;

    // False when the file could not be written (it is then unchanged).
    bool WriteString(std::string_view section, std::string_view key, std::string_view value);
    bool WriteInteger(std::string_view section, std::string_view key, int value);
    // "1" or "0".
    bool WriteBool(std::string_view section, std::string_view key, bool value);

    std::vector<std::string> ReadSection(std::string_view section) const;
    std::vector<std::string> ReadSections() const;
    bool SectionExists(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view key) const;
    bool DeleteKey(std::string_view section, std::string_view key);
    bool EraseSection(std::string_view section);

    // The whole file at once, for callers that read many keys.
    TIniText Load() const;
    bool Save(const TIniText& text);

private:
    std::string fileName_;
};

// The number an ini value holds, as ReadInteger reads it.
std::optional<int> ParseIniInteger(std::string_view text);

}  // namespace corvane
