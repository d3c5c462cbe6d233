/*
 * Drives the cheque dialog, the seal picker and the clear-seal question through a GUI harness,
 * with the shipped skin loaded. The first test calls the cheque's static check directly and needs
 * no window. The others build a dialog under a plain room form, fill its fields or click at pixel
 * offsets, and compare captions, callback arguments and rendered colours. Callbacks write into
 * locals of the test, so an empty optional or a short vector shows that nothing was sent. Each
 * window test ends by deleting the room, and the dialog is not deleted on its own.
 */
#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

#include "Client/ClientUI/Gift/frmClearSeal.h"
#include "Client/ClientUI/Gift/frmGiveCheque.h"
#include "Client/ClientUI/Gift/frmSeal.h"
#include "Client/ClientUI/ShellGui/ZorvHintWindow.h"
#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/ListItem.h"
#include "Platform/Gui/ListItems.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinListView.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Tabs/SkinPageControl.h"
#include "tests/Client/ClientUI/Emotion/ShippedSkin.h"

using namespace corvane;

namespace {

// Check takes both boxes as raw text plus the expected ID. The amount bounds are inclusive: 49 and
// 5001 fail, 50 and 5000 pass. Spaces around the number are accepted, while empty, zero, negative
// and overflowing text count as a wrong amount. The ID must match in full, so "1000" does not pass
// for 10003.
TEST(ChequeCheck, AmountFirstThenTheConfirmingId) {
    using C = TfrmGiveCheque::TCheck;
    struct Case {
        const char* amount;
        const char* id;
        C check;
    } cases[] = {
        {"49", "10003", C::Amount},  {"5001", "10003", C::Amount},
        {"", "10003", C::Amount},    {"0", "10003", C::Amount},
        {"-50", "10003", C::Amount}, {"99999999999999999999", "10003", C::Amount},
        {"50", "10003", C::Ok},      {"5000", "10003", C::Ok},
        {" 100 ", "10003", C::Ok},   {"50", "", C::UserId},
        {"50", "10004", C::UserId},  {"5000", "1000", C::UserId},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TfrmGiveCheque::Check(c.amount, c.id, 10003), c.check) << c.amount << " / " << c.id;
}

class ChequeSealTest : public testing::Test {
protected:
    // The harness is declared before the skin, so it is constructed first and destroyed last; the
    // skin lives entirely within its lifetime.
    TGuiHarness gui_;
    emogift_test::TShippedSkin skin_;
};

TEST_F(ChequeSealTest, TheChequeHintsAndStaysOpenUntilBothBoxesAreRight) {
    auto* room = gui_.App().CreateForm<TForm>();
    auto* dialog = new TfrmGiveCheque(room);
    EXPECT_EQ(dialog->Caption(), "支票");
    std::optional<std::tuple<std::int32_t, std::int32_t, std::int32_t, std::string>> given;
    dialog->OnGiveCheque = [&](std::int32_t to, std::int32_t gift, std::int32_t amount,
                               const std::string& nick) { given.emplace(to, gift, amount, nick); };
    // Leftover text is planted here so that the empty ID box below proves SetTarget cleared it.
    dialog->edtUserID->SetText("stale");
    dialog->SetTarget(10003, 50, "鲍勃");
    EXPECT_EQ(dialog->lbUser->Caption(), "(10003)鲍勃");
    EXPECT_EQ(dialog->edtGiveValue->Text(), "50");
    EXPECT_EQ(dialog->edtUserID->Text(), "");
    dialog->Show();
    gui_.ProcessMessages();

    struct Step {
        const char* amount;
        const char* id;
        const char* hint;
    } steps[] = {{"49", "10003", "提示：支票金额只能是50到5000万"},
                 {"5001", "10003", "提示：支票金额只能是50到5000万"},
                 {"60", "", "提示：请重新输入确认ID"},
                 {"60", "10004", "提示：请重新输入确认ID"}};
    // The same dialog takes the four wrong pairs in turn. After each click it must still be
    // visible and the callback must not have run, so a refusal has no effect beyond the hint.
    for (const Step& s : steps) {
        dialog->edtGiveValue->SetText(s.amount);
        dialog->edtUserID->SetText(s.id);
        gui_.Click(dialog->btnOK, {5, 5});
        EXPECT_EQ(dialog->lbHint->Caption(), s.hint);
        EXPECT_TRUE(dialog->Visible());
        EXPECT_FALSE(given.has_value());
    }
    dialog->edtUserID->SetText("10003");
    gui_.Click(dialog->btnOK, {5, 5});
    ASSERT_TRUE(given.has_value());
    // The 60 is the amount left in the box by the last two steps, since only the ID was corrected
    // afterwards. The 50 before it is the second argument given to SetTarget.
    EXPECT_EQ(*given, std::make_tuple(10003, 50, 60, std::string("鲍勃")));
    EXPECT_FALSE(dialog->Visible());
    // The next opening starts afresh.
    dialog->SetTarget(10004, 50, "管理员");
    EXPECT_EQ(dialog->lbHint->Caption(), "");
    EXPECT_EQ(dialog->edtGiveValue->Text(), "50");
    delete room;
}

// Seal pictures painted in one flat colour per seal ID.
TColor SealColor(std::int32_t id) {
    // The red part tells the seals apart: 101 gives 707 % 256 = 195 and 103 gives 721 % 256 = 209.
    // IDs that differ by a multiple of 256 would share a colour.
    return RGB(static_cast<int>(id * 7 % 256), 90, 30);
}

TSealInfo Seal(std::int16_t type, std::int32_t id, const char* name) {
    TSealInfo seal;
    seal.Type = type;
    seal.ID = id;
    // The key combines type and ID, so type 1 with ID 103 becomes 1103 and type 3 with ID 7
    // becomes 3007. The stamping checks below rely on these numbers.
    seal.Key = type * 1000 + id;
    seal.Name = name;
    seal.Value = 500;
    seal.Time = 50;
    return seal;
}

TEST_F(ChequeSealTest, SealsKeepTheirOwnPicturesAndMissingOnesLeaveTheCellBlank) {
    // Seal 102's picture is missing: the pictures list holds 101's and 103's only.
    TImageList pictures(nullptr);
    pictures.SetSize(65, 32);
    std::vector<TSealInfo> seals{Seal(1, 101, "真帅"), Seal(1, 102, "没图"), Seal(1, 103, "好人"),
                                 Seal(3, 7, "整蛊"), Seal(9, 104, "别的")};
    // The loop takes references because BmpIndex must be stored in the seals before the dialog
    // receives them. Skipping 102 makes list row and picture index differ: 103 sits in row 2 but
    // has picture 1. Drawing by row instead of by BmpIndex would therefore fail the colour check.
    for (TSealInfo& seal : seals) {
        if (seal.ID == 102)
            continue;
        TBitmap bitmap(65, 32, pf24bit);
        bitmap.Canvas().Brush().SetColor(SealColor(seal.ID));
        bitmap.Canvas().FillRect({0, 0, 65, 32});
        seal.BmpIndex = static_cast<std::int16_t>(pictures.Add(bitmap, nullptr));
    }
    auto* room = gui_.App().CreateForm<TForm>();
    // The dialog gets the address of a local picture list, which stays valid because the room is
    // deleted before the list leaves scope.
    auto* dialog = new TfrmSeal(room, seals, &pictures);
    EXPECT_EQ(dialog->pcSeal->PageCount(), TfrmSeal::PageCount);
    // Seals are sorted onto pages by type: the three of type 1 are on page 0 and the one of type 3
    // is on page 2. The seal of type 9 is in neither count.
    EXPECT_EQ(dialog->PageList(0)->Items().Count(), 3);
    EXPECT_EQ(dialog->PageList(2)->Items().Count(), 1);
    dialog->Show();
    gui_.ProcessMessages();
    const QImage shot = gui_.Render(dialog->PageList(0));
    struct Cell {
        int index;
        std::optional<TColor> colour;
    } cells[] = {{0, SealColor(101)}, {1, std::nullopt}, {2, SealColor(103)}};
    for (const Cell& c : cells) {
        // The sample point lies 20 pixels right and 10 down inside the 65 by 32 picture, well away
        // from its edges.
        const TRect bounds = dialog->PageList(0)->Items()[c.index]->DisplayRect(drBounds);
        const TColor at = TGuiHarness::PixelAt(shot, bounds.Left + TfrmSeal::PictureLeft + 20,
                                               bounds.Top + TfrmSeal::PictureTop + 10);
        // A blank cell is compared with the colours of all the seals instead of one background
        // colour, so a neighbour's picture showing up there is caught too.
        if (c.colour)
            EXPECT_EQ(at, *c.colour) << c.index;
        else
            for (const TSealInfo& seal : seals)
                EXPECT_NE(at, SealColor(seal.ID)) << "cell " << c.index << " shows seal " << seal.ID;
    }

    // A click stamps the seal's key on the target; the dialog stays open.
    std::vector<std::tuple<std::int32_t, std::int32_t, std::string>> stamped;
    dialog->OnSeal = [&](std::int32_t user, std::int32_t key, const std::string& nick) {
        stamped.emplace_back(user, key, nick);
    };
    // The nickname has 20 characters and is cut to 15.
    dialog->SetTarget(10003, "很长的昵称很长的昵称很长的昵称很长的昵称");
    EXPECT_EQ(dialog->TargetNickName(), "很长的昵称很长的昵称很长的昵称");
    const TRect third = dialog->PageList(0)->Items()[2]->DisplayRect(drBounds);
    gui_.Click(dialog->PageList(0), {third.Left + 10, third.Top + 10});
    // This seal belongs to page 2, so the handler is called directly instead of clicking in the
    // rendered list. The first stamp comes from a real click.
    dialog->SealClicked(seals[3]);
    ASSERT_EQ(stamped.size(), 2u);
    EXPECT_EQ(std::get<1>(stamped[0]), 1103);
    EXPECT_EQ(std::get<1>(stamped[1]), 3007);
    EXPECT_EQ(std::get<0>(stamped[1]), 10003);
    EXPECT_TRUE(dialog->Visible());
    // The hint names the seal, its price and how long it lasts.
    gui_.MouseMove(dialog->PageList(0), {third.Left + 10, third.Top + 10});
    EXPECT_EQ(dialog->HoverHint().Text(), "好人(全区),价格:500金币,时效: 50分钟");
    EXPECT_TRUE(dialog->HoverHint().Visible());
    delete room;
}

TEST_F(ChequeSealTest, TheClearSealQuestionIsCentredAndAnswersOkOrCancel) {
    auto* room = gui_.App().CreateForm<TForm>();
    auto* dialog = new TfrmClearSeal(room);
    EXPECT_EQ(dialog->lbClear->Caption(), "清除印章，您将付出10000金币！");
    for (int size : {9, 14, 20}) {
        dialog->lbClear->Font().SetSize(size);
        dialog->CentreText();
        const int left = dialog->lbClear->Left();
        const int right = TfrmClearSeal::DialogWidth - (left + dialog->lbClear->Width());
        // One pixel of difference is allowed because an odd remainder cannot be halved: 101 free
        // pixels split into 50 and 51.
        EXPECT_LE(std::abs(left - right), 1) << size;
    }
    EXPECT_EQ(dialog->btnOK->ModalResult(), mrOk);
    EXPECT_EQ(dialog->btnCancel->ModalResult(), mrCancel);
    delete room;
}

}  // namespace
