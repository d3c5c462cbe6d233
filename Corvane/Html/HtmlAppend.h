#pragma once
// Pieces of HTML appended to a line through calls of their own. A chat line
// is written in many small pieces; std::string's append, inlined with its
// growing path at each of them, made the code that builds and sanitizes one
// line larger than the processor's instruction cache holds beside the
// packet's decoding, so a line cost more in cache misses than in work.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace corvane {

void AppendPiece(std::string& out, std::string_view piece);
// Several pieces (none viewing `out`), the string grown once for all of them.
void AppendPieces(std::string& out, std::initializer_list<std::string_view> pieces);

// `number` in decimal, written into `digits` (no allocation).
using TDecimalDigits = std::array<char, 24>;
std::string_view DecimalText(std::int64_t number, TDecimalDigits& digits);

}  // namespace corvane
