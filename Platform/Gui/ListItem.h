#pragma once
// One item of a list view: its caption, sub-item texts (one per further
// column), images (small or large by view, a state image, one per sub-item),
// check mark, selection and focus, and a value of the owner's. Changes go to
// the list view, which repaints and raises its change and selection events.

#include <memory>
#include <string>
#include <vector>

#include "Platform/Gui/Object.h"
#include "Platform/Gui/Strings.h"
#include "Platform/Gui/Types.h"

namespace corvane {

class TCustomListView;
class TListItems;

// Which rectangle of an item DisplayRect gives (the platform's LVIR_* codes).
enum TDisplayCode { drBounds, drIcon, drLabel, drSelectBounds };

class TListItem : public TObject {
public:
    explicit TListItem(TListItems* owner);
    ~TListItem() override;

    TListItems* Owner() const { return owner_; }
    TCustomListView* ListView() const;
    int Index() const;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    // The texts of columns 1, 2 ...; any change repaints the item.
    TStrings& SubItems() { return *subItems_; }
    const TStrings& SubItems() const { return *subItems_; }
    int SubItemImages(int index) const;
    void SetSubItemImages(int index, int image);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);
    // An image of StateImages left of the item's image; -1 for none.
    int StateIndex() const { return stateIndex_; }
    void SetStateIndex(int index);
    bool Checked() const { return checked_; }
    void SetChecked(bool value);
    bool Selected() const { return selected_; }
    void SetSelected(bool value);
    bool Focused() const { return focused_; }
    void SetFocused(bool value);
    void* Data() const { return data_; }
    void SetData(void* data) { data_ = data; }

    TRect DisplayRect(TDisplayCode code) const;
    // Scrolls the view so that the item shows (wholly, unless partialOK).
    void MakeVisible(bool partialOK);
    void Delete();
    void Update();

private:
    friend class TCustomListView;
    friend class TListItems;
    void Changed(int change);

    TListItems* owner_;
    std::string caption_;
    std::unique_ptr<TStringList> subItems_;
    std::vector<int> subItemImages_;
    int imageIndex_ = -1;
    int stateIndex_ = -1;
    bool checked_ = false;
    bool selected_ = false;
    bool focused_ = false;
    void* data_ = nullptr;
};

}  // namespace corvane
