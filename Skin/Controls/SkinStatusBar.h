#pragma once
// A bottom-aligned skinned panel ("statusbar") with an optional size grip
// that answers the hit test as the window's bottom-right corner.

#include "Skin/Controls/SkinPanel.h"

namespace corvane {

class TskSkinStatusBar : public TskSkinPanel {
public:
    explicit TskSkinStatusBar(TComponent* owner);

    void SetSkinData(TskSkinData* value) override;
    bool SizeGrip() const { return sizeGrip_; }
    void SetSizeGrip(bool value);
    bool SizeGripActive() const { return sizeGripActive_; }
    // The frame turns the grip off while its form is maximised.
    void SetSizeGripActive(bool value);
    // Where the grip lies now.
    TRect GripRect() const;

protected:
    void FetchSkinParams() override;
    void DrawDefaultImage(TBitmap& bitmap) override;
    void DrawSkinImage(TBitmap& bitmap) override;
    void AdjustClientRect(TRect& rect) const override;
    void Dispatch(TMessage& m) override;

private:
    void DrawGrip(TCanvas& canvas);
    TRect PanelOnlyClientRect() const;

    bool sizeGrip_ = false;
    bool sizeGripActive_ = true;
    skin::TRect gripperRect_;
    bool gripperTransparent_ = false;
    TColor gripperTransparentColor_ = clBlack;
};

}  // namespace corvane
