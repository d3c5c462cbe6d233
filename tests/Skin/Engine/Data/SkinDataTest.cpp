/*
 * Exercises TskSkinData from loading a stored skin to its own end. Skins come from the test skin
 * on disk, from streams put together in memory or from HolderWith's ini text, and are handed over
 * in a TskCompressedStoredSkin. Fake forms in a fake list write each message they get, with the
 * skin's state at that moment, into one shared log, so tests can check order and state together.
 * Other tests cover pictures decoded on first use, failed loads, the lifetimes of skin and form
 * list, and the resource texts.
 */
#include "Skin/Engine/Data/SkinData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <thread>

#include "Skin/Engine/Data/BmpCodec.h"
#include "Skin/Engine/Data/SkinBoxControls.h"
#include "Skin/Engine/Data/SkinStdControls.h"
#include "Skin/Engine/Data/SkinStream.h"
#include "tests/support/Skin/SkinTestSupport.h"

using namespace corvane;
using namespace corvane::test;

namespace {

// One delivered message. The two flags are read from the skin while the message is being handled,
// so they show what a form could see at that point, not the state after the load.
struct Received {
    std::string form;
    std::uint32_t msg;
    bool empty;
    bool changing;
    bool operator==(const Received&) const = default;
};

// A form that records the skin messages it receives and the skin's state then.
class FakeForm : public ISkinForm {
public:
    FakeForm(std::string name, std::vector<Received>& log, std::string cls = "TfrmRoom")
        : name_(std::move(name)), cls_(std::move(cls)), log_(log) {}
    std::string_view FormClassName() const override { return cls_; }
    void SendMessage(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) override {
        // The message carries the sending skin itself in wParam, so a form can query it during the
        // call.
        auto* skin = reinterpret_cast<TskSkinData*>(wParam);
        EXPECT_EQ(lParam, 1000);
        log_.push_back({name_, msg, skin->Empty(), skin->Changing()});
    }

private:
    std::string name_;
    std::string cls_;
    // Held by reference because all forms of a test write into the same log. That is what makes
    // the order between forms visible.
    std::vector<Received>& log_;
};

class FakeFormList : public ISkinFormList {
public:
    // The pointers are not owned: a form must be taken out of the list before it ends if a skin
    // may still send to it.
    std::vector<ISkinForm*> forms;
    std::vector<ISkinForm*> Forms() const override { return forms; }
};

TskCompressedStoredSkin TestSkin() {
    TskCompressedStoredSkin holder;
    TskSkinResult r = holder.LoadFromSkinFile(SkinDataDir() + "testskin/skin.ini");
    EXPECT_TRUE(r.Ok()) << r.Message;
    return holder;
}

// Members end in reverse order, so data goes first, while the forms, their list and both logs
// still exist. Its end sends a last message to the forms, which write it to the log, so data must
// stay the last member.
class SkinDataTest : public ::testing::Test {
protected:
    std::vector<Received> log;
    FakeForm a{"A", log};
    FakeForm b{"B", log};
    FakeFormList forms;
    std::vector<std::string> logLines;
    TskSkinData data{&forms};

    void SetUp() override {
        // The skin was created with this list while it was still empty. Filling it now is enough,
        // as the tests see messages reach both forms.
        forms.forms = {&a, &b};
        data.SetLog([this](const std::string& l) { logLines.push_back(l); });
    }
};

}  // namespace

// Tests below also spell some of these out as plain numbers, such as "A1225", so a changed
// constant would show there too.
TEST(SkinMessages, KeepTheirNumbers) {
    const std::pair<std::uint32_t, std::uint32_t> numbers[] = {
        {WM_BEFORE_CHANGE_SKINDATA, 1225}, {WM_CHANGE_SKINDATA, 1226},      {WM_AFTER_CHANGE_SKINDATA, 1227},
        {WM_CHANGE_RESSTRDATA, 1274},      {WM_CHANGE_FORMSKINNABLE, 1294}, {WM_CHANGE_LAYEREDBORDERS, 1427},
        {WM_CHANGE_AEROBLUR, 1428},        {WM_SKINDATA_FREED, 1429},       {kSkinMessageLParam, 1000},
    };
    for (const auto& [value, number] : numbers)
        EXPECT_EQ(value, number);
}

