/*
 * Builds the gift panel: icon lists on one page per gift category, above a strip with the receiver
 * and quantity boxes, the balances and two links. LoadGifts sorts gift records into the lists, and
 * each item carries a pointer to its record, which the click and hint code reads back. A click
 * goes through ListMouseDown to GiftClicked, which picks a callback by the gift's type. The
 * entries of the receiver box and receiverIds_ are parallel, the same index meaning the same user,
 * so they have to change together.
 */
#include "Client/ClientUI/Gift/GiftPanel.h"

#include <algorithm>

#include "Client/ClientUI/Gift/GiftQuantityBox.h"
#include "Client/ClientUI/ShellGui/ZorvHintWindow.h"
#include "Platform/Base/Format.h"
#include "Platform/Base/Text.h"
#include "Platform/Gui/ListItem.h"
#include "Platform/Gui/ListItems.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/Controls/SkinListView.h"
#include "Skin/Controls/SkinPanel.h"
#include "Skin/Controls/SkinScrollBar.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Tabs/SkinLinkLabel.h"
#include "Skin/Tabs/SkinPageControl.h"
#include "Skin/Tabs/SkinTabSheet.h"

using namespace corvane;

namespace {

// The order is fixed by the gift data: the caption at index i heads the page for CategoryId i + 1.
constexpr const char* kPageCaptions[TGiftPanel::PageCount] = {"浪漫", "祝福", "趣味", "货币", "豪华", "幸运"};
constexpr int kLuckyCategory = 6;
constexpr std::int16_t kGroupGiftType = 7;
constexpr std::int16_t kSpecialGiftType = 5;
constexpr int kCaptionHeight = 21;
constexpr int kTabWidth = 38;
constexpr int kTabHeight = 18;
constexpr int kScrollWidth = 20;
constexpr int kIconSpacingX = 43;
constexpr int kIconSpacingY = 54;
constexpr int kReceiverWidth = 110;
constexpr int kQuantityWidth = 65;
constexpr int kBoxHeight = 20;

}  // namespace

TGiftPanel::TGiftPanel(TComponent* owner) : TskSkinExPanel(owner) {
    // An owner that is not a window control can't be a parent, so the panel is then left without
    // one.
    if (auto* parent = dynamic_cast<TWinControl*>(owner))
        SetParent(parent);
    SetSkinDataName("panel_gift");
    SetShowRollButton(true);
    SetShowCloseButton(false);
    SetDefaultCaptionHeight(kCaptionHeight);
    SetMoveable(false);
    SetSizeable(false);
    BuildValuePanel();
    BuildPages();
    hint_ = new TZorv_HintWindow(this);
    hint_->UseProgramFont();
}

TGiftPanel::~TGiftPanel() = default;

std::string TGiftPanel::GiftCaption(const std::string& name) {
    return TruncateToGbkBudget(name, CaptionBytes);
}

std::string TGiftPanel::GiftHint(const TGiftInfo& gift) {
    // A gift with value 10 gets its name, the price text and 10; one with value 0 shows the name
    // alone, without a price.
    std::string hint = gift.Value != 0 ? Format("%s,价格:%d币", {gift.Name, gift.Value}) : gift.Name;
    if (gift.CategoryId == kLuckyCategory)
        hint += ",送出有机会获赠最高500倍金币";
    return hint;
}

TskSkinStdLabel* TGiftPanel::AddLabel(int left, int top, const std::string& caption, bool red) {
    auto* label = new TskSkinStdLabel(this);
    label->SetParent(pnlValue_);
    label->SetLeft(left);
    label->SetTop(top);
    label->SetAutoSize(true);
    label->SetTransparent(true);
    label->SetCaption(caption);
    if (red) {
        // The skin's colour is switched off for this label, or it could take the place of the red
        // set on both fonts.
        label->SetUseSkinColor(false);
        label->Font().SetColor(clRed);
        label->DefaultFont().SetColor(clRed);
    }
    // Kept so that SetSkinData reaches the labels without a member of their own, such as the
    // captions beside the boxes.
    labels_.push_back(label);
    return label;
}

