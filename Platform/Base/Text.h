#pragma once
// Text at the edges of the process: everything in memory is UTF-8, everything
// that crosses the wire or the system's own files is GBK (code page 936).

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane {

// UTF-8 to GBK. A character GBK cannot hold becomes "?".
std::string Utf8ToGbk(std::string_view utf8);

// GBK to UTF-8. A byte sequence that is not GBK becomes "?" per bad byte.
std::string GbkToUtf8(std::string_view gbk);

// Length of a GBK byte string cut to at most `budget` bytes without splitting
// a double-byte character.
std::size_t GbkPrefixLength(std::string_view gbk, std::size_t budget);

// The GBK bytes of `utf8`, cut to at most `budget` bytes at a character boundary.
std::string Utf8ToGbkTruncated(std::string_view utf8, std::size_t budget);

// The UTF-8 text cut so that its GBK form fits `budget` bytes.
std::string TruncateToGbkBudget(std::string_view utf8, std::size_t budget);

// Number of bytes `utf8` takes in GBK.
std::size_t GbkByteLength(std::string_view utf8);

// The first `characters` characters of a UTF-8 text (all of a shorter one),
// never half a character.
std::string_view Utf8Prefix(std::string_view utf8, std::size_t characters);

// The text without spaces and control characters (bytes up to 0x20) at both
// ends, as the system trims texts. Safe on UTF-8 and on GBK, whose
// multi-byte characters never hold such a byte.
std::string_view TrimControls(std::string_view text);

// ASCII-only case helpers (the system's names and keys are ASCII).
std::string AsciiLower(std::string_view text);
bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b);

// Value of a hexadecimal digit (either case), 0..15; -1 for any other character.
int HexDigitValue(char c);

}  // namespace corvane
