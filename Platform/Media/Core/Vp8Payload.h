#pragma once
// The VP8 RTP payload: the payload descriptor in front of each piece of a
// coded picture, and the splitting of a picture into pieces. We write a
// 15-bit picture id in every descriptor and read every optional field.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace corvane::media {

struct TVp8Descriptor {
    bool NonReference = false;
    bool StartOfPartition = false;
    std::uint8_t PartitionId = 0;
    std::optional<std::uint16_t> PictureId;
    // The coded bytes after the descriptor, a view into the packet.
    std::span<const std::uint8_t> Data;

    // The first piece of a picture: the start of partition 0.
    bool StartsPicture() const { return StartOfPartition && PartitionId == 0; }
    // Only meaningful on the first piece: the VP8 header's inverse key flag.
    bool IsKeyPicture() const { return StartsPicture() && !Data.empty() && (Data[0] & 0x01) == 0; }
};

// Nothing when the descriptor is cut short or leaves no coded bytes.
std::optional<TVp8Descriptor> DecodeVp8Payload(std::span<const std::uint8_t> payload);

// Splits one coded picture into RTP payloads of at most maxPayload bytes each
// (descriptor included), of nearly equal sizes.
std::vector<std::vector<std::uint8_t>> PacketizeVp8(std::span<const std::uint8_t> picture,
                                                    std::uint16_t pictureId, std::size_t maxPayload);

}  // namespace corvane::media
