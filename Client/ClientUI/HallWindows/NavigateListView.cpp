/*
 * Shows the navigation entries in a skinned list box and the online count in a label. An entry
 * number is an item's id, looked up anew on each call, so no item pointer is kept that a removal
 * could leave dangling. Changes to an unknown entry are ignored.
 */
#include "Client/ClientUI/HallWindows/NavigateListView.h"

#include "Platform/Gui/ImageList.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Tabs/SkinOfficeListBox.h"

using namespace corvane;

namespace {

// An unknown id stays null through the cast, and the callers test for it.
TskSkinOfficeItem* Item(TskSkinOfficeListBox& list, int entry) {
    return static_cast<TskSkinOfficeItem*>(list.Items().FindItemID(entry));
}

}  // namespace

TNavigateListView::TNavigateListView(TskSkinOfficeListBox& list, TskSkinStdLabel& count,
                                     const TCustomImageList* pictures)
    : list_(list), count_(count), pictures_(pictures) {}

void TNavigateListView::SetCount(const std::string& text) {
    if (text == count_.Caption())
        return;
    // Read before the caption is replaced: the first count, from empty to "5", is no change to
    // report, while "5" to "6" is.
    const bool shown = !count_.Caption().empty();
    count_.SetCaption(text);
    if (shown && OnCountChanged)
        OnCountChanged();
}

int TNavigateListView::AddEntry(const std::string& title, const std::string& caption, int pictureCell) {
    TskSkinOfficeItem* item = list_.Items().Add();
    item->SetTitle(title);
    item->SetCaption(caption);
    item->SetImageIndex(pictureCell);
    return item->ID();
}

void TNavigateListView::SetTitle(int entry, const std::string& title) {
    if (TskSkinOfficeItem* item = Item(list_, entry))
        item->SetTitle(title);
}

void TNavigateListView::SetCaption(int entry, const std::string& caption) {
    TskSkinOfficeItem* item = Item(list_, entry);
    if (item == nullptr || item->Caption() == caption)
        return;
    item->SetCaption(caption);
    // An area's count can change while the total stays.
    if (OnCountChanged)
        OnCountChanged();
}

void TNavigateListView::SetPicture(int entry, int pictureCell) {
    if (TskSkinOfficeItem* item = Item(list_, entry))
        item->SetImageIndex(pictureCell);
}

void TNavigateListView::RemoveEntry(int entry) {
    // Delete takes a position, not an id: the item with id 7 may stand at index 2 once others have
    // gone.
    if (TskSkinOfficeItem* item = Item(list_, entry))
        list_.Items().Delete(item->Index());
}

int TNavigateListView::PictureCount() const {
    return pictures_ ? pictures_->Count() : 0;
}

// Turns a list position into the entry number the other methods take.
int TNavigateListView::EntryAt(int index) const {
    if (index < 0 || index >= list_.Items().Count())
        return -1;
    return list_.Items().Items(index)->ID();
}
