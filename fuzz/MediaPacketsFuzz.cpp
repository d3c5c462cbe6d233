// Every parser of the media port on hostile datagrams: RTP, the VP8 payload,
// picture loss feedback and the control packets; then the same datagram fed
// to the picture assembler and the jitter buffer. Decoded views stay inside
// the datagram, and a control packet that decodes encodes to the same bytes.
// Input: datagrams separated by the two bytes 0xFF 0x00.

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "FuzzCheck.h"
#include "Platform/Base/Clock.h"
#include "Platform/Media/Core/JitterBuffer.h"
#include "Platform/Media/Core/MediaControl.h"
#include "Platform/Media/Core/PictureAssembler.h"
#include "Platform/Media/Core/RtcpFeedback.h"
#include "Platform/Media/Core/RtpPacket.h"
#include "Platform/Media/Core/Vp8Payload.h"

using namespace corvane;
using namespace corvane::media;

namespace {

bool Inside(std::span<const std::uint8_t> part, std::span<const std::uint8_t> whole) {
    return part.empty() ||
           (part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ManualClock clock;
    TPictureAssembler assembler(clock);
    TJitterBuffer jitter(clock);
    const std::span<const std::uint8_t> input(data, size);
    std::size_t start = 0;
    while (start <= size) {
        std::size_t end = start;
        while (end + 1 < size && !(data[end] == 0xFF && data[end + 1] == 0x00))
            ++end;
        if (end + 1 >= size)
            end = size;
        const auto datagram = input.subspan(start, end - start);
        if (const auto control = DecodeMediaControl(datagram)) {
            const auto again = EncodeMediaControl(*control);
            FUZZ_CHECK(std::equal(again.begin(), again.end(), datagram.begin()));
        }
        DecodePictureLoss(datagram);
        if (const auto packet = DecodeRtp(datagram)) {
            FUZZ_CHECK(Inside(packet->Payload, datagram));
            if (const auto vp8 = DecodeVp8Payload(packet->Payload))
                FUZZ_CHECK(Inside(vp8->Data, packet->Payload) && !vp8->Data.empty());
            assembler.Push(*packet);
            while (const auto picture = assembler.Pop())
                FUZZ_CHECK(!picture->Data.empty());
            assembler.TakeKeyRequest();
            jitter.Push(packet->Header.Sequence, packet->Payload);
            jitter.Pull();
        }
        clock.Advance(7);
        start = end + 2;
    }
    return 0;
}
