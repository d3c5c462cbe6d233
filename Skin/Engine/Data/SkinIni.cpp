#include "Skin/Engine/Data/SkinIni.h"

#include "Platform/Base/Text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace corvane {
namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::size_t TskSkinIni::NoCaseHash::operator()(std::string_view text) const {
    // Eight bytes at a time, their ASCII capitals lowered in place (a set
    // 0x20 bit where a byte lies in 'A'..'Z'), each word mixed by a multiply.
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHigh = 0x8080808080808080ull;
    constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
    // The last bytes (up to seven) are one more word, zero above them, lowered alike.
    const auto lowered = [](std::uint64_t word) {
        const std::uint64_t low7 = word & ~kHigh;
        const std::uint64_t fromA = low7 + (0x80 - 'A') * kOnes;      // high bit: at least 'A'
        const std::uint64_t pastZ = low7 + (0x80 - 'Z' - 1) * kOnes;  // high bit: beyond 'Z'
        const std::uint64_t capitals = fromA & ~pastZ & ~word & kHigh;
        return word | capitals >> 2;
    };
    std::uint64_t hash = text.size() * kMul;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        hash = (hash ^ lowered(word)) * kMul;
        hash ^= hash >> 29;
    }
    std::uint64_t rest = 0;
    if (i < text.size())
        std::memcpy(&rest, text.data() + i, text.size() - i);
    hash = (hash ^ lowered(rest)) * kMul;
    return static_cast<std::size_t>(hash ^ (hash >> 32));
}

bool TskSkinIni::NoCaseEqual::operator()(std::string_view a, std::string_view b) const noexcept {
    if (a.size() != b.size())
        return false;
    if (a == b)  // the usual case: the skin and the code spell a key alike
        return true;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

namespace {

// A key's length and its first and last bytes (ASCII lowered): a search
// compares keys only where these agree.
std::uint32_t KeyTag(std::string_view key) {
    if (key.empty())
        return 0;
    return static_cast<std::uint32_t>(key.size() & 0xFFFF) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(LowerAscii(key.front()))) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(LowerAscii(key.back()))) << 24;
}

}  // namespace

struct TskSkinIni::Entry {
    Entry(std::string_view k, std::string_view v, bool withKey)
        : key(k), value(v), tag(withKey ? KeyTag(k) : 0), hasKey(withKey) {}

    std::string_view key;
    std::string_view value;
    std::uint32_t tag;
    bool hasKey;
};

// A short section (most of a skin's) is searched from its end, which finds
// the last of equal keys first; a table per section cost the load a node per
// key. A long one has a table, so that reading every key of a long list
// section stays linear.
struct TskSkinIni::Section {
    static constexpr std::size_t kScannedEntries = 32;
    static constexpr std::size_t kMissing = static_cast<std::size_t>(-1);

    std::string_view name;
    std::vector<Entry> entries;
    NameIndex keyIndex;  // key -> last entry, in a long section only
    bool indexed = false;

    // The index of the last entry of the key, or kMissing.
    std::size_t Find(std::string_view key) const {
        if (indexed) {
            const auto it = keyIndex.find(key);
            return it == keyIndex.end() ? kMissing : it->second;
        }
        const std::uint32_t tag = KeyTag(key);
        for (std::size_t i = entries.size(); i-- > 0;) {
            const Entry& entry = entries[i];
            if (entry.tag == tag && entry.hasKey && NoCaseEqual{}(entry.key, key))
                return i;
        }
        return kMissing;
    }

    // Indexes the keys once the section has grown long, the later of two
    // equal keys winning.
    void IndexIfLong() {
        if (indexed || entries.size() <= kScannedEntries)
            return;
        keyIndex.reserve(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].hasKey)
                keyIndex.insert_or_assign(entries[i].key, i);
        }
        indexed = true;
    }

    void Add(Entry entry) {
        if (indexed && entry.hasKey)
            keyIndex.insert_or_assign(entry.key, entries.size());
        entries.push_back(std::move(entry));
        IndexIfLong();
    }
};