TEST_F(SkinDataTest, LoadsTheTestSkin) {
    TskCompressedStoredSkin holder = TestSkin();
    int loaded = 0;
    // The callback runs inside the load, once the new skin can already be read, so Empty() is
    // false here.
    data.OnLoadData = [&](TskSkinData& d) {
        ++loaded;
        EXPECT_FALSE(d.Empty());
    };
    EXPECT_TRUE(data.Empty());
    // Assigning the holder loads it at once, without a separate call.
    data.SetCompressedStoredSkin(&holder);
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(data.Empty());
    EXPECT_FALSE(data.Changing());
    EXPECT_EQ(data.SkinName(), "测试皮肤");
    EXPECT_EQ(data.SkinAuthor(), "corvane");
    EXPECT_EQ(data.PictureName(), "frame.bmp");
    EXPECT_EQ(data.Picture().Width(), 40);
    EXPECT_FALSE(data.InActivePicture().Empty());
    EXPECT_TRUE(data.Mask().Empty());
    ASSERT_EQ(data.ActivePictureCount(), 5u);
    EXPECT_EQ(data.ActivePictureNames()[1], "Pictures\\panel8.bmp");
    EXPECT_EQ(data.ActivePicture(1)->Width(), 16);
    // Both ends of the range are tried: with 5 pictures, -1 and 5 are the nearest invalid numbers,
    // and each yields null.
    EXPECT_EQ(data.ActivePicture(-1), nullptr);
    EXPECT_EQ(data.ActivePicture(5), nullptr);

    EXPECT_EQ(data.FormInfo().ClientRect, (TskRect{5, 20, 35, 25}));
    EXPECT_EQ(data.FormInfo().BGPictureIndex, 1);
    EXPECT_EQ(data.FormInfo().InActiveEffect, TskInActiveEffect::GrayScale);
    EXPECT_EQ(data.PopupWindow().WindowPictureIndex, 1);
    EXPECT_EQ(data.HintWindow().FontName, "宋体");
    EXPECT_EQ(data.LayerFrame().PictureIndex, -1);
    EXPECT_EQ(data.SkinColors().CBtnFace, SkinColorFromValue(0xC0C0C0));
    EXPECT_EQ(data.SkinColors().CWindow, SkinSystemColor(5));

    ASSERT_EQ(data.CtrlList().size(), 4u);
    ASSERT_EQ(data.ObjectList().size(), 3u);
    EXPECT_EQ(data.IndexOfControl("button"), 0);
    EXPECT_EQ(data.IndexOfControl("button_send"), 3);
    // Names are matched with regard to case, so "Button" does not find "button".
    EXPECT_EQ(data.IndexOfControl("Button"), -1);
    EXPECT_EQ(data.IndexOfControl("combobox"), -1);
    EXPECT_EQ(data.IndexOfObject("caption"), 1);
    // Controls and objects are separate lists: "button" is known among the controls but not among
    // the objects.
    EXPECT_EQ(data.IndexOfObject("button"), -1);
    auto* button = dynamic_cast<TskDataSkinButtonControl*>(data.CtrlList()[0].get());
    ASSERT_TRUE(button);
    EXPECT_EQ(button->FontColor, SkinColorFromValue(0xFF0000));
    EXPECT_EQ(button->MorphKind, TskMorphKind::Gradient);
    EXPECT_EQ(button->RightBottomPoint, (TskPoint{17, 17}));
    auto* edit = dynamic_cast<TskDataSkinEditControl*>(data.CtrlList()[2].get());
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->FontStyle, TskFontStyle::Bold | TskFontStyle::Underline);
    auto* close = dynamic_cast<TskDataSkinStdButton*>(data.ObjectList()[0].get());
    ASSERT_TRUE(close);
    EXPECT_EQ(close->Command, TskSkinCommand::Close);
}