TskSkinLinkLabel* TGiftPanel::AddLink(int left, int top, const std::string& caption) {
    auto* link = new TskSkinLinkLabel(this);
    link->SetParent(pnlValue_);
    link->SetLeft(left);
    link->SetTop(top);
    link->SetAutoSize(true);
    link->SetTransparent(true);
    link->SetCaption(caption);
    return link;
}

void TGiftPanel::BuildValuePanel() {
    pnlValue_ = new TskSkinPanel(this);
    pnlValue_->SetParent(this);
    pnlValue_->SetSkinDataName("panel_giftvalue");
    pnlValue_->SetBorderStyle(TskSkinBorderStyle::bvNone);
    pnlValue_->SetHeight(ValuePanelHeight);
    pnlValue_->SetAlign(alBottom);

    AddLabel(6, 5, "赠与", true);
    cmbReceiver_ = new TskSkinComboBox(this);
    cmbReceiver_->SetParent(pnlValue_);
    // The fixed style keeps the user from typing a name, so the choice is an entry with an id in
    // receiverIds_ or nothing.
    cmbReceiver_->SetStyle(skcbFixedStyle);
    cmbReceiver_->SetBounds(31, 3, kReceiverWidth, kBoxHeight);

    AddLabel(143, 5, "数量", true);
    cmbQuantity_ = new TskSkinComboBox(this);
    cmbQuantity_->SetParent(pnlValue_);
    cmbQuantity_->SetBounds(170, 3, kQuantityWidth, kBoxHeight);
    cmbQuantity_->SetAutoComplete(false);
    SetUpLongGiftQuantityBox(cmbQuantity_, QuantityDropDownRows);

    AddLabel(6, 28, "积分：", false);
    lbScore_ = AddLabel(39, 28, "0", false);
    AddLabel(6, 44, "金币：", true);
    lbGold_ = AddLabel(39, 44, "0", true);
    lnkExchange_ = AddLink(170, 28, "积分兑换");
    // OnExchange is looked up at the click, so it may be set after the panel is built, or not at
    // all. The other link works the same way.
    lnkExchange_->OnClick = [this](TObject*) {
        if (OnExchange)
            OnExchange();
    };
    lnkMyGift_ = AddLink(170, 44, "消费明细");
    lnkMyGift_->OnClick = [this](TObject*) {
        if (OnMyGift)
            OnMyGift();
    };
}

void TGiftPanel::BuildPages() {
    pcGift_ = new TskSkinPageControl(this);
    pcGift_->SetParent(this);
    pcGift_->SetSkinDataName("tab");
    pcGift_->SetAlign(alClient);
    pcGift_->SetTabWidth(kTabWidth);
    // Low tabs leave the room's 160 pixels a whole row of gifts with their names.
    pcGift_->SetTabHeight(kTabHeight);
    for (const char* caption : kPageCaptions) {
        auto* sheet = new TskSkinTabSheet(this);
        sheet->SetPageControl(pcGift_);
        sheet->SetCaption(caption);
        auto* bar = new TskSkinScrollBar(this);
        bar->SetParent(sheet);
        bar->SetSkinDataName("vscrollbar");
        bar->SetKind(sbVertical);
        bar->SetWidth(kScrollWidth);
        bar->SetAlign(alRight);
        bar->SetSmallChange(10);
        bar->SetLargeChange(50);
        auto* list = new TskSkinListView(this);
        list->SetParent(sheet);
        list->SetAlign(alClient);
        list->SetViewStyle(vsIcon);
        list->SetReadOnly(true);
        list->SetVScrollBar(bar);
        // The handlers capture their own list, so all pages share the same methods and these know
        // which list the coordinates belong to.
        list->OnMouseDown = [this, list](TObject*, TMouseButton button, TShiftState shift, int x, int y) {
            ListMouseDown(list, button, shift, x, y);
        };
        list->OnMouseMove = [this, list](TObject*, TShiftState, int x, int y) { ListMouseMove(list, x, y); };
        list->OnMouseLeave = [this](TObject*) { HideHint(); };
        // Sheets, scroll bars and lists are added in step; index CategoryId - 1 finds the page of
        // a category in each.
        sheets_.push_back(sheet);
        scrollBars_.push_back(bar);
        lists_.push_back(list);
    }
    pcGift_->SetActivePage(sheets_.front());
}

