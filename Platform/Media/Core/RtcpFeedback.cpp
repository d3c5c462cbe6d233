/*
 * Builds a bare twelve-byte picture loss message, and finds the first one in a compound packet by
 * stepping from one length field to the next.
 */
#include "Platform/Media/Core/RtcpFeedback.h"

#include "Platform/Media/Core/NetBytes.h"

namespace corvane::media {

namespace {
constexpr std::uint8_t PayloadSpecificFeedback = 206;
constexpr std::uint8_t PictureLossFormat = 1;
}  // namespace

std::vector<std::uint8_t> EncodePictureLoss(const TPictureLossRequest& request) {
    NetWriter w;
    // The length field counts 32-bit words less one, so twelve bytes are written as 2.
    w.U8(0x80 | PictureLossFormat)
        .U8(PayloadSpecificFeedback)
        .U16(2)
        .U32(request.SenderSsrc)
        .U32(request.MediaSsrc);
    return w.Take();
}

std::optional<TPictureLossRequest> DecodePictureLoss(std::span<const std::uint8_t> bytes) {
    while (bytes.size() >= 4) {
        NetReader r(bytes);
        const std::uint8_t first = r.U8();
        const std::uint8_t type = r.U8();
        // At least 4 even for a length of 0, so the loop always moves on.
        const std::size_t size = 4u * (r.U16() + 1u);
        if ((first >> 6) != 2 || size > bytes.size())
            return std::nullopt;
        // Twelve bytes hold both SSRCs, so the reads below cannot fail.
        if (type == PayloadSpecificFeedback && (first & 0x1F) == PictureLossFormat && size >= 12) {
            TPictureLossRequest request;
            request.SenderSsrc = r.U32();
            request.MediaSsrc = r.U32();
            return request;
        }
        bytes = bytes.subspan(size);
    }
    return std::nullopt;
}

}  // namespace corvane::media
