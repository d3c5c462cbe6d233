/*
 * Reads numbers, texts and byte runs out of borrowed memory, moving one position forward. Every
 * sized read first asks Take whether the bytes are there and advances the position itself
 * afterwards. Once the error flag is set, Take refuses all later reads, so the rest of a decoder's
 * calls give zeros or empty values. The plain text methods convert what their Raw twins return
 * from GBK to UTF-8.
 */
#include "Platform/Base/ByteReader.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "Platform/Base/Text.h"

namespace corvane {
namespace {

// A text from the wire ends at its first zero byte, as the sender's C string
// did; what follows is padding or garbage, never part of the text.
std::string TextUpToZero(const std::uint8_t* data, std::size_t size) {
    const char* begin = reinterpret_cast<const char*>(data);
    return std::string(begin, strnlen(begin, size));
}

}  // namespace

bool ByteReader::Take(std::size_t count) {
    // Comparing with what remains, rather than adding to the position, keeps a huge count from
    // wrapping around. The position stays put here, so the caller has to advance it.
    if (!ok_ || count > Remaining()) {
        ok_ = false;
        return false;
    }
    return true;
}

std::uint8_t ByteReader::U8() {
    if (!Take(1))
        return 0;
    return data_[pos_++];
}

std::uint16_t ByteReader::U16() {
    if (!Take(2))
        return 0;
    std::uint16_t v = static_cast<std::uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
    pos_ += 2;
    return v;
}

std::uint32_t ByteReader::U32() {
    if (!Take(4))
        return 0;
    std::uint32_t v = static_cast<std::uint32_t>(data_[pos_]) |
                      (static_cast<std::uint32_t>(data_[pos_ + 1]) << 8) |
                      (static_cast<std::uint32_t>(data_[pos_ + 2]) << 16) |
                      (static_cast<std::uint32_t>(data_[pos_ + 3]) << 24);
    pos_ += 4;
    return v;
}

double ByteReader::F64() {
    if (!Take(8))
        return 0.0;
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | data_[pos_ + static_cast<std::size_t>(i)];
    pos_ += 8;
    return std::bit_cast<double>(bits);
}

std::string ByteReader::ShortStringRaw(std::size_t capacity) {
    if (!Take(1 + capacity))
        return {};
    // With capacity 14 and a length byte of 200, 14 bytes are taken as text; the position moves by
    // 15 whatever the length.
    std::size_t length = std::min<std::size_t>(data_[pos_], capacity);
    std::string text = TextUpToZero(data_ + pos_ + 1, length);
    pos_ += 1 + capacity;
    return text;
}

std::string ByteReader::ShortString(std::size_t capacity) {
    return GbkToUtf8(ShortStringRaw(capacity));
}

std::string ByteReader::CountedTextRaw() {
    std::size_t start = pos_;
    std::uint32_t count = U32();
    if (!Take(count)) {
        // Goes back before the count, which U32 has already passed, so a failed read leaves the
        // position where it began.
        pos_ = start;
        return {};
    }
    std::string text = TextUpToZero(data_ + pos_, count);
    pos_ += count;
    return text;
}

std::string ByteReader::CountedText() {
    return GbkToUtf8(CountedTextRaw());
}

std::string ByteReader::FixedTextRaw(std::size_t size) {
    if (!Take(size))
        return {};
    std::string text = TextUpToZero(data_ + pos_, size);
    pos_ += size;
    return text;
}

std::string ByteReader::FixedText(std::size_t size) {
    return GbkToUtf8(FixedTextRaw(size));
}

void ByteReader::Bytes(std::uint8_t* out, std::size_t count) {
    if (!Take(count)) {
        // The caller's buffer is cleared so that it holds no stale bytes after a failed read.
        std::memset(out, 0, count);
        return;
    }
    std::memcpy(out, data_ + pos_, count);
    pos_ += count;
}

std::vector<std::uint8_t> ByteReader::Bytes(std::size_t count) {
    if (!Take(count))
        return {};
    std::vector<std::uint8_t> out(data_ + pos_, data_ + pos_ + count);
    pos_ += count;
    return out;
}

void ByteReader::Skip(std::size_t count) {
    if (Take(count))
        pos_ += count;
}

ByteReader& ByteReader::Seek(std::size_t offset) {
    // The end itself is allowed and leaves nothing to read. A good offset does not lift an earlier
    // error.
    if (offset > size_) {
        ok_ = false;
    } else {
        pos_ = offset;
    }
    return *this;
}

ByteReader ByteReader::Sub(std::size_t count) {
    // Take has marked this reader as failed too. A good sub-reader points into the same memory,
    // which must outlive it.
    if (!Take(count)) {
        ByteReader failed;
        failed.ok_ = false;
        return failed;
    }
    ByteReader sub(data_ + pos_, count);
    pos_ += count;
    return sub;
}

}  // namespace corvane