// The test skin with its numbered pictures replaced by ones of several pages
// each, every one of its own pattern, so that a picture's bytes given back
// after decoding would show in its neighbours if too much went.
TskSkinStream LargePictureStream() {
    TskCompressedStoredSkin holder = TestSkin();
    std::vector<std::uint8_t> bytes;
    holder.DecompressToStream(bytes);
    TskSkinStream stream;
    EXPECT_TRUE(ReadSkinStream(bytes, stream));
    // Width, height and bits of each replacement, one row for each of the test skin's five
    // pictures. A sixth picture in that skin would need a sixth row. The second is tiny, 3 rows of
    // 16 bytes, and sits between much larger neighbours.
    const int sizes[][3] = {{97, 61, 24}, {5, 3, 24}, {130, 40, 32}, {64, 64, 24}, {33, 90, 32}};
    for (std::size_t i = 0; i < stream.ActivePictures.size(); ++i) {
        TPixelImage picture(sizes[i][0], sizes[i][1], sizes[i][2]);
        // The colour depends on picture, column and row, so a shifted or swapped picture differs.
        // For example, picture 0 at x = 1, y = 0 gets 0x01030507 + 131 = 0x0103058A.
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x)
                picture.SetPixel(x, y,
                                 static_cast<std::uint32_t>((i + 1) * 0x01030507u + x * 131u + y * 7919u));
        }
        stream.ActivePictures[i] = std::move(picture);
    }
    return stream;
}

TEST_F(SkinDataTest, PicturesAreDecodedOnFirstUseAsTheStreamHoldsThem) {
    const TskSkinStream expected = LargePictureStream();
    TskCompressedStoredSkin holder;
    holder.SetSkinStream(WriteSkinStream(expected));
    data.SetCompressedStoredSkin(&holder);
    ASSERT_FALSE(data.Empty());
    // Signed, because the second loop below counts down until i is -1. An unsigned counter would
    // wrap instead of ending.
    const auto count = static_cast<std::int32_t>(expected.ActivePictures.size());
    ASSERT_EQ(data.ActivePictureCount(), expected.ActivePictures.size());
    for (std::int32_t i = 0; i < count; ++i)
        EXPECT_FALSE(data.ActivePictureDecoded(i)) << i << " decoded at load";
    // Backwards, so that each picture is decoded after its neighbour behind
    // it gave its bytes back.
    for (std::int32_t i = count - 1; i >= 0; --i) {
        const TPixelImage* picture = data.ActivePicture(i);
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(data.ActivePictureDecoded(i));
        EXPECT_TRUE(SamePixels(*picture, expected.ActivePictures[static_cast<std::size_t>(i)])) << i;
        // Asking again must return the same address, so callers may keep the pointer between uses.
        EXPECT_EQ(data.ActivePicture(i), picture) << "decoded once";
        if (i > 0) {
            EXPECT_FALSE(data.ActivePictureDecoded(i - 1)) << "only what was asked for";
        }
    }
    // A number past the end is answered with false instead of being an error.
    EXPECT_FALSE(data.ActivePictureDecoded(count));
    EXPECT_TRUE(SamePixels(data.Picture(), expected.Picture));
    EXPECT_TRUE(SamePixels(data.InActivePicture(), expected.InActivePicture));
    EXPECT_TRUE(data.Mask().Empty());
}

TEST_F(SkinDataTest, APictureKeepsItsPlaceWhenAnotherSkinLoads) {
    TskCompressedStoredSkin first = TestSkin();
    data.SetCompressedStoredSkin(&first);
    // Both pointers are kept across the loads below, as a control would keep them.
    const TPixelImage* held = data.ActivePicture(1);
    const TPixelImage* frame = &data.Picture();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->Width(), 16);
    const TskSkinStream other = LargePictureStream();
    TskCompressedStoredSkin second;
    second.SetSkinStream(WriteSkinStream(other));
    data.SetCompressedStoredSkin(&second);
    // What a control still holds is the new skin's picture of that number.
    EXPECT_EQ(data.ActivePicture(1), held);
    // The request by number just above comes first on purpose: pictures are decoded when asked
    // for, so the held pointer is read only after that.
    EXPECT_TRUE(SamePixels(*held, other.ActivePictures[1]));
    EXPECT_EQ(&data.Picture(), frame);
    EXPECT_TRUE(SamePixels(*frame, other.Picture));
    // And back again.
    data.SetCompressedStoredSkin(&first);
    EXPECT_EQ(data.ActivePictureCount(), 5u);
    EXPECT_EQ(data.ActivePicture(1), held);
    EXPECT_EQ(held->Width(), 16);
}

