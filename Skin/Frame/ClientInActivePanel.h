#pragma once
// Covers an inactive form's client area with a frozen picture of it: the
// content as it was at deactivation, blurred or washed towards the form's
// background. The frame lays it over the form when the form loses the
// activation and removes it when the form gets it back; meanwhile the
// controls under it get no mouse input.

#include <memory>

#include "Skin/Controls/SkinPaintPanel.h"

namespace corvane {

class TWinControl;

enum TskClientInActiveEffect { skieSemiTransparent, skieBlur };

class TskClientInActivePanel : public TskSkinPaintPanel {
public:
    explicit TskClientInActivePanel(TComponent* owner);
    ~TskClientInActivePanel() override;

    void ShowSnapshot(TWinControl* control, TskClientInActiveEffect effect);
    void HideSnapshot();
    const TBitmap* Snapshot() const { return snapshot_.get(); }

protected:
    void DrawDefaultImage(TBitmap& bitmap) override;
    void DrawSkinImage(TBitmap& bitmap) override;

private:
    void DrawSnapshot(TBitmap& bitmap) const;

    std::unique_ptr<TBitmap> snapshot_;
};

}  // namespace corvane
