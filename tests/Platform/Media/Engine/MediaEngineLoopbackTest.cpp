// The engine end to end over loopback: a synthetic publisher and several
// viewers through the relay, on the program's Qt host.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "Platform/Host/QtHost.h"
#include "Platform/Media/Engine/MediaHub.h"
#include "Platform/Media/Engine/TestPattern.h"
#include "tests/support/QtEventLoop.h"
#include "tests/support/TempFolder.h"
#include "tools/MediaRelay/MediaRelay.h"

using namespace corvane;
using namespace corvane::media;
using corvane::test::PumpUntil;

namespace {

// What one engine reported, in order.
struct TRecorder final : IAVEngineEvents {
    explicit TRecorder(IAVEngine& engine) : Engine(engine) { engine.SetEvents(this); }

    void OnVideoOut() override { ++VideoOuts; }
    void OnVolumeOut(std::uint32_t volume) override {
        Loudest = std::max(Loudest, volume);
        ++Volumes;
    }
    void OnFFTOut(const std::int16_t* data, std::uint32_t length) override {
        if (std::any_of(data, data + length, [](std::int16_t v) { return v != 0; }))
            ++Spectra;
    }
    void OnPicture() override {
        const auto picture = Engine.LatestPicture();
        ASSERT_TRUE(picture);
        const auto counter = TTestPattern::ReadCounter(*picture);
        if (!counter) {
            ++Unreadable;
            return;
        }
        Counters.push_back(*counter);
    }
    void OnZoom() override { ++Zooms; }
    void OnRefused() override { ++Refusals; }

    // Counters only ever went up.
    bool Increasing() const {
        return std::adjacent_find(Counters.begin(), Counters.end(), std::greater_equal<>()) == Counters.end();
    }

    IAVEngine& Engine;
    int VideoOuts = 0;
    int Volumes = 0;
    int Spectra = 0;
    int Unreadable = 0;
    int Zooms = 0;
    int Refusals = 0;
    std::uint32_t Loudest = 0;
    std::vector<std::uint16_t> Counters;
};

constexpr std::uint32_t Holder = 10;

class MediaEngineLoopbackTest : public ::testing::Test {
protected:
    MediaEngineLoopbackTest() {
        for (std::uint32_t user = Holder; user < Holder + 5; ++user)
            relay_.SetMember(user, {.Session = user * 3, .SessionShort = 1});
        port_ = *relay_.OpenMic(Holder, TMediaRights::PublicKind);
    }

    std::unique_ptr<IAVEngine> Engine(std::uint32_t user) {
        return hub_.CreateEngine({.UserId = user, .Session = user * 3, .SessionShort = 1});
    }

    TQtHost host_;
    TMediaHub hub_{host_, TMediaSettings{.Source = EMediaSource::Synthetic, .PlayAudio = false}};
    TMediaRelay relay_{TRelayConfig{}};
    std::uint16_t port_ = 0;
};

}  // namespace

TEST_F(MediaEngineLoopbackTest, ViewersSeeOnlyNewerPicturesAndHearTheToneThroughLoss) {
    auto publisher = Engine(Holder);
    TRecorder own(*publisher);
    publisher->PresetA(2500);
    publisher->PresetB(2500);
    publisher->Open("127.0.0.1", port_, 100, 1);
    publisher->EnableAudio(0);

    std::vector<std::unique_ptr<IAVEngine>> viewers;
    std::vector<std::unique_ptr<TRecorder>> seen;
    for (std::uint32_t user = Holder + 1; user < Holder + 4; ++user) {
        viewers.push_back(Engine(user));
        seen.push_back(std::make_unique<TRecorder>(*viewers.back()));
        viewers.back()->Open("127.0.0.1", port_, 100, 0);
        viewers.back()->EnableAudio(1);
    }
    auto allSaw = [&](std::size_t pictures) {
        return std::all_of(seen.begin(), seen.end(),
                           [&](const auto& r) { return r->Counters.size() >= pictures; });
    };
    ASSERT_TRUE(PumpUntil([&] { return allSaw(15); }, 20000));
    EXPECT_EQ(own.VideoOuts, 1);  // the holder sees himself
    EXPECT_EQ(own.Volumes, 0);    // and does not hear himself
    EXPECT_FALSE(own.Counters.empty());

    // The relay loses bursts of media packets; every viewer freezes, asks for
    // a key picture and goes on, never showing an older or damaged picture.
    relay_.SetLoss([](std::uint64_t n) { return n % 40 < 6; });
    const std::size_t before = seen[0]->Counters.size();
    ASSERT_TRUE(PumpUntil([&] { return allSaw(before + 25); }, 30000));
    relay_.SetLoss(nullptr);

    for (const auto& r : seen) {
        EXPECT_EQ(r->VideoOuts, 1);
        EXPECT_EQ(r->Unreadable, 0);
        EXPECT_TRUE(r->Increasing());
        // The loss showed: pictures were skipped while the view waited for a key picture.
        EXPECT_NE(std::adjacent_find(r->Counters.begin() + static_cast<long>(before), r->Counters.end(),
                                     [](std::uint16_t a, std::uint16_t b) { return b > a + 1; }),
                  r->Counters.end());
        EXPECT_GT(r->Loudest, 6000u);  // the tone at 12000, through Opus
        EXPECT_GT(r->Spectra, 0);
    }
    // The pictures went on past the loss: the newest is near what was sent.
    EXPECT_TRUE(PumpUntil([&] { return seen[0]->Counters.back() + 15 >= own.Counters.back(); }, 5000));
}

