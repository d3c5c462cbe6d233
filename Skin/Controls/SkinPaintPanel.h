#pragma once
// A skinned panel that lets its owner paint over its client area (OnPanelPaint),
// always through the off-screen bitmap.

#include "Skin/Controls/SkinPanel.h"

namespace corvane {

using TskPaintPanelEvent = std::function<void(TCanvas& canvas, const TRect& r)>;

class TskSkinPaintPanel : public TskSkinPanel {
public:
    explicit TskSkinPaintPanel(TComponent* owner);

    TskPaintPanelEvent OnPanelPaint;

protected:
    void DrawContent(TCanvas& canvas) override;
    void DrawDefaultImage(TBitmap& bitmap) override;
    void DrawSkinImage(TBitmap& bitmap) override;
    void WMEraseBkgnd(TMessage& m) override;
};

}  // namespace corvane
