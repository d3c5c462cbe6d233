#pragma once
// The component library's list view over a self-drawn list view window:
// report view (columns with a header child window, items with sub-items,
// small and state images, check boxes, grid lines, whole-row selection) and
// icon view (large images in cells of the icon spacing). It answers the
// platform's LVM_ messages (item rectangles, hit test, count per page, top
// index, scrolling), keeps its scroll information by handle (GetScrollInfo;
// no bar is drawn: the skinned list view takes the bars away and drives its
// own) and scrolls on WM_VSCROLL, WM_HSCROLL and the wheel.
//
// Painting raises the custom-draw events the way the platform's NM_CUSTOMDRAW
// notifications do, on Canvas bound to the window's device context with the
// list's font and brush: OnCustomDraw / OnAdvancedCustomDraw (pre-paint) for
// the whole control, then for each item shown OnCustomDrawItem /
// OnAdvancedCustomDrawItem (pre-paint), in report view OnCustomDrawSubItem /
// OnAdvancedCustomDrawSubItem for sub-items 0, 1 ... when assigned, and
// OnAdvancedCustomDrawItem (post-paint); then OnAdvancedCustomDraw
// (post-paint). A handler that clears DefaultDraw draws the item itself;
// otherwise the default drawing uses the colours it left on the canvas
// (highlight colours for a selected item).
//
// The header window is made when the view first turns to report view; the
// list view then receives WM_PARENTNOTIFY (WM_CREATE in the low word, the
// header's handle in LParam), so a control built on it can replace the
// header's window procedure. LVM_GETHEADER gives the handle as well.

#include <functional>
#include <memory>

#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/ListColumns.h"
#include "Platform/Gui/ListItems.h"
#include "Platform/Gui/ListRecords.h"
#include "Platform/Gui/ListViewLayout.h"
#include "Platform/Gui/WinControl.h"

namespace corvane {

class TCustomImageList;
class THeaderWindow;

enum TItemChange { ctText, ctImage, ctState };

class TCustomListView;
using TLVSelectItemEvent = std::function<void(TObject* sender, TListItem* item, bool selected)>;
using TLVChangeEvent = std::function<void(TObject* sender, TListItem* item, TItemChange change)>;
using TLVColumnClickEvent = std::function<void(TObject* sender, TListColumn* column)>;
using TLVCustomDrawEvent = std::function<void(TCustomListView* sender, const TRect& rect, bool& defaultDraw)>;
using TLVCustomDrawItemEvent =
    std::function<void(TCustomListView* sender, TListItem* item, TCustomDrawState state, bool& defaultDraw)>;
using TLVCustomDrawSubItemEvent = std::function<void(TCustomListView* sender, TListItem* item, int subItem,
                                                     TCustomDrawState state, bool& defaultDraw)>;
using TLVAdvancedCustomDrawEvent = std::function<void(TCustomListView* sender, const TRect& rect,
                                                      TCustomDrawStage stage, bool& defaultDraw)>;
using TLVAdvancedCustomDrawItemEvent =
    std::function<void(TCustomListView* sender, TListItem* item, TCustomDrawState state,
                       TCustomDrawStage stage, bool& defaultDraw)>;
using TLVAdvancedCustomDrawSubItemEvent =
    std::function<void(TCustomListView* sender, TListItem* item, int subItem, TCustomDrawState state,
                       TCustomDrawStage stage, bool& defaultDraw)>;

class TCustomListView : public TWinControl {
public:
    explicit TCustomListView(TComponent* owner);
    ~TCustomListView() override;

    TListColumns& Columns() { return *columns_; }
    TListItems& Items() { return *items_; }
    const TListItems& Items() const { return *items_; }
    void Clear() { items_->Clear(); }

