#pragma once
// What the skinned button and the speed button do alike when they draw a
// face and step their morph and hover animation: each keeps its own state
// and calls these with it.

#include <functional>
#include <memory>
#include <string>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Timer.h"
#include "Skin/Controls/ButtonFace.h"

namespace corvane {

class TskSkinData;

using TskButtonPaintEvent = std::function<void(TObject* sender, TCanvas& canvas, const TRect& r, bool down,
                                               bool mouseIn, bool& drawDefault)>;

// A button's caption and image, as drawn on its face.
struct TskButtonContent {
    std::string Caption;
    const TBitmap* Glyph = nullptr;
    int NumGlyphs = 1;
    TCustomImageList* ImageList = nullptr;
    int ImageIndex = -1;
    int Margin = -1;
    int Spacing = 0;
    int Layout = 0;
    // The image list is drawn only when this is set and the index is in it.
    bool ImageListFirst = true;
};

// The plain look (no skin element) of a button or a part of one (a menu
// button's main part or strip): frame and fill in the system's button
// colours at rest, a navy frame around a light (hot) or darker (pressed)
// blue-grey when the pointer is over it.
enum class TskPartLook { Plain, Flat, Hot, Pressed };
constexpr TColor kPlainHotFill = 0xD2BDB6;      // RGB(182, 189, 210)
constexpr TColor kPlainPressedFill = 0xB59385;  // RGB(133, 147, 181)
constexpr TColor kPlainHotFrame = clNavy;
// Frame and fill of `r` in the plain look's colours (Flat: no visible frame).
void PaintButtonPart(TCanvas& canvas, const TRect& r, TskPartLook look);

// Picture rectangle `r` stretched over the whole bitmap (a button that keeps
// its own size); returns where its text goes.
TRect DrawResizedButtonFace(TBitmap& bitmap, const TPixelImage* picture, const skin::TRect& r,
                            TskElementKind kind, const skin::TRect& skinClientRect);

// The face's font: the element's or the control's, coloured by state.
void ApplyButtonFont(TCanvas& c, const TskButtonElement& e, bool useSkinFont, bool useSkinFontColor,
                     const TskSkinData* skin, const TFont& defaultFont, bool enabled, bool down,
                     bool mouseIn);

// OnPaint first; unless it declines, the image (list or glyph strip) and caption.
void DrawButtonContent(TObject* sender, const TskButtonPaintEvent& onPaint, TCanvas& c, const TRect& r,
                       const TskButtonContent& content, bool enabled, bool down, bool mouseIn);

// While the hover animation runs, its current frame replaces the active
// (forward) or normal (backward) rectangle.
void ApplyAnimationFrame(TskButtonElement& e, skin::TRect& skinRect, int frame, bool forward);

// Runs the morph's 20 ms timer, made on first use.
void StartMorphTimer(std::unique_ptr<TTimer>& timer, const std::function<void()>& onTick);

// One morph step towards the hot (1) or normal (0) look; false once there.
bool StepMorph(double& kf, bool towardsHot);

struct TskAnimationStep {
    bool Changed = false;
    bool Running = false;
};

// One hover animation step: forward up past the last frame, backward down to 0.
TskAnimationStep StepAnimation(int& frame, bool forward, int frameCount);

}  // namespace corvane
