/*
 * Turns one received datagram, or one sweep over the peers, into a list of datagrams to send,
 * without touching a socket. Receive hands the bytes to Dispatch, which parts control packets from
 * RTP and RTCP: control packets change the publisher and viewers kept per microphone in mics_, and
 * media is matched to them by address alone. Rights are asked on Publish, Subscribe, CheckAnswer
 * and in Sweep but not for each media packet, so Sweep has to run regularly to remove peers whose
 * right is gone. Entries are built with microphone 0, and Receive and Sweep write the real number
 * before they return.
 */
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
    // The reply starts as a copy of the peer's own packet, so its user id and session values go
    // back with it; only the kind and the reason are replaced.
    TMediaControl reply = about;
    reply.Kind = kind;
    reply.Reason = reason;
    out.push_back({0, to, Share(EncodeMediaControl(reply))});
}

void TRelaySwitch::Receive(std::uint16_t mic, const TEndpoint& from, std::span<const std::uint8_t> bytes,
                           std::vector<TOutgoing>& out) {
    // The caller's list may already hold entries, and only those added from here on get this
    // microphone's number: with 3 before and 2 added, entries 3 and 4 are written.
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
        // A control packet that fails to decode ends here as well and is never tried as media.
        return;
    }
    // Looked up with find, so media for a microphone without an entry creates none; entries come
    // from control packets above.
    const auto it = mics_.find(mic);
    if (it != mics_.end() && IsRtpVersion(bytes))
        Media(it->second, from, bytes, out);
}

namespace {
// Control packets after the hello must carry the values the peer was accepted with.
bool SameValues(const TMediaControl& a, const TMediaControl& b) {
    // Kind, reason and token are left out, because they differ between packets of the same member.
    return a.UserId == b.UserId && a.Session == b.Session && a.SessionShort == b.SessionShort;
}
}  // namespace

void TRelaySwitch::Control(std::uint16_t mic, TMic& m, const TEndpoint& from, const TMediaControl& control,
                           std::vector<TOutgoing>& out) {
    const std::uint32_t now = clock_.TickCount();
    switch (control.Kind) {
        case EMediaControl::Publish:
            return Publish(mic, m, from, control, out);
        case EMediaControl::Subscribe:
            return Subscribe(mic, m, from, control, out);
        case EMediaControl::CheckAnswer:
            return CheckAnswered(mic, m, from, control, out);
        case EMediaControl::Leave:
            // One address may publish and watch at the same time, since a holder may view his own
            // stream, so both roles are tried. Values other than the accepted ones change nothing.
            if (m.Publisher && m.Publisher->first == from && SameValues(m.Publisher->second.Who, control))
                m.Publisher.reset();
            if (auto it = m.Viewers.find(from); it != m.Viewers.end() && SameValues(it->second.Who, control))
                m.Viewers.erase(it);
            return;
        case EMediaControl::KeepAlive:
            // A keep-alive refreshes a role only when address and values both match, and it gets
            // no answer.
            if (m.Publisher && m.Publisher->first == from && SameValues(m.Publisher->second.Who, control))
                m.Publisher->second.LastHeard = now;
            if (auto it = m.Viewers.find(from); it != m.Viewers.end() && SameValues(it->second.Who, control))
                it->second.LastHeard = now;
            return;
        // The relay sends these kinds itself, so one that arrives is dropped.
        case EMediaControl::Accepted:
        case EMediaControl::Refused:
        case EMediaControl::Check:
            return;
    }
}

bool TRelaySwitch::PublisherStands(std::uint16_t mic, const TMic& m) const {
    if (!m.Publisher)
        return false;
    const TPeer& p = m.Publisher->second;
    // Silence is tested here as well as in Sweep, so a new address can take over from a silent
    // publisher without waiting for the next Sweep.
    return TickElapsed(clock_.TickCount(), p.LastHeard) < PeerSilenceLimitMs &&
           rights_.MayPublish(mic, p.Who) == ERefusal::None;
}

