// The relay's switch under control and media packets from many addresses,
// changes of rights and the passing of time, in a room of four members and
// three microphones (public, VIP, consent). Promises: media and key picture
// requests go only to peers whose values hold the right at that moment;
// values that are not a member's are refused with NotMember and nothing else;
// no member watches a microphone from more than MaxViewersPerMember
// addresses; a publisher is asked for a key picture at most once per
// KeyRequestIntervalMs; everything sent goes out on the microphone it
// belongs to; a viewer's address is taken only with a token the relay sent
// to that very address (the return check), and a Subscribe alone is
// accepted only from an address already taken.
// Input: records of three bytes [operation][a][b].

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "FuzzCheck.h"
#include "Platform/Base/Clock.h"
#include "Platform/Media/Core/RtcpFeedback.h"
#include "Platform/Media/Core/RtpPacket.h"
#include "tools/MediaRelay/RelaySwitch.h"

using namespace corvane;
using namespace corvane::media;

namespace {

constexpr std::uint16_t FirstMic = 10;
constexpr std::uint16_t MicCount = 3;
constexpr std::uint32_t Members = 4;

class TRoom {
public:
    TRoom() : switch_(rights_, clock_) {
        for (std::uint32_t user = 1; user <= Members; ++user)
            Enter(user);
        rights_.OpenMic(FirstMic, 1, TMediaRights::PublicKind);
        rights_.OpenMic(FirstMic + 1, 2, TMediaRights::VipKind);
        rights_.OpenMic(FirstMic + 2, 3, TMediaRights::ConsentKind);
    }

