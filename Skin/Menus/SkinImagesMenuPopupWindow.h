#pragma once
// The grid window of the images menu: lays the cells out, places itself
// below the dropping control inside the work area, takes the mouse and the
// keys while shown, and paints the cells plain or from the skin.

#include "Platform/Gui/Application.h"
#include "Platform/Gui/CustomControl.h"
#include "Skin/Menus/OpacityFade.h"

namespace corvane {

class TskDataSkinButtonControl;
class TskSkinData;
class TskSkinImagesMenu;

class TskSkinImagesMenuPopupWindow : public TCustomControl {
public:
    explicit TskSkinImagesMenuPopupWindow(TskSkinImagesMenu* menu);
    ~TskSkinImagesMenuPopupWindow() override;

    void Show(const TRect& r);
    // Hides the window, gives back the messages and the mouse, and tells the menu.
    void Hide(bool chosen);
    void MenuKeyDown(int key);
    // The first non-header item whose cell holds the point, else -1.
    int CellAtPos(TPoint p) const;
    void MouseMoveAt(int x, int y);
    int HotIndex() const { return hotIndex_; }

protected:
    void CreateParams(TCreateParams& params) override;
    void WndProc(TMessage& message) override;
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;

private:
    void LayoutCells();
    void Position(const TRect& r);
    bool FilterMessage(TMessage& message);
    bool Selectable(int index) const;
    int FirstItem() const;
    int Step(int from, int direction, bool vertical) const;
    void SetHot(int index);
    void HideHint();
    const TskDataSkinButtonControl* CellButton() const;
    void PaintCellBackground(TCanvas& canvas, const TRect& cell, bool down) const;
    void ApplyCaptionFont(TFont& font, bool down, bool hot) const;
    void PaintCell(TCanvas& canvas, int index) const;
    void PaintHeader(TCanvas& canvas, int index) const;

    bool skinned_ = false;
    const TskSkinData* skin_ = nullptr;
    // The skin whose "label" element draws the header rows (any loaded skin).
    const TskSkinData* labelSkin_ = nullptr;
    TskSkinImagesMenu* menu_;
    TskOpacityFade fade_;
    TRect itemsArea_;
    int hotIndex_ = -1;
    int hintIndex_ = -1;
    bool mouseDownInside_ = false;
    bool pressed_ = false;
    bool shown_ = false;
    THookRegistration hook_;
};

}  // namespace corvane
