#pragma once
// A skinned, owner-painted navigation list: header items that open groups
// and ordinary items with an optional bold title over a grey caption, an
// image and a check mark. It scrolls vertically with a bar of its own that
// it shows while the items do not fit, and selects by mouse and keyboard.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Gui/ImageList.h"
#include "Skin/Controls/SkinCustomControl.h"
#include "Skin/Controls/SkinScrollBar.h"
#include "Skin/Tabs/OfficeListLayout.h"
#include "Skin/Tabs/SkinOfficeItem.h"

namespace corvane {

using TskDrawSkinOfficeItemEvent = std::function<void(TCanvas& cnvs, int index, TRect& textRct)>;

class TskSkinOfficeListBox : public TskSkinCustomControl {
public:
    explicit TskSkinOfficeListBox(TComponent* owner);
    ~TskSkinOfficeListBox() override;

    TskSkinOfficeItems& Items() { return *items_; }
    const TCustomImageList* Images() const { return images_; }
    void SetImages(const TCustomImageList* v) { images_ = v; }
    int ItemIndex() const { return itemIndex_; }
    // Selects with events. An index past the items is refused; -1 clears
    // the selection and its mark.
    void SetItemIndex(int value);
    bool ShowCheckBoxes() const { return showCheckBoxes_; }
    void SetShowCheckBoxes(bool v);
    bool ShowLines() const { return showLines_; }
    void SetShowLines(bool v);
    bool ShowItemTitles() const { return showItemTitles_; }
    void SetShowItemTitles(bool v);
    bool HeaderLeftAlignment() const { return headerLeftAlignment_; }
    void SetHeaderLeftAlignment(bool v);
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int v);
    int HeaderHeight() const { return headerHeight_; }
    void SetHeaderHeight(int v);
    bool MouseMoveChangeIndex() const { return mouseMoveChangeIndex_; }
    void SetMouseMoveChangeIndex(bool v) { mouseMoveChangeIndex_ = v; }
    const std::string& ItemSkinDataName() const { return itemSkinDataName_; }
    void SetItemSkinDataName(const std::string& v) { itemSkinDataName_ = v; }
    const std::string& HeaderSkinDataName() const { return headerSkinDataName_; }
    void SetHeaderSkinDataName(const std::string& v) { headerSkinDataName_ = v; }
    TColor DisabledFontColor() const { return disabledFontColor_; }

    TskDrawSkinOfficeItemEvent OnDrawItem;
    TNotifyEvent OnItemClick;
    TNotifyEvent OnItemCheckClick;

    // The first enabled item (headers too) whose rectangle holds the point; -1 for none.
    int ItemAtPos(int x, int y) const;
    // Lays the items out; ItemsRect and the items' rectangles follow.
    void CalcItemRects();
    TRect ItemsRect() const { return itemsRect_; }
    int ScrollOffset() const { return scrollOffset_; }
    void SetScrollOffset(int value);

    // The scroll bar, present while the items do not fit.
    TskSkinScrollBar* ScrollBar() const { return scrollBar_; }
    bool HasScrollBar() const { return scrollBar_ != nullptr; }

    void ChangeSkinData() override;
    // The collection changed: repaint and re-range the scroll bar.
    void ItemsChanged();

protected:
    void DrawDefaultImage(TBitmap& bitmap) override;
    void DrawSkinImage(TBitmap& bitmap) override;
    void WndProc(TMessage& m) override;
    void WMSize(TMessage& m) override;
    void WMMouseWheel(TMessage& m) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyDown(std::uint16_t& key, TShiftState shift) override;
    void KeyUp(std::uint16_t& key, TShiftState shift) override;

private:
    std::vector<TskOfficeRow> Rows() const;
    TRect FramedClientRect() const;
    void UpdateScrollInfo();
    void ShowScrollBar();
    void HideScrollBar();
    void AdjustScrollBar();
    void ScrollToItem(int index);
    void SetItemActive(int index);
    void MarkActive(int index);
    void ToggleChecked(int index);
    void DrawItems(TCanvas& c);
    void DefaultDrawItem(TCanvas& c, int index);
    void SkinDrawItem(TCanvas& c, int index);
    void SkinDrawHeaderItem(TCanvas& c, int index);
    void DrawItemContent(TCanvas& c, TskSkinOfficeItem& item, TRect t, TColor checkColor, int index);

    std::unique_ptr<TskSkinOfficeItems> items_;
    const TCustomImageList* images_ = nullptr;
    int itemIndex_ = -1;
    bool showCheckBoxes_ = false;
    bool showLines_ = false;
    bool showItemTitles_ = true;
    bool headerLeftAlignment_ = false;
    int itemHeight_ = 30;
    int headerHeight_ = 20;
    bool mouseMoveChangeIndex_ = false;
    std::string itemSkinDataName_ = "listbox";
    std::string headerSkinDataName_ = "menuheader";
    TColor disabledFontColor_ = 0x808080;
    int checkAreaWidth_ = 0;
    bool mouseDownFlag_ = false;
    int lastMouseIndex_ = -1;
    TRect itemsRect_;
    int itemsBottom_ = 0;
    int visibleBottom_ = 0;
    int scrollOffset_ = 0;
    int oldHeight_ = -1;
    // Owned by this control as its child window; null while everything fits.
    TskSkinScrollBar* scrollBar_ = nullptr;
};

}  // namespace corvane
