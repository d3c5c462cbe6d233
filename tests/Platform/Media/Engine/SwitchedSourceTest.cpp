// A publishing stream's sound as the send switches shape it, on a source
// whose every frame is one constant sample.

#include <gtest/gtest.h>

#include <atomic>
#include <optional>

#include "Platform/Media/Engine/SwitchedSource.h"

namespace corvane::media {
namespace {

// Hands out a full frame on each call and never runs dry, so what a test reads from the switched
// source depends only on its switches and on what was played. It takes no capture tap of its own,
// which makes it the device without pieces in the last two tests.
class TConstantSource final : public IMediaSource {
public:
    explicit TConstantSource(std::int16_t sample) : sample_(sample) {}
    std::optional<TYuvPicture> NextPicture() override { return std::nullopt; }
    std::optional<TAudioFrame> NextAudio() override { return TAudioFrame(AudioFrameSamples, sample_); }

private:
    std::int16_t sample_;
};

// No frame at all, which is not the same as a frame of zeros: the tests use it to see that the
// lack of sound is passed on.
class TSilentSource final : public IMediaSource {
public:
    std::optional<TYuvPicture> NextPicture() override { return std::nullopt; }
    std::optional<TAudioFrame> NextAudio() override { return std::nullopt; }
};

// A device that captures in pieces, as the microphone does: Capture() is
// the device delivering one.
class TPieceSource final : public IMediaSource {
public:
    std::optional<TYuvPicture> NextPicture() override { return std::nullopt; }
    // Gives out whole frames only. A shorter rest stays in captured_ until later pieces complete
    // it, so after one half-frame piece there is nothing yet, and after the second there is one
    // frame.
    std::optional<TAudioFrame> NextAudio() override {
        if (captured_.size() < AudioFrameSamples)
            return std::nullopt;
        TAudioFrame frame(captured_.begin(), captured_.begin() + AudioFrameSamples);
        captured_.erase(captured_.begin(), captured_.begin() + AudioFrameSamples);
        return frame;
    }
    bool SetCaptureTap(CaptureTap tap) override {
        tap_ = std::move(tap);
        return true;
    }
    // The tap runs before the samples are queued, so a piece can be heard back before NextAudio()
    // could return it. The piece is local to this call: a tap that wants it later has to copy it,
    // as the tests' lambdas do.
    void Capture(std::size_t samples, std::int16_t sample) {
        const TAudioFrame piece(samples, sample);
        if (tap_)
            tap_(piece);
        captured_.insert(captured_.end(), piece.begin(), piece.end());
    }
    // An empty tap counts as none, so a device that was let go of reads as not tapped.
    bool Tapped() const { return static_cast<bool>(tap_); }

private:
    CaptureTap tap_;
    TAudioFrame captured_;
};

struct TCase {
    const char* Name;
    bool Microphone, StereoMix, SideTone;
    std::int16_t Played;  // 0: nothing was played
    // The expected sample of the sent frame, with the microphone at 1000.
    std::int16_t Sent;
    bool HeardBack;
};

TEST(SwitchedSourceTest, TheSwitchesShapeWhatIsSentAndHeardBack) {
    // The sent sample is the sum of the parts switched on: 1000 + 500 = 1500, while 1000 + 32000 =
    // 33000 is held at 32767 instead of wrapping round to a negative sample. With everything off a
    // full frame of zeros is still sent, not nothing.
    const TCase cases[] = {
        {"microphone only", true, false, false, 500, 1000, false},
        {"nothing", false, false, false, 500, 0, false},
        {"stereo mix only", false, true, false, 500, 500, false},
        {"both", true, true, false, 500, 1500, false},
        {"both saturate", true, true, false, 32000, 32767, false},
        {"stereo mix with nothing played", true, true, false, 0, 1000, false},
        {"side tone without sending", false, false, true, 0, 0, true},
    };
    for (const TCase& c : cases) {
        // The source follows later changes to this object, as the next test shows, so it is
        // declared first and outlives the source.
        TSendSwitches switches;
        switches.Microphone = c.Microphone;
        switches.StereoMix = c.StereoMix;
        switches.SideTone = c.SideTone;
        TSwitchedSource source(std::make_unique<TConstantSource>(1000), switches);
        // Skipping the call leaves the source with no played sound at all, which differs from
        // playing it a frame of zeros.
        if (c.Played != 0)
            source.Played(TAudioFrame(AudioFrameSamples, c.Played));
        const std::optional<TAudioFrame> sent = source.NextAudio();
        ASSERT_TRUE(sent) << c.Name;
        ASSERT_EQ(sent->size(), AudioFrameSamples) << c.Name;
        EXPECT_EQ(sent->front(), c.Sent) << c.Name;
        EXPECT_EQ(sent->back(), c.Sent) << c.Name;
        // Taken after NextAudio(), since a device without pieces gets its side tone from the frame
        // just read.
        const std::optional<TAudioFrame> heard = source.TakeSideTone();
        ASSERT_EQ(heard.has_value(), c.HeardBack) << c.Name;
        if (heard) {
            EXPECT_EQ(heard->front(), 1000) << c.Name;  // the microphone itself, switched off or not
        }
        EXPECT_FALSE(source.TakeSideTone()) << c.Name << ": the side tone is taken once";
    }
}

TEST(SwitchedSourceTest, ASwitchAppliesFromTheNextFrameAndNoSoundStaysNoSound) {
    TSendSwitches switches;
    TSwitchedSource source(std::make_unique<TConstantSource>(1000), switches);
    EXPECT_EQ(source.NextAudio()->front(), 1000);
    switches.Microphone = false;
    EXPECT_EQ(source.NextAudio()->front(), 0);
    switches.Microphone = true;
    switches.SideTone = true;
    EXPECT_EQ(source.NextAudio()->front(), 1000);
    switches.SideTone = false;
    // The frame read before this one left a side tone that nobody took. Reading another with the
    // switch off has to drop it, or it would be heard late.
    source.NextAudio();
    EXPECT_FALSE(source.TakeSideTone()) << "a side tone switched off leaves nothing behind";

    // With no frame from the device there is nothing to send and nothing to hear back, even though
    // the microphone and the side tone are both on.
    switches.SideTone = true;
    TSwitchedSource silent(std::make_unique<TSilentSource>(), switches);
    EXPECT_FALSE(silent.NextAudio());
    EXPECT_FALSE(silent.TakeSideTone());
}

TEST(SwitchedSourceTest, LevelsAndTheBoostShapeTheirOwnParts) {
    struct TLevelCase {
        const char* Name;
        std::uint32_t SideToneLevel, StereoMixLevel;
        bool Boost;
        std::int16_t Sent, Heard;
    };
    // Sent is 1000 + 500 with both parts at full level. The side tone's level changes only what is
    // heard, the stereo mix's level only what is sent. The boost multiplies the microphone by ten
    // before both uses: 10000 + 500 = 10500 sent, 10000 heard. Half of FullLevel is rounded down
    // and would give 499, so one is added to reach 500.
    const TLevelCase cases[] = {
        {"as is", TSendSwitches::FullLevel, TSendSwitches::FullLevel, false, 1500, 1000},
        {"side tone at half", TSendSwitches::FullLevel / 2 + 1, TSendSwitches::FullLevel, false, 1500, 500},
        {"stereo mix off", TSendSwitches::FullLevel, 0, false, 1000, 1000},
        {"boosted: +20 dB on the microphone only", TSendSwitches::FullLevel, TSendSwitches::FullLevel, true,
         10500, 10000},
    };
    for (const TLevelCase& c : cases) {
        TSendSwitches switches;
        switches.StereoMix = true;
        switches.SideTone = true;
        switches.SideToneLevel = c.SideToneLevel;
        switches.StereoMixLevel = c.StereoMixLevel;
        switches.MicBoost = c.Boost;
        TSwitchedSource source(std::make_unique<TConstantSource>(1000), switches);
        source.Played(TAudioFrame(AudioFrameSamples, 500));
        EXPECT_EQ(source.NextAudio()->front(), c.Sent) << c.Name;
        EXPECT_EQ(source.TakeSideTone()->front(), c.Heard) << c.Name;
    }
}

TEST(SwitchedSourceTest, WhatWasPlayedIsSentOnceAndAnotherDeviceTakesOver) {
    TSendSwitches switches;
    switches.StereoMix = true;
    TSwitchedSource source(std::make_unique<TConstantSource>(1000), switches);
    source.Played(TAudioFrame(AudioFrameSamples, 500));
    EXPECT_EQ(source.NextAudio()->front(), 1500);
    EXPECT_EQ(source.NextAudio()->front(), 1000) << "played sound is not sent twice";
    // The old device comes back to the caller still working, and gives its own 1000 when read
    // directly.
    std::unique_ptr<IMediaSource> old = source.ReplaceInner(std::make_unique<TConstantSource>(2000));
    EXPECT_EQ(source.NextAudio()->front(), 2000);
    EXPECT_EQ(old->NextAudio()->front(), 1000);
}

TEST(SwitchedSourceTest, ADeviceThatCapturesInPiecesIsHeardBackPieceByPieceBeforeAFrameIsWhole) {
    TSendSwitches switches;
    switches.SideTone = true;
    switches.MicBoost = true;
    switches.SideToneLevel = TSendSwitches::FullLevel / 2;
    auto device = std::make_unique<TPieceSource>();
    // The source takes ownership of the device, so this plain pointer is what the test captures
    // through. It stays valid while the source, or later old, holds the device.
    TPieceSource* mic = device.get();
    TSwitchedSource source(std::move(device), switches);
    std::vector<TAudioFrame> heard;
    source.SetSideToneOut(
        [&](std::span<const std::int16_t> own) { heard.emplace_back(own.begin(), own.end()); });
    mic->Capture(AudioFrameSamples / 2, 100);
    ASSERT_EQ(heard.size(), 1u) << "half a frame is heard at once";
    EXPECT_EQ(heard[0].size(), AudioFrameSamples / 2);
    // 100 boosted is 1000, and the level just under half turns that into 499 rather than 500.
    EXPECT_EQ(heard[0].front(), 100 * 10 / 2 - 1) << "boosted as sent, at the side tone's level";
    EXPECT_FALSE(source.NextAudio()) << "no whole frame to send yet";
    mic->Capture(AudioFrameSamples / 2, 100);
    // Both halves make one frame, sent at 100 * 10 = 1000: the side tone's level does not touch
    // it.
    EXPECT_EQ(source.NextAudio()->front(), 1000);
    EXPECT_FALSE(source.TakeSideTone()) << "the frame is not heard a second time";
    switches.SideTone = false;
    mic->Capture(AudioFrameSamples / 2, 100);
    EXPECT_EQ(heard.size(), 2u) << "switched off: nothing heard back";
    // Another device takes the way out over; the old one lets go of it.
    auto other = std::make_unique<TPieceSource>();
    TPieceSource* next = other.get();
    // old must be kept, because mic points into it and is still asked for its tap below.
    std::unique_ptr<IMediaSource> old = source.ReplaceInner(std::move(other));
    EXPECT_FALSE(mic->Tapped());
    switches.SideTone = true;
    // A piece goes out at the length the device delivered, here 10 samples, with no rounding to a
    // fraction of a frame.
    next->Capture(10, 200);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard.back().size(), 10u);
}

// A user listening to his own stream hears what he sends of the microphone
// piece by piece with the side tone, while the stereo mix is off.
TEST(SwitchedSourceTest, TheOwnStreamIsHeardPieceByPieceWithTheSideTone) {
    struct TSentCase {
        const char* Name;
        bool Listening, SideTone, Microphone, StereoMix;
        std::uint32_t PlayLevel;
        bool InPieces;
        std::optional<std::int16_t> Heard;  // nothing: no piece goes out
    };
    constexpr std::uint32_t kFull = TSendSwitches::FullLevel;
    // A piece heard is the microphone as sent, at PlayLevel, plus the side tone: 100 + 100 = 200
    // with both, and 49 for 100 at just under half. With the microphone not sent, listening still
    // yields a piece, of zeros. With the stereo mix on, the sent part is left to the stream's
    // frames and only the side tone's 100 remains.
    const TSentCase cases[] = {
        {"not listening, no side tone", false, false, true, false, kFull, false, std::nullopt},
        {"listening", true, false, true, false, kFull, true, 100},
        {"listening at the streams' half level", true, false, true, false, kFull / 2, true, 49},
        {"listening with the side tone: both", true, true, true, false, kFull, true, 200},
        {"listening, microphone not sent: the side tone alone", true, true, false, false, kFull, true, 100},
        {"listening, microphone not sent", true, false, false, false, kFull, true, 0},
        {"stereo mix on: the stream's frames play", true, false, true, true, kFull, false, std::nullopt},
        {"stereo mix on, side tone", true, true, true, true, kFull, false, 100},
    };
    for (const TSentCase& c : cases) {
        TSendSwitches switches;
        switches.SideTone = c.SideTone;
        switches.Microphone = c.Microphone;
        switches.StereoMix = c.StereoMix;
        switches.PlayLevel = c.PlayLevel;
        // Declared before the source, so that the flag outlives it.
        const std::atomic<bool> listening{c.Listening};
        auto device = std::make_unique<TPieceSource>();
        TPieceSource* mic = device.get();
        TSwitchedSource source(std::move(device), switches);
        source.SetSentHeard(listening);
        std::vector<TAudioFrame> heard;
        source.SetSideToneOut(
            [&](std::span<const std::int16_t> own) { heard.emplace_back(own.begin(), own.end()); });
        // Asked before anything is captured: the answer rests on the switches and the device, not
        // on sound having arrived.
        EXPECT_EQ(source.SentHeardInPieces(), c.InPieces) << c.Name;
        mic->Capture(AudioFrameSamples / 4, 100);
        ASSERT_EQ(heard.size(), c.Heard ? 1u : 0u) << c.Name;
        if (c.Heard) {
            EXPECT_EQ(heard[0].size(), AudioFrameSamples / 4) << c.Name;
            EXPECT_EQ(heard[0].front(), *c.Heard) << c.Name;
        }
    }
}

// Listening and a way out are both set, yet the answer is no, because this device delivers no
// pieces to send there.
TEST(SwitchedSourceTest, ADeviceWithoutPiecesLeavesTheOwnStreamToItsFrames) {
    TSendSwitches switches;
    const std::atomic<bool> listening{true};
    TSwitchedSource source(std::make_unique<TConstantSource>(300), switches);
    source.SetSentHeard(listening);
    source.SetSideToneOut([](std::span<const std::int16_t>) {});
    EXPECT_FALSE(source.SentHeardInPieces());
}

TEST(SwitchedSourceTest, ADeviceWithoutPiecesIsHeardBackAFrameAtATime) {
    TSendSwitches switches;
    switches.SideTone = true;
    TSwitchedSource source(std::make_unique<TConstantSource>(300), switches);
    int pieces = 0;
    // Only counts calls: the side tone must wait in TakeSideTone() and not also go out here, or it
    // would be heard twice.
    source.SetSideToneOut([&](std::span<const std::int16_t>) { ++pieces; });
    ASSERT_TRUE(source.NextAudio());
    EXPECT_EQ(pieces, 0);
    ASSERT_TRUE(source.TakeSideTone());
}

}  // namespace
}  // namespace corvane::media