TEST_F(SkinDataTest, APictureAskedForByManyThreadsAtOnceIsDecodedOnce) {
    const TskSkinStream expected = LargePictureStream();
    TskCompressedStoredSkin holder;
    holder.SetSkinStream(WriteSkinStream(expected));
    data.SetCompressedStoredSkin(&holder);
    const auto count = static_cast<std::int32_t>(expected.ActivePictures.size());
    constexpr int kThreads = 8;
    // One list per thread, all created beforehand. Each thread appends only to its own, so the
    // test itself needs no lock.
    std::vector<std::vector<const TPixelImage*>> seen(kThreads);
    {
        // The threads join when this block closes, so the lists are complete before they are
        // compared below.
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t) {
            // t is captured by value because the loop goes on changing it while the thread runs.
            threads.emplace_back([&, t] {
                // Half the threads go forwards, half backwards.
                for (std::int32_t k = 0; k < count; ++k)
                    seen[t].push_back(data.ActivePicture(t % 2 ? count - 1 - k : k));
                // Backward threads asked for 4, 3, 2, 1, 0. Reversing puts picture i at index i,
                // as in the forward threads.
                if (t % 2)
                    std::ranges::reverse(seen[t]);
            });
        }
    }
    for (std::int32_t i = 0; i < count; ++i) {
        const TPixelImage* first = seen[0][static_cast<std::size_t>(i)];
        for (int t = 1; t < kThreads; ++t)
            EXPECT_EQ(seen[t][static_cast<std::size_t>(i)], first) << i;
        EXPECT_TRUE(SamePixels(*first, expected.ActivePictures[static_cast<std::size_t>(i)])) << i;
    }
}

TEST_F(SkinDataTest, LoadSendsBeforeChangeAfterToEveryFormInOrder) {
    TskCompressedStoredSkin holder = TestSkin();
    // Writes into the forms' log with message number 0, so the callback's place between the
    // messages can be checked.
    data.OnLoadData = [&](TskSkinData&) { log.push_back({"OnLoadData", 0, data.Empty(), data.Changing()}); };
    data.LoadCompressedStoredSkin(holder);
    // Forms see an empty skin before the change and the loaded one afterwards. Changing() drops
    // only before the last round, so a form can tell that the load is over from that message on.
    const std::vector<Received> expected = {
        {"A", WM_BEFORE_CHANGE_SKINDATA, true, true},
        {"B", WM_BEFORE_CHANGE_SKINDATA, true, true},
        {"OnLoadData", 0, false, true},
        {"A", WM_CHANGE_SKINDATA, false, true},
        {"B", WM_CHANGE_SKINDATA, false, true},
        {"A", WM_AFTER_CHANGE_SKINDATA, false, false},
        {"B", WM_AFTER_CHANGE_SKINDATA, false, false},
    };
    EXPECT_EQ(log, expected);

    // The same holder again: the same messages, one set of descriptions.
    log.clear();
    // The callback would add a seventh row to the log. Without it there are 3 messages for each of
    // 2 forms.
    data.OnLoadData = nullptr;
    data.LoadCompressedStoredSkin(holder);
    EXPECT_EQ(log.size(), 6u);
    EXPECT_EQ(data.CtrlList().size(), 4u);
    EXPECT_EQ(data.ActivePictureCount(), 5u);
    EXPECT_EQ(data.ActivePictureNames().size(), 5u);
}

