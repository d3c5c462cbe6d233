#pragma once
// The windowless tool button: a caption and an image (glyph strip or image
// list), down alone or in a group, toggling (CheckedMode), repeating while
// held (RepeatMode), flat and transparent until the mouse comes over it.
// Skinned, it is drawn from a button element (default "toolbutton") with a
// picture per state, a morph between the normal and hot looks and an
// optional frame animation.

#include "Skin/Controls/ButtonCore.h"

namespace corvane {

class TskSkinSpeedButton : public TskButtonCore<TskGraphicSkinCustomControl> {
public:
    explicit TskSkinSpeedButton(TComponent* owner);
    ~TskSkinSpeedButton() override;

    void ChangeSkinData() override;

    bool Flat() const { return flat_; }
    void SetFlat(bool value);
    bool Transparent() const { return (ControlStyle() & csOpaque) == 0; }
    void SetTransparent(bool value);
    bool ShowCaption() const { return showCaption_; }
    void SetShowCaption(bool value);
    int WidthWithCaption = 0;
    int WidthWithoutCaption = 0;
    int ButtonLayout() const { return Layout(); }
    void SetButtonLayout(int value) { SetLayout(value); }
    bool MouseIn() const { return Hot(); }

protected:
    void Paint() override;
    void DrawDefaultImage(TBitmap& bitmap) override;
    void Dispatch(TMessage& m) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void CMMouseEnter(TMessage& m) override;
    void CMMouseLeave(TMessage& m) override;
    virtual void SetTransparentNoRepaint(bool value);
    // The caption and image the face shows (a menu speed button may show its images menu's choice).
    TskButtonContent ButtonContent() const override;
    void ElementRead() override;
    void DownChanged(bool down) override;
    bool HoldsPointer() const override { return MouseCapture(); }

    const TskButtonElement& ButtonElement() const { return element_; }

private:
    bool Interactive() const;
    // The pointer came in or went out: the hover animation forward or back (a
    // flat button has none), then the morph towards the new look or a repaint.
    void HoverChanged(bool in);

    bool flat_ = false;
    bool showCaption_ = true;
    bool noRepaintInTransparent_ = false;
};

}  // namespace corvane
