#pragma once
// The roll-up panel: a container with a caption bar that carries a close
// button and a roll button. Rolling collapses it to its caption strip,
// vertically (it keeps its width) or horizontally (it keeps its height, the
// caption then runs bottom to top); unrolling restores the remembered size.
// It moves by its caption (Moveable) and sizes by its right and bottom
// edges (Sizeable). Skinned from an "expanel" element.

#include <memory>

#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/SizeConstraints.h"
#include "Skin/Controls/SkinCustomControl.h"

namespace corvane {

enum TskExPanelRollKind { rkRollHorizontal, rkRollVertical };

class TskSkinExPanel : public TskSkinCustomControl {
public:
    // Caption buttons.
    enum { kCloseButton = 0, kRollButton = 1 };

    explicit TskSkinExPanel(TComponent* owner);

    void SetBounds(int left, int top, int width, int height) override;
    void ChangeSkinData() override;

    bool RollState() const { return rollState_; }
    void SetRollState(bool value);
    TskExPanelRollKind RollKind() const { return rollKind_; }
    void SetRollKind(TskExPanelRollKind value);
    bool ShowRollButton() const { return showRollButton_; }
    void SetShowRollButton(bool value);
    bool ShowCloseButton() const { return showCloseButton_; }
    void SetShowCloseButton(bool value);
    int DefaultCaptionHeight() const { return defaultCaptionHeight_; }
    void SetDefaultCaptionHeight(int value);
    // Kept within by every size change; all 0 while rolled (the strip is
    // narrower than any limit may allow), restored when unrolled.
    TSizeConstraints& Constraints() { return constraints_; }
    int RealWidth() const { return realWidth_; }
    void SetRealWidth(int value) { realWidth_ = value; }
    int RealHeight() const { return realHeight_; }
    void SetRealHeight(int value) { realHeight_ = value; }
    bool Moveable() const { return moveable_; }
    void SetMoveable(bool value) { moveable_ = value; }
    bool Sizeable() const { return sizeable_; }
    void SetSizeable(bool value) { sizeable_ = value; }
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

    // Strip sizes while rolled.
    int RollWidth() const;
    int RollHeight() const;
    // A caption button's place as last painted (empty when hidden).
    TRect ButtonRect(int index) const { return buttons_[index].rect; }
    int ActiveButton() const { return activeButton_; }
    // Hides the panel, then OnClose.
    void ClosePanel();

    TNotifyEvent OnChangeRollState;
    TNotifyEvent OnClose;

protected:
    void FetchSkinParams() override;
    void DrawDefaultImage(TBitmap& bitmap) override;
    void DrawSkinImage(TBitmap& bitmap) override;
    void AdjustClientRect(TRect& rect) const override;
    void Notification(TComponent* component, TOperation operation) override;
    void Dispatch(TMessage& m) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void CMMouseEnter(TMessage& m) override;
    void CMMouseLeave(TMessage& m) override;
    void CMTextChanged(TMessage& m) override;

private:
    struct TCaptionButton {
        TRect rect;
        bool mouseIn = false;
        bool down = false;
    };
    struct TButtonPictures {
        skin::TRect normal, active, down;
    };

    int HitTest(TPoint client);
    TRect CaptionArea() const;
    void TrackButtons(int x, int y);
    void DrawCaptionButton(TCanvas& c, int index);
    void RepaintButton(int index);
    const TButtonPictures& ButtonPictures(int index) const;
    void ShowChildren(bool show);
    // Caption image or glyph then the text, in `area`, from its left.
    void DrawCaptionLevel(TCanvas& c, TRect area);
    // The same turned to run bottom to top, ending at the area's bottom.
    void DrawCaptionTurned(TBitmap& bitmap, TRect area);
    int CaptionImageWidth() const;
    void DrawCaptionImage(TCanvas& c, int x, int y);
    void ApplyCaptionFont(TFont& font) const;
    void DrawSkinStrip(TBitmap& bitmap, bool vertical);
    void LayoutSkinButtons(const TRect& area, bool turned, TRect& rest);
    void LayoutPlainButtons(TRect& rest);
    void SetConstraintsAside();
    void RestoreConstraints();

    bool rollState_ = false;
    bool changingRollState_ = false;
    TSizeConstraints constraints_;
    // The limits set aside while rolled: MaxWidth, MinWidth, MaxHeight, MinHeight.
    int savedConstraints_[4] = {};
    TskExPanelRollKind rollKind_ = rkRollVertical;
    bool showRollButton_ = true;
    bool showCloseButton_ = true;
    int defaultCaptionHeight_ = 21;
    int realWidth_ = 0;
    int realHeight_ = 0;
    bool moveable_ = false;
    bool sizeable_ = false;
    std::unique_ptr<TBitmap> glyph_;
    int numGlyphs_ = 1;
    int spacing_ = 2;
    TCustomImageList* captionImageList_ = nullptr;
    int captionImageIndex_ = -1;

    TCaptionButton buttons_[2];
    int activeButton_ = -1;
    int pressedButton_ = -1;

    bool hasElement_ = false;
    skin::TRect rollHSkinRect_, rollVSkinRect_;
    int rollLeftOffset_ = 0, rollRightOffset_ = 0, rollTopOffset_ = 0, rollBottomOffset_ = 0;
    skin::TRect rollVCaptionRect_, rollHCaptionRect_, captionRect_;
    TButtonPictures close_, hRoll_, hRestore_, vRoll_, vRestore_;
    std::string fontName_ = "Arial";
    TskFontStyles fontStyle_ = 0;
    int fontHeight_ = 14;
    TColor fontColor_ = clBlack;
    bool buttonsTransparent_ = false;
    TColor buttonsTransparentColor_ = clBlack;
};

}  // namespace corvane