TskSkinIni::TskSkinIni() = default;
TskSkinIni::~TskSkinIni() = default;
TskSkinIni::TskSkinIni(TskSkinIni&&) noexcept = default;
TskSkinIni& TskSkinIni::operator=(TskSkinIni&&) noexcept = default;

namespace {

// The lines of a text one after the other, as SplitSkinLines finds them.
class TLineCursor {
public:
    explicit TLineCursor(std::string_view text) : text_(text.substr(0, text.find('\0'))) {
        cr_ = NextOf('\r', 0);
        lf_ = NextOf('\n', 0);
    }

    bool Next(std::string_view& line) {
        if (start_ >= text_.size())
            return false;
        // The next CR and the next LF, each searched for again only once
        // passed (a memchr each rather than a test of every byte).
        if (cr_ < start_)
            cr_ = NextOf('\r', start_);
        if (lf_ < start_)
            lf_ = NextOf('\n', start_);
        const std::size_t end = std::min(cr_, lf_);
        line = text_.substr(start_, end - start_);  // a last line may have no break
        const bool crLf = end == cr_ && lf_ == end + 1 && lf_ < text_.size();
        start_ = end == text_.size() ? end : end + (crLf ? 2 : 1);
        return true;
    }

private:
    std::size_t NextOf(char c, std::size_t from) const {
        const std::size_t at = text_.find(c, from);
        return at == std::string_view::npos ? text_.size() : at;
    }

    std::string_view text_;
    std::size_t start_ = 0;
    std::size_t cr_ = 0;
    std::size_t lf_ = 0;
};

}  // namespace

std::vector<std::string_view> SplitSkinLines(std::string_view text) {
    std::vector<std::string_view> lines;
    TLineCursor cursor(text);
    for (std::string_view line; cursor.Next(line);)
        lines.push_back(line);
    return lines;
}

std::string SkinTextToUtf8(std::string_view gbk) {
    // A skin's text is mostly ASCII, which both encodings write as itself:
    // only the runs around other bytes go through the converter. A run takes
    // the byte after its last high byte too (it may be that byte's second
    // half), so it ends where the converter would be between characters.
    const auto high = [gbk](std::size_t at) { return static_cast<unsigned char>(gbk[at]) >= 0x80; };
    std::string out;
    out.reserve(gbk.size() + gbk.size() / 4);
    // Eight bytes at a time while none of them is high.
    const auto asciiWord = [gbk](std::size_t at) {
        std::uint64_t word;
        std::memcpy(&word, gbk.data() + at, 8);
        return (word & 0x8080808080808080ull) == 0;
    };
    std::size_t pos = 0;
    while (pos < gbk.size()) {
        const std::size_t ascii = pos;
        while (pos + 8 <= gbk.size() && asciiWord(pos))
            pos += 8;
        while (pos < gbk.size() && !high(pos))
            ++pos;
        out.append(gbk.substr(ascii, pos - ascii));
        const std::size_t wide = pos;
        while (pos < gbk.size() && (high(pos) || (pos > wide && high(pos - 1))))
            ++pos;
        if (pos > wide)
            out += GbkToUtf8(gbk.substr(wide, pos - wide));
    }
    return out;
}

TskSkinIni TskSkinIni::FromGbk(std::string_view gbkText) {
    TskSkinIni ini;
    ini.Parse(ini.Keep(gbkText.substr(0, gbkText.find('\0'))), true);
    return ini;
}

TskSkinIni TskSkinIni::ViewGbk(std::string_view gbkText) {
    TskSkinIni ini;
    ini.Parse(gbkText, true);
    return ini;
}

TskSkinIni TskSkinIni::FromUtf8(std::string_view utf8Text) {
    TskSkinIni ini;
    ini.Parse(ini.Keep(utf8Text), false);
    return ini;
}

std::string_view TskSkinIni::Keep(std::string_view text) {
    texts_.emplace_front(text);
    return texts_.front();
}

namespace {

bool HasHighByte(std::string_view text) {
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        if (word & 0x8080808080808080ull)
            return true;
    }
    for (; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return true;
    }
    return false;
}

}  // namespace

