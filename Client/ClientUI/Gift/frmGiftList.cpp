/*
 * Builds the shared dialog in code and carries a choice from the list to OnSend. FillGifts copies
 * the gifts into gifts_ and stores each one's index in its list item; selection, hover hints and
 * sending all find the gift again through that index. A derived dialog fills the list first and
 * then calls SetTargetText before each showing, since that call sets the receiver and selects the
 * first gift. The send button reads the controls, closes the dialog and only then calls OnSend.
 */
#include "Client/ClientUI/Gift/frmGiftList.h"

#include <optional>

#include "Client/ClientUI/Gift/GiftQuantityBox.h"
#include "Client/ClientUI/ShellGui/GiftInfoManager.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Client/ClientUI/ShellGui/ZorvHintWindow.h"
#include "Platform/Base/Format.h"
#include "Platform/Base/Paths.h"
#include "Platform/Base/Text.h"
#include "Platform/Base/TextFlags.h"
#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/ListItem.h"
#include "Platform/Gui/ListItems.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinListView.h"
#include "Skin/Controls/SkinPanel.h"
#include "Skin/Controls/SkinScrollBar.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/SkinFrame.h"

using namespace corvane;

namespace {

constexpr int kMargin = 12;
constexpr int kFieldLeft = 80;
constexpr int kListTop = 26;
constexpr int kListHeight = 140;
constexpr int kScrollWidth = 16;
// A fixed position, while the fields above it follow from kListTop and kListHeight. They start at
// 26 + 140 + 8 = 174 and the quantity box ends at 174 + 44 + 22 = 240, just above the message
// prompt at 248. A taller list needs this value raised as well.
constexpr int kMessageTop = 266;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

}  // namespace

// A Chinese character takes two GBK bytes, so three of them fit. "A" followed by three would need
// 7 bytes and keeps only "A" and two, 5 bytes in all.
std::string TfrmGiftList::GiftCaption(const std::string& name) {
    return TruncateToGbkBudget(name, CaptionBytes);
}

std::string TfrmGiftList::GiftHint(const TGiftInfo& gift) {
    return Format("%s,价格:%d币", {gift.Name, gift.Value});
}

