#pragma once
// The text of an ini file as the platform's profile routines read and write
// it: "[section]" lines and "key=value" lines, section and key names compared
// without regard to ASCII case, the first of equal names winning, values
// trimmed and freed of one pair of enclosing quotes. Every other line
// (comments, blank lines, lines before the first section) is kept as it is.
//
// The bytes are GBK, as the system's files are; names and values given and
// returned are UTF-8. Lines that are not changed keep their bytes exactly.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class TIniText {
public:
    TIniText() = default;
    // Lines end with CR LF, LF or CR.
    static TIniText FromGbk(std::string_view bytes);
    // The file's bytes; every line ends with CR LF.
    std::string ToGbk() const;

    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    // Replaces the value of an existing key in place; a new key goes after the
    // section's last key, a new section at the end of the text.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);
    // False when there was no such key.
    bool DeleteKey(std::string_view section, std::string_view key);
    // Removes every section of that name with its lines; false when none was there.
    bool EraseSection(std::string_view section);

    // Keys of the section in file order (each name once, as first written).
    std::vector<std::string> Keys(std::string_view section) const;
    // Section names in file order (each once).
    std::vector<std::string> Sections() const;
    bool HasSection(std::string_view section) const;

private:
    enum class TKind { Other, Section, Key };
    struct TLine {
        std::string Gbk;  // the line's bytes, without its end
        TKind Kind = TKind::Other;
        std::string Name;   // section or key name, trimmed, UTF-8
        std::string Value;  // key lines: the value as read
    };
    static TLine Parse(std::string gbk);
    static TLine MakeKeyLine(std::string_view key, std::string_view value);

    // Index of the first section line of that name, or npos.
    std::size_t FindSection(std::string_view section) const;
    // End of the section that starts at `start` (the next section line or the end).
    std::size_t SectionEnd(std::size_t start) const;
    std::size_t FindKey(std::string_view section, std::string_view key) const;

    std::vector<TLine> lines_;
};

}  // namespace corvane
