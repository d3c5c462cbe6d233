// A viewer's video path from the wire to the decoder's size check: VP8
// payload descriptors, picture assembly across lost, repeated and reordered
// packets from two senders, and the bound on picture sizes. Promises: a
// descriptor's view stays in its payload; a picture handed out is whole
// bytes of what came in (never more than came in) and keys as its first
// byte says; after a change of sender the first picture is a key one; the
// size check lets through exactly the key pictures whose header declares a
// size within the bound, and every picture that is not key.
// Input: records of [flags][sequence step][payload length][payload]: flags
// bit 0 the sender, bit 1 the RTP marker, bits 2-7 the time before it in
// steps of 5 ms.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "FuzzCheck.h"
#include "Platform/Base/Clock.h"
#include "Platform/Media/Core/PictureAssembler.h"
#include "Platform/Media/Core/RtpPacket.h"
#include "Platform/Media/Core/Vp8Payload.h"
#include "Platform/Media/Core/Vp8PictureSize.h"

using namespace corvane;
using namespace corvane::media;

namespace {

constexpr TPictureSize Bound{640, 480};

struct TSender {
    std::uint32_t Ssrc = 0;
    std::uint16_t Sequence = 0;
    std::uint32_t Timestamp = 0;
};

// The size check, against the header read here on its own.
void CheckSize(const std::vector<std::uint8_t>& coded) {
    const bool key = !coded.empty() && (coded[0] & 0x01) == 0;
    const bool header = coded.size() >= 10 && coded[3] == 0x9D && coded[4] == 0x01 && coded[5] == 0x2A;
    const auto size = Vp8KeyPictureSize(coded);
    FUZZ_CHECK(size.has_value() == (key && header));
    if (size) {
        FUZZ_CHECK(size->Width == ((coded[6] | (coded[7] << 8)) & 0x3FFF));
        FUZZ_CHECK(size->Height == ((coded[8] | (coded[9] << 8)) & 0x3FFF));
    }
    const bool within = size && size->Width <= Bound.Width && size->Height <= Bound.Height;
    FUZZ_CHECK(Vp8PictureFits(coded, Bound) == (!key || within));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ManualClock clock;
    TPictureAssembler assembler(clock);
    TSender senders[2] = {{.Ssrc = 1, .Sequence = 100}, {.Ssrc = 2, .Sequence = 1100}};
    std::optional<std::uint32_t> lastSsrc;
    bool keyDue = true;
    std::size_t pushedBytes = 0;
    std::size_t takenBytes = 0;
    std::size_t at = 0;
    while (at + 3 <= size) {
        const std::uint8_t flags = data[at];
        const auto step = static_cast<std::int8_t>(data[at + 1]);
        const std::size_t length = std::min<std::size_t>(data[at + 2], size - at - 3);
        const std::span<const std::uint8_t> payload(data + at + 3, length);
        at += 3 + length;
        clock.Advance(static_cast<std::uint32_t>(flags >> 2) * 5);

        TSender& s = senders[flags & 1];
        s.Sequence = static_cast<std::uint16_t>(s.Sequence + step);
        const bool marker = (flags & 2) != 0;
        const auto bytes = EncodeRtp({.Marker = marker,
                                      .PayloadType = Vp8PayloadType,
                                      .Sequence = s.Sequence,
                                      .Timestamp = s.Timestamp,
                                      .Ssrc = s.Ssrc},
                                     payload);
        if (marker)
            s.Timestamp += 6000;
        const auto packet = DecodeRtp(bytes);
        FUZZ_CHECK(packet.has_value());
        if (const auto vp8 = DecodeVp8Payload(packet->Payload)) {
            FUZZ_CHECK(!vp8->Data.empty() && vp8->Data.data() >= packet->Payload.data() &&
                       vp8->Data.data() + vp8->Data.size() <=
                           packet->Payload.data() + packet->Payload.size());
            pushedBytes += vp8->Data.size();
            if (lastSsrc && *lastSsrc != s.Ssrc)
                keyDue = true;
            lastSsrc = s.Ssrc;
        }
        assembler.Push(*packet);
        while (const auto picture = assembler.Pop()) {
            FUZZ_CHECK(!picture->Data.empty());
            FUZZ_CHECK(picture->Key == ((picture->Data[0] & 0x01) == 0));
            FUZZ_CHECK(!keyDue || picture->Key);
            keyDue = false;
            takenBytes += picture->Data.size();
            FUZZ_CHECK(takenBytes <= pushedBytes);
            CheckSize(picture->Data);
            if (!Vp8PictureFits(picture->Data, Bound)) {
                // As the viewer does: dropped, and nothing but a key picture after it.
                assembler.DecodeFailed();
                keyDue = true;
            }
        }
        assembler.TakeKeyRequest();
    }
    return 0;
}
