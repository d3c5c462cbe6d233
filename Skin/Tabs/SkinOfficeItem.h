#pragma once
// An item of the office list box: a header that opens a group, or an
// ordinary item with an optional bold title over its caption, an image and
// a check mark.

#include <string>

#include "Platform/Gui/Collection.h"
#include "Platform/Gui/Types.h"

namespace corvane {

class TskSkinOfficeListBox;

class TskSkinOfficeItem : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;

    int ImageIndex() const { return imageIndex_; }
    virtual void SetImageIndex(int v);
    const std::string& Title() const { return title_; }
    virtual void SetTitle(const std::string& v);
    const std::string& Caption() const { return caption_; }
    virtual void SetCaption(const std::string& v);
    void* Data() const { return data_; }
    virtual void SetData(void* v) { data_ = v; }
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool v);
    bool Header() const { return header_; }
    virtual void SetHeader(bool v);
    bool Checked() const { return checked_; }
    virtual void SetChecked(bool v);
    // Everything but Data and OnClick.
    void Assign(const TskSkinOfficeItem& source);

    // Fired when the item becomes the selection; the list box is the sender.
    TNotifyEvent OnClick;

    // Computed by the list's layout.
    TRect ItemRect;
    bool IsVisible = false;
    // The selection mark.
    bool Active = false;

private:
    int imageIndex_ = -1;
    std::string title_;
    std::string caption_;
    void* data_ = nullptr;
    bool enabled_ = true;
    bool header_ = false;
    bool checked_ = false;
};

class TskSkinOfficeItems : public TCollection {
public:
    explicit TskSkinOfficeItems(TskSkinOfficeListBox* owner);
    TskSkinOfficeListBox* Owner() const { return owner_; }
    TskSkinOfficeItem* Items(int index) const {
        return static_cast<TskSkinOfficeItem*>(TCollection::Items(index));
    }
    TskSkinOfficeItem* Add();

protected:
    void Update(TCollectionItem* item) override;

private:
    TskSkinOfficeListBox* owner_;
};

}  // namespace corvane