TEST_F(MediaEngineLoopbackTest, SwitchesSnapshotZoomAndReopening) {
    auto publisher = Engine(Holder);
    publisher->Open("127.0.0.1", port_, 100, 1);
    auto viewer = Engine(Holder + 1);
    TRecorder r(*viewer);
    EXPECT_EQ(viewer->Snapshot("/nonexistent/x.bmp"), 0);  // nothing to save yet
    viewer->Open("127.0.0.1", port_, 100, 0);
    viewer->EnableAudio(0);
    ASSERT_TRUE(PumpUntil([&] { return r.Counters.size() >= 3; }, 20000));
    EXPECT_EQ(r.Volumes, 0);

    TTempFolder folder;
    EXPECT_EQ(viewer->Snapshot(folder.Path() + "/a.bmp"), 1);
    viewer->Zoom();
    EXPECT_EQ(r.Zooms, 1);

    viewer->EnableVideo(0);
    const std::size_t frozen = r.Counters.size();
    viewer->EnableAudio(1);
    ASSERT_TRUE(PumpUntil([&] { return r.Volumes > 10; }, 10000));
    EXPECT_LE(r.Counters.size(), frozen + 1);  // one may have been on its way

    // Open again on the open engine: the old stream goes, a new first picture comes.
    viewer->EnableVideo(1);
    viewer->Open("127.0.0.1", port_, 100, 0);
    ASSERT_TRUE(PumpUntil([&] { return r.VideoOuts == 2; }, 20000));
    EXPECT_THROW(viewer->Open("not an address", port_, 100, 0), EAVEngineError);
    viewer->Close();
    viewer->Close();
}

TEST_F(MediaEngineLoopbackTest, AStrangerIsRefusedAndSeesNothing) {
    auto publisher = Engine(Holder);
    publisher->Open("127.0.0.1", port_, 100, 1);
    auto member = Engine(Holder + 1);
    TRecorder m(*member);
    member->Open("127.0.0.1", port_, 100, 0);
    auto stranger = hub_.CreateEngine({.UserId = 99, .Session = 1, .SessionShort = 1});
    TRecorder s(*stranger);
    stranger->Open("127.0.0.1", port_, 100, 0);
    ASSERT_TRUE(PumpUntil([&] { return m.Counters.size() >= 10 && s.Refusals > 0; }, 20000));
    EXPECT_EQ(s.VideoOuts, 0);
    EXPECT_EQ(s.Refusals, 1);
    EXPECT_EQ(m.Refusals, 0);
    EXPECT_EQ(relay_.Viewers(port_), 1u);
}

// A stream that needs its holder's consent: refused and told so, then
// watched once the right comes, and told again when it is taken back.
TEST_F(MediaEngineLoopbackTest, ARefusedViewerIsToldAndSeesThePicturesOnceAllowed) {
    const std::uint16_t port = *relay_.OpenMic(Holder + 4, TMediaRights::ConsentKind);
    auto publisher = Engine(Holder + 4);
    publisher->Open("127.0.0.1", port, 100, 1);
    auto viewer = Engine(Holder + 1);
    TRecorder v(*viewer);
    viewer->Open("127.0.0.1", port, 100, 0);
    ASSERT_TRUE(PumpUntil([&] { return v.Refusals > 0; }, 20000));
    EXPECT_EQ(v.VideoOuts, 0);
    relay_.Grant(port, Holder + 1);
    ASSERT_TRUE(PumpUntil([&] { return v.Counters.size() >= 3; }, 20000));
    EXPECT_EQ(v.Refusals, 1);
    EXPECT_EQ(v.VideoOuts, 1);
    relay_.Revoke(port, Holder + 1);
    EXPECT_TRUE(PumpUntil([&] { return v.Refusals == 2; }, 20000));
    // Allowed again: the pictures come back and the first says so again, for
    // the window to take its background away once more.
    relay_.Grant(port, Holder + 1);
    ASSERT_TRUE(PumpUntil([&] { return v.VideoOuts == 2; }, 20000));
    EXPECT_EQ(v.Refusals, 2);
}