TEST_F(SkinDataTest, LayeredFrameReversesTheOrderAndLayerWindowsGetNothing) {
    // It is the class name that keeps this form from getting messages, although it stands in the
    // list between the other two.
    FakeForm layer("L", log, "TskFormLayerWindow");
    forms.forms = {&a, &layer, &b};
    TskCompressedStoredSkin layered = HolderWith("[LAYERFRAME]\r\npictureindex=2\r\n");
    data.LoadCompressedStoredSkin(layered);
    std::vector<std::string> seen;
    for (const Received& r : log)
        seen.push_back(r.form + std::to_string(r.msg));
    // 1225 goes out while the old (empty) skin has no layer frame: list order.
    EXPECT_EQ(seen, (std::vector<std::string>{"A1225", "B1225", "B1226", "A1226", "B1227", "A1227"}));

    log.clear();
    data.SetShowLayeredBorders(false);
    data.SetShowLayeredBorders(false);  // unchanged: nothing
    // With layered borders off the forms are served in list order again, even though the loaded
    // skin still has its layer frame.
    EXPECT_EQ(log, (std::vector<Received>{{"A", WM_CHANGE_LAYEREDBORDERS, false, false},
                                          {"B", WM_CHANGE_LAYEREDBORDERS, false, false}}));
    forms.forms = {&a, &b};  // the layer form ends with this test, the skin later
}

TEST_F(SkinDataTest, OwnerFormIsServedFirstWithoutLayeredBorders) {
    data.SetOwnerForm(&b);
    data.SetShowLayeredBorders(false);
    // The skin is empty here, so this message does not depend on a skin being loaded.
    EXPECT_EQ(log, (std::vector<Received>{{"B", WM_CHANGE_LAYEREDBORDERS, true, false},
                                          {"A", WM_CHANGE_LAYEREDBORDERS, true, false}}));
    log.clear();
    data.SetShowLayeredBorders(true);  // with layered borders the owner is one form among others
    EXPECT_EQ(log, (std::vector<Received>{{"A", WM_CHANGE_LAYEREDBORDERS, true, false},
                                          {"B", WM_CHANGE_LAYEREDBORDERS, true, false}}));
}

TEST_F(SkinDataTest, SettersSendTheirMessages) {
    data.SetSkinnableForm(true);
    data.SetAeroBlurEnabled(true);
    // Both settings are true from the start. Setting them to true again is no change and sends
    // nothing.
    EXPECT_TRUE(log.empty());
    data.SetSkinnableForm(false);
    data.SetAeroBlurEnabled(false);
    TskResourceStrData texts;
    data.SetResourceStrData(&texts);
    data.SetResourceStrData(&texts);  // unchanged, sent again
    std::vector<std::uint32_t> msgs;
    for (const Received& r : log) {
        // Both forms get each message, so looking at one of them is enough to see the sequence.
        if (r.form == "A")
            msgs.push_back(r.msg);
    }
    EXPECT_EQ(msgs, (std::vector<std::uint32_t>{WM_CHANGE_FORMSKINNABLE, WM_CHANGE_AEROBLUR,
                                                WM_CHANGE_RESSTRDATA, WM_CHANGE_RESSTRDATA}));
    // Drops the pointer before texts goes out of scope, as the fixture's skin outlives this test's
    // local objects.
    data.ComponentRemoved(&texts);
    EXPECT_EQ(data.ResourceStrData(), nullptr);
}

TEST_F(SkinDataTest, ItsEndIsAnnouncedToTheFormsWhileItStillHoldsItsSkin) {
    TskCompressedStoredSkin holder = TestSkin();
    std::size_t elementsSeen = 0;
    FakeFormList list;
    struct TWatcher : ISkinForm {
        // A local struct cannot use the test's local variables, so the count goes out through this
        // pointer.
        std::size_t* seen;
        std::string_view FormClassName() const override { return "TForm"; }
        void SendMessage(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t) override {
            // Reading the control list inside the message is the point: it must still be filled
            // while the skin is ending. If the message did not come, the count would stay 0.
            if (msg == WM_SKINDATA_FREED)
                *seen = reinterpret_cast<TskSkinData*>(wParam)->CtrlList().size();
        }
    } watcher;
    watcher.seen = &elementsSeen;
    list.forms = {&watcher};
    {
        TskSkinData doomed(&list);
        doomed.LoadCompressedStoredSkin(holder);
        ASSERT_EQ(doomed.FormList(), &list);
    }
    EXPECT_EQ(elementsSeen, 4u);
}

