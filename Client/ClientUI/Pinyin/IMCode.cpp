/*
 * Turns GBK bytes into upper-case search text. GbkBytesToPinyin walks the input and sends single
 * bytes to AppendSingle and byte pairs to AppendDouble, which chooses a reading by the lead byte.
 * The helpers append to the same output string and get the caller's flags unchanged; whether they
 * may add anything at all depends on those flags and on the tables.
 */
#include "Client/ClientUI/Pinyin/IMCode.h"

#include "Client/ClientUI/Pinyin/IMCodeTable.h"
#include "Platform/Base/Text.h"

#include <array>
#include <cstdint>

namespace {

// Latin spelling of the 24 Greek letters in alphabet order.
constexpr std::array<const char*, 24> kGreek = {"A", "B", "G", "D", "E",  "Z",  "E",  "TH",
                                                "I", "K", "L", "M", "N",  "X",  "O",  "P",
                                                "R", "S", "T", "U", "PH", "KH", "PS", "O"};

bool IsDigitOrLetter(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char Upper(unsigned char c) {
    return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

// Digits and letters pass whatever the flags are; other bytes pass only with kPinyinKeepOthers.
void AppendSingle(std::string& out, unsigned char c, int flags) {
    if (IsDigitOrLetter(c) || (flags & kPinyinKeepOthers) != 0) {
        out += Upper(c);
    }
}

void AppendUnknown(std::string& out, int flags) {
    if ((flags & kPinyinMarkUnknown) != 0) {
        out += '?';
    }
}

// Row A2 holds numbered forms in runs: 1..10, 1..20 twice, 1..10 twice, 1..12.
int NumberedForm(unsigned char trail) {
    struct Run {
        unsigned char first;
        unsigned char last;
    };
    constexpr std::array<Run, 6> kRuns = {
        {{0xA1, 0xAA}, {0xB1, 0xC4}, {0xC5, 0xD8}, {0xD9, 0xE2}, {0xE5, 0xEE}, {0xF1, 0xFC}}};
    for (const Run& run : kRuns) {
        if (trail >= run.first && trail <= run.last) {
            // Counts from the start of the run, so trail 0xC7 in the run from 0xC5 gives 3.
            return trail - run.first + 1;
        }
    }
    return 0;
}

// Trails up to 0xA0 count as unknown. Higher ones that fall between the runs add nothing, not even
// a question mark.
void AppendNumberedForm(std::string& out, unsigned char trail, int flags) {
    if (trail <= 0xA0) {
        AppendUnknown(out, flags);
    } else if (int n = NumberedForm(trail); n > 0) {
        out += std::to_string(n);
    }
}

void AppendFullWidth(std::string& out, unsigned char trail, int flags) {
    if (trail < 0xA1 || trail == 0xFF) {
        AppendUnknown(out, flags);
        return;
    }
    // Full-width forms lie 0x80 above their ASCII partners: trail 0xE1 becomes 0x61, the letter a,
    // and is added as A.
    AppendSingle(out, static_cast<unsigned char>(trail - 0x80), flags);
}

void AppendGreek(std::string& out, unsigned char trail, int flags) {
    // Capitals start at 0xA1 and small letters at 0xC1. Both ranges span 24 codes, so the index
    // stays within 0 to 23.
    if (trail >= 0xA1 && trail <= 0xB8) {
        out += kGreek[trail - 0xA1];
    } else if (trail >= 0xC1 && trail <= 0xD8) {
        out += kGreek[trail - 0xC1];
    } else {
        AppendUnknown(out, flags);
    }
}

// 0 for codes outside the matrix: lead or trail 0xFF has no reading.
int SyllableNumber(unsigned char lead, unsigned char trail) {
    if (lead < 0x81 || lead > 0xFE || trail < 0x40 || trail > 0xFE) {
        return 0;
    }
    // One row per lead byte, starting at 0x81, and one column per trail, starting at 0x40. The
    // pair 0x82 0x41 is therefore entry kPinyinColumns + 1.
    return kPinyinCodes[static_cast<std::size_t>((lead - 0x81) * kPinyinColumns + (trail - 0x40))];
}

void AppendSyllable(std::string& out, unsigned char lead, unsigned char trail, int flags) {
    int n = SyllableNumber(lead, trail);
    // Syllable numbers start at 1, so this check also keeps the n - 1 below inside the syllable
    // table.
    if (n == 0 || n > kPinyinSyllableCount) {
        AppendUnknown(out, flags);
        return;
    }
    std::string_view syllable = kPinyinSyllables[static_cast<std::size_t>(n - 1)];
    if ((flags & kPinyinWholeSyllables) == 0) {
        syllable = syllable.substr(0, 1);
    }
    for (char c : syllable) {
        out += Upper(static_cast<unsigned char>(c));
    }
}

void AppendDouble(std::string& out, unsigned char lead, unsigned char trail, int flags) {
    switch (lead) {
        case 0xA2:
            AppendNumberedForm(out, trail, flags);
            break;
        case 0xA3:
            AppendFullWidth(out, trail, flags);
            break;
        case 0xA6:
            AppendGreek(out, trail, flags);
            break;
        default:
            AppendSyllable(out, lead, trail, flags);
            break;
    }
}

}  // namespace

std::string GbkBytesToPinyin(std::string_view gbk, int flags, int maxLen) {
    std::string out;
    if (flags < 0 || maxLen <= 0) {
        return out;
    }
    for (std::size_t i = 0; i < gbk.size() && out.size() < static_cast<std::size_t>(maxLen);) {
        auto lead = static_cast<unsigned char>(gbk[i]);
        // A lead byte at the very end has no trail to pair with.
        if (lead < 0x81 || i + 1 >= gbk.size() || static_cast<unsigned char>(gbk[i + 1]) < 0x40) {
            // Only this byte is consumed; the one after it is read on its own in the next round.
            AppendSingle(out, lead, flags);
            ++i;
            continue;
        }
        AppendDouble(out, lead, static_cast<unsigned char>(gbk[i + 1]), flags);
        i += 2;
    }
    // One step can add several characters, so the loop may overshoot: with maxLen 4, three
    // characters followed by PH make five and are cut to four.
    if (out.size() > static_cast<std::size_t>(maxLen)) {
        out.resize(static_cast<std::size_t>(maxLen));
    }
    return out;
}

std::string GbkToPinyin(std::string_view utf8, int flags, int maxLen) {
    return corvane::GbkToUtf8(GbkBytesToPinyin(corvane::Utf8ToGbk(utf8), flags, maxLen));
}
