/*
 * Drives the recording and playing components through a fake wave backend, so blocks move without
 * sound hardware. The fake's Record and FinishPlaying take a block off the device and leave a
 * message waiting; the component learns of it only when Deliver runs. That gap lets the tests
 * close, reopen or destroy a component while returns are still on their way. Where an output opens
 * after an input, Device() is read as the output's. The last test joins both directions: a
 * recorded block passes from the input to the output observing it and is written to the device.
 */
#include <gtest/gtest.h>

#include "Platform/Media/Wave/AcmErrors.h"
#include "Platform/Media/Wave/AudioIn.h"
#include "Platform/Media/Wave/AudioOut.h"
#include "Platform/Media/Wave/FakeWaveBackend.h"

namespace corvane::media {
namespace {

// Gives size bytes counting up from first, so a shifted, cut or swapped block compares unequal.
// The cast wraps past 255: Bytes(4, 254) is 254, 255, 0, 1.
std::vector<std::uint8_t> Bytes(std::size_t size, std::uint8_t first) {
    std::vector<std::uint8_t> v;
    v.reserve(size);
    for (std::size_t i = 0; i < size; ++i)
        v.push_back(static_cast<std::uint8_t>(first + i));
    return v;
}

// The rate stays at 8000 Hz because the tests depend only on the frame size. Mono 16-bit has
// 2-byte frames, so the 160-byte buffers used below hold 80 samples, or 10 ms.
TdeWaveFormat Pcm(std::uint16_t channels, std::uint16_t bits) {
    TdeWaveFormat f;
    f.SetPcm(channels, 8000, bits);
    return f;
}

// With adjusting on, the size is rounded down to whole frames: stereo 16-bit has 4-byte frames, so
// 1001 becomes 250 * 4 = 1000, while mono 8-bit has 1-byte frames and keeps 1001. With adjusting
// off, a size that does not fit is refused when the device opens, not when the size is set.
TEST(AudioIn, OpensWithTheBufferSizeCutToWholeFrames) {
    struct Case {
        std::uint16_t channels;
        std::uint16_t bits;
        bool adjust;
        std::uint32_t size;
        std::uint32_t opened;  // 0: the open fails
    };
    const Case cases[] = {
        {2, 16, true, 1001, 1000}, {1, 8, true, 1001, 1001},   {1, 16, true, 161, 160},
        {1, 12, false, 1001, 0},   {1, 12, false, 1002, 1002}, {1, 16, false, 1001, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        TFakeWaveBackend backend;
        TdeAudioIn in(backend);
        in.SetFormat(Pcm(c.channels, c.bits));
        in.SetAutoAdjustBufferSize(c.adjust);
        in.SetBufferSize(c.size);
        if (c.opened == 0) {
            try {
                in.Open();
                // FAIL() returns from the test rather than throwing, so the catch below cannot
                // swallow it.
                FAIL();
            } catch (const EACMAudioInError& e) {
                EXPECT_STREQ(e.what(), "Invalid input buffer size.");
            }
            // A refused open must leave the component closed, not half open.
            EXPECT_FALSE(in.Active());
            continue;
        }
        in.Open();
        EXPECT_EQ(in.BufferSize(), c.opened);
        ASSERT_NE(backend.Device(), nullptr);
        // Four buffers are handed over on opening, without SetBufferCount having been called.
        // Their size has to be the adjusted one, not the one asked for.
        EXPECT_EQ(backend.Device()->Queue.size(), 4u);
        EXPECT_EQ(backend.Device()->Queue.front().second, c.opened);
        EXPECT_TRUE(backend.Device()->Started);
    }
}

TEST(AudioIn, SettingsThatNeedAClosedDeviceRaiseWhileActive) {
    TFakeWaveBackend backend;
    TdeAudioIn in(backend);
    // The component is still closed here, so it is the count itself that is refused; two is
    // accepted on the next line.
    EXPECT_THROW(in.SetBufferCount(1), EACMAudioInError);
    in.SetBufferCount(2);
    in.Open();
    try {
        in.SetDeviceNumber(0);
        FAIL();
    } catch (const EACMAudioIOError& e) {
        // This message comes from the check on the active state, which is shared by the device
        // number and the buffer size.
        EXPECT_STREQ(e.what(), "Cannot perform this action while active.");
    }
    EXPECT_THROW(in.SetBufferSize(10), EACMAudioIOError);
    in.Close();
    // The same call that raised above now passes, so the refusal depended on the open device and
    // not on the number 0.
    in.SetDeviceNumber(0);
    EXPECT_EQ(in.DeviceNumber(), 0);
}

// Device number 255 stands for the mapper. PCM is opened on WAVE_MAPPER itself, but a format such
// as Opus goes to device 0 instead. An explicit number is passed on unchanged.
TEST(AudioIn, TheMapperOpensTheFirstDeviceForFormatsOtherThanPcm) {
    struct Case {
        std::uint8_t device;
        std::uint16_t tag;
        std::uint32_t opened;
    };
    for (const Case& c : {Case{255, WAVE_FORMAT_PCM, WAVE_MAPPER}, Case{255, WAVE_FORMAT_OPUS, 0},
                          Case{1, WAVE_FORMAT_PCM, 1}}) {
        // Two devices in both directions make number 1 a real choice, distinct from the first
        // device that the mapper case falls back to.
        TFakeWaveBackend backend({"a", "b"}, {"a", "b"});
        TdeWaveFormat format;
        format.SetFormatTag(c.tag);
        TdeAudioIn in(backend);
        in.SetFormat(format);
        in.SetDeviceNumber(c.device);
        in.Open();
        EXPECT_EQ(backend.Device()->Device, c.opened);
        // The output follows the same rule. It opens while the input is still open, and Device()
        // is read again to get the newer device.
        TdeAudioOut out(backend);
        out.SetFormat(format);
        out.SetDeviceNumber(c.device);
        out.Open();
        EXPECT_EQ(backend.Device()->Device, c.opened);
    }
}

// Follows one block round the whole circle: off the device's queue, through the observer and the
// event, and back onto the queue. The component must hand it back itself, or recording would run
// dry after four blocks.
TEST(AudioIn, EachRecordedBlockReachesObserversThenTheEventAndGoesBackToTheDevice) {
    TFakeWaveBackend backend;
    TdeAudioIn in(backend);
    in.SetFormat(Pcm(1, 16));
    in.SetBufferSize(160);
    std::vector<std::string> order;
    std::vector<std::uint8_t> got;
    struct Watch : IdeAudioObserver {
        std::vector<std::string>* order;
        void DataReady(IdeAudioSubject*, const std::uint8_t*, std::size_t) override {
            order->push_back("observer");
        }
        void SubjectFreed(IdeAudioSubject*) override {}
    } watch;
    watch.order = &order;
    in.Subject().Attach(&watch);
    in.OnAudioRecorded = [&](TdeAudioIO&, const std::uint8_t* data, std::size_t size) {
        order.push_back("event");
        // Copies the bytes, because the block goes back to the device once the event is over and
        // the pointer should not be kept.
        got.assign(data, data + size);
    };
    in.Open();
    const WaveHandle handle = 0;
    ASSERT_TRUE(backend.Record(handle, Bytes(200, 1)));
    // Record has taken one of the four buffers, and nothing can replace it before Deliver runs.
    EXPECT_EQ(backend.Device()->Queue.size(), 3u);
    EXPECT_EQ(backend.Deliver(), 1u);
    EXPECT_EQ(order, (std::vector<std::string>{"observer", "event"}));
    // 200 bytes were offered to a 160-byte buffer, so bytes 1 to 160 arrive and the last 40 are
    // lost.
    EXPECT_EQ(got, Bytes(160, 1)) << "cut to the buffer size";
    EXPECT_EQ(backend.Device()->Queue.size(), 4u) << "handed back";
    // watch is declared after in and so is destroyed first. Without the detach, the subject would
    // still hold a pointer to it when it goes.
    in.Subject().Detach(&watch);
}

TEST(AudioIn, AFailingObserverDoesNotCostABuffer) {
    TFakeWaveBackend backend;
    TdeAudioIn in(backend);
    struct Failing : IdeAudioObserver {
        void DataReady(IdeAudioSubject*, const std::uint8_t*, std::size_t) override {
            throw std::runtime_error("no");
        }
        void SubjectFreed(IdeAudioSubject*) override {}
    } failing;
    in.Subject().Attach(&failing);
    int errors = 0;
    // The handler leaves its bool argument alone, so the default stands and the exception travels
    // on out of Deliver.
    in.OnObserverError = [&](TdeAudioSubject&, IdeAudioObserver* o, std::exception_ptr, bool&) {
        EXPECT_EQ(o, &failing);
        ++errors;
    };
    in.Open();
    // Ten rounds are more than the four buffers. If a throwing observer cost one buffer each time,
    // Record would find none left in the fifth round.
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(backend.Record(0, Bytes(10, 0)));
        EXPECT_THROW(backend.Deliver(), std::runtime_error);
    }
    EXPECT_EQ(errors, 10);
    EXPECT_EQ(backend.Device()->Queue.size(), 4u);
    in.Subject().Detach(&failing);
}

TEST(AudioIn, ReturnsAfterACloseNeverReachTheComponentOrItsNextSession) {
    TFakeWaveBackend backend;
    int recorded = 0;
    // Held by pointer so that the component can be destroyed in the middle of the test while the
    // backend lives on.
    auto in = std::make_unique<TdeAudioIn>(backend);
    in->OnAudioRecorded = [&](TdeAudioIO&, const std::uint8_t*, std::size_t) { ++recorded; };
    in->Open();
    ASSERT_TRUE(backend.Record(0, Bytes(100, 0)));
    in->Close();  // the reset returns the three others
    // One return from Record and three from the reset make four. None has been delivered yet.
    EXPECT_EQ(backend.QueuedMessages(), 4u);
    // The pool is already empty although four returns are still waiting, so those messages must
    // not be used to reach a block.
    EXPECT_EQ(in->Pool().Allocated(), 0u);

    in->Open();
    // Deliver counts the messages it hands out, including those the component then ignores. The
    // old returns arrive while a new session is open and must not be taken for its blocks.
    EXPECT_EQ(backend.Deliver(), 4u);
    EXPECT_EQ(recorded, 0);
    EXPECT_EQ(backend.Device()->Queue.size(), 4u) << "the new session's blocks are untouched";

    // A block of the current session still gets through, so dropping the old returns has not made
    // the component deaf.
    ASSERT_TRUE(backend.Record(0, Bytes(100, 0)));
    backend.Deliver();
    EXPECT_EQ(recorded, 1);

    ASSERT_TRUE(backend.Record(0, Bytes(100, 0)));
    in.reset();  // gone with a return on its way
    // The recorded block alone guarantees one message; the test sets no exact number for what
    // destruction adds. Delivering them must not call into the destroyed component.
    EXPECT_GE(backend.Deliver(), 1u);
    EXPECT_EQ(recorded, 1);
}

// The handlers note the active state as well as the order: BeforeOpen and AfterClose must see the
// component inactive, AfterOpen must see it active.
TEST(AudioIn, OpenAndCloseRaiseTheirEventsInOrder) {
    TFakeWaveBackend backend;
    TdeAudioIn in(backend);
    std::vector<std::string> events;
    in.BeforeOpen = [&](TdeAudioIO& s) {
        events.push_back(s.Active() ? "before open (active)" : "before open");
    };
    in.AfterOpen = [&](TdeAudioIO& s) {
        events.push_back(s.Active() ? "after open" : "after open (inactive)");
    };
    in.BeforeClose = [&](TdeAudioIO&) { events.push_back("before close"); };
    in.AfterClose = [&](TdeAudioIO& s) {
        events.push_back(s.Active() ? "after close (active)" : "after close");
    };
    in.SetActive(true);
    // Setting the state it already has must raise no events, so the repeated calls add nothing to
    // the list.
    in.SetActive(true);
    in.SetActive(false);
    in.SetActive(false);
    EXPECT_EQ(events, (std::vector<std::string>{"before open", "after open", "before close", "after close"}));

    // Makes the next input open fail with code 4, which becomes the second line of the message
    // below. The component must stay inactive afterwards.
    backend.FailNext("InOpen", 4);
    try {
        in.Open();
        FAIL();
    } catch (const EACMAudioInError& e) {
        EXPECT_STREQ(e.what(), "Error opening audio device for input.\r\nDevice already allocated.");
    }
    EXPECT_FALSE(in.Active());

    // Loaded opens the device only if auto-open is set; the setting by itself opens nothing.
    TdeAudioIn loaded(backend);
    loaded.SetAutoOpen(false);
    loaded.Loaded();
    EXPECT_FALSE(loaded.Active());
    loaded.SetAutoOpen(true);
    loaded.Loaded();
    EXPECT_TRUE(loaded.Active());
}

// With a buffer count of 2, the first two blocks are held back as pending. The third sends them
// off ahead of itself, so the device gets 1, 2, 3 and playback starts with a reserve.
TEST(AudioOut, PrebufferedBlocksAreWrittenInOrderWhenTheNextOneComes) {
    TFakeWaveBackend backend;
    TdeAudioOut out(backend);
    out.SetBufferCount(2);
    out.Open();
    const std::uint8_t none[1] = {};
    // An empty block is ignored. Had it been counted, two more would have made three and started
    // the writing early.
    out.Play(none, 0);
    for (std::uint8_t i = 1; i <= 2; ++i) {
        const auto block = Bytes(4, i);
        out.Play(block.data(), block.size());
    }
    EXPECT_TRUE(backend.Device()->Written.empty());
    EXPECT_EQ(out.Pending(), 2u);
    const auto third = Bytes(4, 3);
    out.Play(third.data(), third.size());
    ASSERT_EQ(backend.Device()->Written.size(), 3u);
    for (std::uint8_t i = 0; i < 3; ++i) {
        EXPECT_EQ(backend.Device()->Written[i], Bytes(4, i + 1));
    }
    EXPECT_EQ(out.Queued(), 3u);
    EXPECT_EQ(out.Pending(), 0u);
}

// At most four blocks may be with the device. A fifth is dropped without an error and is not kept
// for later. The sizes 1 to 5 tell the blocks apart, so the played event shows that the oldest
// came back first.
TEST(AudioOut, AFullDeviceDropsBlocksUntilOneComesBack) {
    TFakeWaveBackend backend;
    TdeAudioOut out(backend);
    out.SetMaximumBuffers(4);
    std::vector<std::size_t> played;
    out.OnAudioPlayed = [&](TdeAudioIO&, const std::uint8_t*, std::size_t size) { played.push_back(size); };
    out.Open();
    for (std::size_t size = 1; size <= 5; ++size) {
        const auto block = Bytes(size, 0);
        out.Play(block.data(), block.size());
    }
    EXPECT_EQ(backend.Device()->Written.size(), 4u) << "the fifth is dropped";
    EXPECT_EQ(out.Queued(), 4u);

    backend.FinishPlaying(0, 1);
    EXPECT_EQ(backend.Deliver(), 1u);
    EXPECT_EQ(out.Queued(), 3u);
    EXPECT_EQ(played, (std::vector<std::size_t>{1}));
    const auto sixth = Bytes(6, 0);
    out.Play(sixth.data(), sixth.size());
    // Written keeps finished blocks too: four from before plus the sixth make five, while Queued
    // goes from 3 back to 4.
    EXPECT_EQ(backend.Device()->Written.size(), 5u);

    // Only a returned block lowers the count.
    backend.Device()->Callback(TWaveMessage{0x3BE, 0, {}});
    // A done message whose header matches no queued block must not lower the count, or the limit
    // of four could be exceeded.
    backend.Device()->Callback(TWaveMessage{MM_WOM_DONE, 12345, {}});
    EXPECT_EQ(out.Queued(), 4u);
}

TEST(AudioOut, LateReturnsAfterACloseAreDropped) {
    TFakeWaveBackend backend;
    TdeAudioOut out(backend);
    int played = 0;
    out.OnAudioPlayed = [&](TdeAudioIO&, const std::uint8_t*, std::size_t) { ++played; };
    out.Open();
    const auto block = Bytes(8, 0);
    out.Play(block.data(), block.size());
    out.Play(block.data(), block.size());
    out.Close();
    EXPECT_EQ(backend.QueuedMessages(), 2u);
    out.Open();
    out.Play(block.data(), block.size());
    // Hands over the two returns of the closed session. Neither raises the played event, nor do
    // they lower the new session's count of 1.
    backend.Deliver();
    EXPECT_EQ(played, 0);
    EXPECT_EQ(out.Queued(), 1u);
    try {
        out.Close();
        out.Play(block.data(), block.size());
        FAIL();
    } catch (const EACMAudioIOError& e) {
        EXPECT_STREQ(e.what(), "Cannot perform this action while not active.");
    }
}

TEST(AudioOut, PausesAndRestartsTheDevice) {
    TFakeWaveBackend backend;
    TdeAudioOut out(backend);
    // Pausing a closed output is ignored rather than remembered or refused, unlike Play, which
    // raises.
    out.SetPaused(true);
    EXPECT_FALSE(out.Paused()) << "nothing while inactive";
    out.Open();
    out.SetPaused(true);
    EXPECT_TRUE(backend.Device()->Paused);
    out.SetPaused(false);
    EXPECT_FALSE(backend.Device()->Paused);
}

TEST(AudioOut, AnInputWiredToAnOutputPlaysTheMicrophoneBack) {
    TFakeWaveBackend backend;
    TdeAudioIn in(backend);
    in.SetFormat(Pcm(1, 16));
    in.SetBufferSize(160);
    TdeAudioOut out(backend);
    out.SetAudioSource(&in);
    in.Open();
    // Names the input by its own handle, which stays valid for recording after the output has
    // opened.
    const WaveHandle input = 1;
    ASSERT_TRUE(backend.Record(input, Bytes(160, 7)));
    // The output drops this block quietly; calling Play directly on a closed output would raise.
    // The single written block checked at the end shows that it was not saved up either.
    backend.Deliver();  // output closed: nothing plays
    out.Open();
    ASSERT_TRUE(backend.Record(input, Bytes(160, 9)));
    backend.Deliver();
    ASSERT_EQ(backend.Device()->Written.size(), 1u);
    EXPECT_EQ(backend.Device()->Written[0], Bytes(160, 9));
}

}  // namespace
}  // namespace corvane::media
