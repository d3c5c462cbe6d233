#pragma once
// The skinned container: a framed background from a "panel" element, with an
// optional caption bar (CaptionMode) carrying a check box that enables the
// children (CheckedMode) and a roll-up button that folds the panel to its
// caption (RollUpMode), a glyph or caption image, a background picture of
// the skin, and a transparent mode showing the parent's background (as a
// plain frame or a group box). Large panels paint their frame and tiled
// client part, or their look without a skin, straight onto the window.

#include <functional>
#include <memory>

#include "Skin/Controls/SkinCustomControl.h"

namespace corvane {

enum class TskSkinBorderStyle { bvFrame, bvRaised, bvLowered, bvNone };
enum TskImagePosition { skipDefault, skipLeft };

// Size limits of the panel (0: none), saved and cleared while rolled up.
struct TskSizeConstraints {
    int MaxWidth = 0;
    int MinWidth = 0;
    int MaxHeight = 0;
    int MinHeight = 0;
    friend bool operator==(const TskSizeConstraints&, const TskSizeConstraints&) = default;
};

class TskSkinPanel : public TskSkinCustomControl {
public:
    explicit TskSkinPanel(TComponent* owner);

    void SetBounds(int left, int top, int width, int height) override;
    void ChangeSkinData() override;

    bool CaptionMode() const { return captionMode_; }
    virtual void SetCaptionMode(bool value);
    bool CheckedMode() const { return checkedMode_; }
    void SetCheckedMode(bool value);
    bool Checked() const { return checked_; }
    void SetChecked(bool value);
    bool AutoEnabledControls() const { return autoEnabledControls_; }
    void SetAutoEnabledControls(bool value) { autoEnabledControls_ = value; }
    bool RollUpMode() const { return rollUpMode_; }
    void SetRollUpMode(bool value);
    bool RollUpState() const { return rollUpState_; }
    void SetRollUpState(bool value);
    // The unfolded height while rolled up, -1 otherwise.
    int RealHeight() const { return realHeight_; }
    TskSkinBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TskSkinBorderStyle value);
    int DefaultCaptionHeight() const { return defaultCaptionHeight_; }
    virtual void SetDefaultCaptionHeight(int value);
    TAlignment DefaultAlignment() const { return defaultAlignment_; }
    void SetDefaultAlignment(TAlignment value);
    bool TransparentMode() const { return transparentMode_; }
    void SetTransparentMode(bool value);
    bool RibbonStyle() const { return ribbonStyle_; }
    void SetRibbonStyle(bool value);
    TskImagePosition ImagePosition() const { return imagePosition_; }
    void SetImagePosition(TskImagePosition value);
    TBitmap& Glyph() { return *glyph_; }
    void SetGlyph(const TBitmap& value);
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int value);
    int Spacing() const { return spacing_; }
    void SetSpacing(int value);
    TCustomImageList* CaptionImageList() const { return captionImageList_; }
    void SetCaptionImageList(TCustomImageList* value);
    int CaptionImageIndex() const { return captionImageIndex_; }
    void SetCaptionImageIndex(int value);
    TskSizeConstraints& Constraints() { return constraints_; }
    // Where the caption lies on the panel now (the click target when skinned).
    TRect CaptionArea() const { return captionArea_; }

    TNotifyEvent OnChecked;
    TNotifyEvent OnChangeRollUpState;

    // (0, 0, Width, Height) through the panel's client rule.
    TRect PanelClientRect() const;

protected:
    void Paint() override;
    void FetchSkinParams() override;
    void DrawDefaultImage(TBitmap& bitmap) override;
    void DrawSkinImage(TBitmap& bitmap) override;
    void AdjustClientRect(TRect& rect) const override;
    void ParentBackgroundChanged() override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void CMTextChanged(TMessage& m) override;
    void CMEnabledChanged(TMessage& m) override;
    void WMMove(TMessage& m) override;
    // Drawn after the panel's own look in the two transparent looks.
    virtual void DrawContent(TCanvas& /*canvas*/) {}
    void RollUp(bool up);
    bool HasBGPicture() const { return bgPictureIndex_ != -1; }

private:
    void PaintTransparentFrame();
    void PaintGroupBox();
    void PaintTiledClient();
    void PaintBGPicture();
    // The look without a skin (DrawDefaultImage), onto the window or a bitmap.
    void PaintPlainLook();
    void DrawPlainLook(TCanvas& canvas);
    void DrawSkinCaption(TCanvas& canvas);
    void DrawDefaultCaption(TCanvas& canvas);
    // The caption image or glyph frame at (x, y); its width.
    int CaptionImageWidth() const;
    int CaptionImageHeight() const;
    void DrawCaptionImage(TCanvas& canvas, int x, int y);
    void DrawCheckPicture(TCanvas& canvas, int x, const TRect& area);
    void Realigned();

    bool ribbonStyle_ = false;
    bool rollUpInProgress_ = false;
    TskImagePosition imagePosition_ = skipDefault;
    bool transparentMode_ = false;
    TskSizeConstraints constraints_;
    TskSizeConstraints savedConstraints_;
    bool checkedMode_ = false;
    bool checked_ = false;
    std::unique_ptr<TBitmap> glyph_;
    int numGlyphs_ = 1;
    int spacing_ = 2;
    int realHeight_ = -1;
    bool rollUpState_ = false;
    bool rollUpMode_ = false;
    bool captionMode_ = false;
    TskSkinBorderStyle borderStyle_ = TskSkinBorderStyle::bvFrame;
    int defaultCaptionHeight_ = 22;
    TAlignment defaultAlignment_ = taLeftJustify;
    bool autoEnabledControls_ = true;
    TCustomImageList* captionImageList_ = nullptr;
    int captionImageIndex_ = -1;

    // Copied from the element.
    std::string fontName_ = "Arial";
    TskFontStyles fontStyle_ = 0;
    int fontHeight_ = 14;
    TColor fontColor_ = clBlack;
    int captionAlignment_ = 0;
    skin::TRect captionRect_;
    TRect captionArea_;
    int bgPictureIndex_ = -1;
    skin::TRect checkImageRect_, unCheckImageRect_, markFrameRect_, frameRect_, frameTextRect_;
    int frameLeftOffset_ = 0;
    int frameRightOffset_ = 0;
};

}  // namespace corvane
