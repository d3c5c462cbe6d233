/*
 * Checks the gift panel from its text rules up to its rendered pixels. The first two tests call
 * the quantity, caption and hint helpers directly, with no window. The others share one fixture,
 * whose SetUp puts a panel on a form and turns its give events into records that a test can
 * compare. The panel holds no gifts until a test calls Load, which writes a small catalogue and
 * hands it over. Tests that use the mouse or rendered pixels also show the form and run the
 * pending messages first, so that the controls are laid out.
 */
#include "Client/ClientUI/Gift/GiftPanel.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

#include "Client/ClientUI/Gift/GiftQuantityBox.h"
#include "Client/ClientUI/ShellGui/ZorvHintWindow.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/ListItem.h"
#include "Platform/Gui/ListItems.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/Controls/SkinListView.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Tabs/SkinLinkLabel.h"
#include "Skin/Tabs/SkinPageControl.h"
#include "Skin/Tabs/SkinTabSheet.h"
#include "tests/Client/ClientUI/Emotion/ShippedSkin.h"
#include "tests/Client/ClientUI/Gift/GiftCatalogueFolder.h"

using namespace corvane;
using gift_test::TGiftCatalogueFolder;

namespace {

// Text that is no single whole number, including blank text and "1 2", counts as one gift, while a
// number that is zero, negative or too large sends nothing. The limit is the largest int:
// 2147483647 passes and 2147483648 gives nullopt. The 23-digit rows make sure that a value too
// long for 64 bits is still seen as a number out of range and does not fall back to 1.
TEST(GiftQuantityToSend, ZeroNegativeAndOverflowSendNothing) {
    struct Case {
        const char* text;
        std::optional<int> quantity;
    } cases[] = {
        {"1", 1},
        {"38", 38},
        {" 999999 ", 999999},
        {"2147483647", 2147483647},
        {"", 1},
        {"   ", 1},
        {"abc", 1},
        {"1 2", 1},
        {"0", std::nullopt},
        {"000", std::nullopt},
        {"-5", std::nullopt},
        {"-0", std::nullopt},
        {"2147483648", std::nullopt},
        {"99999999999", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"-99999999999999999999999", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GiftQuantityToSend(c.text), c.quantity) << '"' << c.text << '"';
}

// A caption has room for six units, where a Chinese character takes two and a Latin letter one.
// "玫瑰花束" needs eight and loses its last character. "a钻石项链" stops at five, since the next character
// would reach seven and half a character must not be shown.
TEST(GiftPanelTexts, CaptionsEndOnWholeCharactersAndHintsNamePriceAndLuck) {
    struct Caption {
        const char* name;
        const char* caption;
    } captions[] = {
        {"玫瑰", "玫瑰"}, {"玫瑰花束", "玫瑰花"}, {"a钻石项链", "a钻石"}, {"abcdefg", "abcdef"}, {"", ""}};
    for (const Caption& c : captions)
        EXPECT_EQ(TGiftPanel::GiftCaption(c.name), c.caption) << c.name;

    // The price part appears only for a value above zero, and the luck sentence follows category 6
    // whether or not there is a price. The two parts are independent, so the four rows cover each
    // combination.
    struct Hint {
        int category;
        int value;
        const char* hint;
    } hints[] = {
        {6, 100, "幸运星,价格:100币,送出有机会获赠最高500倍金币"},
        {6, 0, "幸运星,送出有机会获赠最高500倍金币"},
        {1, 0, "幸运星"},
        {1, 30, "幸运星,价格:30币"},
    };
    for (const Hint& h : hints) {
        TGiftInfo gift;
        gift.Name = "幸运星";
        gift.CategoryId = static_cast<std::uint16_t>(h.category);
        gift.Value = h.value;
        EXPECT_EQ(TGiftPanel::GiftHint(gift), h.hint);
    }
}

// Holds one panel with its skin, catalogue and recorded events. GoogleTest builds a fresh fixture
// for each test, so receivers, quantities and records do not carry over from one test to the next.
class GiftPanelTest : public testing::Test {
protected:
    // The handlers only record what they are given, so a test sees exactly which event a click
    // raised and with which arguments. No gifts are loaded here, because some tests need an empty
    // panel.
    void SetUp() override {
        form_ = gui_.App().CreateForm<TForm>();
        form_->SetClientSize(260, 220);
        panel_ = new TGiftPanel(form_);
        panel_->SetBounds(0, 0, 250, 200);
        panel_->SetSkinData(skin_.Skin());
        panel_->OnGiveGift = [this](std::int32_t to, std::int32_t gift, std::int32_t count) {
            given_.emplace_back(to, gift, count);
        };
        panel_->OnGiveGroupGift = [this] { ++groupClicks_; };
        panel_->OnGiveEventSpecial = [this](std::int32_t to, const std::string& nick, const TGiftInfo& gift) {
            special_.emplace_back(to, nick, gift.Id);
        };
    }
    // A row gives the id, category, kind, name, price and whether a picture is written. Category n
    // lands on page n - 1, so the cheque with category 4 is on page 3. Gift 2 lacks a picture and
    // gift 70 has a category without a page, which are the two odd cases the page test relies on.
    // The catalogue has to be written before LoadGifts reads its gifts and pictures.
    void Load() {
        folder_.Write(catalogue_, {{1, 1, 1, "玫瑰", 10, true},
                                   {2, 1, 1, "没有图片的花", 20, false},
                                   {3, 1, 1, "香吻", 50, true},
                                   {50, 4, 5, "支票", 0, true},
                                   {60, 3, 7, "群刷礼物", 0, true},
                                   {70, 7, 1, "不上架", 5, true},
                                   {80, 6, 1, "幸运星", 100, true}});
        panel_->LoadGifts(1, "", const_cast<TImageList*>(&catalogue_.Pictures()), catalogue_.Gifts(),
                          folder_.Folder());
    }
    // The id is looked up as decimal text and the result is dereferenced unchecked, so call it
    // only after Load and with an id from its table.
    const TGiftInfo& Gift(int id) const { return *catalogue_.Gifts().Find(std::to_string(id)); }

    TGuiHarness gui_;
    emogift_test::TShippedSkin skin_;
    TGiftCatalogueFolder folder_;
    TGiftInfoManager catalogue_;
    TForm* form_ = nullptr;
    TGiftPanel* panel_ = nullptr;
    // Receiver, gift and count of each ordinary gift, in the order they were sent.
    std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> given_;
    // Receiver, nickname and gift id; the id is stored in place of the gift itself, which is
    // enough to compare.
    std::vector<std::tuple<std::int32_t, std::string, int>> special_;
    int groupClicks_ = 0;
};

TEST_F(GiftPanelTest, BuildsItsPartsWithTheirTexts) {
    EXPECT_EQ(panel_->Pages()->PageCount(), TGiftPanel::PageCount);
    const char* captions[] = {"浪漫", "祝福", "趣味", "货币", "豪华", "幸运"};
    for (int i = 0; i < TGiftPanel::PageCount; ++i)
        EXPECT_EQ(panel_->Pages()->Pages(i)->Caption(), captions[i]);
    // Fifteen preset quantities, so index 14 below is the last one.
    EXPECT_EQ(panel_->QuantityBox()->Items().Count(), 15);
    EXPECT_EQ(panel_->QuantityBox()->Items()[14], "999999");
    EXPECT_EQ(panel_->QuantityBox()->Text(), "1");
    EXPECT_EQ(panel_->ExchangeLink()->Caption(), "积分兑换");
    EXPECT_EQ(panel_->MyGiftLink()->Caption(), "消费明细");
    panel_->SetMoney(12345, 678);
    EXPECT_EQ(panel_->GoldLabel()->Caption(), "12345");
    EXPECT_EQ(panel_->ScoreLabel()->Caption(), "678");
}

TEST_F(GiftPanelTest, GiftsGoToTheirCategoryPagesWithTheirOwnPictures) {
    Load();
    struct Row {
        int page;
        int index;
        int id;
        const char* caption;
    } rows[] = {{0, 0, 1, "玫瑰"},  {0, 1, 2, "没有图"},  {0, 2, 3, "香吻"},
                {3, 0, 50, "支票"}, {2, 0, 60, "群刷礼"}, {5, 0, 80, "幸运星"}};
    for (const Row& r : rows) {
        // Items keep the catalogue's order within a page, which is why gifts 1, 2 and 3 sit at
        // indexes 0, 1 and 2.
        TListItem* item = panel_->PageList(r.page)->Items()[r.index];
        // An assertion that stops the test, since the next line dereferences the gift.
        ASSERT_NE(TGiftPanel::GiftOf(item), nullptr);
        EXPECT_EQ(TGiftPanel::GiftOf(item)->Id, r.id);
        EXPECT_EQ(item->Caption(), r.caption);
        // Paired by gift: the gift without a picture shows none and the
        // next gift still shows its own.
        EXPECT_EQ(item->ImageIndex(), Gift(r.id).PictureIndex) << r.id;
    }
    EXPECT_EQ(panel_->PageList(0)->Items()[1]->ImageIndex(), -1);
    const int third = panel_->PageList(0)->Items()[2]->ImageIndex();
    ASSERT_GE(third, 0);
    // The mask drops the top byte, so only the red, green and blue parts are compared.
    EXPECT_EQ(catalogue_.Pictures().Cell(third)->Pixel(15, 15) & 0xFFFFFF, TGiftCatalogueFolder::ColorOf(3));
    // Seven gifts are written and six listed. Counting over all pages shows that gift 70 was left
    // out and not put on some other page.
    int listed = 0;
    for (int page = 0; page < TGiftPanel::PageCount; ++page)
        listed += panel_->PageList(page)->Items().Count();
    EXPECT_EQ(listed, 6);  // category 7 is no page
}

TEST_F(GiftPanelTest, TheListDrawsEachGiftsOwnPicture) {
    Load();
    form_->Show();
    gui_.ProcessMessages();
    TskSkinListView* list = panel_->PageList(0);
    const QImage shot = gui_.Render(list);
    const TRect third = list->Items()[2]->DisplayRect(drIcon);
    // Only the top 30 pixels of the icon area are searched, and one pixel of the right colour is
    // enough, so the test does not depend on where the picture sits inside it.
    const TRect centre{third.Left, third.Top, third.Right, third.Top + 30};
    bool found = false;
    for (int x = centre.Left; x < centre.Right && !found; ++x)
        for (int y = centre.Top; y < centre.Bottom && !found; ++y)
            found = TGuiHarness::PixelAt(shot, x, y) == TGiftCatalogueFolder::ColorOf(3);
    EXPECT_TRUE(found) << "the third gift's own colour is drawn in its icon";
    const TRect second = list->Items()[1]->DisplayRect(drIcon);
    // The counterpart of the search above: if pictures were paired by position, gift 2 would take
    // the picture of gift 3 and its colour would turn up here.
    for (int x = second.Left; x < second.Right; ++x)
        for (int y = second.Top; y < second.Top + 30; ++y)
            ASSERT_NE(TGuiHarness::PixelAt(shot, x, y), TGiftCatalogueFolder::ColorOf(3)) << x << "," << y;
}

// Each row sets up a receiver and a quantity, clicks one gift and states how many events of each
// sort must follow. At most one sort fires per row. sentCount matters only where given is 1.
TEST_F(GiftPanelTest, ClicksFollowTheGiftTypeReceiverAndQuantity) {
    Load();
    struct Case {
        bool receiver;
        int gift;
        const char* quantity;
        int given;
        int group;
        int special;
        int sentCount;
    } cases[] = {
        {false, 1, "5", 0, 0, 0, 0},           // no receiver: nothing
        {false, 60, "5", 0, 1, 0, 0},          // a group gift needs none
        {true, 60, "5", 0, 1, 0, 0},           // and takes no quantity
        {true, 50, "5", 0, 0, 1, 0},           // the cheque opens its dialog
        {true, 1, "5", 1, 0, 0, 5},            // the quantity typed
        {true, 3, "", 1, 0, 0, 1},             // empty is one
        {true, 3, "0", 0, 0, 0, 0},            // zero sends nothing
        {true, 3, "-5", 0, 0, 0, 0},           // pasted, not typed
        {true, 3, "99999999999", 0, 0, 0, 0},  // beyond any count
        {true, 3, "999999", 1, 0, 0, 999999},
    };
    for (const Case& c : cases) {
        // The panel is shared by all rows, so the records are emptied to count only this row's
        // click.
        given_.clear();
        special_.clear();
        groupClicks_ = 0;
        if (c.receiver)
            panel_->SelectReceiver(10003, "鲍勃");
        else
            panel_->RemoveReceiver(10003);
        // Set anew for each row, because a sent or refused gift puts the box back to "1". SetText
        // also gets in values such as "-5" that stand for pasted text.
        panel_->QuantityBox()->SetText(c.quantity);
        panel_->GiftClicked(Gift(c.gift));
        SCOPED_TRACE(std::to_string(c.gift) + " x \"" + c.quantity + "\"");
        // The size is asserted before element 0 is read below; a missing event then ends the test
        // and does not index an empty vector.
        ASSERT_EQ(static_cast<int>(given_.size()), c.given);
        EXPECT_EQ(groupClicks_, c.group);
        ASSERT_EQ(static_cast<int>(special_.size()), c.special);
        if (c.given) {
            EXPECT_EQ(given_[0], std::make_tuple(10003, c.gift, c.sentCount));
        }
        if (c.special) {
            EXPECT_EQ(special_[0], std::make_tuple(10003, std::string("鲍勃"), c.gift));
        }
        // A gift sent (or refused for its quantity) leaves "1" for the next.
        if (c.receiver && (c.gift == 1 || c.gift == 3)) {
            EXPECT_EQ(panel_->QuantityBox()->Text(), "1");
        }
    }
}

TEST_F(GiftPanelTest, APressOnAGiftGivesItOnlyWithTheLeftButtonAlone) {
    Load();
    panel_->SelectReceiver(10003, "鲍勃");
    form_->Show();
    gui_.ProcessMessages();
    TskSkinListView* list = panel_->PageList(0);
    const TRect rose = list->Items()[0]->DisplayRect(drIcon);
    const TPoint at{rose.Left + 10, rose.Top + 10};
    // A right click and a left click with Ctrl held must both give nothing. They come before the
    // plain click, so a single record at the end proves that neither of them counted.
    gui_.Click(list, at, mbRight);
    gui_.MouseDown(list, at, mbLeft, Qt::ControlModifier);
    gui_.MouseUp(list, at, mbLeft, Qt::ControlModifier);
    EXPECT_TRUE(given_.empty());
    gui_.Click(list, at);
    ASSERT_EQ(given_.size(), 1u);
    // The count is 1 because the quantity box starts at "1" and this test leaves it alone.
    EXPECT_EQ(given_[0], std::make_tuple(10003, 1, 1));
    // Hovering names the gift and its price; empty space hides the hint.
    gui_.MouseMove(list, at);
    EXPECT_TRUE(panel_->HoverHint().Visible());
    EXPECT_EQ(panel_->HoverHint().Text(), "玫瑰,价格:10币");
    // A point near the lower right corner, beyond the three gifts on this page.
    gui_.MouseMove(list, {list->ClientWidth() - 3, list->ClientHeight() - 3});
    EXPECT_FALSE(panel_->HoverHint().Visible());
}

TEST_F(GiftPanelTest, ReceiversAreListedOnceAndLeaveTheBoxEmptyWhenRemovedSelected) {
    panel_->SelectReceiver(7, "甲");
    panel_->SelectReceiver(8, "乙");
    // Selecting a listed receiver again moves the selection back but adds no second entry, so the
    // ids stay 7, 8 in the order they first came.
    panel_->SelectReceiver(7, "甲");
    EXPECT_EQ(panel_->ReceiverIds(), (std::vector<std::int32_t>{7, 8}));
    EXPECT_EQ(panel_->SelectedReceiverId(), 7);
    EXPECT_EQ(panel_->ReceiverBox()->Text(), "甲");

    panel_->RenameReceiver(8, "乙二");
    // Renaming changes the entry in its place, and the selection stays on receiver 7.
    EXPECT_EQ(panel_->ReceiverBox()->Items()[1], "乙二");
    EXPECT_EQ(panel_->SelectedReceiverId(), 7);

    panel_->RemoveReceiver(8);  // not the selected one
    EXPECT_EQ(panel_->SelectedReceiverId(), 7);
    panel_->RemoveReceiver(7);
    EXPECT_TRUE(panel_->ReceiverIds().empty());
    EXPECT_EQ(panel_->ReceiverBox()->ItemIndex(), -1);
    EXPECT_EQ(panel_->ReceiverBox()->Text(), "");
    panel_->RemoveReceiver(99);  // unknown: nothing
}

TEST_F(GiftPanelTest, TheLinksRaiseTheirEvents) {
    int exchanges = 0;
    int myGifts = 0;
    // The handlers hold references to this test's local counters, so the clicks have to happen
    // before the test returns.
    panel_->OnExchange = [&] { ++exchanges; };
    panel_->OnMyGift = [&] { ++myGifts; };
    form_->Show();
    gui_.ProcessMessages();
    gui_.Click(panel_->ExchangeLink(), {3, 3});
    gui_.Click(panel_->MyGiftLink(), {3, 3});
    EXPECT_EQ(exchanges, 1);
    EXPECT_EQ(myGifts, 1);
}

}  // namespace

// Renders the list once with ample height and once at RoomHeight, then compares the first row
// pixel by pixel. A scroll bar or a shifted layout at the smaller height would show up as a
// difference.
TEST_F(GiftPanelTest, AtTheRoomsHeightAWholeRowOfGiftsShowsWithItsNames) {
    Load();
    form_->Show();
    TskSkinListView* list = panel_->PageList(0);
    // Messages run between resizing and rendering, so the picture shows the finished layout for
    // that height.
    const auto rowShot = [&](int panelHeight) {
        panel_->SetBounds(0, 0, 250, panelHeight);
        gui_.ProcessMessages();
        return gui_.Render(list);
    };
    // With all the height in the world...
    const QImage tall = rowShot(400);
    // ... and with what the room gives it, the first row reads the same.
    const QImage room = rowShot(TGiftPanel::RoomHeight);
    EXPECT_GE(list->ClientHeight(), 54);
    const int items = list->Items().Count();
    ASSERT_EQ(items, 3);
    for (int i = 0; i < items; ++i) {
        // Read after the RoomHeight layout; the same rectangles then serve for both pictures.
        const TRect label = list->Items()[i]->DisplayRect(drLabel);
        const TRect icon = list->Items()[i]->DisplayRect(drIcon);
        // The name's full text height has to fit above the list's lower edge, or it would be cut
        // off.
        EXPECT_LE(label.Top + list->Canvas().TextHeight(list->Items()[i]->Caption()), list->ClientHeight())
            << i;
        // The label's lower left pixel serves as the background colour.
        const TColor paper = TGuiHarness::PixelAt(room, label.Left, label.Bottom - 1);
        int differing = 0, ink = 0;
        for (int y = icon.Top; y < label.Bottom; ++y)
            for (int x = label.Left; x < label.Right; ++x) {
                differing += TGuiHarness::PixelAt(room, x, y) != TGuiHarness::PixelAt(tall, x, y) ? 1 : 0;
                // Counts pixels in the label that are not background. Without it, two pictures
                // that both lacked the name would be equal and pass.
                ink += y >= label.Top && TGuiHarness::PixelAt(room, x, y) != paper ? 1 : 0;
            }
        EXPECT_EQ(differing, 0) << "gift " << i;
        EXPECT_GT(ink, 0) << "gift " << i << " has its name";
    }
}