void TRelaySwitch::Publish(std::uint16_t mic, TMic& m, const TEndpoint& from, const TMediaControl& control,
                           std::vector<TOutgoing>& out) {
    const ERefusal refusal = rights_.MayPublish(mic, control);
    if (refusal != ERefusal::None)
        return Reply(from, control, EMediaControl::Refused, refusal, out);
    // The stream stays with the address that has it: a second sender with the
    // holder's values is not the holder's program.
    if (m.Publisher && m.Publisher->first != from && PublisherStands(mic, m))
        return Reply(from, control, EMediaControl::Refused, ERefusal::NotHolder, out);
    // A repeated Publish from the same address also gets here and replaces its record, for example
    // after a lost answer. The viewers and the microphone's own LastKeyRequest stay as they were.
    m.Publisher = std::make_pair(from, TPeer{.Who = control, .LastHeard = clock_.TickCount()});
    Reply(from, control, EMediaControl::Accepted, ERefusal::None, out);
}

std::size_t TRelaySwitch::ViewersOf(const TMic& m, std::uint32_t userId) const {
    // Viewers is keyed by address, so the count is of addresses: a member watching from two ports
    // counts as 2.
    std::size_t count = 0;
    for (const auto& [endpoint, peer] : m.Viewers)
        count += peer.Who.UserId == userId ? 1 : 0;
    return count;
}

bool TRelaySwitch::AnsweredAtOnce(std::uint16_t mic, TMic& m, const TEndpoint& from,
                                  const TMediaControl& control, std::vector<TOutgoing>& out) {
    // The right is tested before the address, so even a viewer already taken is refused once the
    // right is gone. Its entry is left for Sweep to remove.
    const ERefusal refusal = rights_.MaySubscribe(mic, control);
    if (refusal != ERefusal::None) {
        Reply(from, control, EMediaControl::Refused, refusal, out);
        return true;
    }
    const auto it = m.Viewers.find(from);
    // A known address with other values counts as new and has to pass the return check before its
    // entry is replaced.
    if (it == m.Viewers.end() || !SameValues(it->second.Who, control))
        return false;
    // Our answer was lost: answer again, the stream is already on its way.
    it->second.LastHeard = clock_.TickCount();
    Reply(from, control, EMediaControl::Accepted, ERefusal::None, out);
    return true;
}

void TRelaySwitch::Subscribe(std::uint16_t mic, TMic& m, const TEndpoint& from, const TMediaControl& control,
                             std::vector<TOutgoing>& out) {
    if (AnsweredAtOnce(mic, m, from, control, out))
        return;
    // Nothing is kept until the token comes back from this address.
    TMediaControl check = control;
    check.Kind = EMediaControl::Check;
    check.Reason = ERefusal::None;
    // The member's values go out in the Check beside the token, because Holds computes the token
    // again from the fields of the answer.
    check.Token = returnCheck_.Token(mic, from, control);
    out.push_back({0, from, Share(EncodeMediaControl(check))});
}

void TRelaySwitch::CheckAnswered(std::uint16_t mic, TMic& m, const TEndpoint& from,
                                 const TMediaControl& control, std::vector<TOutgoing>& out) {
    // Holds comes first, so a wrong token draws no reply, not even a refusal. A repeated good
    // answer finds the viewer already taken and is just accepted again.
    if (!returnCheck_.Holds(mic, from, control) || AnsweredAtOnce(mic, m, from, control, out))
        return;
    const std::uint32_t now = clock_.TickCount();
    // An entry still at this address has other values, or it would have been answered above. It
    // must go before the count: a member with 3 addresses who returns on one of them with a new
    // session then counts 2 and is let in.
    m.Viewers.erase(from);
    if (ViewersOf(m, control.UserId) >= MaxViewersPerMember)
        return Reply(from, control, EMediaControl::Refused, ERefusal::NoStream, out);
    // The new record has no LastKeyRequest, so only the microphone's own interval can hold back
    // the request below. The reference stays valid because map elements do not move.
    TPeer& viewer = m.Viewers[from] = TPeer{.Who = control, .LastHeard = now};
    Reply(from, control, EMediaControl::Accepted, ERefusal::None, out);
    AskForKeyPicture(m, &viewer, Share(EncodePictureLoss({})), out);
}

