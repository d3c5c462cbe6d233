#pragma once
// Pieces of HTML appended to a line through calls of their own. A chat line
// is written in many small pieces; std::string's append, inlined with its
// growing path at each of them, made the code that builds and sanitizes one
// line larger than the processor's instruction cache holds beside the
// packet's decoding, so a line cost more in cache misses than in work.

#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

void AppendPiece(std::string& out, std::string_view piece);
void AppendChar(std::string& out, char c);
// `number` in decimal, without an allocation.
void AppendDecimal(std::string& out, std::int64_t number);

}  // namespace corvane
