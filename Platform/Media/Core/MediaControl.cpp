#include "Platform/Media/Core/MediaControl.h"

#include "Platform/Media/Core/NetBytes.h"

namespace corvane::media {

bool IsMediaControl(std::span<const std::uint8_t> bytes) {
    return !bytes.empty() && bytes[0] == MediaControlMarker;
}

std::vector<std::uint8_t> EncodeMediaControl(const TMediaControl& control) {
    NetWriter w;
    w.U8(MediaControlMarker)
        .U8(static_cast<std::uint8_t>(control.Kind))
        .U16(static_cast<std::uint16_t>(control.Reason))
        .U32(control.UserId)
        .U32(control.Session)
        .U16(control.SessionShort);
    return w.Take();
}

std::optional<TMediaControl> DecodeMediaControl(std::span<const std::uint8_t> bytes) {
    NetReader r(bytes);
    if (r.U8() != MediaControlMarker)
        return std::nullopt;
    const std::uint8_t kind = r.U8();
    const std::uint16_t reason = r.U16();
    TMediaControl control;
    control.UserId = r.U32();
    control.Session = r.U32();
    control.SessionShort = r.U16();
    if (!r.Ok() || kind < static_cast<std::uint8_t>(EMediaControl::Publish) ||
        kind > static_cast<std::uint8_t>(EMediaControl::Refused) ||
        reason > static_cast<std::uint16_t>(ERefusal::NoStream))
        return std::nullopt;
    control.Kind = static_cast<EMediaControl>(kind);
    control.Reason = static_cast<ERefusal>(reason);
    return control;
}

}  // namespace corvane::media
