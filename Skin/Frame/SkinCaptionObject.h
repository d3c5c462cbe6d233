#pragma once
// The caption of the skinned frame: the form's caption text in the skin's
// caption font with its light and shadow layers and text frame, the caption
// background (active, inactive, morphing between them, or a frame of the
// activation animation) and the row of quick buttons at its left end. For
// this object `Active` means that the form is active. Mouse input reaches it
// without capture, so the form can still be dragged by its caption.

#include <functional>
#include <string>

#include "Platform/Gui/Object.h"
#include "Skin/Frame/ActiveSkinObject.h"
#include "Skin/Frame/SkinCaptionText.h"

namespace corvane {

class TBitmap;
class TskQuickButtonItem;

// It is also the sender of its quick buttons' clicks.
class TskSkinCaptionObject : public TskActiveSkinObject, public TObject {
public:
    TskSkinCaptionObject(TskSkinFrame& parent, const TskDataSkinObject* description);

    void Draw(TCanvas& canvas, bool update) override;
    // The caption on the layered border's 32-bit top strip (which has its
    // own alpha and is the background): the text and the quick buttons.
    bool DrawAlpha(TPixelImage& image) override;
    // The form went inactive under the border: no quick button stays hot.
    void ClearHotQuickButton();
    void ResetState() override {}
    void MouseDown(int x, int y, TMouseButton button) override;
    void MouseUp(int x, int y, TMouseButton button) override;
    void MouseMove(int x, int y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    // An activation animation is described by the skin.
    bool HasActivationAnimation() const;

    // Hover over the quick buttons at a window point.
    void TestQuickButtons(int x, int y);
    void RepaintCaption();
    void OpenQuickButtonMenu(TskQuickButtonItem& item);
    // The menu of a quick button closed: the button comes up.
    void QuickButtonMenuClosed();
    // The part of the caption the quick buttons take (only their visible ones).
    int QuickButtonsWidth() const;
    // The rectangle the text is fitted into when the caption starts at `origin`.
    TRect CaptionTextRect(TPoint origin) const;

    int HotQuickButton = -1, OldHotQuickButton = -1, PressedQuickButton = -1, MenuQuickButton = -1;
    std::string FontName = "Arial";
    int FontStyle = 0;
    int FontHeight = 14;
    TColor FontColor = 0, ActiveFontColor = 0;
    TColor ShadowColor = 0, ActiveShadowColor = 0;
    bool Shadow = false;
    TColor LightColor = 0, ActiveLightColor = 0;
    bool Light = false;
    int Alignment = 2;  // 0 left, 1 right, 2 centre
    TRect TextRect;
    TRect FrameRect, ActiveFrameRect;
    int FrameLeftOffset = 0, FrameRightOffset = 0;
    TRect FrameTextRect;
    bool StretchEffect = false;
    bool FullFrame = false;
    int AnimationTime = 0;
    TRect AnimateSkinRect;
    int FrameCount = 0;
    int AnimateInterval = 25;
    int AnimationFrame = 0;
    bool InActiveAnimation = false;
    TRect DividerRect, InActiveDividerRect;
    bool DividerTransparent = false;
    TColor DividerTransparentColor = 0;
    bool VistaGlowEffect = false, VistaGlowInActiveEffect = false;
    bool GlowEffect = false, GlowInActiveEffect = false;
    int GlowSize = 3;
    TColor GlowColor = 0, GlowActiveColor = 0;
    int GlowOffset = 0;
    bool ReflectionEffect = false;
    TColor ReflactionColor = 0, ReflactionActiveColor = 0;
    int ReflectionOffset = 0;
    int QuickButtonAlphaMaskPictureIndex = -1;

    // From one quick button's left edge to the next one's, beyond the image.
    static constexpr int kQuickButtonGap = 8;
    // What an image list without alpha leaves clear on the border's strip.
    static constexpr TColor kQuickImageKey = 0x7F007F;

private:
    bool HasQuickButtons() const;
    bool AnimationFrameShown() const;
    TRect AnimationFrameRect() const;
    std::string CaptionText() const;
    // The caption picture `src` of `picture` at the object's size, with the
    // text drawn in the given look unless the program paints the caption.
    TPixelImage Background(const TPixelImage* picture, const TRect& src, bool activeLook);
    void PutBackground(TCanvas& canvas, const TPixelImage& image);
    void DrawCaptionText(TCanvas& canvas, TPoint origin, bool activeLook);
    // The main text's effect for a look; `layered`: on the border, where
    // the glows show also for an inactive form.
    TskCaptionTextLayer MainTextLayer(bool activeLook, bool layered) const;
    // The text's place in `tr` by the alignment rule.
    TPoint TextPosition(const TRect& tr, int textWidth, int textHeight) const;
    void DrawTextFrame(TCanvas& canvas, TPoint origin, TPoint textAt, int textWidth, bool activeLook);
    void DrawQuickButtons(TCanvas& canvas);
    // Places the visible quick buttons from window x `x` on and draws each.
    void LayOutQuickButtons(int x, const std::function<void(TskQuickButtonItem&)>& draw);
    void DrawQuickButton(TCanvas& canvas, const TskQuickButtonItem& item);
    // Window x where the first quick button goes, after the divider.
    int DrawDivider(TCanvas& canvas);
    // The same on the border's strip, keeping the strip's alpha where the
    // buttons leave it clear.
    void DrawQuickButtonsAlpha(TPixelImage& image);
    void DrawQuickButtonAlpha(TPixelImage& image, const TskQuickButtonItem& item);
    int DrawDividerAlpha(TPixelImage& image);
    // A hot or pressed button's background with alpha: opaque, or shaped by
    // the skin's quick-button mask.
    TPixelImage QuickButtonFaceAlpha(const TskQuickButtonItem& item) const;
};

}  // namespace corvane
