#include "Platform/Base/Text.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace corvane {
namespace {

struct IconvCloser {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
using IconvHandle = std::unique_ptr<void, IconvCloser>;

IconvHandle OpenConverter(const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return nullptr;
    }
    return IconvHandle(cd);
}

// Length of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t Utf8SequenceLength(unsigned char lead) {
    if (lead < 0xC0)
        return 1;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    return 4;
}

bool IsAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Opening a converter costs far more than most conversions, so each thread
// keeps one per direction, opened by its first conversion (start-up reads
// the skin's texts and writes none).
iconv_t ThreadConverter(bool toGbk) {
    void* cd = nullptr;
    if (toGbk) {
        thread_local IconvHandle toGbkCd = OpenConverter("GBK", "UTF-8");
        cd = toGbkCd.get();
    } else {
        thread_local IconvHandle toUtf8Cd = OpenConverter("UTF-8", "GBK");
        cd = toUtf8Cd.get();
    }
    return cd ? static_cast<iconv_t>(cd) : reinterpret_cast<iconv_t>(-1);
}

// Converts with iconv; an unconvertible or invalid input unit is replaced by
// "?" and skipped (`badUnit` gives its length), so conversion never fails.
std::string Convert(bool toGbk, std::string_view input, std::size_t (*badUnit)(std::string_view rest)) {
    // Both encodings write ASCII as itself.
    if (IsAscii(input))
        return std::string(input);
    const iconv_t cd = ThreadConverter(toGbk);
    std::string out;
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return out;
    }
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    out.reserve(input.size() * 2);
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    char buffer[256];
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        std::size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        if (rc == static_cast<std::size_t>(-1)) {
            if (errno == E2BIG) {
                continue;
            }
            // EILSEQ or EINVAL: replace the offending unit and go on.
            std::size_t skip = badUnit(std::string_view(in, inLeft));
            if (skip > inLeft)
                skip = inLeft;
            in += skip;
            inLeft -= skip;
            out.push_back('?');
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    return out;
}

// A character GBK lacks is skipped whole; a broken sequence only as far as it
// goes (its lead and the continuation bytes that follow), so the bytes after
// a bad lead byte are converted in their own right.
std::size_t BadUtf8Unit(std::string_view rest) {
    if (rest.empty())
        return 0;
    const std::size_t length = std::min(Utf8SequenceLength(static_cast<unsigned char>(rest[0])), rest.size());
    std::size_t unit = 1;
    while (unit < length && (static_cast<unsigned char>(rest[unit]) & 0xC0) == 0x80)
        ++unit;
    return unit;
}

std::size_t BadGbkUnit(std::string_view) {
    return 1;
}

bool IsGbkLead(unsigned char c) {
    return c >= 0x81 && c <= 0xFE;
}

}  // namespace

std::string Utf8ToGbk(std::string_view utf8) {
    return Convert(true, utf8, BadUtf8Unit);
}

std::string GbkToUtf8(std::string_view gbk) {
    return Convert(false, gbk, BadGbkUnit);
}

std::size_t GbkPrefixLength(std::string_view gbk, std::size_t budget) {
    std::size_t pos = 0;
    while (pos < gbk.size()) {
        std::size_t width = IsGbkLead(static_cast<unsigned char>(gbk[pos])) && pos + 1 < gbk.size() ? 2 : 1;
        if (pos + width > budget)
            break;
        pos += width;
    }
    return pos;
}

std::string Utf8ToGbkTruncated(std::string_view utf8, std::size_t budget) {
    std::string gbk = Utf8ToGbk(utf8);
    gbk.resize(GbkPrefixLength(gbk, budget));
    return gbk;
}

std::string TruncateToGbkBudget(std::string_view utf8, std::size_t budget) {
    return GbkToUtf8(Utf8ToGbkTruncated(utf8, budget));
}

std::size_t GbkByteLength(std::string_view utf8) {
    return Utf8ToGbk(utf8).size();
}

std::string_view Utf8Prefix(std::string_view utf8, std::size_t characters) {
    std::size_t pos = 0;
    for (std::size_t seen = 0; pos < utf8.size() && seen < characters; ++seen) {
        ++pos;
        while (pos < utf8.size() && (static_cast<unsigned char>(utf8[pos]) & 0xC0) == 0x80)
            ++pos;
    }
    return utf8.substr(0, pos);
}

std::string AsciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&lower](char x, char y) { return lower(x) == lower(y); });
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string_view TrimControls(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
        text.remove_suffix(1);
    return text;
}

}  // namespace corvane