// Whichever of a skin data object and its form list goes first, the other
// never reaches it afterwards (the address sanitizer build checks the reach).
TEST_F(SkinDataTest, ASkinAndItsFormListEndInEitherOrder) {
    for (const bool listFirst : {true, false}) {
        SCOPED_TRACE(listFirst ? "list first" : "skin first");
        auto list = std::make_unique<FakeFormList>();
        list->forms = {&a};
        auto skin = std::make_unique<TskSkinData>(list.get());
        // A second skin on the same list shows that the list's end reaches each skin attached to
        // it, and that one skin's end leaves the other attached.
        auto other = std::make_unique<TskSkinData>(list.get());
        log.clear();
        if (listFirst) {
            // The list ends while both skins still point to it, so each must be made to forget it.
            // The skin that ends afterwards has no forms left to tell.
            list.reset();
            EXPECT_EQ(skin->FormList(), nullptr);
            EXPECT_EQ(other->FormList(), nullptr);
            skin.reset();
            EXPECT_TRUE(log.empty());
        } else {
            skin.reset();
            // One row only: the other skin is still alive, so just the ended one has announced
            // itself.
            EXPECT_EQ(log, (std::vector<Received>{{"A", WM_SKINDATA_FREED, true, false}}));
            list.reset();
            EXPECT_EQ(other->FormList(), nullptr);
        }
        other.reset();
    }
}

TEST_F(SkinDataTest, MovingToAnotherListLeavesTheFirstOne) {
    FakeFormList second;
    data.SetFormList(&second);
    {
        FakeFormList third;
        data.SetFormList(&third);
        // Moves away from third before it ends. Had the skin stayed registered there, third's end
        // would have cleared its form list, and the check below would not find second.
        data.SetFormList(&second);
    }
    EXPECT_EQ(data.FormList(), &second);
    // second ends with this test but the fixture's skin lives on, so it goes back to the fixture's
    // list.
    data.SetFormList(&forms);
}

