/*
 * Push files each piece under its unwrapped sequence number, and Pop hands out at most one whole
 * picture per call: the one right after lastTaken_, or else the newest whole key picture. frozen_
 * closes the first way; it starts true, so a stream begins with a key picture. Waiting times are
 * checked only inside Pop and TakeKeyRequest, so both must be called again and again for a gap to
 * be given up and a request repeated.
 */
#include "Platform/Media/Core/PictureAssembler.h"

#include "Platform/Media/Core/Vp8Payload.h"

namespace corvane::media {

void TPictureAssembler::Push(const TRtpPacket& packet) {
    if (packet.Header.PayloadType != Vp8PayloadType)
        return;
    const auto descriptor = DecodeVp8Payload(packet.Payload);
    if (!descriptor)
        return;
    // A new sender (the holder's program started again, or anyone else): his
    // sequence numbers have nothing to do with the last ones.
    if (ssrc_ && *ssrc_ != packet.Header.Ssrc)
        Reset();
    // Set after Reset, which clears it.
    ssrc_ = packet.Header.Ssrc;
    const std::int64_t sequence = unwrapper_.Unwrap(packet.Header.Sequence);
    if (lastTaken_ && sequence <= *lastTaken_)
        return;
    if (pieces_.size() >= MaxPieces) {
        // Far behind: whatever is held cannot be completed in time any more.
        pieces_.clear();
        Freeze();
    }
    TPiece piece;
    piece.Timestamp = packet.Header.Timestamp;
    piece.Marker = packet.Header.Marker;
    piece.Starts = descriptor->StartsPicture();
    piece.Key = descriptor->IsKeyPicture();
    // Copied, because the packet's payload is only a view and the piece may be held long after
    // this call.
    piece.Data.assign(descriptor->Data.begin(), descriptor->Data.end());
    pieces_.emplace(sequence, std::move(piece));
}

std::optional<TPictureAssembler::TSpan> TPictureAssembler::CompleteAt(TPieces::iterator first) {
    if (first == pieces_.end() || !first->second.Starts)
        return std::nullopt;
    const std::uint32_t timestamp = first->second.Timestamp;
    std::int64_t expected = first->first;
    // Follows consecutive numbers up to the marker: pieces 10, 11 and 12 with the marker on 12
    // give a span ending at 12, while 10 and 12 alone stop at the hole and give nothing.
    for (auto it = first; it != pieces_.end() && it->first == expected; ++it, ++expected) {
        if (it->second.Timestamp != timestamp || (it != first && it->second.Starts))
            return std::nullopt;
        if (it->second.Marker)
            return TSpan{first, it->first};
    }
    return std::nullopt;
}

TEncodedPicture TPictureAssembler::Take(const TSpan& span) {
    TEncodedPicture picture;
    picture.Key = span.First->second.Key;
    picture.Timestamp = span.First->second.Timestamp;
    for (auto it = span.First; it != pieces_.end() && it->first <= span.LastSequence; ++it)
        picture.Data.insert(picture.Data.end(), it->second.Data.begin(), it->second.Data.end());
    // Comes after the copying: it erases the picture and everything older, so span.First is no
    // longer valid, while LastSequence still is.
    DropThrough(span.LastSequence);
    lastTaken_ = span.LastSequence;
    gapSince_.reset();
    return picture;
}

void TPictureAssembler::DropThrough(std::int64_t sequence) {
    pieces_.erase(pieces_.begin(), pieces_.upper_bound(sequence));
}

std::optional<TEncodedPicture> TPictureAssembler::Pop() {
    if (!frozen_ && lastTaken_) {
        auto next = pieces_.find(*lastTaken_ + 1);
        if (next != pieces_.end())
            if (const auto span = CompleteAt(next))
                return Take(*span);
    }
    // Behind a gap (or frozen): only a whole key picture goes on, and the
    // newest one wins; whole pictures that are not key start the loss clock.
    std::optional<TSpan> newestKey;
    std::optional<std::int64_t> newestWhole;
    for (auto it = pieces_.begin(); it != pieces_.end(); ++it) {
        // CompleteAt refuses a piece that does not start a picture, so each whole picture is found
        // once, at its first piece.
        if (const auto span = CompleteAt(it)) {
            if (it->second.Key)
                newestKey = span;
            else
                newestWhole = span->LastSequence;
        }
    }
    // A whole key picture ends a gap at once, without the reorder wait.
    if (newestKey) {
        frozen_ = false;
        lastKeyRequest_.reset();
        return Take(*newestKey);
    }
    if (frozen_ && newestWhole) {
        // Nothing up to it can be shown any more; a key picture must follow.
        DropThrough(*newestWhole);
    } else if (newestWhole) {
        // The wait runs from the first Pop that sees the gap: seen at tick 1000, a call at 1059
        // still waits and one at 1060 freezes.
        const std::uint32_t now = clock_.TickCount();
        if (!gapSince_)
            gapSince_ = now;
        else if (TickElapsed(now, *gapSince_) >= ReorderWaitMs)
            Freeze();
    }
    return std::nullopt;
}

void TPictureAssembler::Freeze() {
    // Already frozen, the time of the last request must stay, or repeated decode failures would
    // defeat the request interval.
    if (frozen_)
        return;
    frozen_ = true;
    gapSince_.reset();
    lastKeyRequest_.reset();
}

void TPictureAssembler::DecodeFailed() {
    Freeze();
}

bool TPictureAssembler::TakeKeyRequest() {
    if (!frozen_)
        return false;
    const std::uint32_t now = clock_.TickCount();
    if (lastKeyRequest_ && TickElapsed(now, *lastKeyRequest_) < KeyRequestIntervalMs)
        return false;
    lastKeyRequest_ = now;
    return true;
}

void TPictureAssembler::Reset() {
    ssrc_.reset();
    pieces_.clear();
    unwrapper_.Reset();
    // Must go together with the unwrapper: an old count kept here could make the new sender's
    // pieces look already taken.
    lastTaken_.reset();
    frozen_ = true;
    gapSince_.reset();
    lastKeyRequest_.reset();
}

}  // namespace corvane::media
