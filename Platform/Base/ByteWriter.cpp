/*
 * Builds a byte layout in a buffer that grows on demand. Writes get their place from Reserve,
 * which enlarges the buffer if needed and moves the position, and then fill that place. After a
 * Seek backwards the same calls overwrite what is there, and the size grows only past the old end.
 * The plain text methods turn UTF-8 into GBK and leave the layout to their Raw twins.
 */
#include "Platform/Base/ByteWriter.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "Platform/Base/Text.h"

namespace corvane {

// The pointer holds until the buffer next grows, so it has to be used before another Reserve.
std::uint8_t* ByteWriter::Reserve(std::size_t count) {
    if (buffer_.size() < pos_ + count)
        buffer_.resize(pos_ + count, 0);
    std::uint8_t* at = buffer_.data() + pos_;
    pos_ += count;
    return at;
}

ByteWriter& ByteWriter::U8(std::uint8_t v) {
    *Reserve(1) = v;
    return *this;
}

ByteWriter& ByteWriter::U16(std::uint16_t v) {
    std::uint8_t* p = Reserve(2);
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
    return *this;
}

ByteWriter& ByteWriter::U32(std::uint32_t v) {
    std::uint8_t* p = Reserve(4);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
    return *this;
}

ByteWriter& ByteWriter::F64(double v) {
    std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
    std::uint8_t* p = Reserve(8);
    for (int i = 0; i < 8; ++i)
        p[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    return *this;
}

ByteWriter& ByteWriter::ShortStringRaw(std::string_view gbk, std::size_t capacity) {
    // One byte holds the length, so the text stops at 255 bytes even where the capacity is larger.
    std::size_t length = GbkPrefixLength(gbk, std::min<std::size_t>(capacity, 255));
    std::uint8_t* p = Reserve(1 + capacity);
    // After a Seek the place may hold older bytes, which would otherwise show up in the padding.
    std::memset(p, 0, 1 + capacity);
    p[0] = static_cast<std::uint8_t>(length);
    std::memcpy(p + 1, gbk.data(), length);
    return *this;
}

ByteWriter& ByteWriter::ShortString(std::string_view utf8, std::size_t capacity) {
    return ShortStringRaw(Utf8ToGbk(utf8), capacity);
}

ByteWriter& ByteWriter::CountedTextRaw(std::string_view gbk) {
    U32(static_cast<std::uint32_t>(gbk.size()));
    return Bytes(gbk.data(), gbk.size());
}

ByteWriter& ByteWriter::CountedText(std::string_view utf8) {
    return CountedTextRaw(Utf8ToGbk(utf8));
}

ByteWriter& ByteWriter::FixedTextRaw(std::string_view gbk, std::size_t size) {
    if (size == 0)
        return *this;
    // A reader stops at the first zero, so text behind one is dropped and the padding stays all
    // zero.
    gbk = gbk.substr(0, gbk.find('\0'));
    // One byte is kept back for the closing zero: a size of 8 takes at most 7 text bytes.
    std::size_t length = GbkPrefixLength(gbk, size - 1);
    std::uint8_t* p = Reserve(size);
    std::memset(p, 0, size);
    std::memcpy(p, gbk.data(), length);
    return *this;
}

ByteWriter& ByteWriter::FixedText(std::string_view utf8, std::size_t size) {
    return FixedTextRaw(Utf8ToGbk(utf8), size);
}

ByteWriter& ByteWriter::Bytes(std::span<const std::uint8_t> bytes) {
    return Bytes(bytes.data(), bytes.size());
}

ByteWriter& ByteWriter::Bytes(const void* data, std::size_t count) {
    if (count > 0)
        std::memcpy(Reserve(count), data, count);
    return *this;
}

ByteWriter& ByteWriter::Zeros(std::size_t count) {
    std::memset(Reserve(count), 0, count);
    return *this;
}

ByteWriter& ByteWriter::Seek(std::size_t offset) {
    if (buffer_.size() < offset)
        buffer_.resize(offset, 0);
    pos_ = offset;
    return *this;
}

}  // namespace corvane
