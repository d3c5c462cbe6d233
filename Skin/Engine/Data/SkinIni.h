#pragma once
// The skin ini: text lines split at CR LF, CR or LF (a NUL byte ends the
// text), trimmed, ";" comments, "[section]" lines, "key=value" lines. Section
// names and keys compare without regard to case; a repeated section hides the
// earlier ones of that name and a repeated key the earlier values. The text is
// GBK in the file and in the skin stream; this holds it as UTF-8.

#include <cstddef>
#include <forward_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace corvane {

class TskSkinIni {
public:
    // One section, found once by a reader of many of its keys (FindValue).
    struct Section;

    TskSkinIni();
    ~TskSkinIni();
    TskSkinIni(TskSkinIni&&) noexcept;
    TskSkinIni& operator=(TskSkinIni&&) noexcept;

    // Parses GBK text (the bytes of a skin ini file or of the end of a skin stream).
    static TskSkinIni FromGbk(std::string_view gbkText);
    // The same for GBK text that outlives the ini and does not change: the
    // ini refers to its lines rather than copying them (a line with bytes
    // above 0x7F is held converted).
    static TskSkinIni ViewGbk(std::string_view gbkText);
    // Parses text that is already UTF-8.
    static TskSkinIni FromUtf8(std::string_view utf8Text);

    bool SectionExists(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view key) const;
    // The value (trimmed) of the key, or `def` when the section or key is missing.
    std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
    // The value (trimmed) of the key, or nullptr when the section or key is
    // missing; valid until the ini changes.
    const std::string_view* FindValue(std::string_view section, std::string_view key) const;
    // The section of that name (the last of them), or nullptr; valid until the ini changes.
    const Section* FindSection(std::string_view name) const;
    // The value of the key in `section` (nullptr: no section), or nullptr when it is missing.
    static const std::string_view* FindValue(const Section* section, std::string_view key);

    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void EraseSection(std::string_view section);

    // Names of all sections in text order (repeated names included).
    std::vector<std::string> SectionNames() const;
    // The ini as UTF-8 lines ended by CR LF.
    std::string Text() const;

private:
    // Names and keys hash and compare without regard to ASCII case, so that
    // a look-up needs no lowered copy of what it looks for.
    struct NoCaseHash {
        using is_transparent = void;
        // Not noexcept on purpose: the standard library then keeps each
        // key's hash beside it rather than hashing the key again at every
        // step through a bucket and at every growth of the table.
        std::size_t operator()(std::string_view text) const;
    };
    struct NoCaseEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const noexcept;
    };
    // Names, keys and values are views of text the ini keeps.
    using NameIndex = std::unordered_map<std::string_view, std::size_t, NoCaseHash, NoCaseEqual>;
    struct Entry;

    // Parses text that lives as long as the ini; GBK text has each line
    // with a byte above 0x7F converted.
    void Parse(std::string_view text, bool gbk);
    // A copy of `text` that lives as long as the ini.
    std::string_view Keep(std::string_view text);
    Section& AddSection(std::string_view keptName);
    void Reindex();

    // The parsed text and every name or value written since, each where it
    // stays: the entries refer to them rather than holding copies.
    std::forward_list<std::string> texts_;
    std::vector<std::unique_ptr<Section>> sections_;
    NameIndex sectionIndex_;  // name -> last section
};

// GBK text as UTF-8, as GbkToUtf8 gives it, with its ASCII runs copied as
// they are.
std::string SkinTextToUtf8(std::string_view gbk);

// Lines of `text` split at CR LF, CR or LF, up to a NUL byte (the line breaks
// themselves are dropped; a last line without a break is kept).
std::vector<std::string_view> SplitSkinLines(std::string_view text);

}  // namespace corvane
