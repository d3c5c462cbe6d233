/*
 * Builds a two-page gift window and turns a copied set of tallies into list rows. The constructor
 * lays out both lists through AddList but leaves them without rows; LoadStatistic replaces the
 * copy and refills both pages from it, so the same window can serve one showing after another. The
 * page in front is chosen at showing time from the copy held then, so the tallies have to be
 * loaded before the window is shown.
 */
#include "Client/ClientUI/Gift/frmMyGift.h"

#include <string>

#include "Client/ClientUI/Gift/GiftDialogParts.h"
#include "Platform/Base/Format.h"
#include "Platform/Base/Messages.h"
#include "Platform/Gui/ListColumns.h"
#include "Platform/Gui/ListItem.h"
#include "Platform/Gui/ListItems.h"
#include "Skin/Controls/SkinListView.h"
#include "Skin/Controls/SkinPanel.h"
#include "Skin/Controls/SkinScrollBar.h"
#include "Skin/Tabs/SkinPageControl.h"
#include "Skin/Tabs/SkinTabSheet.h"

using namespace corvane;

namespace {

constexpr int kScrollWidth = 20;
// The centred columns' width when the layout leaves it open.
constexpr int kDefaultWidth = 60;

// Kinds 3 and 5 earn the receiver coins, every other kind points. FillReceived uses the answer
// both for the column and for the running sum, so the two stay in step.
bool EarnsCoins(std::int32_t kind) {
    return kind == 3 || kind == 5;
}

std::string OtherUser(const TGiftTally& tally) {
    return Format("%s(%d)", {tally.OtherNickName, tally.OtherUserId});
}

// The caption fills the first column and the cells the following ones from left to right, so the
// order of the cells has to match the captions given to AddList.
void AddRow(TskSkinListView* list, const std::string& caption, std::initializer_list<std::string> cells) {
    TListItem* item = list->Items().Add();
    item->SetCaption(caption);
    for (const std::string& cell : cells)
        item->SubItems().Add(cell);
}

}  // namespace

TfrmMyGift::TfrmMyGift(TComponent* owner, TOnClose onClose, TskSkinData* skin)
    : TForm(owner), skin_(gift_dialog::SkinOr(skin)), onClose_(onClose) {
    SkinFrame = gift_dialog::SetUpDialog(*this, owner, skin_, "我的礼物", DialogWidth, DialogHeight);
    pnlMain = new TskSkinPanel(this);
    pnlMain->SetParent(this);
    pnlMain->SetAlign(alClient);
    pnlMain->SetSkinData(skin_);
    pcMyGift = new TskSkinPageControl(this);
    pcMyGift->SetParent(pnlMain);
    pcMyGift->SetSkinDataName("tab");
    pcMyGift->SetMultiLine(true);
    pcMyGift->SetAlign(alClient);
    tsReceiveGift = new TskSkinTabSheet(this);
    tsReceiveGift->SetPageControl(pcMyGift);
    tsReceiveGift->SetCaption("接收的礼物");
    tsGiveGift = new TskSkinTabSheet(this);
    tsGiveGift->SetPageControl(pcMyGift);
    tsGiveGift->SetCaption("送出的礼物");
    // The widths add up to 70 + 115 + 60 + 70 + 70 = 385; with the 20 of the scroll bar that is
    // 405, inside the dialog's 415. The other list comes to 390 + 20 = 410.
    lvReceiveGift = AddList(tsReceiveGift, {70, 115, kDefaultWidth, 70, 70},
                            {"名称", "赠送用户", "数量", "得到金币", "得到积分"}, 2);
    lvGiveGift = AddList(tsGiveGift, {70, 170, 60, 90}, {"名称", "接收用户", "数量", "扣除金币"}, 2);
    pcMyGift->SetSkinData(skin_);
    pcMyGift->SetActivePage(tsReceiveGift);
    // Chosen anew at each showing, because a window that was only hidden may still have the other
    // page in front.
    OnShow = [this](TObject*) { ChooseFirstPage(); };
    // With Free the form is destroyed after closing, so its maker must not use the pointer again;
    // with Hide it stays ready for another LoadStatistic.
    OnClose = [this](TObject*, TCloseAction& action) {
        action = onClose_ == TOnClose::Free ? caFree : caHide;
    };
    // Escape closes it as its close button does, whichever list has the focus.
    SetKeyPreview(true);
    OnKeyDown = [this](TObject*, std::uint16_t& key, TShiftState) {
        if (key != VK_ESCAPE)
            return;
        // Clearing the key marks it as used, so the focused list does not act on it as well.
        key = 0;
        Close();
    };
}

