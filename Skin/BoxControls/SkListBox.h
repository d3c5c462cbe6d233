#pragma once
// The borderless owner-drawn list inside a skinned list box. It hands its
// mouse, key, click, focus and wheel input to the skinned list box first
// (which re-raises them with itself as Sender), lets it draw every item and
// the background below the last one, and keeps it told when items come and
// go so that its scroll bars follow.

#include "Platform/Gui/ListBox.h"

namespace corvane {

class TskSkinCustomListBox;

class TskListBox : public TCustomListBox {
public:
    explicit TskListBox(TComponent* owner);

    // Pixels by which item content is shifted left (horizontal scrolling).
    int HorizontalOffset() const { return horizontalOffset_; }
    void SetHorizontalOffset(int value) { horizontalOffset_ = value; }
    TskSkinCustomListBox* SkinListBox() const { return skinListBox_; }
    void SetSkinListBox(TskSkinCustomListBox* value) { skinListBox_ = value; }

    void SetBounds(int left, int top, int width, int height) override;

protected:
    void WndProc(TMessage& m) override;
    void PaintWindow(HDC dc) override;
    void DrawItem(int index, const TRect& rect, TOwnerDrawState state) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void KeyDown(std::uint16_t& key, TShiftState shift) override;
    void KeyUp(std::uint16_t& key, TShiftState shift) override;
    void KeyPress(char16_t& key) override;
    void Click() override;
    void CMEnter(TMessage& m) override;
    void CMExit(TMessage& m) override;

private:
    // The check caption button clicks the list as the user would.
    friend class TskSkinCustomListBox;

    void AfterMessage(TMessage& m);
    void Wheel(const TMessage& m);

    int horizontalOffset_ = 0;
    TskSkinCustomListBox* skinListBox_ = nullptr;
};

}  // namespace corvane