void TGiftPanel::LoadGifts(int mode, const std::string& text, TCustomImageList* images,
                           const TKeyedList<TGiftInfo>& gifts, const std::string& folder) {
    mode_ = mode;
    text_ = text;
    folder_ = folder;
    pcGift_->SetActivePage(sheets_.front());
    for (TskSkinListView* list : lists_)
        list->Items().BeginUpdate();
    for (const auto& [key, gift] : gifts) {
        // Keeps the index below within the lists: category 1 goes to list 0 and PageCount to the
        // last, while 0 or a higher number gets no item.
        if (gift.CategoryId < 1 || gift.CategoryId > PageCount)
            continue;
        TListItem* item = lists_[gift.CategoryId - 1u]->Items().Add();
        item->SetCaption(GiftCaption(gift.Name));
        // The gift's own picture: a gift whose file is missing shows none
        // instead of a neighbour's.
        item->SetImageIndex(gift.PictureIndex);
        // The item points into `gifts`, so that list has to outlive the items and keep its records
        // in place. The cast is for SetData's parameter; GiftOf gives the record back as const.
        item->SetData(const_cast<TGiftInfo*>(&gift));
    }
    for (TskSkinListView* list : lists_) {
        list->Items().EndUpdate();
        list->SetIconSpacing(kIconSpacingX, kIconSpacingY);
        list->SetLargeImages(images);
    }
}

// Null for no item, so the mouse handlers can pass on the result of a hit test without checking it
// first.
const TGiftInfo* TGiftPanel::GiftOf(const TListItem* item) {
    return item != nullptr ? static_cast<const TGiftInfo*>(item->Data()) : nullptr;
}

// A user already in the box is just selected and keeps the name shown there; RenameReceiver is the
// way to change it. A new one goes to the end of both the ids and the box, which keeps their
// indexes equal.
void TGiftPanel::SelectReceiver(std::int32_t userId, const std::string& nickName) {
    auto found = std::find(receiverIds_.begin(), receiverIds_.end(), userId);
    if (found == receiverIds_.end()) {
        receiverIds_.push_back(userId);
        cmbReceiver_->Items().Add(nickName);
        found = receiverIds_.end() - 1;
    }
    cmbReceiver_->SetItemIndex(static_cast<int>(found - receiverIds_.begin()));
}

void TGiftPanel::RenameReceiver(std::int32_t userId, const std::string& nickName) {
    const auto found = std::find(receiverIds_.begin(), receiverIds_.end(), userId);
    if (found == receiverIds_.end())
        return;
    const int index = static_cast<int>(found - receiverIds_.begin());
    // The selection is noted before the entry is replaced and set again after it, so renaming a
    // user does not change who receives the next gift.
    const int selected = cmbReceiver_->ItemIndex();
    cmbReceiver_->Items().Put(index, nickName);
    cmbReceiver_->SetItemIndex(selected);
}

void TGiftPanel::RemoveReceiver(std::int32_t userId) {
    const auto found = std::find(receiverIds_.begin(), receiverIds_.end(), userId);
    if (found == receiverIds_.end())
        return;
    // Worked out before the erase, which makes `found` invalid.
    const int index = static_cast<int>(found - receiverIds_.begin());
    const int selected = cmbReceiver_->ItemIndex();
    // When the chosen receiver leaves, the box is emptied instead of passing to a neighbour, so
    // the next gift can't go to someone the user did not pick.
    if (selected == index) {
        cmbReceiver_->SetItemIndex(-1);
        cmbReceiver_->SetText("");
    }
    receiverIds_.erase(found);
    cmbReceiver_->Items().Delete(index);
    // Entries after the removed one move up. With users 10, 20 and 30 and 30 selected at 2,
    // removing 10 leaves 30 at 1, so the selection follows it there.
    if (selected > index)
        cmbReceiver_->SetItemIndex(selected - 1);
}