// Widths and captions are walked in step and only the captions end the loop, so there must be at
// least as many widths as captions.
TskSkinListView* TfrmMyGift::AddList(TskSkinTabSheet* sheet, std::initializer_list<int> widths,
                                     std::initializer_list<const char*> captions, int firstCentred) {
    auto* bar = new TskSkinScrollBar(this);
    bar->SetParent(sheet);
    bar->SetSkinDataName("vscrollbar");
    bar->SetKind(sbVertical);
    bar->SetWidth(kScrollWidth);
    bar->SetAlign(alRight);
    bar->SetSkinData(skin_);
    auto* list = new TskSkinListView(this);
    list->SetParent(sheet);
    list->SetAlign(alClient);
    list->SetViewStyle(vsReport);
    list->SetGridLines(true);
    list->SetReadOnly(true);
    list->SetRowSelect(true);
    list->SetVScrollBar(bar);
    int index = 0;
    auto width = widths.begin();
    for (const char* caption : captions) {
        TListColumn* column = list->Columns().Add();
        column->SetCaption(caption);
        column->SetWidth(*width++);
        // The index counts from 0: with firstCentred 2, the name and user columns keep their
        // default alignment and the numbers from the third column on are centred.
        if (index++ >= firstCentred)
            column->SetAlignment(taCenter);
    }
    list->SetSkinData(skin_);
    return list;
}

void TfrmMyGift::LoadStatistic(const TGiftStatistic& statistic) {
    // The copy comes first because both fill methods read statistic_, not the argument.
    statistic_ = statistic;
    FillReceived();
    FillGiven();
}

// Rebuilds the page from nothing, so a second load leaves no old rows behind; the update bracket
// holds back repainting until the rows are complete.
void TfrmMyGift::FillReceived() {
    lvReceiveGift->Items().BeginUpdate();
    lvReceiveGift->Items().Clear();
    std::int64_t coins = 0;
    std::int64_t points = 0;
    for (int i = 0; i < statistic_.GetCount(true); ++i) {
        const TGiftTally& tally = *statistic_.GetItem(i, true);
        // A tally of kind 3 with a Gain of 50 adds 50 to coins and shows "50" and "0"; one of kind
        // 1 adds it to points and shows "0" and "50".
        const bool earnsCoins = EarnsCoins(tally.GiftKind);
        (earnsCoins ? coins : points) += tally.Gain;
        const std::string gain = std::to_string(tally.Gain);
        AddRow(lvReceiveGift, tally.GiftName,
               {OtherUser(tally), std::to_string(tally.Count), earnsCoins ? gain : "0",
                earnsCoins ? "0" : gain});
    }
    // The two empty cells keep the sums under their own columns. Without any gain there is no
    // totals row, even when gifts are listed.
    if (coins > 0 || points > 0)
        AddRow(lvReceiveGift, "总计", {"", "", std::to_string(coins), std::to_string(points)});
    lvReceiveGift->Items().EndUpdate();
}

void TfrmMyGift::FillGiven() {
    lvGiveGift->Items().BeginUpdate();
    lvGiveGift->Items().Clear();
    std::int64_t total = 0;
    for (int i = 0; i < statistic_.GetCount(false); ++i) {
        const TGiftTally& tally = *statistic_.GetItem(i, false);
        // The tallies keep their costs positive, whatever the engine reported.
        total += tally.Cost;
        AddRow(lvGiveGift, tally.GiftName,
               {OtherUser(tally), std::to_string(tally.Count), std::to_string(tally.Cost)});
    }
    // One cell fewer than in the received list, since this page has a single sum, the coins spent.
    if (total > 0)
        AddRow(lvGiveGift, "总计", {"", "", std::to_string(total)});
    lvGiveGift->Items().EndUpdate();
}

void TfrmMyGift::ChooseFirstPage() {
    // The given page comes first only when nothing was received and something was given; with both
    // empty the received page is shown.
    const bool onlyGiven = statistic_.GetCount(true) == 0 && statistic_.GetCount(false) > 0;
    pcMyGift->SetActivePage(onlyGiven ? tsGiveGift : tsReceiveGift);
}
