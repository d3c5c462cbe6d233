#pragma once
// Puts coded VP8 pictures back together from RTP packets. A picture is handed
// out only when every piece of it is here and nothing is missing between it
// and the last picture handed out; a picture that depends on a lost one is
// never decoded. After a loss the view freezes and asks for a key picture
// (at once, then again every KeyRequestIntervalMs) until one arrives whole.
// A gap is declared lost once a later picture has waited ReorderWaitMs for
// it, so reordering within that time costs nothing. A packet of another
// sender (another SSRC) starts everything afresh: his first key picture is
// shown at once, whatever the sequence numbers of the one before.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "Platform/Base/Clock.h"
#include "Platform/Media/Core/RtpPacket.h"
#include "Platform/Media/Core/SequenceUnwrapper.h"

namespace corvane::media {

struct TEncodedPicture {
    std::vector<std::uint8_t> Data;
    bool Key = false;
    std::uint32_t Timestamp = 0;
};

class TPictureAssembler {
public:
    static constexpr std::uint32_t ReorderWaitMs = 60;
    static constexpr std::uint32_t KeyRequestIntervalMs = 300;
    static constexpr std::size_t MaxPieces = 1024;

    explicit TPictureAssembler(const IClock& clock) : clock_(clock) {}

    // A video packet; packets that are not VP8 or are older than the last
    // picture handed out are dropped, duplicates are ignored.
    void Push(const TRtpPacket& packet);
    // The next picture to decode, if any.
    std::optional<TEncodedPicture> Pop();
    // The decoder could not use a picture: freeze until the next key picture.
    void DecodeFailed();
    // True when a picture loss request should be sent now.
    bool TakeKeyRequest();
    bool Frozen() const { return frozen_; }
    void Reset();

private:
    struct TPiece {
        std::uint32_t Timestamp = 0;
        bool Marker = false;
        bool Starts = false;
        bool Key = false;
        std::vector<std::uint8_t> Data;
    };
    using TPieces = std::map<std::int64_t, TPiece>;
    struct TSpan {
        TPieces::iterator First;
        std::int64_t LastSequence = 0;
    };

    std::optional<TSpan> CompleteAt(TPieces::iterator first);
    TEncodedPicture Take(const TSpan& span);
    void Freeze();
    void DropThrough(std::int64_t sequence);

    const IClock& clock_;
    std::optional<std::uint32_t> ssrc_;
    TSequenceUnwrapper unwrapper_;
    TPieces pieces_;
    std::optional<std::int64_t> lastTaken_;
    bool frozen_ = true;
    std::optional<std::uint32_t> gapSince_;
    std::optional<std::uint32_t> lastKeyRequest_;
};

}  // namespace corvane::media
