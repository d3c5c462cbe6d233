/*
 * Tests the parts that the audio components are built on: wave formats, error messages, the
 * subject and observer link, and the block pool. Observers are held by pointer, so much of the
 * checking is about lifetime: one side may detach or be destroyed while the other still refers to
 * it. The remaining tests are mostly tables of limits, such as how much of a driver's format is
 * kept or how large a reused block may be.
 */
#include <gtest/gtest.h>

#include "Platform/Media/Wave/AcmErrors.h"
#include "Platform/Media/Wave/AudioObserver.h"
#include "Platform/Media/Wave/AudioOut.h"
#include "Platform/Media/Wave/AudioSubject.h"
#include "Platform/Media/Wave/BlockPool.h"
#include "Platform/Media/Wave/FakeWaveBackend.h"
#include "Platform/Media/Wave/WaveFormat.h"

namespace corvane::media {
namespace {

TEST(WaveFormat, DefaultsDescribePcmStereoAt11025Hz) {
    TdeWaveFormat f;
    EXPECT_EQ(f.FormatTag(), WAVE_FORMAT_PCM);
    EXPECT_EQ(f.Channels(), 2);
    EXPECT_EQ(f.SamplesPerSec(), 11025u);
    // 11025 samples * 2 channels * 1 byte = 22050 bytes a second.
    EXPECT_EQ(f.AvgBytesPerSec(), 22050u);
    EXPECT_EQ(f.BlockAlign(), 2);
    EXPECT_EQ(f.BitsPerSample(), 8);
    EXPECT_EQ(f.ExtraSize(), 0);
    EXPECT_EQ(f.FormatBuffer()[4], 0x11);  // 11025 = 0x2B11, little-endian
    EXPECT_EQ(f.FormatBuffer()[5], 0x2B);

    TdeWaveFormat g;
    g.SetPcm(1, 8000, 16);
    EXPECT_FALSE(g.Equals(f));
    EXPECT_EQ(g.AvgBytesPerSec(), 16000u);
    EXPECT_EQ(g.BlockAlign(), 2);
    f.Assign(g);
    EXPECT_TRUE(f.Equals(g));

    // 494 extra bytes and the 18-byte header fill 512 bytes, the most a format holds. A refused
    // size leaves the earlier one in place.
    f.SetExtraSize(494);
    EXPECT_THROW(f.SetExtraSize(495), EACMError);
    EXPECT_EQ(f.ExtraSize(), 494);
}

// The extra size kept is the smallest of three: what is declared, what was given after the 18-byte
// header, and 494. For 600 declared in 118 bytes that is 118 - 18 = 100; in 1000 bytes the limit
// of 494 decides. Input shorter than the header ends up with no extra bytes.
TEST(WaveFormat, ADriversFormatIsClampedToWhatItGaveAndWhatFits) {
    struct Case {
        std::uint16_t declaredExtra;
        std::size_t given;  // bytes handed over, header included
        std::uint16_t kept;
    };
    for (const Case& c : {Case{2, 20, 2}, Case{600, 118, 100}, Case{600, 1000, 494}, Case{10, 10, 0}}) {
        std::vector<std::uint8_t> bytes(c.given, 0xAB);
        // A block shorter than the header has no bytes 16 and 17 to write to.
        if (c.given >= 18) {
            bytes[16] = static_cast<std::uint8_t>(c.declaredExtra);
            bytes[17] = static_cast<std::uint8_t>(c.declaredExtra >> 8);
        }
        TdeWaveFormat f;
        f.AssignBytes(bytes);
        EXPECT_EQ(f.ExtraSize(), c.kept);
        EXPECT_EQ(f.Bytes().size(), 18u + c.kept);
        if (c.kept > 0) {
            // The last byte kept must come from the input, which shows that the extra data was
            // copied and not just counted.
            EXPECT_EQ(f.Bytes().back(), 0xAB);
        }
    }
}

// The line break belongs to the prefix, so an empty prefix gives the bare message. An unknown code
// is reported by its number.
TEST(MMErrors, MessagesCarryThePrefixOnALineOfItsOwn) {
    struct Case {
        std::uint32_t code;
        std::string prefix;
        std::string message;
    };
    const Case cases[] = {
        {11, "Error adding input buffer.",
         "Error adding input buffer.\r\nAt least one parameter is invalid."},
        {2, "", "Bad device ID."},
        {514, "x", "x\r\nCannot perform this action on a header that has not been prepared."},
        {999, "", "An unexpected error has occurred (code #999)."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MMErrorMessage(c.code, c.prefix), c.message);
    }
    // Code 0 means success, so the same call can wrap a result without testing it first.
    EXPECT_NO_THROW(RaiseMMError<EACMAudioInError>(0, "never"));
    try {
        RaiseMMError<EACMAudioOutError>(32, "Error opening audio device for output.");
        FAIL();
    } catch (const EACMAudioIOError& e) {
        // The catch takes the base class, so the cast checks that the exception has the type named
        // in the call.
        EXPECT_NE(dynamic_cast<const EACMAudioOutError*>(&e), nullptr);
        EXPECT_STREQ(e.what(),
                     "Error opening audio device for output.\r\nThe selected audio format is not supported "
                     "on this machine.");
    }
}

struct Recorder : IdeAudioObserver {
    std::vector<std::size_t> sizes;
    // Runs inside the notification, after the size is noted, so a test can detach or throw halfway
    // through and still see that the block arrived.
    std::function<void()> during;
    IdeAudioSubject* subject = nullptr;
    void DataReady(IdeAudioSubject*, const std::uint8_t*, std::size_t size) override {
        sizes.push_back(size);
        if (during) {
            during();
        }
    }
    void SubjectFreed(IdeAudioSubject*) override { subject = nullptr; }
};

// Removing a moves b and c one place forward, so a plain walk by index would skip b for this
// block. Both must get 3 and 2, while a gets only the 3 during which it left.
TEST(AudioSubject, AnObserverDetachingItselfDoesNotMakeTheNextOneMissTheBlock) {
    // The observers outlive the subject, which tells them when it goes.
    Recorder a, b, c;
    TdeWaveFormat format;
    TdeAudioSubject subject(format);
    a.during = [&] { subject.Detach(&a); };
    for (Recorder* r : {&a, &b, &c}) {
        subject.Attach(r);
    }
    // Were b attached twice, it would record each block twice.
    subject.Attach(&b);  // once only
    const std::uint8_t data[3] = {};
    subject.Notify(data, 3);
    subject.Notify(data, 2);
    EXPECT_EQ(a.sizes, (std::vector<std::size_t>{3}));
    EXPECT_EQ(b.sizes, (std::vector<std::size_t>{3, 2}));
    EXPECT_EQ(c.sizes, (std::vector<std::size_t>{3, 2}));
}

// Without a handler, RaiseOnError decides. With one, the handler receives that setting as its
// starting value and its answer wins, in either direction. Raising ends the round, so the later
// observer gets nothing; otherwise it still gets the block.
TEST(AudioSubject, ObserverErrorsGoToTheHandlerWhichDecidesWhetherTheyStopTheNotification) {
    struct Case {
        bool raiseOnError;
        bool handler;
        bool handlerRaise;
        bool throws;
        std::size_t laterCalls;
    };
    const Case cases[] = {
        {true, false, false, true, 0},
        {false, false, false, false, 1},
        {true, true, false, false, 1},
        {false, true, true, true, 0},
    };
    for (const Case& c : cases) {
        Recorder failing, later;
        TdeWaveFormat format;
        TdeAudioSubject subject(format);
        subject.SetRaiseOnError(c.raiseOnError);
        int handled = 0;
        if (c.handler) {
            subject.SetErrorHandler(
                [&](TdeAudioSubject&, IdeAudioObserver*, std::exception_ptr e, bool& raise) {
                    EXPECT_TRUE(e);
                    // The handler must see the subject's own setting before it overrides it.
                    EXPECT_EQ(raise, c.raiseOnError);
                    raise = c.handlerRaise;
                    ++handled;
                });
        }
        failing.during = [] { throw std::runtime_error("observer failed"); };
        subject.Attach(&failing);
        subject.Attach(&later);
        const std::uint8_t data[1] = {};
        if (c.throws) {
            EXPECT_THROW(subject.Notify(data, 1), std::runtime_error);
        } else {
            EXPECT_NO_THROW(subject.Notify(data, 1));
        }
        EXPECT_EQ(later.sizes.size(), c.laterCalls);
        EXPECT_EQ(handled, c.handler ? 1 : 0);
    }
}

// A component that publishes nothing.
class TSilentComponent : public TdeAudioIO {
public:
    explicit TSilentComponent(IWaveBackend& backend) : TdeAudioIO(backend, 0) {}

protected:
    // Empty bodies are enough, since the component is only offered as a source and never opened.
    void DoOpen() override {}
    void DoClose() override {}
    void WndProc(const TWaveMessage&) override {}
};

// Both sides must let go: an observer forgets a source that is destroyed, and a source forgets an
// observer that is destroyed. A refused source raises a message that tells the two reasons apart.
TEST(AudioObserver, ObservesOnlyOtherAudioSubjectsAndForgetsOnesThatGo) {
    TFakeWaveBackend backend;
    TdeAudioOut out(backend);
    TSilentComponent silent(backend);
    try {
        out.SetAudioSource(&out);
        FAIL();
    } catch (const EACMError& e) {
        EXPECT_STREQ(e.what(), "Component cannot observe itself.");
    }
    try {
        out.SetAudioSource(&silent);
        FAIL();
    } catch (const EACMError& e) {
        EXPECT_STREQ(e.what(), "The selected component is not an audio subject.");
    }
    {
        auto source = std::make_unique<TdeAudioOut>(backend);
        out.SetAudioSource(source.get());
        EXPECT_EQ(out.AudioSource(), source.get());
    }
    // source was destroyed at the end of the block, so a pointer kept here would dangle.
    EXPECT_EQ(out.AudioSource(), nullptr);
    TdeAudioOut other(backend);
    {
        TdeAudioOut watcher(backend);
        watcher.SetAudioSource(&other);
    }
    const std::uint8_t data[1] = {};
    other.Open();
    // watcher is gone by now. Had other kept it, this call would reach a destroyed object; there
    // is no value to compare, only that the call returns.
    other.Play(data, 1);  // no observer left to reach
    SUCCEED();
}

// A free block fits if it holds the request and is smaller than twice its size; the closest fit
// wins, wherever it stands in the list. For 100, 120 is taken before 160 and 199 still fits, but
// 200 does not, so a new block is made.
TEST(BlockPool, TakesTheExactOrTheClosestBlockBelowTwiceTheSize) {
    struct Case {
        std::vector<std::size_t> freeSizes;
        std::size_t request;
        bool reused;
        std::size_t reusedCapacityIndex;
    };
    const Case cases[] = {
        {{100, 160, 120}, 100, true, 0}, {{160, 120}, 100, true, 1}, {{200, 300}, 100, false, 0},
        {{199}, 100, true, 0},           {{}, 10, false, 0},
    };
    for (const Case& c : cases) {
        TBlockPool pool;
        std::vector<TBlockPool::Block*> blocks;
        // The blocks are all taken before any is released. Otherwise Take(120) could reuse the
        // free 160 and the pool would hold fewer blocks than the case lists.
        for (std::size_t size : c.freeSizes) {
            blocks.push_back(pool.Take(size));
        }
        for (auto* b : blocks) {
            pool.Release(b);
        }
        TBlockPool::Block* taken = pool.Take(c.request);
        // A reused block reports the requested size, even when it was first made larger.
        EXPECT_EQ(taken->size(), c.request);
        if (c.reused) {
            EXPECT_EQ(taken, blocks[c.reusedCapacityIndex]);
            // Allocated counts free blocks as well as those in use, so reuse leaves it unchanged
            // and a new block adds one.
            EXPECT_EQ(pool.Allocated(), c.freeSizes.size());
        } else {
            EXPECT_EQ(pool.Allocated(), c.freeSizes.size() + 1);
        }
    }
}

}  // namespace
}  // namespace corvane::media
