#pragma once
// The skinned combo box (drop-down list style): the selected item shown in
// the box, the items in a drop-down list window of its own
// (TskPopupListBox). The open list's selection follows the pointer, the
// arrows and the wheel without touching ItemIndex, Text or any event; only
// an accepted close takes the item (OnChange when the text changes,
// OnClick, Change, then OnCloseUp). Typing searches the items by prefix.
// In the editable style an inner edit takes the typed text, which completes
// to the first item it begins.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Skin/BoxControls/EditBehaviour.h"
#include "Skin/BoxControls/SkinItemLook.h"
#include "Skin/BoxControls/SkinListBox.h"
#include "Skin/Controls/SkinCustomControl.h"

namespace corvane {

class TskPopupListBox;
class TskCustomEdit;

enum TskSkinCustomComboBoxStyle { skcbEditStyle, skcbFixedStyle };

class TskSkinCustomComboBox : public TskSkinCustomControl {
public:
    struct TComboButton {
        TRect R{};
        bool MouseIn = false;
        bool Down = false;
    };

    explicit TskSkinCustomComboBox(TComponent* owner);
    ~TskSkinCustomComboBox() override;

    TStrings& Items();
    void SetItems(const TStrings& items);
    int ItemIndex() const;
    // Also shows the item's text (without OnChange), then OnClick and Change
    // (neither while loading); -1 keeps Text.
    void SetItemIndex(int value);
    int DropDownCount() const { return dropDownCount_; }
    void SetDropDownCount(int value);
    int ListBoxWidth() const { return listBoxWidth_; }
    void SetListBoxWidth(int value) { listBoxWidth_ = value; }
    // Translucency of the drop-down list, read each time it opens.
    bool AlphaBlend() const { return alphaBlend_; }
    void SetAlphaBlend(bool value) { alphaBlend_ = value; }
    std::uint8_t AlphaBlendValue() const { return alphaBlendValue_; }
    void SetAlphaBlendValue(std::uint8_t value) { alphaBlendValue_ = value; }
    bool AlphaBlendAnimation() const { return alphaBlendAnimation_; }
    void SetAlphaBlendAnimation(bool value) { alphaBlendAnimation_ = value; }
    // The editable style's letter case, passed to the inner edit.
    TEditCharCase CharCase() const { return charCase_; }
    void SetCharCase(TEditCharCase value);
    // Whether the inner edit hides its selection without the focus; the
    // edit takes it when the editable style creates it.
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool value) { hideSelection_ = value; }
    bool AutoComplete() const { return autoComplete_; }
    void SetAutoComplete(bool value) { autoComplete_ = value; }
    TColor DefaultColor() const { return defaultColor_; }
    void SetDefaultColor(TColor value);
    bool DroppedDown() const { return droppedDown_; }
    // The look of a tool button with a drop-down arrow: a press anywhere
    // drops the list. Switching it on also takes the fixed style and frees
    // the size from the skin's.
    bool ToolButtonStyle() const { return toolButtonStyle_; }
    void SetToolButtonStyle(bool value);
    // The list's images; the closed box shows the image ImageIndex, or the
    // item's own one when ImageIndex is below 0.
    TCustomImageList* Images() const;
    void SetImages(TCustomImageList* value);
    int ImageIndex() const;
    void SetImageIndex(int value);
    // The drop-down list's own properties, forwarded to it. TabWidths also
    // sets the stops of the closed box's item text.
    bool Sorted() const;
    void SetSorted(bool value);
    bool HorizontalExtent() const;
    void SetHorizontalExtent(bool value);
    const std::vector<std::string>& TabWidths() const;
    void SetTabWidths(const std::vector<std::string>& value);
    std::string ListBoxCaption() const;
    void SetListBoxCaption(const std::string& value);
    bool ListBoxCaptionMode() const;
    void SetListBoxCaptionMode(bool value);
    TAlignment ListBoxCaptionAlignment() const;
    void SetListBoxCaptionAlignment(TAlignment value);
    TFont& ListBoxDefaultFont();
    void SetListBoxDefaultFont(const TFont& value);
    TFont& ListBoxDefaultCaptionFont();
    void SetListBoxDefaultCaptionFont(const TFont& value);
    int ListBoxDefaultItemHeight() const;
    void SetListBoxDefaultItemHeight(int value);
    bool ListBoxUseSkinFont() const;
    void SetListBoxUseSkinFont(bool value);
    bool ListBoxUseSkinItemHeight() const;
    void SetListBoxUseSkinItemHeight(bool value);
    // True: the height follows the element, whose ends keep their size.
    // False: any size, the element stretched around its client part, the
    // button drawn from the skin's resizable button.
    bool UseSkinSize() const { return useSkinSize_; }
    void SetUseSkinSize(bool value);
    TskSkinCustomComboBoxStyle Style() const { return style_; }
    void SetStyle(TskSkinCustomComboBoxStyle value);
    // The inner edit; it exists exactly in the editable style.
    TskCustomEdit* EditControl() const { return edit_.get(); }
    TskPopupListBox& ListBox() { return *listBox_; }
    const TComboButton& Button() const { return button_; }
    TRect ItemRect() const { return itemRect_; }

    virtual void DropDown();
    void CloseUp(bool accept);

    // From the drop-down list's inner list.
    void ListMouseMove(int x, int y);
    // False drops the message.
    bool ListMessage(TMessage& m);