void TGiftPanel::SetMoney(std::int32_t gold, std::int32_t score) {
    lbGold_->SetCaption(std::to_string(gold));
    lbScore_->SetCaption(std::to_string(score));
}

void TGiftPanel::SetSkinData(TskSkinData* value) {
    // Each child control gets the skin by hand here; a control added to the panel has to be added
    // to this method or to one of the lists it walks.
    TskSkinExPanel::SetSkinData(value);
    cmbReceiver_->SetSkinData(value);
    cmbQuantity_->SetSkinData(value);
    pcGift_->SetSkinData(value);
    pnlValue_->SetSkinData(value);
    for (TskSkinScrollBar* bar : scrollBars_)
        bar->SetSkinData(value);
    for (TskSkinListView* list : lists_)
        list->SetSkinData(value);
    for (TskSkinStdLabel* label : labels_)
        label->SetSkinData(value);
    lnkExchange_->SetSkinData(value);
    lnkMyGift_->SetSkinData(value);
}

std::int32_t TGiftPanel::SelectedReceiverId() const {
    const int index = cmbReceiver_->ItemIndex();
    // Returns 0 when nothing is selected.
    return index >= 0 && index < static_cast<int>(receiverIds_.size())
               ? receiverIds_[static_cast<std::size_t>(index)]
               : 0;
}

void TGiftPanel::ListMouseDown(TskSkinListView* list, TMouseButton button, TShiftState shift, int x, int y) {
    // Other bits of the shift state are masked out, so just the three modifier keys can rule a
    // click out.
    const TShiftState modifiers = shift & (ssShift | ssAlt | ssCtrl);
    // Without OnGiveGift the panel ignores clicks on gifts altogether, group and special ones
    // included.
    if (button != mbLeft || modifiers != 0 || !OnGiveGift)
        return;
    if (const TGiftInfo* gift = GiftOf(list->GetItemAt(x, y)))
        GiftClicked(*gift);
}

void TGiftPanel::GiftClicked(const TGiftInfo& gift) {
    // Tested before the receiver, as a group gift goes out without one being chosen.
    if (gift.Type == kGroupGiftType) {
        if (OnGiveGroupGift)
            OnGiveGroupGift();
        return;
    }
    const int index = cmbReceiver_->ItemIndex();
    // With no receiver chosen the click ends here, and the quantity typed stays in its box.
    if (index < 0 || index >= static_cast<int>(receiverIds_.size()))
        return;
    const std::int32_t receiver = receiverIds_[static_cast<std::size_t>(index)];
    const std::string nickName = cmbReceiver_->Items()[index];
    // Special gifts pass the receiver's name and the whole record to their callback; the quantity
    // box is neither read nor reset.
    if (gift.Type == kSpecialGiftType) {
        if (OnGiveEventSpecial)
            OnGiveEventSpecial(receiver, nickName, gift);
        return;
    }
    const std::optional<int> quantity = GiftQuantityToSend(cmbQuantity_->Text());
    // The text has been read by now, so the box can go back to 1. This happens for a quantity that
    // is not accepted too, and then nothing is sent.
    cmbQuantity_->SetText("1");
    if (quantity && OnGiveGift)
        OnGiveGift(receiver, gift.Id, *quantity);
}

void TGiftPanel::ListMouseMove(TskSkinListView* list, int x, int y) {
    const TGiftInfo* gift = GiftOf(list->GetItemAt(x, y));
    if (gift == nullptr) {
        HideHint();
        return;
    }
    // Called on each move over a gift, so the hint keeps up with the cursor and changes its text
    // from one gift to the next.
    hint_->ShowBelowCursor(GiftHint(*gift));
}

void TGiftPanel::HideHint() {
    hint_->ShowWindow(false, false);
}