    void Step(std::uint8_t operation, std::uint8_t a, std::uint8_t b) {
        const std::uint16_t mic = FirstMic + b % MicCount;
        const TEndpoint from{0x7F000001, static_cast<std::uint16_t>(5000 + a % 12), 0};
        switch (operation % 8) {
            case 0:
                return Receive(mic, from, EncodeMediaControl(Values(a, b)));
            case 1: {
                const std::uint8_t payload[] = {0x90, 0x80, 0x80, 0x00, b};
                return Receive(mic, from, EncodeRtp({.PayloadType = Vp8PayloadType, .Sequence = a}, payload));
            }
            case 2:
                return Receive(mic, from, EncodePictureLoss({.SenderSsrc = a, .MediaSsrc = b}));
            case 3:
                clock_.Advance(static_cast<std::uint32_t>(a) * 40);
                return Sweep();
            case 4:
                ChangeRights(a, b);
                return Sweep();  // the relay applies every change at once
            case 5:
                return AnswerCheck(mic, from, b);
            default: {
                const std::uint8_t raw[] = {a, b, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
                return Receive(mic, from, std::span(raw).first(2 + b % 13));
            }
        }
    }

private:
    void Enter(std::uint32_t user) {
        passes_[user] = {.Session = 1000 * user + ++entries_,
                         .SessionShort = static_cast<std::uint16_t>(user),
                         .Vip = user == 4};
        rights_.SetMember(user, passes_[user]);
    }
    // A control packet: its kind from a, its user (0: nobody) and whether
    // it carries his values from b.
    TMediaControl Values(std::uint8_t a, std::uint8_t b) const {
        const std::uint32_t user = (b >> 2) % (Members + 1);
        const auto pass = passes_.find(user);
        TMediaControl c{.Kind = static_cast<EMediaControl>(1 + (a >> 4) % 4), .UserId = user};
        if (pass != passes_.end() && (b & 0x80) == 0) {
            c.Session = pass->second.Session;
            c.SessionShort = pass->second.SessionShort;
        } else {
            c.Session = 0x10000u + b;
            c.SessionShort = b;
        }
        return c;
    }
    void ChangeRights(std::uint8_t a, std::uint8_t b) {
        const std::uint32_t user = 1 + a % Members;
        const std::uint16_t mic = FirstMic + b % MicCount;
        switch ((a >> 2) % 5) {
            case 0:
                rights_.RemoveMember(user);
                passes_.erase(user);
                return;
            case 1:
                return Enter(user);
            case 2:
                return rights_.Grant(mic, user);
            case 3:
                return rights_.Revoke(mic, user);
            default:
                rights_.CloseMic(mic);
                return rights_.OpenMic(mic, user, static_cast<std::uint16_t>(1 + b % 4));
        }
    }

    // The answer to the check last sent to the address (b odd: with a token
    // of its own making), or one made up when none came there.
    void AnswerCheck(std::uint16_t mic, const TEndpoint& from, std::uint8_t b) {
        const auto check = checks_.find({mic, from});
        TMediaControl answer = check != checks_.end() ? check->second : Values(b, b);
        answer.Kind = EMediaControl::CheckAnswer;
        if (check == checks_.end() || (b & 1) != 0)
            answer.Token ^= 0x9E3779B97F4A7C15ULL * (b | 1u);
        Receive(mic, from, EncodeMediaControl(answer));
    }

    void Receive(std::uint16_t mic, const TEndpoint& from, std::span<const std::uint8_t> bytes) {
        const auto hello = DecodeMediaControl(bytes);
        lastHello_ = hello ? hello->Kind : EMediaControl::KeepAlive;
        lastToken_ = hello ? hello->Token : 0;
        std::vector<TOutgoing> out;
        switch_.Receive(mic, from, bytes, out);
        Check(out);
        for (std::uint16_t m = FirstMic; m < FirstMic + MicCount; ++m)
            for (std::uint32_t user = 0; user <= Members; ++user)
                FUZZ_CHECK(switch_.Viewers(m, user) <= TRelaySwitch::MaxViewersPerMember);
    }
    void Sweep() {
        std::vector<TOutgoing> out;
        switch_.Sweep(out);
        Check(out);
    }

    void Check(const std::vector<TOutgoing>& out) {
        const std::uint32_t now = clock_.TickCount();
        for (const TOutgoing& o : out) {
            FUZZ_CHECK(o.Mic >= FirstMic && o.Mic < FirstMic + MicCount);
            const std::span<const std::uint8_t> bytes(*o.Bytes);
            if (const auto c = DecodeMediaControl(bytes)) {
                Answered(o, *c);
            } else if (DecodePictureLoss(bytes)) {
                const auto publisher = publishers_.find({o.Mic, o.To});
                FUZZ_CHECK(publisher != publishers_.end());
                FUZZ_CHECK(rights_.MayPublish(o.Mic, publisher->second) == ERefusal::None);
                const auto last = lastRequest_.find(o.Mic);
                FUZZ_CHECK(last == lastRequest_.end() ||
                           TickElapsed(now, last->second) >= TRelaySwitch::KeyRequestIntervalMs);
                lastRequest_[o.Mic] = now;
            } else {
                const auto viewer = viewers_.find({o.Mic, o.To});
                FUZZ_CHECK(viewer != viewers_.end());
                FUZZ_CHECK(rights_.MaySubscribe(o.Mic, viewer->second) == ERefusal::None);
            }
        }
    }
    // Remembers whom the relay took at an address; checks a refusal's reason.
    void Answered(const TOutgoing& o, const TMediaControl& c) {
        if (c.Kind == EMediaControl::Refused) {
            if (rights_.MaySubscribe(o.Mic, c) == ERefusal::NotMember)
                FUZZ_CHECK(c.Reason == ERefusal::NotMember);
            return;
        }
        const auto key = std::make_pair(o.Mic, o.To);
        if (c.Kind == EMediaControl::Check) {
            FUZZ_CHECK(lastHello_ == EMediaControl::Subscribe);
            checks_[key] = c;
            return;
        }
        FUZZ_CHECK(c.Kind == EMediaControl::Accepted);
        if (lastHello_ == EMediaControl::Subscribe) {
            FUZZ_CHECK(viewers_.contains(key));
        } else if (lastHello_ == EMediaControl::CheckAnswer) {
            const auto check = checks_.find(key);
            FUZZ_CHECK(check != checks_.end() && check->second.Token == lastToken_);
        } else {
            FUZZ_CHECK(lastHello_ == EMediaControl::Publish);
        }
        (lastHello_ == EMediaControl::Publish ? publishers_ : viewers_)[key] = c;
    }

    ManualClock clock_;
    TMediaRights rights_;
    TRelaySwitch switch_;
    std::map<std::uint32_t, TMemberPass> passes_;
    std::uint32_t entries_ = 0;
    EMediaControl lastHello_ = EMediaControl::KeepAlive;
    std::uint64_t lastToken_ = 0;
    // The last check the relay sent to each address.
    std::map<std::pair<std::uint16_t, TEndpoint>, TMediaControl> checks_;
    std::map<std::pair<std::uint16_t, TEndpoint>, TMediaControl> publishers_;
    std::map<std::pair<std::uint16_t, TEndpoint>, TMediaControl> viewers_;
    std::map<std::uint16_t, std::uint32_t> lastRequest_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TRoom room;
    for (std::size_t at = 0; at + 3 <= size; at += 3)
        room.Step(data[at], data[at + 1], data[at + 2]);
    return 0;
}
