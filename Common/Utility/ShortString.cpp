/*
 * Extracts a short string through a ByteReader, whose state reveals a field cut short.
 */
#include "Common/Utility/ShortString.h"

#include "Platform/Base/ByteReader.h"

std::string ShortStrToPChar(std::span<const std::uint8_t> field, std::size_t capacity) {
    corvane::ByteReader r(field);
    std::string text = r.ShortString(capacity);
    return r.Ok() ? text : std::string();
}
