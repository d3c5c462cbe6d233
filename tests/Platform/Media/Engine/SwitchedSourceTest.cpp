// A publishing stream's sound as the send switches shape it, on a source
// whose every frame is one constant sample.

#include <gtest/gtest.h>

#include "Platform/Media/Engine/SwitchedSource.h"

namespace corvane::media {
namespace {

class TConstantSource final : public IMediaSource {
public:
    explicit TConstantSource(std::int16_t sample) : sample_(sample) {}
    std::optional<TYuvPicture> NextPicture() override { return std::nullopt; }
    std::optional<TAudioFrame> NextAudio() override { return TAudioFrame(AudioFrameSamples, sample_); }

private:
    std::int16_t sample_;
};

class TSilentSource final : public IMediaSource {
public:
    std::optional<TYuvPicture> NextPicture() override { return std::nullopt; }
    std::optional<TAudioFrame> NextAudio() override { return std::nullopt; }
};

struct TCase {
    const char* Name;
    bool Microphone, StereoMix, SideTone;
    std::int16_t Played;  // 0: nothing was played
    std::int16_t Sent;
    bool HeardBack;
};

TEST(SwitchedSourceTest, TheSwitchesShapeWhatIsSentAndHeardBack) {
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
        TSendSwitches switches;
        switches.Microphone = c.Microphone;
        switches.StereoMix = c.StereoMix;
        switches.SideTone = c.SideTone;
        TSwitchedSource source(std::make_unique<TConstantSource>(1000), switches);
        if (c.Played != 0)
            source.Played(TAudioFrame(AudioFrameSamples, c.Played));
        const std::optional<TAudioFrame> sent = source.NextAudio();
        ASSERT_TRUE(sent) << c.Name;
        ASSERT_EQ(sent->size(), AudioFrameSamples) << c.Name;
        EXPECT_EQ(sent->front(), c.Sent) << c.Name;
        EXPECT_EQ(sent->back(), c.Sent) << c.Name;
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
    source.NextAudio();
    EXPECT_FALSE(source.TakeSideTone()) << "a side tone switched off leaves nothing behind";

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
    std::unique_ptr<IMediaSource> old = source.ReplaceInner(std::make_unique<TConstantSource>(2000));
    EXPECT_EQ(source.NextAudio()->front(), 2000);
    EXPECT_EQ(old->NextAudio()->front(), 1000);
}

}  // namespace
}  // namespace corvane::media
