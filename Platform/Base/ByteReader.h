#pragma once
// Bounds-checked little-endian reader for packets and files. A read past the
// end returns zero (or an empty text), reads nothing and sets a sticky error
// flag, so a decoder reads every field and checks Ok() once at the end.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace corvane {

class ByteReader {
public:
    ByteReader() = default;
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(data ? size : 0) {}
    explicit ByteReader(std::span<const std::uint8_t> bytes) : ByteReader(bytes.data(), bytes.size()) {}

    std::uint8_t U8();
    std::uint16_t U16();
    std::uint32_t U32();
    std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    double F64();

    // Every text read here ends at its first zero byte, if it holds one.
    // Short string of capacity N: a length byte and exactly N bytes. A length
    // above the capacity is clamped to it. Returns UTF-8 (Raw: the GBK bytes).
    std::string ShortString(std::size_t capacity);
    std::string ShortStringRaw(std::size_t capacity);
    // A uint32 byte count followed by that many bytes; a count beyond the data
    // is an error. Returns UTF-8 (Raw: the GBK bytes).
    std::string CountedText();
    std::string CountedTextRaw();
    // Zero-terminated, zero-padded array of `size` bytes; the text ends at the
    // first zero or at the end of the array. Returns UTF-8.
    std::string FixedText(std::size_t size);
    std::string FixedTextRaw(std::size_t size);

    void Bytes(std::uint8_t* out, std::size_t count);
    std::vector<std::uint8_t> Bytes(std::size_t count);
    void Skip(std::size_t count);

    // Moves to an absolute offset; an offset beyond the data is an error.
    ByteReader& Seek(std::size_t offset);
    // A reader of `count` bytes from here (the error flag is shared only by
    // value: check the sub-reader's own Ok()).
    ByteReader Sub(std::size_t count);

    std::size_t Position() const { return pos_; }
    std::size_t Size() const { return size_; }
    std::size_t Remaining() const { return size_ - pos_; }
    bool Has(std::size_t count) const { return count <= Remaining(); }
    bool Ok() const { return ok_; }
    void Fail() { ok_ = false; }

private:
    bool Take(std::size_t count);

    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

}  // namespace corvane
