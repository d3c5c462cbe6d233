/*
 * Stores one item's texts, images and flags and passes changes to the list view reached through
 * the owning item list. Plain properties are stored here and reported by Changed, while check,
 * selection and focus go to the view, which writes the flags back as a friend and raises the
 * events.
 */
#include "Platform/Gui/ListItem.h"

#include "Platform/Gui/ListItems.h"
#include "Platform/Gui/ListView.h"

namespace corvane {

TListItem::TListItem(TListItems* owner) : owner_(owner), subItems_(std::make_unique<TStringList>()) {
    subItems_->OnChange = [this](TObject*) { Changed(ctText); };
}

TListItem::~TListItem() = default;

TCustomListView* TListItem::ListView() const {
    return owner_ ? owner_->Owner() : nullptr;
}

int TListItem::Index() const {
    return owner_ ? owner_->IndexOf(this) : -1;
}

void TListItem::Changed(int change) {
    // An item that is not in the list has index -1, so changes made to it are stored without
    // reaching the view.
    if (TCustomListView* view = ListView(); view && Index() >= 0)
        view->ItemChanged(this, static_cast<TItemChange>(change));
}

void TListItem::SetCaption(const std::string& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    Changed(ctText);
}

int TListItem::SubItemImages(int index) const {
    return index >= 0 && index < static_cast<int>(subItemImages_.size()) ? subItemImages_[index] : -1;
}

void TListItem::SetSubItemImages(int index, int image) {
    if (index < 0 || SubItemImages(index) == image)
        return;
    // Gaps are filled with -1, no image: setting image 3 at index 2 of an empty list stores -1,
    // -1, 3.
    if (index >= static_cast<int>(subItemImages_.size()))
        subItemImages_.resize(static_cast<std::size_t>(index) + 1, -1);
    subItemImages_[index] = image;
    Changed(ctImage);
}

void TListItem::SetImageIndex(int index) {
    if (index == imageIndex_)
        return;
    imageIndex_ = index;
    Changed(ctImage);
}

void TListItem::SetStateIndex(int index) {
    if (index == stateIndex_)
        return;
    stateIndex_ = index;
    Changed(ctImage);
}

void TListItem::SetChecked(bool value) {
    // Without a view the flag is simply stored; SetSelected and SetFocused do nothing in that
    // case.
    if (TCustomListView* view = ListView())
        view->SetItemChecked(this, value);
    else
        checked_ = value;
}

void TListItem::SetSelected(bool value) {
    if (TCustomListView* view = ListView())
        view->SetItemState(this, value ? LVIS_SELECTED : 0, LVIS_SELECTED);
}

void TListItem::SetFocused(bool value) {
    if (TCustomListView* view = ListView())
        view->SetItemState(this, value ? LVIS_FOCUSED : 0, LVIS_FOCUSED);
}

TRect TListItem::DisplayRect(TDisplayCode code) const {
    TCustomListView* view = ListView();
    TRect r;
    // LVM_GETITEMRECT reads the wanted rectangle's code from Left before it overwrites the record
    // with the result.
    r.Left = static_cast<int>(code);
    if (view && view->Perform(LVM_GETITEMRECT, static_cast<WPARAM>(Index()), reinterpret_cast<LPARAM>(&r)))
        return r;
    return {};
}

void TListItem::MakeVisible(bool partialOK) {
    if (TCustomListView* view = ListView())
        view->Perform(LVM_ENSUREVISIBLE, static_cast<WPARAM>(Index()), partialOK ? 1 : 0);
}

void TListItem::Delete() {
    if (owner_)
        owner_->Delete(Index());
}

void TListItem::Update() {
    if (TCustomListView* view = ListView())
        view->Invalidate();
}

}  // namespace corvane
