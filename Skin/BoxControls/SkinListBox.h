#pragma once
// The skinned list box: a framed "listbox" element around a borderless
// owner-drawn list (TskListBox) and the skinned scroll bars it creates and
// removes as the items need them: the main bar (vertical, or horizontal for
// a list in columns) and a bar for items wider than the list
// (HorizontalExtent). In caption mode a caption strip carries the caption,
// a glyph and three buttons (up, down, check); up and down auto-repeat
// while held. The inner list's events are raised again with the list box
// as Sender.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Gui/ImageList.h"
#include "Skin/BoxControls/SkListBox.h"
#include "Skin/BoxControls/SkinItemLook.h"
#include "Skin/Controls/SkinCustomControl.h"
#include "Skin/Controls/SkinScrollBar.h"

namespace corvane {

// The item-drawing hook: draws an item's content instead of the list box.
using TskDrawSkinItemEvent = std::function<void(TCanvas& cnvs, int index, int itemWidth, int itemHeight,
                                                TRect& txtRect, TOwnerDrawState state)>;

class TskSkinCustomListBox : public TskSkinCustomControl {
public:
    enum { UpButton = 0, DownButton = 1, CheckButton = 2 };
    struct TCaptionButton {
        TRect R{};
        bool MouseIn = false;
        bool Down = false;
    };

    explicit TskSkinCustomListBox(TComponent* owner);
    ~TskSkinCustomListBox() override;

    void SetBounds(int left, int top, int width, int height) override;
    void ChangeSkinData() override;

    TskListBox& ListBox() { return *listBox_; }
    TStrings& Items() { return listBox_->Items(); }
    void SetItems(const TStrings& items);
    int ItemIndex() const { return listBox_->ItemIndex(); }
    void SetItemIndex(int index) { listBox_->SetItemIndex(index); }
    int TopIndex() const { return listBox_->TopIndex(); }
    void SetTopIndex(int index) { listBox_->SetTopIndex(index); }
    int ItemAtPos(TPoint pos, bool existing) const { return listBox_->ItemAtPos(pos, existing); }
    int Columns() const { return listBox_->Columns(); }
    void SetColumns(int value);
    bool Sorted() const { return listBox_->Sorted(); }
    void SetSorted(bool value);
    bool MultiSelect() const { return listBox_->MultiSelect(); }
    void SetMultiSelect(bool value) { listBox_->SetMultiSelect(value); }

    const std::vector<std::string>& TabWidths() const { return tabWidths_; }
    void SetTabWidths(const std::vector<std::string>& value);
    bool UseSkinItemHeight() const { return useSkinItemHeight_; }
    void SetUseSkinItemHeight(bool value) { useSkinItemHeight_ = value; }
    bool HorizontalExtent() const { return horizontalExtent_; }
    void SetHorizontalExtent(bool value);
    int RowCount() const { return rowCount_; }
    void SetRowCount(int value);
    TCustomImageList* Images() const { return images_; }
    void SetImages(TCustomImageList* value);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int value);
    bool CaptionMode() const { return captionMode_; }
    void SetCaptionMode(bool value);
    int DefaultCaptionHeight() const { return defaultCaptionHeight_; }
    void SetDefaultCaptionHeight(int value);
    TFont& DefaultCaptionFont() { return *defaultCaptionFont_; }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    bool ShowCaptionButtons() const { return showCaptionButtons_; }
    void SetShowCaptionButtons(bool value);
    int DefaultItemHeight() const { return defaultItemHeight_; }
    void SetDefaultItemHeight(int value);

    TskSkinScrollBar* VScrollBar() const { return vScrollBar_; }
    TskSkinScrollBar* HScrollBar() const { return hScrollBar_; }
    TRect ListBoxRect() const { return listBoxRect_; }
    const TCaptionButton& Button(int i) const { return buttons_[static_cast<std::size_t>(i)]; }

    void UpdateScrollBars();
    void UpdateLayout();
    int CalcHeight(int rows) const;

