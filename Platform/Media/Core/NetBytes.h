#pragma once
// Big-endian (network order) reader and writer for the media packets. The
// reader has a sticky error flag like ByteReader: a read past the end returns
// zero, reads nothing and marks the reader failed.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace corvane::media {

class NetReader {
public:
    explicit NetReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t U8();
    std::uint16_t U16();
    std::uint32_t U32();
    void Skip(std::size_t count);
    // The rest of the data, without copying; empty after a failure.
    std::span<const std::uint8_t> Rest() const;

    std::size_t Remaining() const { return bytes_.size() - pos_; }
    bool Ok() const { return ok_; }

private:
    bool Take(std::size_t count);

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

class NetWriter {
public:
    NetWriter& U8(std::uint8_t v);
    NetWriter& U16(std::uint16_t v);
    NetWriter& U32(std::uint32_t v);
    NetWriter& Bytes(std::span<const std::uint8_t> bytes);

    std::vector<std::uint8_t> Take() { return std::move(buffer_); }

private:
    std::vector<std::uint8_t> buffer_;
};

}  // namespace corvane::media
