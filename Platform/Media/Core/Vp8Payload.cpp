/*
 * Converts between coded VP8 pictures and RTP payloads. Decoding walks the optional descriptor
 * fields in wire order and keeps just the flags, partition and picture id. Packetizing puts a
 * fixed four-byte descriptor before each piece, in a form the decoder here reads back.
 */
#include "Platform/Media/Core/Vp8Payload.h"

#include <algorithm>

#include "Platform/Media/Core/NetBytes.h"

namespace corvane::media {

namespace {
constexpr std::size_t OurDescriptorSize = 4;
}

std::optional<TVp8Descriptor> DecodeVp8Payload(std::span<const std::uint8_t> payload) {
    NetReader r(payload);
    const std::uint8_t first = r.U8();
    TVp8Descriptor d;
    d.NonReference = (first & 0x20) != 0;
    d.StartOfPartition = (first & 0x10) != 0;
    d.PartitionId = first & 0x07;
    if (first & 0x80) {
        const std::uint8_t ext = r.U8();
        if (ext & 0x80) {
            const std::uint8_t high = r.U8();
            if (high & 0x80)
                d.PictureId = static_cast<std::uint16_t>(((high & 0x7F) << 8) | r.U8());
            else
                d.PictureId = high;
        }
        if (ext & 0x40)
            r.U8();
        // Either of these two bits brings in the same single byte, so it is skipped once even when
        // both are set.
        if (ext & 0x30)
            r.U8();
    }
    d.Data = r.Rest();
    // The reads above go unchecked because this one test covers a descriptor cut short at any
    // field.
    if (!r.Ok() || d.Data.empty())
        return std::nullopt;
    return d;
}

std::vector<std::vector<std::uint8_t>> PacketizeVp8(std::span<const std::uint8_t> picture,
                                                    std::uint16_t pictureId, std::size_t maxPayload) {
    std::vector<std::vector<std::uint8_t>> pieces;
    if (picture.empty() || maxPayload <= OurDescriptorSize)
        return pieces;
    const std::size_t room = maxPayload - OurDescriptorSize;
    const std::size_t count = (picture.size() + room - 1) / room;
    // Rounding up twice evens out the pieces: 2500 bytes with maxPayload 1200 give room 1196,
    // count 3 and pieces of 834, 834 and 832.
    const std::size_t even = (picture.size() + count - 1) / count;
    for (std::size_t offset = 0; offset < picture.size(); offset += even) {
        const std::size_t size = std::min(even, picture.size() - offset);
        NetWriter w;
        w.U8(offset == 0 ? 0x90 : 0x80)
            .U8(0x80)
            .U16(static_cast<std::uint16_t>(0x8000 | (pictureId & 0x7FFF)));
        w.Bytes(picture.subspan(offset, size));
        pieces.push_back(w.Take());
    }
    return pieces;
}

}  // namespace corvane::media
