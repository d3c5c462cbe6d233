#pragma once
// The skinned progress bar: drawn from a "gauge" element ("gauge"
// horizontal, "vgauge" vertical). The element's picture is the empty bar; a
// progress picture of the same skin picture is laid into the element's
// progress area up to the value, with fixed begin and end caps and a tiled
// or stretched middle. An optional caption shows a text and/or the percent.

#include <functional>
#include <string>

#include "Skin/Controls/SkinCustomControl.h"

namespace corvane {

// Draws the progress instead of the gauge: canvas, progress area, progress rectangle.
using TskGaugePaintEvent = std::function<void(TCanvas&, const TRect&, const TRect&)>;

class TskSkinGauge : public TskSkinCustomControl {
public:
    explicit TskSkinGauge(TComponent* owner);

    int MinValue() const { return minValue_; }
    void SetMinValue(int value);
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int value);
    int Value() const { return value_; }
    void SetValue(int value);
    bool Vertical() const { return vertical_; }
    void SetVertical(bool value);
    bool UseSkinSize() const { return useSkinSize_; }
    void SetUseSkinSize(bool value) { useSkinSize_ = value; }
    const std::string& ProgressText() const { return progressText_; }
    void SetProgressText(const std::string& value);
    bool ShowProgressText() const { return showProgressText_; }
    void SetShowProgressText(bool value);
    bool ShowPercent() const { return showPercent_; }
    void SetShowPercent(bool value);
    int ProgressAnimationPause() const { return progressAnimationPause_; }
    void SetProgressAnimationPause(int value);

    TskGaugePaintEvent OnGaugePaint;

protected:
    void Paint() override;
    void FetchSkinParams() override;
    void CalcSkinSize(int& width, int& height) override;
    void DrawDefaultImage(TBitmap& bitmap) override;
    void DrawSkinImage(TBitmap& bitmap) override;
    void WMEraseBkgnd(TMessage& m) override;
    // The value painted; a painted copy may show another.
    virtual int GetPaintValue() const { return value_; }

private:
    void DrawProgress(TCanvas& c, const skin::TRect& p);
    void DrawText(TBitmap& bitmap, int width, int height);
    void PaintUnscaled();
    void PullValueIntoRange();

    int minValue_ = 0;
    int maxValue_ = 100;
    int value_ = 50;
    bool vertical_ = false;
    bool useSkinSize_ = true;
    std::string progressText_;
    bool showProgressText_ = false;
    bool showPercent_ = false;
    int progressAnimationPause_ = 3000;

    bool hasElement_ = false;
    skin::TRect progressRect_;
    skin::TRect progressArea_;
    skin::TRect progressAreaNow_;
    int beginOffset_ = 0;
    int endOffset_ = 0;
    std::string fontName_ = "Arial";
    TskFontStyles fontStyle_ = 0;
    int fontHeight_ = 14;
    TColor fontColor_ = clBlack;
    bool progressTransparent_ = false;
    TColor progressTransparentColor_ = clBlack;
    bool progressStretch_ = false;
};

}  // namespace corvane
