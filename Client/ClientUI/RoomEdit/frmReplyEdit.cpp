/*
 * Edits a reply list inside a list view and writes it back to the TReply store only on
 * confirmation. SetReply must come before the dialog is shown: it refreshes the store and fills
 * the rows. Adding and modifying borrow one reusable TfrmReplyInput, while deleting works on the
 * rows directly; these changes stay in the list view until btnOKClick passes it to the store.
 */
#include "Client/ClientUI/RoomEdit/frmReplyEdit.h"

#include "Client/ClientUI/RoomEdit/RoomDialogParts.h"
#include "Client/ClientUI/RoomEdit/frmReplyInput.h"
#include "Client/ClientUI/RoomParts/Reply.h"
#include "Platform/Gui/ListColumns.h"
#include "Platform/Gui/ListItem.h"
#include "Platform/Gui/ListItems.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinListView.h"

using namespace corvane;

namespace {

constexpr int kMargin = 10;
constexpr int kButtonGap = 8;

}  // namespace

TfrmReplyEdit::TfrmReplyEdit(TComponent* owner, TskSkinData* skin)
    : TForm(owner), skin_(roomdialog::SkinOr(skin)) {
    SetCaption("编辑常用语");
    SkinFrame = roomdialog::SetUpDialog(*this, owner, skin_, DialogWidth, DialogHeight);
    const int w = roomdialog::ButtonWidth;
    const int h = roomdialog::ButtonHeight;
    const int buttonsLeft = DialogWidth - kMargin - w;

    lvReply = new TskSkinListView(this);
    lvReply->SetParent(this);
    // buttonsLeft is 520 - 10 - 75 = 435, so the list is 415 wide, leaving 10 pixels before the
    // buttons and room for the 400-pixel column.
    lvReply->SetBounds(kMargin, kMargin, buttonsLeft - 2 * kMargin, DialogHeight - 2 * kMargin);
    lvReply->SetViewStyle(vsReport);
    lvReply->SetReadOnly(true);
    lvReply->SetSkinData(skin_);
    TListColumn* column = lvReply->Columns().Add();
    column->SetCaption("Content");
    column->SetWidth(ContentColumnWidth);

    int top = kMargin;
    // Each call hands out the next slot down the right side, 33 pixels apart: y = 10, 43, 76. The
    // calls below must keep their order.
    const auto next = [&]() {
        const TRect bounds = Bounds(buttonsLeft, top, w, h);
        top += h + kButtonGap;
        return bounds;
    };
    btnAdd = roomdialog::AddButton(this, skin_, "添加", next());
    btnModify = roomdialog::AddButton(this, skin_, "修改", next());
    btnDelete = roomdialog::AddButton(this, skin_, "删除", next());
    // Has no modal result, unlike cancel, because btnOKClick must store the list before it ends
    // the dialog.
    btnOK = roomdialog::AddButton(this, skin_, "确定",
                                  Bounds(buttonsLeft, DialogHeight - kMargin - 2 * h - kButtonGap, w, h));
    btnCancel = roomdialog::AddButton(this, skin_, "取消",
                                      Bounds(buttonsLeft, DialogHeight - kMargin - h, w, h), mrCancel);
    btnCancel->SetCancel(true);

    btnAdd->OnClick = [this](TObject*) { btnAddClick(); };
    btnModify->OnClick = [this](TObject*) { btnModifyClick(); };
    btnDelete->OnClick = [this](TObject*) { btnDeleteClick(); };
    btnOK->OnClick = [this](TObject*) { btnOKClick(); };
}

TfrmReplyEdit::~TfrmReplyEdit() = default;

// The store is kept as a plain pointer and must stay alive until confirmation. Null detaches the
// editor and leaves the rows as they are.
void TfrmReplyEdit::SetReply(TReply* reply) {
    reply_ = reply;
    if (reply_ == nullptr)
        return;
    // Another room may have saved the file since this one read it.
    reply_->ReloadIfChanged();
    reply_->FillListView(*lvReply);
}

TfrmReplyInput& TfrmReplyEdit::Input() {
    if (input_ == nullptr)
        input_ = new TfrmReplyInput(this, skin_);
    return *input_;
}

// The input is reused, so its text is cleared before each question. An empty answer covers
// cancelling, an over-long text and nothing typed; none of them adds a row.
void TfrmReplyEdit::btnAddClick() {
    Input().SetReplyText("");
    const std::string text = Input().Ask();
    if (text.empty())
        return;
    TListItem* item = lvReply->Items().Add();
    item->SetCaption(text);
    lvReply->SetSelected(item);
    FocusItem(item->Index());
}

// An empty answer keeps the old text, so a reply cannot be blanked here, only deleted.
void TfrmReplyEdit::btnModifyClick() {
    TListItem* item = lvReply->Selected();
    if (item == nullptr)
        return;
    Input().SetReplyText(item->Caption());
    const std::string text = Input().Ask();
    if (text.empty())
        return;
    item->SetCaption(text);
    FocusItem(item->Index());
}

void TfrmReplyEdit::btnDeleteClick() {
    TListItem* item = lvReply->Selected();
    if (item == nullptr)
        return;
    const int index = item->Index();
    lvReply->Items().Delete(index);
    const int count = lvReply->Items().Count();
    // The row that moved up into the gap gets the focus, or the new last row if the end was
    // deleted. With three rows, deleting index 0 focuses 0 and deleting index 2 focuses 1;
    // deleting the only row gives -1, which FocusItem takes as no focus.
    FocusItem(index < count ? index : count - 1);
}

void TfrmReplyEdit::FocusItem(int index) {
    if (index < 0 || index >= lvReply->Items().Count()) {
        lvReply->SetItemFocused(nullptr);
        return;
    }
    TListItem* item = lvReply->Items()[index];
    lvReply->SetSelected(item);
    lvReply->SetItemFocused(item);
    item->MakeVisible(false);
}

void TfrmReplyEdit::btnOKClick() {
    // Without a store nothing is written, but the dialog still ends with mrOk.
    if (reply_ != nullptr)
        reply_->FromListView(*lvReply);
    SetModalResult(mrOk);
}