void TRelaySwitch::AskForKeyPicture(TMic& m, TPeer* viewer,
                                    std::shared_ptr<const std::vector<std::uint8_t>> request,
                                    std::vector<TOutgoing>& out) {
    const std::uint32_t now = clock_.TickCount();
    // An empty time means never asked, which is not recent.
    auto recent = [now](const std::optional<std::uint32_t>& at) {
        return at && TickElapsed(now, *at) < KeyRequestIntervalMs;
    };
    // A request that comes too early is dropped, not queued. After one at tick 1000, another at
    // 1300 is dropped (300 is below 500), while one at 1500 passes.
    if (!m.Publisher || recent(m.LastKeyRequest) || (viewer != nullptr && recent(viewer->LastKeyRequest)))
        return;
    // The times move only when a request really goes out, so a run of dropped ones cannot put off
    // the next.
    m.LastKeyRequest = now;
    if (viewer != nullptr)
        viewer->LastKeyRequest = now;
    out.push_back({0, m.Publisher->first, std::move(request)});
}

void TRelaySwitch::Media(TMic& m, const TEndpoint& from, std::span<const std::uint8_t> bytes,
                         std::vector<TOutgoing>& out) {
    const std::uint32_t now = clock_.TickCount();
    // The publisher role is matched first, so packets from an address that also watches are
    // handled as the publisher's.
    if (m.Publisher && m.Publisher->first == from) {
        m.Publisher->second.LastHeard = now;
        // The publisher's RTCP shows that he is alive but is not forwarded.
        if (IsRtcp(bytes))
            return;
        // The packet number advances only while a loss hook is set, since the call that counts is
        // skipped without one.
        if (loss_ && loss_(mediaCount_++))
            return;
        // One copy serves all viewers. Each entry in the list shares ownership, which keeps the
        // pool from reusing the buffer before the last send is done.
        const auto shared = pool_.Copy(bytes);
        for (const auto& [to, peer] : m.Viewers)
            out.push_back({0, to, shared});
        // Counts sends, not packets: one packet to 5 viewers adds 5.
        forwarded_ += m.Viewers.size();
        return;
    }
    const auto viewer = m.Viewers.find(from);
    if (viewer == m.Viewers.end())
        return;
    // Any RTP or RTCP from a viewer proves it alive, even when nothing is passed on.
    viewer->second.LastHeard = now;
    // Only picture loss requests mean anything to a publisher.
    if (IsRtcp(bytes) && DecodePictureLoss(bytes))
        AskForKeyPicture(m, &viewer->second, pool_.Copy(bytes), out);
}

void TRelaySwitch::Sweep(std::vector<TOutgoing>& out) {
    const std::uint32_t now = clock_.TickCount();
    // Peers are removed here, but the microphone's entry stays in mics_, even with nobody left,
    // until DropMic.
    for (auto& [mic, m] : mics_) {
        const std::size_t first = out.size();
        if (m.Publisher) {
            const TPeer& p = m.Publisher->second;
            const ERefusal refusal = rights_.MayPublish(mic, p.Who);
            if (refusal != ERefusal::None)
                Reply(m.Publisher->first, p.Who, EMediaControl::Refused, refusal, out);
            // The refusal is built before this reset, because p refers into the record that the
            // reset destroys. A peer dropped for silence alone is told nothing.
            if (refusal != ERefusal::None || TickElapsed(now, p.LastHeard) >= PeerSilenceLimitMs)
                m.Publisher.reset();
        }
        for (auto it = m.Viewers.begin(); it != m.Viewers.end();) {
            const ERefusal refusal = rights_.MaySubscribe(mic, it->second.Who);
            if (refusal != ERefusal::None)
                Reply(it->first, it->second.Who, EMediaControl::Refused, refusal, out);
            const bool drop =
                refusal != ERefusal::None || TickElapsed(now, it->second.LastHeard) >= PeerSilenceLimitMs;
            // erase hands back the following element; stepping on from an erased iterator would be
            // undefined.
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

std::size_t TRelaySwitch::Viewers(std::uint16_t mic, std::uint32_t userId) const {
    const auto it = mics_.find(mic);
    return it == mics_.end() ? 0 : ViewersOf(it->second, userId);
}

// Reports the stored record only: a publisher who is silent or has lost his right still counts
// until he is removed.
bool TRelaySwitch::HasPublisher(std::uint16_t mic) const {
    const auto it = mics_.find(mic);
    return it != mics_.end() && it->second.Publisher.has_value();
}

}  // namespace corvane::media
