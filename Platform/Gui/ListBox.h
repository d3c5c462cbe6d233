#pragma once
// The component library's list box over the platform's list box window:
// Items, ItemIndex, TopIndex, ItemHeight, Style, multi-selection, columns,
// item rectangles and the item at a point, all through the window's LB_
// messages. Owner-drawn styles paint each item in DrawItem (OnDrawItem when
// assigned) on Canvas, which CN_DRAWITEM binds to the item's device context
// with the list's font and brush (highlight colours for a selected item).
// A user's change of the selection raises OnClick, a double click
// OnDblClick.

#include <functional>
#include <memory>

#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/ListBoxWindow.h"
#include "Platform/Gui/ListRecords.h"
#include "Platform/Gui/Strings.h"

namespace corvane {

class TListBoxStrings;

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };

using TDrawItemEvent =
    std::function<void(TWinControl* control, int index, const TRect& rect, TOwnerDrawState state)>;

class TCustomListBox : public TListBoxWindow {
public:
    explicit TCustomListBox(TComponent* owner);
    ~TCustomListBox() override;

    TStrings& Items();
    const TStrings& Items() const;
    void SetItems(const TStrings& items);
    int Count() const;
    void Clear();

    // -1 for none; with MultiSelect the item with the focus frame.
    int ItemIndex() const;
    virtual void SetItemIndex(int index);
    int TopIndex() const;
    void SetTopIndex(int index);
    int ItemHeight() const;
    void SetItemHeight(int height);
    TListBoxStyle Style() const { return style_; }
    void SetStyle(TListBoxStyle style);
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool value);
    bool ExtendedSelect() const { return extendedSelect_; }
    void SetExtendedSelect(bool value);
    bool Sorted() const { return sorted_; }
    void SetSorted(bool value);
    // 0: one column scrolled vertically; n: n columns scrolled sideways.
    int Columns() const { return columns_; }
    void SetColumns(int columns);

    bool Selected(int index) const;
    void SetSelected(int index, bool value);
    // The number of selected items; -1 for a single-selection list.
    int SelCount() const;
    void ClearSelection();
    void SelectAll();

    TRect ItemRect(int index) const;
    // The item under a client point; a point below the last item gives Count
    // unless `existing`, and a point outside the client area -1.
    int ItemAtPos(TPoint pos, bool existing) const;

    TCanvas& Canvas() { return *canvas_; }
    TDrawItemEvent OnDrawItem;

protected:
    virtual void DrawItem(int index, const TRect& rect, TOwnerDrawState state);
    void Dispatch(TMessage& m) override;
    virtual void CNDrawItem(TMessage& m);
    virtual void CNCommand(TMessage& m);
    void WMSize(TMessage& m) override;
    void CMFontChanged(TMessage& m) override;

private:
    LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void ApplyWindowStyle();
    void ApplyItemHeight();
    void ApplyColumnWidth();

    std::unique_ptr<TListBoxStrings> items_;
    std::unique_ptr<TCanvas> canvas_;
    TListBoxStyle style_ = lbStandard;
    bool multiSelect_ = false;
    bool extendedSelect_ = true;
    bool sorted_ = false;
    int columns_ = 0;
    int itemHeight_ = 16;
};

class TListBox : public TCustomListBox {
public:
    using TCustomListBox::TCustomListBox;
};

}  // namespace corvane
