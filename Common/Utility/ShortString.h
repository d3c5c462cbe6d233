#pragma once
// The text of a short string field inside a received buffer.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// The whole text (UTF-8) of the short string of capacity `capacity` at the
// start of `field` (a length byte and `capacity` bytes). The text is copied
// out, so a full field keeps its last character and the buffer is left
// alone; a length above the capacity is clamped to it; a field cut short by
// the end of the buffer gives an empty text.
std::string ShortStrToPChar(std::span<const std::uint8_t> field, std::size_t capacity);
