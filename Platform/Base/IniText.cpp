/*
 * Keeps an ini file as a list of lines, each with its original bytes beside the kind, name and
 * value parsed from them. Lookups compare the parsed UTF-8 fields, while ToGbk writes only the
 * bytes, so a changed line has to be built anew through Parse to keep the two in step. A section
 * has no object of its own: it is the run of lines from its header to the next header, found by
 * scanning. Indices into the list hold only until a line is inserted or erased.
 */
#include "Platform/Base/IniText.h"

#include <algorithm>

#include "Platform/Base/Text.h"

namespace corvane {
namespace {

constexpr std::size_t npos = std::string::npos;

std::string Unquoted(std::string_view value) {
    // The size test keeps a value that is a single quote character from being taken as both ends
    // of a pair.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

void AddOnce(std::vector<std::string>& names, const std::string& name) {
    auto same = [&](const std::string& n) { return EqualsIgnoreAsciiCase(n, name); };
    if (std::none_of(names.begin(), names.end(), same))
        names.push_back(name);
}

}  // namespace

TIniText::TLine TIniText::Parse(std::string gbk) {
    TLine line;
    // Converted before the bytes are moved away on the next line; the views below point into this
    // string.
    std::string utf8 = GbkToUtf8(gbk);
    line.Gbk = std::move(gbk);
    std::string_view text = TrimControls(utf8);
    if (text.empty() || text.front() == ';')
        return line;
    if (text.front() == '[') {
        std::size_t close = text.find(']');
        line.Kind = TKind::Section;
        // The length leaves out both brackets: in "[ab]" the close is at 3, giving 2 characters.
        // Without a closing bracket the rest of the line is the name.
        line.Name = std::string(TrimControls(text.substr(1, close == npos ? npos : close - 1)));
        return line;
    }
    // The first "=" divides the line, so "a=b=c" is key "a" with value "b=c".
    std::size_t equals = text.find('=');
    if (equals == npos)
        return line;
    line.Kind = TKind::Key;
    line.Name = std::string(TrimControls(text.substr(0, equals)));
    line.Value = Unquoted(TrimControls(text.substr(equals + 1)));
    return line;
}

TIniText::TLine TIniText::MakeKeyLine(std::string_view key, std::string_view value) {
    std::string text(key);
    text += '=';
    text += value;
    // Parsing the new line gives the same Value a reload would: trimmed, and without enclosing
    // quotes.
    return Parse(Utf8ToGbk(text));
}

TIniText TIniText::FromGbk(std::string_view bytes) {
    TIniText ini;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", pos);
        if (end == npos)
            end = bytes.size();
        ini.lines_.push_back(Parse(std::string(bytes.substr(pos, end - pos))));
        pos = end;
        // CR followed by LF is taken as one line end; two separate checks also accept either
        // alone. A final line end adds no empty line, since the loop stops at the end of the
        // bytes.
        if (pos < bytes.size() && bytes[pos] == '\r')
            ++pos;
        if (pos < bytes.size() && bytes[pos] == '\n')
            ++pos;
    }
    return ini;
}

std::string TIniText::ToGbk() const {
    std::string out;
    for (const TLine& line : lines_) {
        out += line.Gbk;
        out += "\r\n";
    }
    return out;
}

std::size_t TIniText::FindSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].Kind == TKind::Section && EqualsIgnoreAsciiCase(lines_[i].Name, section))
            return i;
    }
    return npos;
}

std::size_t TIniText::SectionEnd(std::size_t start) const {
    std::size_t i = start + 1;
    while (i < lines_.size() && lines_[i].Kind != TKind::Section)
        ++i;
    return i;
}

std::size_t TIniText::FindKey(std::string_view section, std::string_view key) const {
    // Equal section names later in the file count as the same section.
    for (std::size_t s = 0; s < lines_.size(); ++s) {
        if (lines_[s].Kind != TKind::Section || !EqualsIgnoreAsciiCase(lines_[s].Name, section))
            continue;
        std::size_t end = SectionEnd(s);
        for (std::size_t i = s + 1; i < end; ++i) {
            if (lines_[i].Kind == TKind::Key && EqualsIgnoreAsciiCase(lines_[i].Name, key))
                return i;
        }
        // The loop's increment then lands on the next section line.
        s = end - 1;
    }
    return npos;
}

std::optional<std::string> TIniText::Value(std::string_view section, std::string_view key) const {
    std::size_t i = FindKey(section, key);
    if (i == npos)
        return std::nullopt;
    return lines_[i].Value;
}

void TIniText::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    std::size_t i = FindKey(section, key);
    if (i != npos) {
        // The key keeps the spelling it has in the file, whatever case the caller used. Spaces
        // around "=" are not kept.
        lines_[i] = MakeKeyLine(lines_[i].Name, value);
        return;
    }
    std::size_t s = FindSection(section);
    if (s == npos) {
        // Built by appending: GCC 12 at -O3 warns falsely on "[" + string.
        std::string header = "[";
        header.append(section).append("]");
        lines_.push_back(Parse(Utf8ToGbk(header)));
        lines_.push_back(MakeKeyLine(key, value));
        return;
    }
    // After the section's last key, so that blank lines before the next
    // section stay where they are.
    std::size_t at = s + 1;
    // With the header at 4, keys at 5 and 6 and a blank line at 7, the new key goes in at 7 and
    // the blank line moves down. A section without keys gets it right after the header.
    for (std::size_t j = s + 1; j < SectionEnd(s); ++j) {
        if (lines_[j].Kind == TKind::Key)
            at = j + 1;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), MakeKeyLine(key, value));
}

bool TIniText::DeleteKey(std::string_view section, std::string_view key) {
    std::size_t i = FindKey(section, key);
    if (i == npos)
        return false;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
    return true;
}

bool TIniText::EraseSection(std::string_view section) {
    bool erased = false;
    // Searches again from the top each time, as erasing shifts the indices.
    for (std::size_t s = FindSection(section); s != npos; s = FindSection(section)) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(s),
                     lines_.begin() + static_cast<std::ptrdiff_t>(SectionEnd(s)));
        erased = true;
    }
    return erased;
}

std::vector<std::string> TIniText::Keys(std::string_view section) const {
    std::vector<std::string> keys;
    bool inside = false;
    for (const TLine& line : lines_) {
        // Set anew at each header, so sections that share a name contribute to one list and keys
        // before the first header are left out.
        if (line.Kind == TKind::Section)
            inside = EqualsIgnoreAsciiCase(line.Name, section);
        else if (inside && line.Kind == TKind::Key)
            AddOnce(keys, line.Name);
    }
    return keys;
}

std::vector<std::string> TIniText::Sections() const {
    std::vector<std::string> names;
    for (const TLine& line : lines_) {
        if (line.Kind == TKind::Section)
            AddOnce(names, line.Name);
    }
    return names;
}

bool TIniText::HasSection(std::string_view section) const {
    return FindSection(section) != npos;
}

}  // namespace corvane