// A null skin is replaced only if gKestrine is already set; otherwise skin_ stays null and is
// handed to the controls that way.
TfrmGiftList::TfrmGiftList(TComponent* owner, TskSkinData* skin, int clientWidth, int clientHeight,
                           const std::string& quantityLabel)
    : TForm(owner), skin_(skin || !gKestrine ? skin : gKestrine->skinData1.get()) {
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poOwnerFormCenter);
    // Only a form has a window to stay above; with any other owner this step is skipped.
    if (auto* room = dynamic_cast<TCustomForm*>(owner))
        SetOwnerWindow(room->Handle());
    SkinFrame = new TskSkinFrame(this);
    SkinFrame->SetName("SkinFrame");
    SkinFrame->SetBorderIcons(biSystemMenu);
    SkinFrame->SetSkinData(skin_);
    // The skin's frame decides the border; the client area keeps its size.
    SetClientSize(clientWidth, clientHeight);

    AddLabel(kMargin, 8, "选择礼物：");
    pnlGift = new TskSkinPanel(this);
    pnlGift->SetParent(this);
    pnlGift->SetBounds(kMargin, kListTop, clientWidth - 2 * kMargin, kListHeight);
    pnlGift->SetSkinData(skin_);
    imgLst = new TImageList(this);
    // The size is set here, before FillGifts adds the first picture.
    imgLst->SetSize(TGiftInfoManager::PictureSize, TGiftInfoManager::PictureSize);
    sbGift = new TskSkinScrollBar(this);
    sbGift->SetParent(pnlGift);
    sbGift->SetKind(sbVertical);
    sbGift->SetAlign(alRight);
    sbGift->SetWidth(kScrollWidth);
    sbGift->SetSkinDataName("vscrollbar");
    sbGift->SetSkinData(skin_);
    lvGift = new TskSkinListView(this);
    lvGift->SetParent(pnlGift);
    lvGift->SetAlign(alClient);
    lvGift->SetViewStyle(vsIcon);
    lvGift->SetReadOnly(true);
    lvGift->SetLargeImages(imgLst);
    lvGift->SetVScrollBar(sbGift);
    lvGift->SetSkinData(skin_);
    lvGift->OnCustomDrawItem = [this](TCustomListView*, TListItem* item, TCustomDrawState state,
                                      bool& defaultDraw) { DrawItem(item, state, defaultDraw); };
    lvGift->OnMouseMove = [this](TObject*, TShiftState, int x, int y) { ListMouseMove(x, y); };
    lvGift->OnMouseLeave = [this](TObject*) { HideHint(); };

    const int fieldsTop = kListTop + kListHeight + 8;
    AddLabel(kMargin, fieldsTop, "请确定赠予对象和数量：");
    AddLabel(kMargin, fieldsTop + 22, "赠予用户：");
    lbUserTo = AddLabel(kFieldLeft, fieldsTop + 22, "");
    // Widens the label from AddLabel's 160 to the right margin, which is 278 - 80 - 12 = 186 in a
    // dialog 278 wide.
    lbUserTo->SetWidth(clientWidth - kFieldLeft - kMargin);
    lbNum = AddLabel(kMargin, fieldsTop + 48, quantityLabel);
    cmbNum = new TskSkinComboBox(this);
    cmbNum->SetParent(this);
    cmbNum->SetBounds(kFieldLeft, fieldsTop + 44, 100, 22);
    cmbNum->SetSkinData(skin_);
    SetUpGiftQuantityBox(cmbNum);

    AddLabel(kMargin, kMessageTop - 18, "添加赠言：(限20个字)");
    edtMessage = new TskSkinEdit(this);
    edtMessage->SetParent(this);
    edtMessage->SetBounds(kMargin, kMessageTop, clientWidth - 2 * kMargin, 22);
    edtMessage->SetMaxLength(MessageBytes);
    edtMessage->SetSkinData(skin_);

    const int buttonTop = clientHeight - kButtonHeight - 10;
    btnOK = new TskSkinButton(this);
    btnOK->SetParent(this);
    // The buttons are placed from the right edge. At a width of 278 this one covers 108 to 183 and
    // the cancel button starts at 191, leaving a gap of 8.
    btnOK->SetBounds(clientWidth - 2 * kButtonWidth - kMargin - 8, buttonTop, kButtonWidth, kButtonHeight);
    btnOK->SetCaption("发送");
    btnOK->SetSkinData(skin_);
    btnOK->OnClick = [this](TObject*) { Send(); };
    btnCancel = new TskSkinButton(this);
    btnCancel->SetParent(this);
    btnCancel->SetBounds(clientWidth - kButtonWidth - kMargin, buttonTop, kButtonWidth, kButtonHeight);
    btnCancel->SetCaption("取消");
    btnCancel->SetCancel(true);
    btnCancel->SetSkinData(skin_);
    btnCancel->OnClick = [this](TObject*) { Close(); };

    hint_ = new TZorv_HintWindow(this);
    hint_->UseProgramFont();
    // The dialog can close while the pointer is still over a gift, so the hint is hidden here and
    // not only when the mouse leaves the list.
    OnClose = [this](TObject*, TCloseAction&) { HideHint(); };
}

TskSkinStdLabel* TfrmGiftList::AddLabel(int left, int top, const std::string& caption) {
    auto* label = new TskSkinStdLabel(this);
    label->SetParent(this);
    label->SetBounds(left, top, 160, 16);
    label->SetCaption(caption);
    label->SetSkinData(skin_);
    return label;
}

// The message box ends at 266 + 22 = 288, so this leaves 8 pixels below it.
int TfrmGiftList::BelowMessage() const {
    return kMessageTop + 30;
}