    TNotifyEvent OnChange, OnClick, OnCloseUp, OnDropDown;
    TskDrawSkinItemEvent OnComboBoxDrawItem;

protected:
    virtual void Change() {}
    // Text without OnChange; the edit still shows it.
    void SetTextQuietly(const std::string& value);
    virtual void CreateEditCtrl();
    // The inner edit's window procedure.
    virtual void EditWindowProcHook(TMessage& m);
    void Notification(TComponent* component, TOperation operation) override;
    void Dispatch(TMessage& m) override;
    void FetchSkinParams() override;
    void CalcSkinSize(int& width, int& height) override;
    void UpdateSkinRegion() override;
    void ChangeSkinData() override;
    void DrawDefaultImage(TBitmap& bitmap) override;
    void DrawSkinImage(TBitmap& bitmap) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void KeyDown(std::uint16_t& key, TShiftState shift) override;
    void KeyPress(char16_t& key) override;
    void WMMouseWheel(TMessage& m) override;
    void WMSetFocus(TMessage& m) override;
    void WMKillFocus(TMessage& m) override;
    void CMTextChanged(TMessage& m) override;
    void CMMouseEnter(TMessage& m) override;
    void CMEnabledChanged(TMessage& m) override;
    void CMFontChanged(TMessage& m) override;
    void DefaultFontChanged() override;
    void CMMouseLeave(TMessage& m) override;

private:
    // What the combo box copies of its element.
    struct TComboSkin {
        TskItemLook Item;
        TRect ButtonRect{}, ActiveButtonRect{}, DownButtonRect{}, UnEnabledButtonRect{}, ActiveSkinRect{};
        std::string ListBoxName;
    };

    // The list's selection made the combo box's; by the user the text change raises OnChange.
    void Select(int value, bool byUser);
    bool ListOpen() const;
    void CalcRects();
    int ShownIndex() const;
    bool SkinnedLook() const;
    bool Hot() const;
    void DrawItem(TCanvas& c, const TRect& r, bool focused);
    struct TItemState {
        bool Focused = false;
        TRect Part{};
        TColor FontColor = clBlack;
    };
    TItemState SkinItemState() const;
    void DrawSkinItem(TBitmap& target);
    void DrawStretchSkinItem(TBitmap& target);
    // The item's bitmap when its picture row is empty: what lies under the item area.
    void CopyItemBackground(TBitmap& item, const TBitmap& target, int w, int h) const;
    void DrawItemContent(TCanvas& c, int index, TRect text, TOwnerDrawState state, int w, int h);
    void DrawButton(TCanvas& c);
    // The tool-button look.
    TRect ToolTextRect() const;
    TRect ToolArrowRect() const;
    void DrawToolItem(TCanvas& c);
    void DrawDefaultToolStyle(TCanvas& c);
    void DrawSkinToolStyle(TBitmap& bitmap);
    void DrawSkinButton(TCanvas& c);
    TColor GetDisabledFontColor() const;
    // The edit's font and colour for the skin, the focus, the pointer and the enabled state.
    void ApplyEditFont();
    void TrackListBox(int x, int y);
    bool OverList(int x, int y) const;
    void FinishTracking(bool overList);
    // Moves the list's selection; `change` makes it the combo box's (events fire).
    void MoveTo(int index, bool change);
    void MovePage(bool down, bool change);
    void FindListItem(const std::string& s);
    // The first item beginning with `text` (ignoring letter case), searched
    // after the current item for one character and from the start otherwise.
    int FindPrefix(const std::string& text) const;
    // The first item after `start` (-1: from the start) beginning with `text`.
    int FindFrom(int start, const std::string& text) const;
    // The editable style.
    void RemoveEditCtrl();
    void PlaceEdit();
    void EditChange();
    void EditStep(int delta, bool change);
    void EditAutoComplete();
    void EditKeyUp(TMessage& m);
    void EditCancelMode(TControl* focusTaker);
    bool IsListPart(const TControl* control) const;
    bool DoubleByteCharset() const;
    void StartTimer();
    void StopTimer();
    void TimerTick();

    TskPopupListBox* listBox_ = nullptr;  // a component of the combo box
    std::unique_ptr<TskCustomEdit> edit_;
    std::optional<TComboSkin> comboSkin_;
    bool mouseIn_ = false;
    bool useSkinSize_ = true;
    bool toolButtonStyle_ = false;
    bool editMouseIn_ = false;       // the pointer left the combo box for its edit
    std::uint16_t shortcutKey_ = 0;  // the key last pressed with Ctrl, until it comes up
    TWndMethod oldEditWindowProc_;
    TskSkinCustomComboBoxStyle style_ = skcbFixedStyle;
    bool inEditChange_ = false;
    TComboButton button_;
    TRect itemRect_{};
    int dropDownCount_ = 8;
    int listBoxWidth_ = 0;
    int oldItemIndex_ = -1;
    bool autoComplete_ = true;
    TEditCharCase charCase_ = ecNormal;
    bool hideSelection_ = true;
    bool alphaBlend_ = false;
    bool alphaBlendAnimation_ = false;
    std::uint8_t alphaBlendValue_ = 0;
    TColor defaultColor_ = clWindow;
    bool droppedDown_ = false;
    bool quietText_ = false;
    bool trackingMouse_ = false;
    bool listEntered_ = false;
    int timerMode_ = 0;  // auto-scroll of the open list: 1 up, 2 down
    std::uint32_t lastTime_ = 0;
    // The first completion never waits, whatever the clock shows.
    std::optional<std::uint32_t> lastCompletion_;
    std::string searchText_;
};

class TskSkinComboBox : public TskSkinCustomComboBox {
public:
    using TskSkinCustomComboBox::TskSkinCustomComboBox;
};

}  // namespace corvane