TEST_F(SkinDataTest, EmptyHolderAndNewerVersionLoadNothing) {
    TskCompressedStoredSkin empty;
    data.LoadCompressedStoredSkin(empty);
    // A holder without a skin stops the load before the first message, so the forms are not
    // disturbed.
    EXPECT_TRUE(log.empty());
    TskCompressedStoredSkin good = TestSkin();
    data.LoadCompressedStoredSkin(good);
    log.clear();
    TskCompressedStoredSkin newer = HolderWith("[VERSION]\r\n", 1, 4);
    EXPECT_NO_THROW(data.LoadCompressedStoredSkin(newer));
    // Empty() is already true in this message although a good skin was loaded before. The load
    // then stops without the two later messages, so forms may get 1225 with nothing after it.
    EXPECT_EQ(log, (std::vector<Received>{{"A", WM_BEFORE_CHANGE_SKINDATA, true, true},
                                          {"B", WM_BEFORE_CHANGE_SKINDATA, true, true}}));
    EXPECT_TRUE(data.Empty());
    EXPECT_FALSE(data.Changing());
    EXPECT_TRUE(data.CtrlList().empty());
    // Unlike a damaged skin, a newer one does not throw. It leaves a single line in the log
    // callback.
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(SkinDataTest, ASmallFileThatExpandsFarBeyondItsSizeIsRefused) {
    // Four one-bit 2048 x 2048 pictures: a few kilobytes stored, 64 MiB decoded.
    TskCompressedStoredSkin small;
    // As one-bit rows each picture is 2048 / 8 * 2048 = 512 KiB. At 4 bytes per pixel it becomes
    // 16 MiB, so the four reach 64 MiB.
    small.SetSkinStream(test::OneBitPictureStream(4, 2048));
    // Makes sure the input really is small, otherwise a refusal would say nothing about its
    // expansion.
    ASSERT_LT(small.CompressedStream().size(), 64u * 1024);
    EXPECT_THROW(data.LoadCompressedStoredSkin(small), EskSkinError);
    EXPECT_TRUE(data.Empty());
}

TEST_F(SkinDataTest, FailedLoadIsCatchableAndLeavesTheSkinEmpty) {
    std::vector<std::uint8_t> badBmp = EncodeBmp(TPixelImage(2, 2, 24));
    // Starts from a valid picture so that the bit count is the only thing wrong with it. Offset 28
    // is the 14-byte file header plus 14 bytes into the info header.
    badBmp[28] = 7;  // bit count 7
    ByteWriter lying;
    lying.I32(3).U8(0).Bytes(badBmp);
    TskCompressedStoredSkin badPicture;
    badPicture.SetSkinStream(lying.Buffer());
    TskCompressedStoredSkin corrupt;
    corrupt.ReadCompressedData(std::vector<std::uint8_t>(40, 0x55));
    ByteWriter cut;
    // Six bytes in all, so the stream ends before a picture begins.
    cut.I32(3).U8(1).U8(1);
    TskCompressedStoredSkin truncated;
    truncated.SetSkinStream(cut.Buffer());

    struct Case {
        const char* what;
        TskCompressedStoredSkin holder;
        const char* message;
    };
    // Not const, since each holder is passed on as a modifiable object. The ones built above are
    // moved in and must not be used afterwards.
    Case cases[] = {
        {"bad rectangle",
         HolderWith("[SKINCONTROLS]\r\ncount=1\r\n0=b:button\r\n[b]\r\nskinrect=a,b,c,d\r\n"),
         "'' is not a valid integer value"},
        {"bad bitmap", std::move(badPicture), "Bitmap image is not valid"},
        {"corrupt stream", std::move(corrupt), "compression error"},
        {"truncated stream", std::move(truncated), "Stream read error"},
        {"huge list", HolderWith("[SKINOBJECTS]\r\ncount=99999999\r\n"), "more than a skin can hold"},
        {"huge name list", HolderWith("[PICTURES]\r\nactivepicturescount=2147483647\r\n"),
         "more than a skin can hold"},
    };
    TskCompressedStoredSkin good = TestSkin();
    for (Case& c : cases) {
        // A good skin is loaded before each bad one, so the checks below show that the failed load
        // cleared it, not merely that nothing was there.
        data.LoadCompressedStoredSkin(good);
        log.clear();
        try {
            data.LoadCompressedStoredSkin(c.holder);
            ADD_FAILURE() << "no error: " << c.what;
        } catch (const EskSkinError& e) {
            // Only part of the text is compared, so the message may say more around it.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
        EXPECT_TRUE(data.Empty()) << c.what;
        EXPECT_FALSE(data.Changing()) << c.what;
        EXPECT_TRUE(data.CtrlList().empty()) << c.what;
        EXPECT_EQ(data.ActivePictureCount(), 0u) << c.what;
        EXPECT_EQ(data.IndexOfControl("button"), -1) << c.what;
        EXPECT_EQ(log.size(), 2u) << c.what;  // only the two 1225
    }
    data.LoadCompressedStoredSkin(good);  // and a good skin loads again afterwards
    EXPECT_FALSE(data.Empty());
}

TEST_F(SkinDataTest, ListSectionsCreateKnownTypesInOrder) {
    // Of seven entries three become controls: 0, 2 and 3. Entry 1 has an unknown type, 4 fails
    // because "Panel" is not "panel", 5 has no colon, and 6 asks for a type "b:c". Skipped entries
    // leave no gap, so entry 2 ends up at index 1.
    TskCompressedStoredSkin holder = HolderWith(
        "[SKINCONTROLS]\r\ncount=7\r\n0=dup:panel\r\n1=dup:nosuchtype\r\n2=dup:button\r\n3=:panel\r\n"
        "4=Other:Panel\r\n5=nocolon\r\n6=a:b:c\r\n[dup]\r\nskinrect=1,2,3,4\r\n");
    data.LoadCompressedStoredSkin(holder);
    ASSERT_EQ(data.CtrlList().size(), 3u);
    // Two controls share this name, and the lookup returns the first.
    EXPECT_EQ(data.IndexOfControl("dup"), 0);
    EXPECT_TRUE(dynamic_cast<TskDataSkinPanelControl*>(data.CtrlList()[0].get()));
    EXPECT_TRUE(dynamic_cast<TskDataSkinButtonControl*>(data.CtrlList()[1].get()));
    EXPECT_EQ(data.CtrlList()[1]->SkinRect, (TskRect{1, 2, 3, 4}));  // both read the same section
    // An empty name is kept and can be looked up like any other.
    EXPECT_EQ(data.IndexOfControl(""), 2);
    EXPECT_EQ(data.IndexOfControl("Other"), -1);

    // Filled beforehand to show that SplitNameType overwrites both, even when there is no colon
    // and both end up empty.
    std::string name = "x", type = "y";
    // The split is at the first colon, and later ones stay in the type.
    TskSkinData::SplitNameType("a:b:c", name, type);
    EXPECT_EQ(name, "a");
    EXPECT_EQ(type, "b:c");
    TskSkinData::SplitNameType("nocolon", name, type);
    EXPECT_EQ(name, "");
    EXPECT_EQ(type, "");
}

TEST_F(SkinDataTest, SkinListAndIndex) {
    TskCompressedSkinList list;
    for (const char* n : {"first", "second", "third"}) {
        TskSkinListItem& item = list.Skins().Add();
        item.Skin().SetSkinStream(WriteSkinStream(
            TskSkinStream{3, {}, {}, {}, {}, std::string("[VERSION]\r\nskinname=") + n + "\r\n"}));
    }
    // The display name is made from the item's position here, not from the skinname "third" stored
    // inside the skin.
    EXPECT_EQ(list.Skins().GetItem(2).GetDisplayName(), "skSkin2");
    data.SetSkinIndex(1);  // no list: only stored
    EXPECT_TRUE(data.Empty());
    data.SetSkinList(&list);
    // The index 1 stored earlier takes effect as soon as a list is set, which loads the second
    // skin.
    EXPECT_EQ(data.SkinName(), "second");
    // With three skins 5 is out of range, so the request is dropped and the index stays at 1.
    data.SetSkinIndex(5);
    EXPECT_EQ(data.SkinIndex(), 1);
    data.SetSkinIndex(2);
    EXPECT_EQ(data.SkinName(), "third");

    TskSkinListItem copy(0);
    ASSERT_TRUE(copy.ReadSkinProperty(list.Skins().GetItem(0).WriteSkinProperty()).Ok());
    // Compares the stored bytes, so the copy must match exactly and not merely load to an equal
    // skin.
    EXPECT_EQ(copy.Skin().WriteCompressedData(), list.Skins().GetItem(0).Skin().WriteCompressedData());
    // The list is local to this test and the skin is not, so the skin has to let go of it first.
    data.ComponentRemoved(&list);
    EXPECT_EQ(data.SkinList(), nullptr);
}

TEST(SkinResourceStrData, BuiltInTableAndLookup) {
    TskResourceStrData texts;
    EXPECT_EQ(texts.ResStrings().size(), 131u);
    EXPECT_EQ(texts.CharSet(), 1);
    // Keys are found regardless of case: this one is asked for in lower case, while others are in
    // upper or mixed case.
    EXPECT_EQ(texts.GetResStr("mi_mincaption"), "Mi&nimize");
    EXPECT_EQ(texts.GetResStr("FLV_LOOKIN"), "Look in: ");
    EXPECT_EQ(texts.GetResStr("PRNDLG_WARNING"), "There are no printers in your system!");
    EXPECT_EQ(texts.GetResStr("FIND_REPLACE_All"), "Replace All");
    EXPECT_EQ(texts.GetResStr("NO_SUCH_KEY"), "");
    // Covers three rules: the text starts after the first "=" and may contain more of them, a line
    // without "=" gives no text, and of two keys that differ only in case the first wins.
    texts.SetResStrings({"A=b=c", "noequals", "a=second"});
    EXPECT_EQ(texts.GetResStr("a"), "b=c");
    EXPECT_EQ(texts.GetResStr("noequals"), "");
    // A caller's own text stands in for a missing table, key or text.
    texts.SetResStrings({"A=b", "EMPTY="});
    EXPECT_EQ(ResStrOr(&texts, "a", "built-in"), "b");
    // A key with an empty text counts as missing here, so a table cannot be used to blank out a
    // caller's text.
    EXPECT_EQ(ResStrOr(&texts, "EMPTY", "built-in"), "built-in");
    EXPECT_EQ(ResStrOr(&texts, "NO_SUCH_KEY", "built-in"), "built-in");
    EXPECT_EQ(ResStrOr(nullptr, "a", "built-in"), "built-in");
}
