#pragma once
// Little-endian writer for packets and files. Writing past the end grows the
// buffer with zeros, so a layout can be written field by field at its offsets
// (Seek) and every byte it does not name stays zero.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class ByteWriter {
public:
    ByteWriter() = default;
    // A zero-filled buffer of `size` bytes (a fixed-size layout).
    explicit ByteWriter(std::size_t size) : buffer_(size, 0) {}

    ByteWriter& U8(std::uint8_t v);
    ByteWriter& U16(std::uint16_t v);
    ByteWriter& U32(std::uint32_t v);
    ByteWriter& I16(std::int16_t v) { return U16(static_cast<std::uint16_t>(v)); }
    ByteWriter& I32(std::int32_t v) { return U32(static_cast<std::uint32_t>(v)); }
    ByteWriter& F64(double v);

    // Short string of capacity N from UTF-8 text: its GBK form cut to N bytes
    // at a character boundary, a length byte, the bytes, zero padding to N.
    ByteWriter& ShortString(std::string_view utf8, std::size_t capacity);
    ByteWriter& ShortStringRaw(std::string_view gbk, std::size_t capacity);
    // uint32 count and the GBK bytes.
    ByteWriter& CountedText(std::string_view utf8);
    ByteWriter& CountedTextRaw(std::string_view gbk);
    // Zero-terminated array of `size` bytes: at most size - 1 text bytes, cut
    // at a character boundary, zero padded.
    ByteWriter& FixedText(std::string_view utf8, std::size_t size);
    ByteWriter& FixedTextRaw(std::string_view gbk, std::size_t size);

    ByteWriter& Bytes(std::span<const std::uint8_t> bytes);
    ByteWriter& Bytes(const void* data, std::size_t count);
    ByteWriter& Zeros(std::size_t count);
    ByteWriter& Seek(std::size_t offset);

    std::size_t Position() const { return pos_; }
    std::size_t Size() const { return buffer_.size(); }
    const std::vector<std::uint8_t>& Buffer() const { return buffer_; }
    std::vector<std::uint8_t> Take() { return std::move(buffer_); }

private:
    std::uint8_t* Reserve(std::size_t count);

    std::vector<std::uint8_t> buffer_;
    std::size_t pos_ = 0;
};

}  // namespace corvane
