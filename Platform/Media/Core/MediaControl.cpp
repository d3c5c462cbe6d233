/*
 * Converts control packets to and from their wire form. Encoder and decoder go through the same
 * fields in the same order, and both ask CarriesToken whether eight more bytes follow, so a change
 * to either side must be matched in the other.
 */
#include "Platform/Media/Core/MediaControl.h"

#include "Platform/Media/Core/NetBytes.h"

namespace corvane::media {

bool IsMediaControl(std::span<const std::uint8_t> bytes) {
    return !bytes.empty() && bytes[0] == MediaControlMarker;
}

bool CarriesToken(EMediaControl kind) {
    return kind == EMediaControl::Check || kind == EMediaControl::CheckAnswer;
}

std::vector<std::uint8_t> EncodeMediaControl(const TMediaControl& control) {
    NetWriter w;
    w.U8(MediaControlMarker)
        .U8(static_cast<std::uint8_t>(control.Kind))
        .U16(static_cast<std::uint16_t>(control.Reason))
        .U32(control.UserId)
        .U32(control.Session)
        .U16(control.SessionShort);
    if (CarriesToken(control.Kind))
        w.U32(static_cast<std::uint32_t>(control.Token >> 32)).U32(static_cast<std::uint32_t>(control.Token));
    return w.Take();
}

std::optional<TMediaControl> DecodeMediaControl(std::span<const std::uint8_t> bytes) {
    NetReader r(bytes);
    // An empty packet ends here too, since a failed read gives 0.
    if (r.U8() != MediaControlMarker)
        return std::nullopt;
    const std::uint8_t kind = r.U8();
    const std::uint16_t reason = r.U16();
    TMediaControl control;
    control.UserId = r.U32();
    control.Session = r.U32();
    control.SessionShort = r.U16();
    // One Ok test covers all the reads above. The ranges are checked before the casts, so a new
    // last kind or reason needs its bound moved here.
    if (!r.Ok() || kind < static_cast<std::uint8_t>(EMediaControl::Publish) ||
        kind > static_cast<std::uint8_t>(EMediaControl::CheckAnswer) ||
        reason > static_cast<std::uint16_t>(ERefusal::NoStream))
        return std::nullopt;
    control.Kind = static_cast<EMediaControl>(kind);
    control.Reason = static_cast<ERefusal>(reason);
    if (CarriesToken(control.Kind)) {
        const std::uint64_t high = r.U32();
        // The high half is read in its own statement because the order of two reads within one
        // expression is not fixed.
        control.Token = high << 32 | r.U32();
        if (!r.Ok())
            return std::nullopt;
    }
    return control;
}

}  // namespace corvane::media
