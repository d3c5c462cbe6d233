/*
 * Reads and writes big-endian integers. Reads and skips first ask Take for their bytes, and one
 * refusal fails the reader for good, so a caller can read a run of fields and test Ok once at the
 * end.
 */
#include "Platform/Media/Core/NetBytes.h"

namespace corvane::media {

bool NetReader::Take(std::size_t count) {
    // Compared with what is left, not as pos_ + count, which could overflow for a huge count.
    if (!ok_ || count > Remaining()) {
        ok_ = false;
        return false;
    }
    return true;
}

std::uint8_t NetReader::U8() {
    if (!Take(1))
        return 0;
    return bytes_[pos_++];
}

std::uint16_t NetReader::U16() {
    if (!Take(2))
        return 0;
    const auto v = static_cast<std::uint16_t>((bytes_[pos_] << 8) | bytes_[pos_ + 1]);
    pos_ += 2;
    return v;
}

std::uint32_t NetReader::U32() {
    if (!Take(4))
        return 0;
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | bytes_[pos_++];
    return v;
}

void NetReader::Skip(std::size_t count) {
    if (Take(count))
        pos_ += count;
}

std::span<const std::uint8_t> NetReader::Rest() const {
    // A reader that is exactly used up also gives an empty rest; Ok tells the two apart.
    if (!ok_)
        return {};
    return bytes_.subspan(pos_);
}

NetWriter& NetWriter::U8(std::uint8_t v) {
    buffer_.push_back(v);
    return *this;
}

NetWriter& NetWriter::U16(std::uint16_t v) {
    buffer_.push_back(static_cast<std::uint8_t>(v >> 8));
    buffer_.push_back(static_cast<std::uint8_t>(v));
    return *this;
}

NetWriter& NetWriter::U32(std::uint32_t v) {
    // Highest byte first: 0x01020304 is stored as 01 02 03 04.
    for (int shift = 24; shift >= 0; shift -= 8)
        buffer_.push_back(static_cast<std::uint8_t>(v >> shift));
    return *this;
}

NetWriter& NetWriter::Bytes(std::span<const std::uint8_t> bytes) {
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
    return *this;
}

}  // namespace corvane::media
