#pragma once
// The skinned combo box (drop-down list style): the selected item shown in
// the box, the items in a drop-down list window of its own
// (TskPopupListBox). The open list's selection follows the pointer, the
// arrows and the wheel without touching ItemIndex, Text or any event; only
// an accepted close takes the item (OnChange when the text changes,
// OnClick, Change, then OnCloseUp). Typing searches the items by prefix.

#include <string>

#include "Skin/BoxControls/SkinListBox.h"
#include "Skin/Controls/SkinCustomControl.h"

namespace corvane {

class TskPopupListBox;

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
    bool AutoComplete() const { return autoComplete_; }
    void SetAutoComplete(bool value) { autoComplete_ = value; }
    TColor DefaultColor() const { return defaultColor_; }
    void SetDefaultColor(TColor value);
    bool DroppedDown() const { return droppedDown_; }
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
    void Notification(TComponent* component, TOperation operation) override;
    void Dispatch(TMessage& m) override;
    void DrawDefaultImage(TBitmap& bitmap) override;
    void DrawSkinImage(TBitmap& bitmap) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void KeyDown(std::uint16_t& key, TShiftState shift) override;
    void KeyPress(char16_t& key) override;
    void WMMouseWheel(TMessage& m) override;
    void WMKillFocus(TMessage& m) override;
    void CMTextChanged(TMessage& m) override;
    void CMMouseLeave(TMessage& m) override;

private:
    // The list's selection made the combo box's; by the user the text change raises OnChange.
    void Select(int value, bool byUser);
    bool ListOpen() const;
    void CalcRects();
    int ShownIndex() const;
    void DrawItem(TCanvas& c, const TRect& r, bool focused);
    void DrawButton(TCanvas& c);
    void TrackListBox(int x, int y);
    bool OverList(int x, int y) const;
    void FinishTracking(bool overList);
    // Moves the list's selection; `change` makes it the combo box's (events fire).
    void MoveTo(int index, bool change);
    void FindListItem(const std::string& s);
    void StartTimer();
    void StopTimer();
    void TimerTick();

    TskPopupListBox* listBox_ = nullptr;  // a component of the combo box
    TComboButton button_;
    TRect itemRect_{};
    int dropDownCount_ = 8;
    int listBoxWidth_ = 0;
    int oldItemIndex_ = -1;
    bool autoComplete_ = true;
    TColor defaultColor_ = clWindow;
    bool droppedDown_ = false;
    bool quietText_ = false;
    bool trackingMouse_ = false;
    bool listEntered_ = false;
    int timerMode_ = 0;  // auto-scroll of the open list: 1 up, 2 down
    std::uint32_t lastTime_ = 0;
    std::string searchText_;
};

class TskSkinComboBox : public TskSkinCustomComboBox {
public:
    using TskSkinCustomComboBox::TskSkinCustomComboBox;
};

}  // namespace corvane
