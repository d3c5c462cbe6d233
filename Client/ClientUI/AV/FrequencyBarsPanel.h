#pragma once
// A row of spectrum bars cut from the skin element's picture, drawn over a
// copy of what lies behind the control so that it looks transparent on the
// moving video. The video window feeds it the spectrum of the sound it plays
// many times a second; each feed redraws from the saved copy, without
// copying the parent again and without erasing, and only the columns of the
// bars whose height changed.

#include <array>
#include <cstdint>
#include <memory>

#include "Skin/Controls/SkinCustomControl.h"

namespace corvane {
class TBitmap;
class TCanvas;
}  // namespace corvane

class TSpectrumPanel : public corvane::TskSkinCustomControl {
public:
    static constexpr int BarCount = 8;
    static constexpr int MaxValue = 255;

    explicit TSpectrumPanel(corvane::TComponent* owner);
    ~TSpectrumPanel() override;

    // `length` signed 16-bit values read as (real, imaginary) pairs: pair j
    // sets bar j to the magnitude while j < BarCount; bars without a pair
    // keep their value. Then the control is drawn at once.
    void SetFFTData(const std::int16_t* data, std::uint16_t length);
    // The truncated magnitude of one pair; a square sum beyond the signed
    // 32-bit range counts as 0.
    static int PairValue(std::int16_t re, std::int16_t im);

    int Bar(int index) const { return bars_.at(static_cast<std::size_t>(index)); }
    int Spacing() const { return spacing_; }
    void SetSpacing(int value);
    // Whether the copy of what lies behind has been made.
    bool HasBackground() const { return background_ != nullptr; }

    void ChangeSkinData() override;

protected:
    // Drawn between the background and the bars; nothing here.
    virtual void CustomPaint(corvane::TCanvas& /*canvas*/) {}
    void Paint() override;
    void CreateParams(corvane::TCreateParams& params) override;
    void AdjustClientRect(corvane::TRect& rect) const override;
    void Dispatch(corvane::TMessage& message) override;
    // The bars lie on a control of any size: the element gives the bar
    // picture, not the control's size or shape.
    void CalcSkinSize(int& /*width*/, int& /*height*/) override {}
    void UpdateSkinRegion() override {}

private:
    void CaptureBackground();
    void DrawBars(corvane::TCanvas& canvas) const;
    // What bar `index` covers at `value`; empty when it shows nothing.
    corvane::TRect BarArea(int index, int value) const;
    // The columns of the bars whose drawn height differs from `before`,
    // each up to the taller of its old and new tops.
    corvane::TRect ChangedArea(const std::array<int, BarCount>& before) const;
    void RepaintFromSaved(const corvane::TRect& changed);

    std::array<int, BarCount> bars_{};
    int spacing_ = 1;
    std::unique_ptr<corvane::TBitmap> background_;
    bool fromSaved_ = false;
};