    TNotifyEvent OnUpButtonClick, OnDownButtonClick, OnCheckButtonClick;
    TNotifyEvent OnListBoxClick, OnListBoxDblClick;
    TMouseEvent OnListBoxMouseDown, OnListBoxMouseUp;
    TMouseMoveEvent OnListBoxMouseMove;
    TKeyEvent OnListBoxKeyDown, OnListBoxKeyUp;
    TKeyPressEvent OnListBoxKeyPress;
    TskDrawSkinItemEvent OnDrawItem;

    // Called by the inner list; the base versions raise the matching event.
    virtual int GetItemTextWidth(int index, TCanvas& canvas);
    virtual void ListBoxMouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void ListBoxMouseMove(TShiftState shift, int x, int y);
    virtual void ListBoxMouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void ListBoxClick();
    virtual void ListBoxDblClick();
    virtual void ListBoxKeyDown(std::uint16_t& key, TShiftState shift);
    virtual void ListBoxKeyUp(std::uint16_t& key, TShiftState shift);
    virtual void ListBoxKeyPress(char16_t& key);
    virtual void ListBoxEnter() {}
    virtual void ListBoxExit() {}
    // Leaving passOn false drops the message before the inner list sees it.
    virtual void ListBoxWProc(TMessage& m, bool& passOn);

    // Item and background painting of the inner list.
    void DrawListItem(TCanvas& target, int index, const TRect& rect, TOwnerDrawState state);
    void PaintListBackground(TCanvas& target, const TRect& area);

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void Dispatch(TMessage& m) override;
    void DrawDefaultImage(TBitmap& bitmap) override;
    void DrawSkinImage(TBitmap& bitmap) override;
    void DefaultFontChanged() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void CMMouseEnter(TMessage& m) override;
    void CMMouseLeave(TMessage& m) override;
    void CMTextChanged(TMessage& m) override;

private:
    bool ListSkinned() const;
    // The item look of a skinned list whose element has item pictures.
    std::optional<TskItemLook> SkinItemLook() const;
    void DrawSkinItem(TCanvas& target, int index, const TRect& rect, TOwnerDrawState state,
                      const TskItemLook& look);
    void ShowVScrollBar();
    void ShowHScrollBar();
    void HideVScrollBar();
    void HideHScrollBar();
    void NameHScrollBar();
    void UpdateHScrollBar();
    bool UpdateSingleColumnVBar();
    bool UpdateColumnsVBar();
    TskSkinScrollBar* NewBar(TScrollBarKind kind);
    int AvailableTextWidth() const;

    void DrawItemContent(TCanvas& c, int index, TRect text);
    void DrawDefaultCaption(TCanvas& c);
    void DrawButton(TCanvas& c, int i);
    void RedrawButton(int i);
    void TestActive(int x, int y);
    void ButtonEnter(int i);
    void ButtonLeave(int i);
    void ButtonDown(int i);
    void ButtonUp(int i);
    void ButtonAction(int i);
    const TNotifyEvent& ButtonEvent(int i) const;
    void StartTimer(int ms);
    void StopTimer();
    void TimerTick();
    void StepItem(int delta);

    // The list and the bars are owned as components of the list box (freed with it).
    TskListBox* listBox_ = nullptr;
    TskSkinScrollBar* vScrollBar_ = nullptr;
    TskSkinScrollBar* hScrollBar_ = nullptr;
    std::vector<std::string> tabWidths_;
    bool showCaptionButtons_ = true;
    bool useSkinItemHeight_ = true;
    bool horizontalExtent_ = false;
    bool skinChanging_ = false;
    int rowCount_ = 0;
    TCustomImageList* images_ = nullptr;
    int imageIndex_ = -1;
    int defaultItemHeight_ = 20;
    int defaultCaptionHeight_ = 20;
    std::unique_ptr<TFont> defaultCaptionFont_;
    bool captionMode_ = false;
    TAlignment alignment_ = taLeftJustify;
    std::array<TCaptionButton, 3> buttons_{};
    int activeButton_ = -1;
    int capturedButton_ = -1;
    int timerMode_ = 0;  // auto-repeat: 0 none, 1 up, 2 down
    bool waitMode_ = false;
    TRect listRect_{};
    TRect listBoxRect_{};
};

class TskSkinListBox : public TskSkinCustomListBox {
public:
    using TskSkinCustomListBox::TskSkinCustomListBox;
};

}  // namespace corvane
