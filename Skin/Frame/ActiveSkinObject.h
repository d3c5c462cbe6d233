#pragma once
// The frame's non-client objects: caption buttons, free buttons, animated
// ornaments, user-painted objects and the caption text. They are not
// windows: the frame owns them, places them (ObjectRect, in window
// coordinates of the form), tracks which one is under the mouse and routes
// painting and mouse input to them. An object answers by drawing itself on
// the canvas it is given, by firing the frame's object events and by asking
// the frame to carry out a command.
//
// Looks: normal (SkinRect), hot (ActiveSkinRect, reached by a morph of five
// 25 ms steps when the skin allows it), inactive form (InActiveSkinRect).

#include <string>

#include "Platform/Base/Geometry.h"
#include "Platform/Base/PixelImage.h"
#include "Platform/Gui/Types.h"

namespace corvane {

class TCanvas;
class TskDataSkinObject;
class TskSkinData;
class TskSkinFrame;

class TskActiveSkinObject {
public:
    TskActiveSkinObject(TskSkinFrame& parent, const TskDataSkinObject* description);
    virtual ~TskActiveSkinObject() = default;
    TskActiveSkinObject(const TskActiveSkinObject&) = delete;
    TskActiveSkinObject& operator=(const TskActiveSkinObject&) = delete;

    // Hit test in object coordinates: a black pixel of the hot mask, or the
    // whole rectangle without a mask.
    virtual bool PointInObject(int x, int y) const;
    // The skin's glow picture beside the hot object, in one of the frame's
    // glow layers (only with the skin's caption-button glows switched on).
    virtual void ShowGlow();
    virtual void HideGlow();
    virtual bool IsMorphRunning() const;
    virtual void Draw(TCanvas& canvas, bool update);
    virtual void DblClick() {}
    virtual void MouseDown(int x, int y, TMouseButton button);
    virtual void MouseUp(int x, int y, TMouseButton button);
    virtual void MouseMove(int x, int y);
    virtual void MouseEnter();
    virtual void MouseLeave();
    // The layered border's top strip, when it draws the whole frame: the
    // object's images with per-pixel alpha, built once per skin, and its
    // drawing into the strip's 32-bit image. False: the object has no such
    // look and is drawn on the strip as on the frame.
    virtual void PrepareAlphaImages() {}
    virtual bool DrawAlpha(TPixelImage& /*strip*/) { return false; }

    bool CanMorph() const;
    void StartMorph();
    void MorphStep();
    // Back to the normal look without drawing (skin change, move loop).
    virtual void ResetState();

    TskSkinFrame& Parent;
    double MorphKf = 0;
    bool MouseIn = false;
    const TPixelImage* Picture = nullptr;
    const TPixelImage* ActivePicture = nullptr;
    const TPixelImage* ActiveMaskPicture = nullptr;
    TskSkinData* SkinData = nullptr;
    std::string IDName;
    std::string Hint;
    TRect SkinRect, ActiveSkinRect, InActiveSkinRect;
    TRect ObjectRect;
    bool Active = false;
    bool Morphing = false;
    int MorphKind = 0;
    bool Enabled = true;
    bool Visible = true;
    bool SkinRectInAPicture = false;
    int GlowLayerPictureIndex = -1, GlowLayerMaskPictureIndex = -1;
    int GlowLayerOffsetX = 0, GlowLayerOffsetY = 0, GlowLayerAlphaBlendValue = 255;

protected:
    // Which of the frame's two glow layers the object shows its glow in.
    virtual int GlowLayer() const { return 0; }
    bool HasSkin() const;
    // A morph between the two images is under way.
    bool MorphUnderWay() const;
    // Part `src` of `picture` stretched onto ObjectRect.
    void DrawPart(TCanvas& canvas, const TPixelImage* picture, const TRect& src) const;
    // `from` morphed towards `to` by MorphKf, onto ObjectRect.
    void DrawMorphed(TCanvas& canvas, const TPixelImage* fromPicture, const TRect& from,
                     const TRect& to) const;
    // The normal image's picture.
    const TPixelImage* NormalPicture() const { return SkinRectInAPicture ? ActivePicture : Picture; }
};

}  // namespace corvane