    TViewStyle ViewStyle() const { return viewStyle_; }
    void SetViewStyle(TViewStyle style);
    TCustomImageList* SmallImages() const { return smallImages_; }
    void SetSmallImages(TCustomImageList* images);
    TCustomImageList* LargeImages() const { return largeImages_; }
    void SetLargeImages(TCustomImageList* images);
    TCustomImageList* StateImages() const { return stateImages_; }
    void SetStateImages(TCustomImageList* images);
    bool Checkboxes() const { return checkboxes_; }
    void SetCheckboxes(bool value);
    bool GridLines() const { return gridLines_; }
    void SetGridLines(bool value);
    bool RowSelect() const { return rowSelect_; }
    void SetRowSelect(bool value);
    bool ShowColumnHeaders() const { return showColumnHeaders_; }
    void SetShowColumnHeaders(bool value);
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool value);
    // True: selected items look selected only while the view has the focus.
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool value);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }
    TSize IconSpacing() const { return iconSpacing_; }
    void SetIconSpacing(int cx, int cy);

    // The first selected item; setting selects only that one (null: none).
    TListItem* Selected() const;
    void SetSelected(TListItem* item);
    TListItem* ItemFocused() const;
    void SetItemFocused(TListItem* item);
    int ItemIndex() const;
    void SetItemIndex(int index);
    int SelCount() const;
    void ClearSelection();
    void SelectAll();

    TListItem* TopItem() const;
    // Rows per page in report view, 0 in icon view.
    int VisibleRowCount() const;
    TListItem* GetItemAt(int x, int y) const;
    // Scrolls by pixels (report view: dy in whole rows' worth).
    void Scroll(int dx, int dy);
    HWND HeaderHandle() const;
    THeaderWindow* Header() const { return header_; }
    TCanvas& Canvas() { return *canvas_; }
    // The geometry the view lays its items out with now.
    TListViewLayout Layout() const;

    TLVSelectItemEvent OnSelectItem;
    TLVChangeEvent OnChange;
    TLVColumnClickEvent OnColumnClick;
    TLVCustomDrawEvent OnCustomDraw;
    TLVCustomDrawItemEvent OnCustomDrawItem;
    TLVCustomDrawSubItemEvent OnCustomDrawSubItem;
    TLVAdvancedCustomDrawEvent OnAdvancedCustomDraw;
    TLVAdvancedCustomDrawItemEvent OnAdvancedCustomDrawItem;
    TLVAdvancedCustomDrawSubItemEvent OnAdvancedCustomDrawSubItem;

    // Called by the columns and items when they change.
    void ColumnsChanged();
    void ItemsChanged();
    void ItemChanged(TListItem* item, TItemChange change);
    void SetItemState(TListItem* item, UINT state, UINT mask);
    void SetItemChecked(TListItem* item, bool checked);

protected:
    friend class TListViewPainter;
    virtual void Change(TListItem* item, TItemChange change);
    virtual void SelectItem(TListItem* item, bool selected);
    virtual void ColumnClick(TListColumn* column);
    virtual bool CustomDraw(const TRect& rect, TCustomDrawStage stage);
    virtual bool CustomDrawItem(TListItem* item, TCustomDrawState state, TCustomDrawStage stage);
    virtual bool CustomDrawSubItem(TListItem* item, int subItem, TCustomDrawState state,
                                   TCustomDrawStage stage);

    void DefaultHandler(TMessage& m) override;
    void PaintWindow(HDC dc) override;
    void WMLButtonDown(TMessage& m) override;
    void WMLButtonUp(TMessage& m) override;
    void WMLButtonDblClk(TMessage& m) override;
    void WMRButtonDown(TMessage& m) override;
    void WMMouseWheel(TMessage& m) override;
    void WMSize(TMessage& m) override;
    void WMSetFocus(TMessage& m) override;
    void WMKillFocus(TMessage& m) override;
    void CMFontChanged(TMessage& m) override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    bool HandleViewMessage(TMessage& m);
    void HeaderNotify(const TNMHeader& nm);
    void EnsureHeader();
    void LayoutHeader();
    int HeaderHeight() const;
    TSize StateImageSize() const;
    void SetImages(TCustomImageList*& slot, TCustomImageList* images);
    void Relayout();
    void UpdateScrollInfo();
    void ScrollTo(int top, int scrollX, int scrollY);
    void ScrollBar(int bar, int code, int thumb);
    bool EnsureVisible(int index, bool partialOK);

    void PressAt(TPoint p, WPARAM keys, bool doubleClick);
    void RightPressAt(TPoint p, WPARAM keys);
    TLVHitTestInfo PressedRow(TPoint p, WPARAM keys);
    void SelectPressed(int index, WPARAM keys);
    void KeyNavigate(WPARAM key);
    void FocusAndSelect(TListItem* item, bool extend, bool keepOthers);

    std::unique_ptr<TListColumns> columns_;
    std::unique_ptr<TListItems> items_;
    std::unique_ptr<TCanvas> canvas_;
    THeaderWindow* header_ = nullptr;
    TViewStyle viewStyle_ = vsIcon;
    TCustomImageList* smallImages_ = nullptr;
    TCustomImageList* largeImages_ = nullptr;
    TCustomImageList* stateImages_ = nullptr;
    bool checkboxes_ = false;
    bool gridLines_ = false;
    bool rowSelect_ = false;
    bool showColumnHeaders_ = true;
    bool multiSelect_ = false;
    bool hideSelection_ = true;
    bool readOnly_ = false;
    TSize iconSpacing_{75, 75};
    int topIndex_ = 0;
    TPoint scroll_;
    int anchor_ = -1;
    bool clicked_ = false;
};

class TListView : public TCustomListView {
public:
    using TCustomListView::TCustomListView;
};

}  // namespace corvane
