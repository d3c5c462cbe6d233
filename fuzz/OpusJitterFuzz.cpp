// A viewer's sound path from the wire: RTP packets of Opus frames from two
// senders through the jitter buffer (started afresh when the sender changes,
// as the viewer does) to the Opus decoder. Promises: a frame handed out is a
// frame that came in since the buffer last started, each at most once; a
// playing buffer holds no more than its bound after a pull; every decoded or
// concealed frame is one frame long.
// Input: records of [flags][sequence step][payload length][payload]: flags
// bit 0 the sender, bits 1-2 the pulls after it, bits 3-7 the time before
// it in steps of 5 ms.

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "FuzzCheck.h"
#include "Platform/Base/Clock.h"
#include "Platform/Media/Core/JitterBuffer.h"
#include "Platform/Media/Core/RtpPacket.h"
#include "Platform/Media/Engine/AudioDecoder.h"

using namespace corvane;
using namespace corvane::media;

namespace {

using TFrame = std::vector<std::uint8_t>;

TAudioDecoder& Decoder() {
    static TAudioDecoder decoder;
    return decoder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ManualClock clock;
    TJitterBuffer jitter(clock);
    std::uint16_t sequences[2] = {100, 30000};
    std::optional<std::uint32_t> sender;
    // Frames that came in since the buffer started, and how often each.
    std::map<TFrame, int> waiting;
    std::size_t at = 0;
    while (at + 3 <= size) {
        const std::uint8_t flags = data[at];
        const auto step = static_cast<std::int8_t>(data[at + 1]);
        const std::size_t length = std::min<std::size_t>(data[at + 2], size - at - 3);
        const std::span<const std::uint8_t> payload(data + at + 3, length);
        at += 3 + length;
        clock.Advance(static_cast<std::uint32_t>(flags >> 3) * 5);

        const std::uint32_t ssrc = 1 + (flags & 1);
        std::uint16_t& sequence = sequences[flags & 1];
        sequence = static_cast<std::uint16_t>(sequence + step);
        const auto bytes =
            EncodeRtp({.PayloadType = OpusPayloadType, .Sequence = sequence, .Ssrc = ssrc}, payload);
        const auto packet = DecodeRtp(bytes);
        FUZZ_CHECK(packet.has_value());
        if (sender && *sender != ssrc) {
            jitter.Reset();
            waiting.clear();
        }
        sender = ssrc;
        jitter.Push(packet->Header.Sequence, packet->Payload);
        ++waiting[TFrame(packet->Payload.begin(), packet->Payload.end())];

        for (int pull = 0; pull < ((flags >> 1) & 3); ++pull) {
            TJitterFrame out = jitter.Pull();
            // The target adapts to the measured jitter, never past its ceiling.
            FUZZ_CHECK(!jitter.Playing() ||
                       jitter.Held() <= TJitterBuffer::MaxTargetMs / TJitterBuffer::FrameMs +
                                            TJitterBuffer::MaxExtraFrames);
            if (out.Kind == EJitterOut::Frame) {
                const auto it = waiting.find(out.Data);
                FUZZ_CHECK(it != waiting.end() && it->second > 0);
                --it->second;
                FUZZ_CHECK(Decoder().Decode(out.Data).size() == AudioFrameSamples);
            } else if (out.Kind == EJitterOut::Lost) {
                FUZZ_CHECK(Decoder().Conceal().size() == AudioFrameSamples);
            }
            clock.Advance(TJitterBuffer::FrameMs);
        }
    }
    return 0;
}