void TfrmGiftList::FillGifts(const std::vector<TGiftInfo>& gifts, const std::string& pictureFolder) {
    // The items refer to positions in this copy, so it must not be reordered or shortened while
    // they exist. Old items are not cleared, so a second call would add to them.
    gifts_ = gifts;
    lvGift->Items().BeginUpdate();
    for (std::size_t i = 0; i < gifts_.size(); ++i) {
        const TGiftInfo& gift = gifts_[i];
        // A gift without a picture shows none rather than a neighbour's.
        int picture = -1;
        const std::string path = pictureFolder + GiftPictureName(gift.Id);
        TBitmap bitmap;
        // Picture numbers can fall behind gift numbers: if the second of three gifts has no
        // bitmap, the three get 0, -1 and 1. That is why the item stores both.
        if (bitmap.LoadFromFile(FindExistingPath(path)) && !bitmap.Empty())
            picture = imgLst->Add(bitmap, nullptr);
        TListItem* item = lvGift->Items().Add();
        item->SetCaption(GiftCaption(gift.Name));
        item->SetImageIndex(picture);
        // The first gift's index 0 is stored as a null pointer, so readers must test the item and
        // not its Data.
        item->SetData(reinterpret_cast<void*>(i));
    }
    lvGift->Items().EndUpdate();
}

// Needs the list filled already, because it ends by selecting the first gift. The quantity of the
// last opening stays.
void TfrmGiftList::SetTargetText(std::uint32_t userId, const std::string& receiverText) {
    target_ = userId;
    lbUserTo->SetCaption(receiverText);
    edtMessage->SetText("");
    lvGift->SetIconSpacing(43, 54);
    SelectFirstGift();
}

void TfrmGiftList::SelectFirstGift() {
    // An empty list passes null on, which clears both selection and focus.
    TListItem* first = lvGift->Items().Count() > 0 ? lvGift->Items()[0] : nullptr;
    lvGift->SetSelected(first);
    lvGift->SetItemFocused(first);
}

// The pointer leads into gifts_ and holds only until the list is filled again.
const TGiftInfo* TfrmGiftList::SelectedGift() const {
    const TListItem* item = lvGift->Selected();
    if (!item)
        return nullptr;
    const auto index = reinterpret_cast<std::size_t>(item->Data());
    return index < gifts_.size() ? &gifts_[index] : nullptr;
}

void TfrmGiftList::Send() {
    const TGiftInfo* gift = SelectedGift();
    if (!OnSend || !gift)
        return;
    // A number too large for any count, or one below zero, sends nothing
    // and leaves the dialog open to mend it.
    const std::optional<int> quantity = GiftMessageQuantity(cmbNum->Text());
    if (!quantity)
        return;
    // The choice is copied before Close, so the callback gets the values as they stood at the
    // click. The form must still exist after Close, because OnSend is a member.
    const std::uint32_t target = target_;
    const std::uint16_t id = gift->Id;
    const std::string message(TrimControls(edtMessage->Text()));
    Close();
    OnSend(target, id, *quantity, message);
}

void TfrmGiftList::DrawItem(TListItem* item, unsigned state, bool& defaultDraw) {
    // The gift that the send button gives shows as chosen also while the
    // list does not have the focus (the dialog opens with the first chosen).
    if (!(state & (cdsFocused | cdsSelected)))
        return;
    // From here the item is drawn entirely by hand, background first so that it does not cover the
    // picture and the name. Items that returned above keep the list's own drawing.
    defaultDraw = false;
    TCanvas& canvas = lvGift->Canvas();
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(FocusColor);
    canvas.FillRect(item->DisplayRect(drBounds));
    const TRect icon = item->DisplayRect(drIcon);
    if (item->ImageIndex() >= 0)
        imgLst->Draw(canvas, icon.Left + 8, icon.Top + 2, item->ImageIndex());
    TRect label = item->DisplayRect(drLabel);
    label.Offset(2, 0);
    // A clear brush keeps the text from painting its own background over the highlight.
    canvas.Brush().SetStyle(bsClear);
    canvas.DrawText(item->Caption(), label, DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
}

void TfrmGiftList::ListMouseMove(int x, int y) {
    const TListItem* item = lvGift->GetItemAt(x, y);
    // No item under the pointer gives gifts_.size(), so empty space and a bad index share the
    // branch that hides the hint.
    const auto index = item ? reinterpret_cast<std::size_t>(item->Data()) : gifts_.size();
    if (index >= gifts_.size()) {
        HideHint();
        return;
    }
    hint_->ShowBelowCursor(GiftHint(gifts_[index]));
}

void TfrmGiftList::HideHint() {
    hint_->ShowWindow(false, false);
}
