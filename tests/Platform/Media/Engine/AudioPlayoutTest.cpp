// The speaker's mix as the device asks for it, and the karaoke loop through
// it: the microphone, the side tone straight back, and the stereo mix of
// what was played going out again.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Platform/Media/Engine/AudioPlayout.h"
#include "Platform/Media/Engine/SwitchedSource.h"
#include "Platform/Media/Engine/ToneSource.h"

namespace corvane::media {
namespace {

// A microphone with a known level: a steady sine and no video, so whatever else turns up in the
// sent sound shows as a change of its RMS.
class TToneMicrophone final : public IMediaSource {
public:
    explicit TToneMicrophone(double frequency) : tone_(frequency, kAmplitude) {}
    std::optional<TYuvPicture> NextPicture() override { return std::nullopt; }
    std::optional<TAudioFrame> NextAudio() override { return tone_.Next(); }
    static constexpr double kAmplitude = 12000.0;

private:
    TToneSource tone_;
};

// Sums in double, because the squares of a frame of loud samples would soon overflow 32 bits. The
// span must not be empty, since the sum is divided by its size.
double Rms(std::span<const std::int16_t> samples) {
    double sum = 0;
    for (std::int16_t s : samples)
        sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

// Runs capture, side tone, playout and stereo mix in a closed loop, 50 frames long. No other
// stream is added, so the sent sound should be the microphone alone; side tone leaking into the
// stereo mix would come back a frame later and change its level.
TEST(AudioPlayoutTest, KaraokeSendsAToneAtItsLevelWhateverItsFrequency) {
    // 1000 Hz fills a 20 ms frame with whole periods and 1025 Hz with a half
    // more: a copy of the microphone one frame late would double the one and
    // cancel the other.
    for (const double frequency : {1000.0, 1025.0, 1050.0, 1100.0}) {
        SCOPED_TRACE(frequency);
        TSendSwitches karaoke;
        karaoke.Microphone = true;
        karaoke.StereoMix = true;
        karaoke.SideTone = true;
        TSwitchedSource source(std::make_unique<TToneMicrophone>(frequency), karaoke);
        TAudioPlayout playout;
        TAudioFrame out(AudioFrameSamples);
        TAudioFrame others(AudioFrameSamples);
        std::vector<std::int16_t> sent;
        for (int frame = 0; frame < 50; ++frame) {
            const std::optional<TAudioFrame> captured = source.NextAudio();
            ASSERT_TRUE(captured);
            // The first ten frames are left out, so the level is taken from the loop once it is
            // running steadily.
            if (frame >= 10)
                sent.insert(sent.end(), captured->begin(), captured->end());
            // The order matters: the side tone taken from this capture is pushed before the
            // render, so it is heard in the same frame. Only `others`, the mix without the side
            // tone, goes back to the source; handing it `out` would feed the microphone into
            // itself.
            if (auto own = source.TakeSideTone())
                playout.PushSideTone(*own);
            playout.Render(out, others, TSendSwitches::FullLevel);
            source.Played(others);
            EXPECT_GT(Rms(out), 0.0) << "the user hears himself";
        }
        // The RMS of a sine is its amplitude over the square root of two, here 12000 / 1.414 =
        // about 8485. A doubled tone would read about +6 dB, far outside the 0.5 dB allowed.
        const double expected = TToneMicrophone::kAmplitude / std::numbers::sqrt2;
        const double db = 20.0 * std::log10(Rms(sent) / expected);
        EXPECT_NEAR(db, 0.0, 0.5) << "dB against the microphone alone";
    }
}

TEST(AudioPlayoutTest, StreamsArePulledAsTheDeviceAsksAndTheSideToneComesAtOnce) {
    TAudioPlayout playout;
    int pulls = 0;
    // The counter's address doubles as the stream's key, and RemoveStream below must be given the
    // same one.
    playout.AddStream(&pulls, [&]() -> std::optional<TAudioFrame> {
        ++pulls;
        return TAudioFrame(AudioFrameSamples, 100);
    });
    // Half a frame per request, so one pulled frame of stream and one pushed frame of side tone
    // cover exactly two renders.
    std::vector<std::int16_t> out(AudioFrameSamples / 2);
    std::vector<std::int16_t> others(out.size());
    playout.PushSideTone(TAudioFrame(AudioFrameSamples, 7));
    playout.Render(out, others, TSendSwitches::FullLevel);
    EXPECT_EQ(pulls, 1);
    EXPECT_EQ(out.front(), 107) << "the side tone plays in the same request it was captured before";
    EXPECT_EQ(others.front(), 100) << "the stereo mix never carries the side tone";
    playout.Render(out, others, TSendSwitches::FullLevel / 2);
    EXPECT_EQ(pulls, 1) << "the rest of the frame waited";
    // The level applies to the stream but not to the side tone: at half level the 100 comes out as
    // 49, rounded down, while the 7 stays whole.
    EXPECT_EQ(out.back(), 7 + 49);
    playout.RemoveStream(&pulls);
    playout.Render(out, others, TSendSwitches::FullLevel);
    EXPECT_EQ(pulls, 1);
    // The side tone was used up by the first two renders and the stream is gone, so the request is
    // filled with silence.
    EXPECT_EQ(out.front(), 0);
}

TEST(AudioPlayoutTest, WhatWasPlayedLessTheSideToneIsTakenOnce) {
    TAudioPlayout playout;
    int key = 0;
    playout.PushStream(&key, TAudioFrame(AudioFrameSamples, 40));
    playout.PushSideTone(TAudioFrame(AudioFrameSamples, 3));
    std::vector<std::int16_t> out(AudioFrameSamples / 2);
    std::vector<std::int16_t> others(out.size());
    playout.Render(out, others, TSendSwitches::FullLevel);
    playout.Render(out, others, TSendSwitches::FullLevel);
    const std::vector<std::int16_t> played = playout.TakePlayed();
    EXPECT_EQ(played, std::vector<std::int16_t>(AudioFrameSamples, 40)) << "both requests, no side tone";
    EXPECT_TRUE(playout.TakePlayed().empty()) << "taken once";
    // Five half frames make two and a half, more than the two frames the record holds. Silence
    // counts as played too, since nothing is queued any more.
    for (int i = 0; i < 5; ++i)
        playout.Render(out, others, TSendSwitches::FullLevel);
    EXPECT_EQ(playout.TakePlayed().size(), TAudioPlayout::MaxQueuedSamples) << "only the newest is kept";
}

// The microphone and the speaker go at one pace: side tone waiting beyond
// the next request's worth (the speaker opened after the microphone, a late
// wake-up) would stay as delay, so the oldest of it goes.
TEST(AudioPlayoutTest, TheSideToneKeepsNoStandingDelay) {
    TAudioPlayout playout;
    const std::size_t piece = AudioFrameSamples / 2;
    for (std::int16_t i = 1; i <= 3; ++i)
        playout.PushSideTone(TAudioFrame(piece, i));
    std::vector<std::int16_t> out(piece);
    std::vector<std::int16_t> others(out.size());
    playout.Render(out, others, TSendSwitches::FullLevel);
    EXPECT_EQ(out.front(), 1);
    // The first render took piece 1 and left 2 and 3, twice what the next request needs, so piece
    // 2 was discarded and 3 plays now.
    playout.Render(out, others, TSendSwitches::FullLevel);
    EXPECT_EQ(out.front(), 3) << "the piece between was delay";
    EXPECT_EQ(out.back(), 3);
    playout.PushSideTone(TAudioFrame(piece, 4));
    playout.Render(out, others, TSendSwitches::FullLevel);
    EXPECT_EQ(out.front(), 4) << "in step again: nothing more is dropped";
    playout.Render(out, others, TSendSwitches::FullLevel);
    EXPECT_EQ(out.front(), 0);
}

TEST(AudioPlayoutTest, QueuesNeverHoldMoreThanTwoFrames) {
    TAudioPlayout playout;
    int key = 0;
    for (int i = 0; i < 10; ++i) {
        // Stream and side tone get different values, so the sums below show that both queues were
        // cut to the same frames: 8 with 800, then 9 with 900.
        playout.PushStream(&key, TAudioFrame(AudioFrameSamples, static_cast<std::int16_t>(i)));
        playout.PushSideTone(TAudioFrame(AudioFrameSamples, static_cast<std::int16_t>(100 * i)));
    }
    // One sample more than the queues may hold: the last one must be silence, which proves that
    // nothing older or extra was waiting.
    std::vector<std::int16_t> out(TAudioPlayout::MaxQueuedSamples + 1);
    std::vector<std::int16_t> others(out.size());
    playout.Render(out, others, TSendSwitches::FullLevel);
    EXPECT_EQ(out.front(), 8 + 800) << "the newest two frames";
    EXPECT_EQ(out[TAudioPlayout::MaxQueuedSamples - 1], 9 + 900);
    EXPECT_EQ(out.back(), 0);
}

}  // namespace
}  // namespace corvane::media
