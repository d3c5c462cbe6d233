#include "tools/MediaRelay/RelaySwitch.h"

#include "Platform/Media/Core/RtcpFeedback.h"
#include "Platform/Media/Core/RtpPacket.h"

namespace corvane::media {

namespace {
std::shared_ptr<const std::vector<std::uint8_t>> Share(std::vector<std::uint8_t> bytes) {
    return std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
}
}  // namespace

void TRelaySwitch::Reply(const TEndpoint& to, const TMediaControl& about, EMediaControl kind, ERefusal reason,
                         std::vector<TOutgoing>& out) {
    TMediaControl reply = about;
    reply.Kind = kind;
    reply.Reason = reason;
    out.push_back({0, to, Share(EncodeMediaControl(reply))});
}

void TRelaySwitch::Receive(std::uint16_t mic, const TEndpoint& from, std::span<const std::uint8_t> bytes,
                           std::vector<TOutgoing>& out) {
    const std::size_t first = out.size();
    Dispatch(mic, from, bytes, out);
    for (std::size_t i = first; i < out.size(); ++i)
        out[i].Mic = mic;
}

void TRelaySwitch::Dispatch(std::uint16_t mic, const TEndpoint& from, std::span<const std::uint8_t> bytes,
                            std::vector<TOutgoing>& out) {
    if (IsMediaControl(bytes)) {
        if (const auto control = DecodeMediaControl(bytes))
            Control(mic, mics_[mic], from, *control, out);
        return;
    }
    const auto it = mics_.find(mic);
    if (it != mics_.end() && IsRtpVersion(bytes))
        Media(it->second, from, bytes, out);
}

void TRelaySwitch::Control(std::uint16_t mic, TMic& m, const TEndpoint& from, const TMediaControl& control,
                           std::vector<TOutgoing>& out) {
    const std::uint32_t now = clock_.TickCount();
    switch (control.Kind) {
        case EMediaControl::Publish: {
            const ERefusal refusal = rights_.MayPublish(mic, control);
            if (refusal != ERefusal::None)
                return Reply(from, control, EMediaControl::Refused, refusal, out);
            m.Publisher = std::make_pair(from, TPeer{control, now});
            return Reply(from, control, EMediaControl::Accepted, ERefusal::None, out);
        }
        case EMediaControl::Subscribe: {
            const ERefusal refusal = rights_.MaySubscribe(mic, control);
            if (refusal != ERefusal::None)
                return Reply(from, control, EMediaControl::Refused, refusal, out);
            m.Viewers[from] = TPeer{control, now};
            Reply(from, control, EMediaControl::Accepted, ERefusal::None, out);
            if (m.Publisher)
                out.push_back({0, m.Publisher->first, Share(EncodePictureLoss({}))});
            return;
        }
        case EMediaControl::Leave:
            if (m.Publisher && m.Publisher->first == from && m.Publisher->second.Who.UserId == control.UserId)
                m.Publisher.reset();
            if (auto it = m.Viewers.find(from);
                it != m.Viewers.end() && it->second.Who.UserId == control.UserId)
                m.Viewers.erase(it);
            return;
        case EMediaControl::KeepAlive:
            if (m.Publisher && m.Publisher->first == from)
                m.Publisher->second.LastHeard = now;
            if (auto it = m.Viewers.find(from); it != m.Viewers.end())
                it->second.LastHeard = now;
            return;
        case EMediaControl::Accepted:
        case EMediaControl::Refused:
            return;
    }
}

void TRelaySwitch::Media(TMic& m, const TEndpoint& from, std::span<const std::uint8_t> bytes,
                         std::vector<TOutgoing>& out) {
    const std::uint32_t now = clock_.TickCount();
    if (m.Publisher && m.Publisher->first == from) {
        m.Publisher->second.LastHeard = now;
        if (IsRtcp(bytes))
            return;
        if (loss_ && loss_(mediaCount_++))
            return;
        const auto shared = pool_.Copy(bytes);
        for (const auto& [to, peer] : m.Viewers)
            out.push_back({0, to, shared});
        forwarded_ += m.Viewers.size();
        return;
    }
    const auto viewer = m.Viewers.find(from);
    if (viewer == m.Viewers.end())
        return;
    viewer->second.LastHeard = now;
    if (IsRtcp(bytes) && m.Publisher)
        out.push_back({0, m.Publisher->first, pool_.Copy(bytes)});
}

void TRelaySwitch::Sweep(std::vector<TOutgoing>& out) {
    const std::uint32_t now = clock_.TickCount();
    for (auto& [mic, m] : mics_) {
        const std::size_t first = out.size();
        if (m.Publisher) {
            const TPeer& p = m.Publisher->second;
            const ERefusal refusal = rights_.MayPublish(mic, p.Who);
            if (refusal != ERefusal::None)
                Reply(m.Publisher->first, p.Who, EMediaControl::Refused, refusal, out);
            if (refusal != ERefusal::None || TickElapsed(now, p.LastHeard) >= PeerSilenceLimitMs)
                m.Publisher.reset();
        }
        for (auto it = m.Viewers.begin(); it != m.Viewers.end();) {
            const ERefusal refusal = rights_.MaySubscribe(mic, it->second.Who);
            if (refusal != ERefusal::None)
                Reply(it->first, it->second.Who, EMediaControl::Refused, refusal, out);
            const bool drop =
                refusal != ERefusal::None || TickElapsed(now, it->second.LastHeard) >= PeerSilenceLimitMs;
            it = drop ? m.Viewers.erase(it) : std::next(it);
        }
        for (std::size_t i = first; i < out.size(); ++i)
            out[i].Mic = mic;
    }
}

std::size_t TRelaySwitch::Viewers(std::uint16_t mic) const {
    const auto it = mics_.find(mic);
    return it == mics_.end() ? 0 : it->second.Viewers.size();
}

bool TRelaySwitch::HasPublisher(std::uint16_t mic) const {
    const auto it = mics_.find(mic);
    return it != mics_.end() && it->second.Publisher.has_value();
}

}  // namespace corvane::media