void TskSkinIni::Parse(std::string_view text, bool gbk) {
    // A section's entries gather here and move into it once it is complete,
    // in one block of its final size rather than one growth after another.
    std::vector<Entry> pending;
    Section* current = nullptr;
    const auto complete = [&] {
        if (!current)
            return;
        current->entries.assign(pending.begin(), pending.end());
        pending.clear();
        current->IndexIfLong();
    };
    TLineCursor lines(text);
    for (std::string_view raw; lines.Next(raw);) {
        // Line breaks, "=", ";" and spaces are never part of a GBK
        // character, so a line converts alone as it does within the text;
        // "[" and "]" can be, so the line is read only once converted.
        if (gbk && HasHighByte(raw))
            raw = Keep(SkinTextToUtf8(raw));
        std::string_view line = TrimControls(raw);
        if (line.empty() || line.front() == ';')
            continue;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            complete();
            current = &AddSection(TrimControls(line.substr(1, line.size() - 2)));
            continue;
        }
        if (!current)
            continue;
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            pending.emplace_back(line, std::string_view(), false);
        } else {
            pending.emplace_back(TrimControls(line.substr(0, eq)), TrimControls(line.substr(eq + 1)), true);
        }
    }
    complete();
}

TskSkinIni::Section& TskSkinIni::AddSection(std::string_view keptName) {
    auto section = std::make_unique<Section>();
    section->name = keptName;
    sectionIndex_.insert_or_assign(section->name, sections_.size());
    sections_.push_back(std::move(section));
    return *sections_.back();
}

const TskSkinIni::Section* TskSkinIni::FindSection(std::string_view name) const {
    auto it = sectionIndex_.find(name);
    return it == sectionIndex_.end() ? nullptr : sections_[it->second].get();
}

bool TskSkinIni::SectionExists(std::string_view section) const {
    return FindSection(section) != nullptr;
}

bool TskSkinIni::ValueExists(std::string_view section, std::string_view key) const {
    return FindValue(FindSection(section), key) != nullptr;
}

std::string TskSkinIni::ReadString(std::string_view section, std::string_view key,
                                   std::string_view def) const {
    const std::string_view* value = FindValue(section, key);
    return std::string(value ? *value : def);
}

const std::string_view* TskSkinIni::FindValue(std::string_view section, std::string_view key) const {
    return FindValue(FindSection(section), key);
}

const std::string_view* TskSkinIni::FindValue(const Section* section, std::string_view key) {
    if (!section)
        return nullptr;
    const std::size_t at = section->Find(key);
    return at == Section::kMissing ? nullptr : &section->entries[at].value;
}

void TskSkinIni::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    auto it = sectionIndex_.find(section);
    Section& s = it == sectionIndex_.end() ? AddSection(Keep(section)) : *sections_[it->second];
    const std::size_t at = s.Find(key);
    if (at != Section::kMissing) {
        s.entries[at].value = Keep(value);
        return;
    }
    s.Add(Entry(Keep(key), Keep(value), true));
}

void TskSkinIni::EraseSection(std::string_view section) {
    std::string lower = AsciiLower(section);
    std::erase_if(sections_, [&](const std::unique_ptr<Section>& s) { return AsciiLower(s->name) == lower; });
    Reindex();
}

void TskSkinIni::Reindex() {
    sectionIndex_.clear();
    for (std::size_t i = 0; i < sections_.size(); ++i)
        sectionIndex_.insert_or_assign(sections_[i]->name, i);
}

std::vector<std::string> TskSkinIni::SectionNames() const {
    std::vector<std::string> names;
    for (const auto& s : sections_)
        names.emplace_back(s->name);
    return names;
}

std::string TskSkinIni::Text() const {
    std::string out;
    for (const auto& s : sections_) {
        out.append("[").append(s->name).append("]\r\n");
        for (const Entry& e : s->entries) {
            out.append(e.key);
            if (e.hasKey)
                out.append("=").append(e.value);
            out.append("\r\n");
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace corvane
