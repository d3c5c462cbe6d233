/*
 * Tests the two gift dialogs, the quick-gift popup and the quantity and caption helpers they use.
 * The fixture writes a small catalogue with coloured bitmaps into a temporary folder, Make builds
 * one window on it, and the test then sets fields, clicks and reads back. The dialogs report
 * through OnSend, whereas the popup stores its choice in the shared catalogue. Catalogue must run
 * before Make, because the windows take their gifts from what it loaded.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <tuple>

#include "Client/ClientUI/Gift/GiftQuantityBox.h"
#include "Client/ClientUI/Gift/frmGiftAttachMessage.h"
#include "Client/ClientUI/Gift/frmSimpleGift.h"
#include "Client/ClientUI/Gift/frmWorldGiftProp.h"
#include "Client/ClientUI/ShellGui/GiftInfoManager.h"
#include "Client/ClientUI/ShellGui/ZorvHintWindow.h"
#include "Platform/Base/Text.h"
#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/Image.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/ListItem.h"
#include "Platform/Gui/ListItems.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinCheckRadioBox.h"
#include "Skin/Controls/SkinListView.h"
#include "Skin/Controls/SkinSpeedButton.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "tests/Client/ClientUI/Emotion/ShippedSkin.h"

namespace fs = std::filesystem;
using namespace corvane;

namespace {

// The slash and the colon are the direct neighbours of 0 and 9 in character order, so they catch a
// digit range that is off by one.
TEST(GiftQuantity, OnlyDigitsSpaceAndBackspaceAreTyped) {
    for (char16_t key : {u'0', u'5', u'9', u' ', u'\b'})
        EXPECT_TRUE(IsGiftQuantityKey(key)) << static_cast<int>(key);
    for (char16_t key : {u'a', u'-', u'+', u'.', u'\r', u'\x1b', u'一', u'/', u':'})
        EXPECT_FALSE(IsGiftQuantityKey(key)) << static_cast<int>(key);
}

// The captions fit in six bytes when a Chinese character counts as two. "abc玫瑰" would need seven,
// and a cut at six would split the last character, so the caption stops at five bytes with "abc玫".
TEST(GiftList, CaptionsEndOnAWholeCharacter) {
    struct Case {
        const char* name;
        const char* caption;
    } cases[] = {
        {"玫瑰", "玫瑰"},
        {"玫瑰花束", "玫瑰花"},
        {"ab玫瑰", "ab玫瑰"},
        {"abc玫瑰", "abc玫"},
        {"abcdefgh", "abcdef"},
        {"a钻石项链", "a钻石"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TfrmGiftList::GiftCaption(c.name), c.caption) << c.name;
    TGiftInfo gift;
    gift.Name = "钻戒";
    gift.Value = 1000;
    EXPECT_EQ(TfrmGiftList::GiftHint(gift), "钻戒,价格:1000币");
}

// A program folder's "GiftItem" with a catalogue of its own: gifts of
// several categories and types, pictures "<id>.bmp" and "%3d.bmp" for some.
class GiftDialogsTest : public testing::Test {
protected:
    // The folder name carries the process ID and the test name, so tests running at the same time
    // do not overwrite each other's files.
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("corvane-gifts-" + std::to_string(::getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
    }
    // The dialog goes first, while its picture folder still exists and before the harness, skin
    // and catalogue members are destroyed. A test that made no dialog leaves the pointer null, and
    // deleting that does nothing.
    void TearDown() override {
        delete dialog_;
        fs::remove_all(folder_);
    }

    // There is no price field: the price is derived from the ID, ten times its number.
    struct TGiftLine {
        int id, category, type;
        const char* name;
        bool simple, picture;
    };
    // Writes the catalogue and the pictures (gift n painted in colour n) and loads it.
    void Catalogue(std::initializer_list<TGiftLine> gifts) {
        std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<giftlist>\n";
        for (const TGiftLine& g : gifts) {
            // Gift 24 is written with the value 240, which is the price the hover hint test
            // expects. The simple flag decides whether the quick-gift popup offers the gift.
            xml += "<category id=\"" + std::to_string(g.category) + "\" name=\"c\"><gift id=\"" +
                   std::to_string(g.id) + "\" name=\"" + g.name + "\" unit=\"个\" type=\"" +
                   std::to_string(g.type) + "\" value=\"" + std::to_string(g.id * 10) + "\" simple=\"" +
                   (g.simple ? "1" : "0") + "\"/></category>\n";
            if (g.picture) {
                // The same colour is saved under both file names, so a window finds the gift's
                // picture whichever of the two it looks for.
                Paint(GiftPictureName(static_cast<std::uint16_t>(g.id)), ColorOf(g.id));
                Paint(std::to_string(g.id) + ".bmp", ColorOf(g.id));
            }
        }
        xml += "</giftlist>\n";
        // The temporary stream closes the file at the end of this statement, so the load on the
        // next line sees the complete text.
        std::ofstream(folder_ / "gift.xml", std::ios::binary) << xml;
        catalogue_.LoadFromFile((folder_ / "gift.xml").string());
    }
    // The red part separates the gifts: 4 gives 80 and 24 gives 480 % 256 = 224. The numbers
    // repeat after 64 IDs.
    static TColor ColorOf(int id) { return RGB(id * 20 % 256, 40, 200); }
    // Has to return void because ASSERT_TRUE leaves the function with a plain return.
    void Paint(const std::string& file, TColor color) const {
        TBitmap bitmap(30, 30, pf24bit);
        bitmap.Canvas().Brush().SetColor(color);
        bitmap.Canvas().FillRect({0, 0, 30, 30});
        ASSERT_TRUE(bitmap.SaveToFile((folder_ / file).string()));
    }
    std::string PictureFolder() const { return folder_.string() + "/"; }

    // The fixture remembers just the latest dialog for TearDown. A test that makes a second one
    // must delete the first and clear dialog_ before that, or the first is leaked.
    template <class T>
    T& Make() {
        auto* dialog = new T(nullptr, catalogue_, PictureFolder());
        dialog_ = dialog;
        return *dialog;
    }

    // Members are destroyed in reverse order, so the harness outlives the skin and the catalogue.
    TGuiHarness gui_;
    emogift_test::TShippedSkin skin_;
    fs::path folder_;
    TGiftInfoManager catalogue_;
    TForm* dialog_ = nullptr;
};

using TSent = std::tuple<std::uint32_t, std::uint16_t, std::int32_t, std::string>;

// A gift is listed when it has both category 5 and type 4. Gift 21 fails on the type and gift 22
// on the category, which leaves 4, 23 and 24 in catalogue order.
TEST_F(GiftDialogsTest, GiftWithMessageListsTheLuxuryGiftsWithTheirOwnPictures) {
    Catalogue({{4, 5, 4, "钻戒", false, true},
               {21, 5, 1, "不是豪华", false, true},
               {22, 1, 4, "别的分类", false, true},
               {23, 5, 4, "无图的宝石项链", false, false},
               {24, 5, 4, "皇冠", false, true}});
    auto& dialog = Make<TfrmGiftAttachMessage>();
    EXPECT_EQ(dialog.Caption(), "赠言");
    EXPECT_EQ(dialog.ClientWidth(), TfrmGiftAttachMessage::DialogWidth);
    EXPECT_EQ(dialog.ClientHeight(), TfrmGiftAttachMessage::DialogHeight);
    EXPECT_EQ(dialog.lbNum->Caption(), "数量：");
    ASSERT_EQ(dialog.GiftCount(), 3);
    // Pictures are numbered as they are found, not by row. Gift 23 has no file and gets -1, so 24
    // in row 2 uses picture 1 and the image list holds two entries.
    struct Row {
        std::uint16_t id;
        const char* caption;
        int picture;
    } rows[] = {{4, "钻戒", 0}, {23, "无图的", -1}, {24, "皇冠", 1}};
    TListItems& items = dialog.lvGift->Items();
    ASSERT_EQ(items.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(dialog.Gift(i).Id, rows[i].id);
        EXPECT_EQ(items[i]->Caption(), rows[i].caption);
        EXPECT_EQ(items[i]->ImageIndex(), rows[i].picture) << rows[i].id;
    }
    ASSERT_EQ(dialog.imgLst->Count(), 2);
    // The mask drops the top byte of the pixel, leaving the three colour bytes to compare with
    // ColorOf.
    EXPECT_EQ(dialog.imgLst->Cell(1)->Pixel(15, 15) & 0xFFFFFF, ColorOf(24));
}

// The two gifts differ in category and type and both are listed, so this dialog does not apply the
// filter of the gift-with-message dialog.
TEST_F(GiftDialogsTest, WorldGiftListsTheWholeCatalogueAndNamesTheReceiverWithId) {
    Catalogue({{201, 1, 1, "烟花", false, true}, {202, 2, 4, "皇冠", false, false}});
    auto& dialog = Make<TfrmWorldGiftProp>();
    EXPECT_EQ(dialog.Caption(), "世界道具");
    EXPECT_EQ(dialog.ClientHeight(), TfrmWorldGiftProp::DialogHeight);
    EXPECT_EQ(dialog.lbNum->Caption(), "赠予数量：");
    EXPECT_EQ(dialog.GiftCount(), 2);
    // Both platform boxes are ticked and disabled, so the user can see them but not change them.
    for (auto* box : {dialog.chkPlatform1, dialog.chkPlatform2}) {
        EXPECT_TRUE(box->Checked());
        EXPECT_FALSE(box->Enabled());
    }
    EXPECT_EQ(dialog.chkPlatform1->Caption(), "洛笙台");
    EXPECT_EQ(dialog.chkPlatform2->Caption(), "澄岚汇");

    dialog.SetTarget(10086, "小明");
    EXPECT_EQ(dialog.lbUserTo->Caption(), "小明(10086)");
    EXPECT_EQ(dialog.Target(), 10086u);
    // SetTarget has already selected the first gift. The null check must be an ASSERT because the
    // next line dereferences the pointer.
    ASSERT_NE(dialog.SelectedGift(), nullptr);
    EXPECT_EQ(dialog.SelectedGift()->Id, 201);
}

// Follows one choice through OnSend and then opens the dialog again, to show which parts of that
// choice survive. The label shows the nickname alone here, without the ID that the world gift
// dialog adds.
TEST_F(GiftDialogsTest, SendHandsTheChoiceOverAndCloses) {
    Catalogue({{4, 5, 4, "钻戒", false, true}, {24, 5, 4, "皇冠", false, true}});
    auto& dialog = Make<TfrmGiftAttachMessage>();
    std::optional<TSent> sent;
    dialog.OnSend = [&](std::uint32_t to, std::uint16_t gift, std::int32_t quantity,
                        const std::string& text) {
        sent = TSent{to, gift, quantity, text};
    };
    // Old text is planted so that the empty box after SetTarget proves it was cleared.
    dialog.edtMessage->SetText("old words");
    dialog.SetTarget(20001, "小红");
    EXPECT_EQ(dialog.lbUserTo->Caption(), "小红");
    EXPECT_EQ(dialog.edtMessage->Text(), "");
    dialog.Show();
    gui_.ProcessMessages();
    dialog.lvGift->SetSelected(dialog.lvGift->Items()[1]);
    // Entry 2 of the quantity list is 38. Together with row 1, which is gift 24, it gives the
    // expected tuple; the spaces around the message are trimmed before sending.
    dialog.cmbNum->SetItemIndex(2);
    dialog.edtMessage->SetText("  生日快乐  ");
    gui_.Click(dialog.btnOK, {5, 5});
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(*sent, (TSent{20001, 24, 38, "生日快乐"}));
    EXPECT_FALSE(dialog.Visible());

    // The next opening keeps the quantity and selects the first gift again.
    sent.reset();
    dialog.SetTarget(20002, "小刚");
    dialog.Show();
    gui_.Click(dialog.btnOK, {5, 5});
    ASSERT_TRUE(sent.has_value());
    // The gift is back to 4, the first row, and the message is empty, while the quantity is still
    // the 38 chosen before.
    EXPECT_EQ(*sent, (TSent{20002, 4, 38, ""}));
}

// Text without a number falls back to 1, but a typed zero is sent as 0. 2147483647 is the largest
// value a 32-bit quantity can hold; one more is refused, as are negative numbers, and the dialog
// then stays open.
TEST_F(GiftDialogsTest, BothDialogsSendZeroAndSendNothingForAnOverflowingOrNegativeQuantity) {
    Catalogue({{4, 5, 4, "钻戒", false, true}});
    struct Case {
        const char* text;
        std::optional<std::int32_t> sent;  // nothing: not sent, the dialog stays open
    } cases[] = {
        {"38", 38},
        {" 9999 ", 9999},
        {"2147483647", 2147483647},
        {"0", 0},
        {"000", 0},
        {"", 1},
        {"abc", 1},
        {"2147483648", std::nullopt},
        {"99999999999", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"-5", std::nullopt},
    };
    // The lambda is generic because the two dialogs are different types with the same members.
    // OnSend keeps a reference to the local variable sent, so the button must not be clicked after
    // run has returned.
    const auto run = [&](auto& dialog, const char* name) {
        std::optional<std::int32_t> sent;
        dialog.OnSend = [&](std::uint32_t, std::uint16_t, std::int32_t quantity, const std::string&) {
            sent = quantity;
        };
        for (const Case& c : cases) {
            sent.reset();
            // Each round opens the dialog again, since a successful send closed it. SetTarget
            // keeps the previous quantity, so the box is then overwritten with the text of the
            // case.
            dialog.SetTarget(7, "小明");
            dialog.Show();
            dialog.cmbNum->SetText(c.text);
            gui_.Click(dialog.btnOK, {5, 5});
            EXPECT_EQ(sent, c.sent) << name << " \"" << c.text << '"';
            EXPECT_EQ(dialog.Visible(), !c.sent.has_value()) << name << " \"" << c.text << '"';
            // The helper function is held to the same table, which ties its answer to what the
            // dialogs do.
            EXPECT_EQ(GiftMessageQuantity(c.text), c.sent) << '"' << c.text << '"';
        }
    };
    auto& message = Make<TfrmGiftAttachMessage>();
    run(message, "gift with message");
    // The first dialog is deleted by hand because Make overwrites dialog_. Clearing the pointer
    // keeps TearDown from deleting it twice if the test ends before the next Make.
    delete dialog_;
    dialog_ = nullptr;
    auto& world = Make<TfrmWorldGiftProp>();
    run(world, "world gift");
}

// The dialog opens with the first gift chosen (the one it sends) and shows
// it so, before the list has the focus and after it lost it to the message.
TEST_F(GiftDialogsTest, TheChosenGiftShowsWithoutTheListsFocus) {
    Catalogue({{4, 5, 4, "钻戒", false, true}, {24, 5, 4, "皇冠", false, true}});
    auto& dialog = Make<TfrmGiftAttachMessage>();
    dialog.SetTarget(1, "a");
    dialog.Show();
    // The focus is moved to the message box explicitly, and the ASSERT below confirms that the
    // list does not have it; otherwise the colour check would prove nothing new.
    dialog.edtMessage->SetFocus();
    gui_.ProcessMessages();
    ASSERT_FALSE(dialog.lvGift->Focused());
    const QImage list = gui_.Render(dialog.lvGift);
    const TRect first = dialog.lvGift->Items()[0]->DisplayRect(drBounds);
    // The point is one pixel in from the left and close to the bottom edge, where the cell shows
    // its background and not the picture.
    EXPECT_EQ(TGuiHarness::PixelAt(list, first.Left + 1, first.Bottom - 2), TfrmGiftList::FocusColor);
}

TEST_F(GiftDialogsTest, TheFocusedGiftIsDrawnOnLightBlue) {
    Catalogue({{4, 5, 4, "钻戒", false, true}, {24, 5, 4, "皇冠", false, true}});
    auto& dialog = Make<TfrmGiftAttachMessage>();
    dialog.SetTarget(1, "a");
    dialog.Show();
    dialog.lvGift->SetFocus();
    gui_.ProcessMessages();
    // The picture is taken before the pointer moves, so the colours checked from it are not
    // influenced by hovering.
    const QImage list = gui_.Render(dialog.lvGift);
    const TRect first = dialog.lvGift->Items()[0]->DisplayRect(drBounds);
    const TRect second = dialog.lvGift->Items()[1]->DisplayRect(drBounds);
    EXPECT_EQ(TGuiHarness::PixelAt(list, first.Left + 1, first.Bottom - 2), TfrmGiftList::FocusColor);
    EXPECT_NE(TGuiHarness::PixelAt(list, second.Left + 1, second.Bottom - 2), TfrmGiftList::FocusColor);
    // The gift under the pointer is named with its price.
    gui_.MouseMove(dialog.lvGift, {second.Left + 5, second.Top + 5});
    EXPECT_TRUE(dialog.HoverHint().Visible());
    EXPECT_EQ(dialog.HoverHint().Text(), "皇冠,价格:240币");
    // The lower right corner of the list lies beyond the two gifts, so the hint has to disappear
    // there.
    gui_.MouseMove(dialog.lvGift, {dialog.lvGift->ClientWidth() - 3, dialog.lvGift->ClientHeight() - 3});
    EXPECT_FALSE(dialog.HoverHint().Visible());
    // The gift's own picture, 8 pixels into the icon rectangle.
    const TRect icon = dialog.lvGift->Items()[0]->DisplayRect(drIcon);
    // The extra 15 in both directions reaches the middle of the 30 by 30 picture, which starts 8
    // pixels right and 2 down in the icon rectangle.
    EXPECT_EQ(TGuiHarness::PixelAt(list, icon.Left + 8 + 15, icon.Top + 2 + 15), ColorOf(4));
}

// Pressing OK without a handler or without a selected gift leaves the dialog open, so the user's
// input is not lost. Cancel still closes it.
TEST_F(GiftDialogsTest, NothingIsSentWithoutAGiftOrAHandler) {
    Catalogue({{4, 5, 4, "钻戒", false, true}});
    auto& dialog = Make<TfrmGiftAttachMessage>();
    dialog.SetTarget(1, "a");
    dialog.Show();
    gui_.ProcessMessages();
    gui_.Click(dialog.btnOK, {5, 5});  // no handler
    EXPECT_TRUE(dialog.Visible());
    int calls = 0;
    dialog.OnSend = [&](std::uint32_t, std::uint16_t, std::int32_t, const std::string&) { ++calls; };
    // SetTarget had selected the first gift, so the selection has to be removed for this case.
    dialog.lvGift->SetSelected(nullptr);
    gui_.Click(dialog.btnOK, {5, 5});  // no gift
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(dialog.Visible());
    gui_.Click(dialog.btnCancel, {5, 5});
    EXPECT_FALSE(dialog.Visible());
}

// The typed text has 25 characters and the last five are dropped. The 20 that remain take two GBK
// bytes each, which makes the 40 checked at the end.
TEST_F(GiftDialogsTest, TheMessageTakesTwentyChineseCharacters) {
    Catalogue({{4, 5, 4, "钻戒", false, true}});
    auto& dialog = Make<TfrmGiftAttachMessage>();
    dialog.Show();
    gui_.ProcessMessages();
    dialog.edtMessage->SetFocus();
    gui_.Type(dialog.edtMessage, "一二三四五六七八九十一二三四五六七八九十多出来的字");
    EXPECT_EQ(dialog.edtMessage->Text(), "一二三四五六七八九十一二三四五六七八九十");
    EXPECT_EQ(GbkByteLength(dialog.edtMessage->Text()), 40u);
}

TEST_F(GiftDialogsTest, QuantityBoxDropsOtherKeys) {
    Catalogue({{4, 5, 4, "钻戒", false, true}});
    auto& dialog = Make<TfrmGiftAttachMessage>();
    EXPECT_EQ(dialog.cmbNum->Items().Count(), 13);
    EXPECT_EQ(dialog.cmbNum->Items()[12], "9999");
    EXPECT_EQ(dialog.cmbNum->Text(), "1");
    // The handler receives the key by reference and sets it to zero to discard it. Digits and
    // backspace come back unchanged, while a letter and the minus sign become zero.
    for (auto [typed, kept] : {std::pair{u'7', u'7'}, {u'x', u'\0'}, {u'\b', u'\b'}, {u'-', u'\0'}}) {
        char16_t key = typed;
        dialog.cmbNum->OnKeyPress(dialog.cmbNum, key);
        EXPECT_EQ(key, kept) << static_cast<int>(typed);
    }
}

TEST_F(GiftDialogsTest, AQuantityOffTheListCanBeTyped) {
    Catalogue({{4, 5, 4, "钻戒", false, true}});
    auto& dialog = Make<TfrmGiftAttachMessage>();
    dialog.Show();
    gui_.ProcessMessages();
    // The inner edit control is checked for null after the dialog is shown, because the following
    // lines type into it.
    ASSERT_NE(dialog.cmbNum->EditControl(), nullptr);
    // The box starts with "1", which has to be removed or it would mix with the typed digits.
    dialog.cmbNum->SetText("");
    dialog.cmbNum->EditControl()->SetFocus();
    gui_.Type(dialog.cmbNum->EditControl(), "7x7");
    // The x is dropped on its way in, so the two sevens join to 77, a number that the helper then
    // reads from the text.
    EXPECT_EQ(dialog.cmbNum->Text(), "77");
    EXPECT_EQ(GiftMessageQuantity(dialog.cmbNum->Text()), 77);
}

// The popup offers the gifts marked simple in catalogue order, so 8 is left out and 3 comes before
// 2. The choice is written to the catalogue as default gift and default count when OK is clicked.
TEST_F(GiftDialogsTest, QuickGiftStoresTheChosenGiftAndQuantity) {
    Catalogue({{1, 1, 1, "玫瑰", true, true},
               {8, 1, 1, "巧克力", false, true},
               {3, 1, 1, "香吻", true, true},
               {2, 2, 1, "掌声", true, true},
               {7, 3, 1, "臭蛋", true, true},
               {40, 3, 1, "星星", true, true}});
    auto& popup = Make<TfrmSimpleGift>();
    // The list is still empty after construction; the first showing fills it.
    EXPECT_TRUE(popup.GiftIds().empty());
    EXPECT_TRUE(popup.skSkinCheckRadioBox1->Checked());
    EXPECT_EQ(popup.Color(), TfrmSimpleGift::Background);
    popup.Show();
    gui_.ProcessMessages();
    EXPECT_EQ(popup.GiftIds(), (std::vector<std::string>{"1", "3", "2", "7", "40"}));
    // There are four picture places for five gifts. Gift 40 is in the ID list but has no place of
    // its own.
    const TImage* images[] = {popup.Image1, popup.Image2, popup.Image3, popup.Image4};
    const int ids[] = {1, 3, 2, 7};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(TGuiHarness::PixelAt(gui_.Render(const_cast<TImage*>(images[i])), 15, 15), ColorOf(ids[i]));

    // The third picture and 38: the video windows give the third quick gift 38 times.
    gui_.Click(popup.Image3, {10, 10});
    EXPECT_TRUE(popup.skSkinCheckRadioBox3->Checked());
    EXPECT_FALSE(popup.skSkinCheckRadioBox1->Checked());
    popup.CbGiftNum->SetItemIndex(2);
    gui_.Click(popup.btnOK, {5, 5});
    EXPECT_EQ(catalogue_.GetDefaultGiftId(), 2);
    EXPECT_EQ(catalogue_.GetDefaultCount(), 38);
    EXPECT_FALSE(popup.Visible());

    // The list is read once: a second showing keeps it.
    popup.Show();
    EXPECT_EQ(popup.GiftIds().size(), 5u);
}

// Unlike the two dialogs, the popup closes even when the quantity is refused. The earlier count
// then stays in the catalogue, whereas zero is stored and text without a number becomes 1.
TEST_F(GiftDialogsTest, QuickGiftStoresZeroAndKeepsItsCountForAnOverflowingQuantity) {
    Catalogue({{1, 1, 1, "玫瑰", true, true},
               {3, 1, 1, "香吻", true, true},
               {2, 2, 1, "掌声", true, true},
               {7, 3, 1, "臭蛋", true, true}});
    struct Case {
        const char* text;
        std::int32_t stored;  // the count before each case is 38
    } cases[] = {
        {"99", 99}, {" 9999 ", 9999},   {"2147483647", 2147483647}, {"0", 0},   {"", 1},
        {"abc", 1}, {"2147483648", 38}, {"99999999999", 38},        {"-5", 38},
    };
    auto& popup = Make<TfrmSimpleGift>();
    for (const Case& c : cases) {
        // Each round starts from 38 again, so finding 38 afterwards means that the refused text
        // left the count alone.
        catalogue_.SetDefaultCount(38);
        popup.Show();
        gui_.ProcessMessages();
        popup.CbGiftNum->SetText(c.text);
        gui_.Click(popup.btnOK, {5, 5});
        EXPECT_EQ(catalogue_.GetDefaultCount(), c.stored) << '"' << c.text << '"';
        EXPECT_FALSE(popup.Visible()) << '"' << c.text << '"';
    }
}

// A place is enabled when a gift exists for it, even without a picture: gift 3 has no file, so the
// second image is empty but its radio box can be used. Places three and four have no gift and are
// disabled.
TEST_F(GiftDialogsTest, QuickGiftShowsWhatExistsAndLeavesTheRestBlank) {
    Catalogue({{1, 1, 1, "玫瑰", true, true}, {3, 1, 1, "香吻", true, false}});
    auto& popup = Make<TfrmSimpleGift>();
    popup.Show();
    gui_.ProcessMessages();
    EXPECT_EQ(popup.GiftIds(), (std::vector<std::string>{"1", "3"}));
    EXPECT_FALSE(popup.Image1->Picture().Empty());
    for (const TImage* image : {popup.Image2, popup.Image3, popup.Image4})
        EXPECT_TRUE(const_cast<TImage*>(image)->Picture().Empty());
    EXPECT_TRUE(popup.skSkinCheckRadioBox2->Enabled());
    EXPECT_FALSE(popup.skSkinCheckRadioBox3->Enabled());
    EXPECT_FALSE(popup.skSkinCheckRadioBox4->Enabled());
    // Clicking the picture of an unused place must not move the selection away from the first one.
    gui_.Click(popup.Image4, {10, 10});
    EXPECT_TRUE(popup.skSkinCheckRadioBox1->Checked());

    // A place past the list keeps the gift chosen before; the quantity is taken.
    catalogue_.SetDefaultGiftId(3);
    // The code checks the disabled radio box directly, which a click on its picture cannot do.
    // That reaches the case where the chosen place lies past the two gifts: gift 3 stays the
    // default, and entry 1 of the quantity list stores 11.
    popup.skSkinCheckRadioBox4->SetChecked(true);
    popup.CbGiftNum->SetItemIndex(1);
    gui_.Click(popup.btnOK, {5, 5});
    EXPECT_EQ(catalogue_.GetDefaultGiftId(), 3);
    EXPECT_EQ(catalogue_.GetDefaultCount(), 11);
}

TEST_F(GiftDialogsTest, QuickGiftClosesOnDeactivationAndByItsCloseButton) {
    Catalogue({{1, 1, 1, "玫瑰", true, true}});
    auto* room = gui_.App().CreateForm<TForm>();
    room->SetBounds(20, 20, 300, 200);
    room->Show();
    auto& popup = Make<TfrmSimpleGift>();
    // The popup is placed at 400, 300, clear of the room, which ends at 320, 220, so the two
    // windows do not overlap.
    popup.SetBounds(400, 300, popup.Width(), popup.Height());
    popup.Show();
    gui_.ProcessMessages();
    EXPECT_TRUE(popup.Active());
    // Activating the room takes the activation from the popup. The messages have to be processed
    // before the check so that the popup can react and hide.
    room->ActivateWindow(WA_ACTIVE);
    gui_.ProcessMessages();
    EXPECT_FALSE(popup.Visible());

    // The popup is only hidden by losing activation, so the same object can be shown again and
    // then closed with its own button.
    popup.Show();
    gui_.ProcessMessages();
    gui_.Click(popup.skSkinSpeedButton1, {5, 5});
    EXPECT_FALSE(popup.Visible());
}

}  // namespace
