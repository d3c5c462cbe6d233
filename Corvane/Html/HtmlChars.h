#pragma once
// Byte classes the sanitizers share.

#include <cctype>

namespace corvane {

inline bool IsAsciiLetterByte(unsigned char c) {
    const auto lower = static_cast<unsigned char>(c | 0x20);
    return lower >= 'a' && lower <= 'z';
}

// Letters and digits as the C library classes them in the program's locale.
// ASCII is classed alike in every locale, so only the other bytes ask the
// library (a call per byte).
inline bool IsLetterOrDigitByte(unsigned char c) {
    if (c >= 0x80)
        return std::isalnum(c) != 0;
    return IsAsciiLetterByte(c) || (c >= '0' && c <= '9');
}

}  // namespace corvane
