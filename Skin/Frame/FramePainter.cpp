/*
 * Paints a form's frame in two stages: it builds the frame as loose pictures with their places in
 * the window, then draws them on a caller's canvas or on the window's non-client band.
 * SkinPictures and PlainPictures do the first stage and may refuse, and then nothing is painted;
 * DrawPictures does the second. Size, geometry and active state come from the shared frame object,
 * so layout has to run before a strip is cut or an object drawn. Client backgrounds take a
 * separate path through PaintBackground.
 */
#include "Skin/Frame/FramePainter.h"

#include <algorithm>
#include <vector>

#include "Platform/Base/TextFlags.h"
#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/Frame3D.h"
#include "Platform/Gui/MDIClient.h"
#include "Platform/Gui/NonClientArea.h"
#include "Platform/Gui/Timer.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Engine/Graphics/ImagePieces.h"
#include "Skin/Engine/Graphics/SkEffectBmp.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Engine/Graphics/TextUtils.h"
#include "Skin/Engine/Window/SkCanvasTextRenderer.h"
#include "Skin/Frame/BackgroundPiece.h"
#include "Skin/Frame/DCCanvas.h"
#include "Skin/Frame/FormLayerBorder.h"
#include "Skin/Frame/FrameHint.h"
#include "Skin/Frame/FrameObjects.h"
#include "Skin/Frame/FrameShowFade.h"
#include "Skin/Frame/SkinAnimateObject.h"
#include "Skin/Frame/SkinCaptionObject.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Frame/SkinFrameGlowLayers.h"

namespace corvane {

namespace {

bool Within(const TRect& r, const TPixelImage& picture) {
    return r.Left >= 0 && r.Top >= 0 && r.Right <= picture.Width() && r.Bottom <= picture.Height();
}

void ApplyInActiveEffect(skin::TskEffectBmp& e, TskInActiveEffect effect) {
    switch (effect) {
        case TskInActiveEffect::Brightness:
            e.ChangeBrightness(0.5);
            break;
        case TskInActiveEffect::Darkness:
            e.ChangeDarkness(0.3);
            break;
        case TskInActiveEffect::GrayScale:
            e.GrayScale();
            break;
        case TskInActiveEffect::Noise:
            e.AddNoise(50);
            break;
        case TskInActiveEffect::SplitBlur:
            e.SplitBlur(1);
            break;
        case TskInActiveEffect::Invert:
            e.Invert();
            break;
    }
}

void DrawImage(TCanvas& canvas, int x, int y, const TPixelImage& image) {
    if (!image.Empty())
        canvas.DrawPixels(Bounds(x, y, image.Width(), image.Height()), image,
                          Rect(0, 0, image.Width(), image.Height()));
}

// Runs `draw` on a canvas over `image` (the pixels stay in `image`).
template <class F>
void DrawOnImage(TPixelImage& image, F draw) {
    if (image.Empty())
        return;
    TBitmap b;
    // The pixels are handed to the bitmap and taken back afterwards, so `draw` must work through
    // its canvas and not read `image`, which is moved-from meanwhile.
    b.SetImage(std::move(image));
    draw(b.Canvas());
    image = std::move(b.Image());
}

}  // namespace

struct TskFramePainter::TFramePictures {
    struct TPlaced {
        TPixelImage image;
        int x = 0, y = 0;
    };
    std::vector<TPlaced> pictures;
    // The plain frame's three rings around `ring`.
    bool plainRing = false;
    TRect ring;
};

void TskFramePainter::PaintInto(HDC dc) {
    TskDCCanvas canvas(dc);
    if (f_.skinUsed_)
        PaintSkin(*canvas);
    else
        PaintPlain(*canvas);
}

// The pictures are made before the band is opened, because the callback can run for several
// rectangles and would otherwise lay out and cut the frame again for each.
void TskFramePainter::PaintWindow() {
    TFramePictures pictures;
    if (!(f_.skinUsed_ ? SkinPictures(pictures) : PlainPictures(pictures)))
        return;
    TNonClientArea::DrawWindowBand(f_.form_.Handle(), Rect(0, 0, f_.form_.Width(), f_.form_.Height()),
                                   [&](HDC dc) {
                                       TskDCCanvas canvas(dc);
                                       DrawPictures(*canvas, pictures);
                                   });
}

void TskFramePainter::PaintSkin(TCanvas& canvas) {
    TFramePictures pictures;
    if (SkinPictures(pictures))
        DrawPictures(canvas, pictures);
}

void TskFramePainter::PaintPlain(TCanvas& canvas) {
    TFramePictures pictures;
    if (PlainPictures(pictures))
        DrawPictures(canvas, pictures);
}

void TskFramePainter::DrawPictures(TCanvas& canvas, const TFramePictures& pictures) const {
    // A picture beyond what the canvas reaches (another rectangle of the
    // band) is not drawn at all: drawing converts it first.
    const TRect reach = canvas.ClipRect();
    TRect meet;
    for (const auto& p : pictures.pictures)
        if (IntersectRect(meet, reach, Bounds(p.x, p.y, p.image.Width(), p.image.Height())))
            DrawImage(canvas, p.x, p.y, p.image);
    if (!pictures.plainRing)
        return;
    // Frame3D shrinks the rectangle it is given, so a copy is passed and the three calls make
    // nested rings at 0, 1 and 2 pixels from the edge. PlainPictures leaves just these three
    // pixels around its caption.
    TRect ring = pictures.ring;
    Frame3D(canvas, ring, cl3DLight, cl3DDkShadow, 1);
    Frame3D(canvas, ring, clBtnHighlight, clBtnShadow, 1);
    Frame3D(canvas, ring, clBtnFace, clBtnFace, 1);
}

bool TskFramePainter::SkinPictures(TFramePictures& out) {
    if (!f_.skinData_ || f_.skinData_->Empty())
        return false;
    // Zero stands for a size not taken yet; a size already set is kept even if the form's own
    // differs.
    if (f_.frameWidth_ == 0)
        f_.frameWidth_ = f_.form_.Width();
    if (f_.frameHeight_ == 0)
        f_.frameHeight_ = f_.form_.Height();
    if (f_.frameWidth_ < f_.GetMinWidth() || f_.frameHeight_ < f_.GetMinHeight())
        return false;
    // These two go first: the strips below are cut from geometry_ and the objects drawn at their
    // ObjectRect, so both must fit the current size.
    f_.CalcFrameGeometry();
    f_.LayoutObjects();
    const TskFormInfo& info = f_.skinData_->FormInfo();
    const TPixelImage& source = f_.formActive_ || f_.skinData_->InActivePicture().Empty()
                                    ? f_.skinData_->Picture()
                                    : f_.skinData_->InActivePicture();
    const skin::TSkinGeometry g =
        SkinBorderGeometry(info, f_.geometry_, info.ClientRect, f_.geometry_.NewClientRect);
    skin::TSkinStretch stretch;
    stretch.DrawClient = false;
    stretch.LeftStretch = info.LeftStretch;
    stretch.TopStretch = info.TopStretch;
    stretch.RightStretch = info.RightStretch;
    stretch.BottomStretch = info.BottomStretch;
    TPixelImage left, top, right, bottom;
    skin::CreateSkinBorderImages(g, left, top, right, bottom, source,
                                 Rect(0, 0, source.Width(), source.Height()), f_.frameWidth_, f_.frameHeight_,
                                 stretch);
    const TRect& client = f_.geometry_.NewClientRect;
    // An object ending at or above the client's top belongs to the top strip, which starts at the
    // window's corner, so frame coordinates fit it unshifted.
    DrawOnImage(top, [&](TCanvas& c) {
        for (auto& o : f_.objects_->List())
            if (o->Visible && o->ObjectRect.Bottom <= client.Top)
                o->Draw(c, false);
    });
    // The other visible objects go to the bottom strip, whose row 0 is frame row client.Bottom.
    // With client.Bottom 400, an object at 405 is drawn at row 5.
    DrawOnImage(bottom, [&](TCanvas& c) {
        for (auto& o : f_.objects_->List()) {
            if (!o->Visible || o->ObjectRect.Bottom <= client.Top)
                continue;
            // DrawObject and later paints read ObjectRect as frame coordinates, so the shift may
            // last for this one draw only.
            const TRect kept = o->ObjectRect;
            o->ObjectRect.Offset(0, -client.Bottom);
            o->Draw(c, false);
            o->ObjectRect = kept;
        }
    });
    const bool effect = !f_.formActive_ && info.AutoRenderingInActiveImage;
    // Sizes are read before the strips are moved out, as a moved-from picture can't be relied on
    // to tell its height or width.
    const int topHeight = top.Height(), rightX = f_.frameWidth_ - right.Width(),
              bottomY = f_.frameHeight_ - bottom.Height();
    // Moved in one by one: a braced list would copy each picture.
    out.pictures.reserve(4);
    out.pictures.push_back({std::move(top), 0, 0});
    out.pictures.push_back({std::move(left), 0, topHeight});
    out.pictures.push_back({std::move(right), rightX, topHeight});
    out.pictures.push_back({std::move(bottom), 0, bottomY});
    // The effect comes after the objects are drawn, so the caption and buttons are washed along
    // with the strips.
    if (effect) {
        for (auto& p : out.pictures) {
            if (p.image.Empty())
                continue;
            skin::TskEffectBmp e = skin::TskEffectBmp::CreateFromImage(p.image);
            ApplyInActiveEffect(e, info.InActiveEffect);
            p.image = e.Image();
        }
    }
    return true;
}

// Builds the caption bar as one picture at 3,3 and asks for the rings around it. While the skin
// data is changing it refuses, so a paint arriving then draws no plain frame.
bool TskFramePainter::PlainPictures(TFramePictures& out) {
    if (f_.skinData_ && f_.skinData_->Changing())
        return false;
    if (f_.frameWidth_ == 0)
        f_.frameWidth_ = f_.form_.Width();
    if (f_.frameHeight_ == 0)
        f_.frameHeight_ = f_.form_.Height();
    if (f_.objects_->List().empty() && !f_.skinUsed_)
        f_.objects_->CreateDefaultButtons();
    f_.LayoutPlainCaption();
    const int h = f_.GetDefCaptionHeight();
    // Three pixels on each side are left for the rings. A frame 6 pixels wide or less has no room
    // for a caption and gets the rings alone.
    const int w = f_.frameWidth_ - 6;
    if (w > 0) {
        TBitmap image(w, h, pf32bit);
        TCanvas& c = image.Canvas();
        c.Brush().SetColor(clBtnFace);
        c.FillRect(Rect(0, 0, w, h));
        // This rectangle is in frame coordinates, while the picture lies at 3,3; hence the -3 in
        // the sums below.
        const TRect& cap = f_.plainCaptionRect_;
        // Lines fill the caption from row 2 to row h - 4, light and dark by turns. With h = 19
        // these are rows 2 to 15, the even ones light.
        for (int row = 2; row <= h - 4 && h - 4 > 1; ++row) {
            c.Pen().SetColor((row - 2) % 2 == 0 ? clBtnHighlight : clBtnShadow);
            c.MoveTo(cap.Left - 1, row);
            c.LineTo(cap.Right - 6, row);
        }
        c.Font().Assign(f_.formActive_ ? f_.defCaptionFont_ : f_.defInActiveCaptionFont_);
        // A handler replaces the text alone: the lines already lie beneath it, and the buttons
        // still come on top.
        if (f_.OnCaptionPaint) {
            f_.OnCaptionPaint(c, Rect(cap.Left - 3, 0, cap.Right - 3, h), f_.formActive_);
        } else if (const std::string caption = f_.FrameCaption(); !caption.empty()) {
            const int avail = cap.Right - cap.Left + 3;
            std::string text = caption;
            skin::CorrectTextByWidth(TskCanvasTextRenderer(c.Font()), text, avail);
            TRect measure = Rect(0, 0, avail, h);
            corvane::DrawText(c, text, measure, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
            // Centres the text, slightly to the left. For cap.Left 23, cap.Right 223 and a text 80
            // wide, avail is 203 and x is 20 + 101 - 42 = 79.
            const int x = cap.Left - 3 + avail / 2 - (measure.Width() + 5) / 2;
            const int y = h / 2 - measure.Height() / 2;
            TRect r = Bounds(x, y, measure.Width(), measure.Height());
            // The lines run behind the text too, so a patch 2 pixels larger on each side is
            // cleared first; the clear brush then keeps the text from painting its own background.
            TRect back = r;
            back.Inflate(2, 2);
            c.Brush().SetColor(clBtnFace);
            c.FillRect(back);
            c.Brush().SetStyle(bsClear);
            corvane::DrawText(c, text, r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        }
        for (auto& o : f_.objects_->List()) {
            if (!o->Visible)
                continue;
            const TRect kept = o->ObjectRect;
            // Shifted into the picture's coordinates for this draw, then put back. The buttons
            // come last so that the lines cannot cover them.
            o->ObjectRect.Offset(-3, -3);
            o->Draw(c, true);
            o->ObjectRect = kept;
        }
        out.pictures.push_back({std::move(image.Image()), 3, 3});
    }
    out.plainRing = true;
    out.ring = Rect(0, 0, f_.frameWidth_, f_.frameHeight_);
    return true;
}

void TskFramePainter::PaintClientBackground(TCanvas& canvas) {
    PaintBackground(canvas, f_.form_.ClientWidth(), f_.form_.ClientHeight(), clBtnFace, nullptr);
}

void TskFramePainter::DrawFormIcon(TCanvas& canvas, int x, int y) {
    const TSize s = f_.GetSmallIconSize();
    const TPixelImage& icon = f_.form_.ShownIcon();
    if (icon.Empty()) {
        // Neither the form nor the program has an icon: the system's blank mark.
        canvas.Brush().SetColor(clBtnShadow);
        canvas.FillRect(Bounds(x + 2, y + 2, s.cx - 4, s.cy - 4));
        return;
    }
    // Scaled to the small icon size, blended by its alpha as icons are.
    canvas.DrawPixels(Bounds(x, y, s.cx, s.cy), icon, Rect(0, 0, icon.Width(), icon.Height()),
                      icon.BitsPerPixel() == 32 ? TCanvas::TPixelBlend::Alpha : TCanvas::TPixelBlend::Opaque);
}

bool TskFramePainter::IconHasAlphaChannel() const {
    const TPixelImage& icon = f_.form_.ShownIcon();
    if (icon.Empty() || icon.BitsPerPixel() != 32)
        return false;
    // The pixels the small icon shows: one source pixel for each of them.
    const TSize s = f_.GetSmallIconSize();
    // Maps each shown pixel back to its source: a 32-pixel icon shown at 16 reads column 10 for x
    // = 5. One non-zero alpha is enough, and a 32-bit icon whose sampled alphas are all 0 counts
    // as having no alpha channel.
    for (int y = 0; y < s.cy; ++y)
        for (int x = 0; x < s.cx; ++x)
            if ((icon.Pixel(x * icon.Width() / s.cx, y * icon.Height() / s.cy) >> 24) != 0)
                return true;
    return false;
}

void TskFramePainter::DrawObject(TskActiveSkinObject& object) {
    // With the layered border showing, one object is not drawn on its own; the border is updated
    // as a whole.
    if (f_.LayeredFullBorderShowing()) {
        f_.LayerBorder()->UpdateBorder();
        return;
    }
    if (!f_.HasFrame())
        return;
    TNonClientArea::DrawWindowBand(f_.form_.Handle(), object.ObjectRect, [&](HDC dc) {
        TskDCCanvas canvas(dc);
        object.Draw(*canvas, true);
    });
}

void TskFramePainter::Redraw() {
    if (f_.LayeredFullBorderShowing()) {
        f_.LayerBorder()->UpdateBorder();
        return;
    }
    // Perform hands the message straight to the form's window procedure instead of queueing it, so
    // it is handled before this returns.
    f_.form_.Perform(WM_NCPAINT, 0, 0);
}

void TskFramePainter::PaintMDIClientBackground(TCanvas& canvas) {
    const TMDIClient* client = f_.form_.MDIClient();
    const int w = client ? client->ClientWidth() : f_.form_.ClientWidth();
    const int h = client ? client->ClientHeight() : f_.form_.ClientHeight();
    // A null piece sends PaintBackground on to the skin's ordinary client background, or to the
    // plain colour when no skin is used.
    const TPixelImage* mdiPiece =
        f_.skinUsed_ ? f_.skinData_->ActivePicture(f_.skinData_->FormInfo().MDIBGPictureIndex) : nullptr;
    PaintBackground(canvas, w, h, clAppWorkSpace, mdiPiece);
}

// Tries its sources in order: the plain colour without a skin, the MDI piece when given, the
// client part of the form picture for index -1, else the picture at that index. A missing or empty
// source falls back to the plain colour.
void TskFramePainter::PaintBackground(TCanvas& canvas, int width, int height, TColor plain,
                                      const TPixelImage* mdiPiece) {
    const TRect all = Rect(0, 0, width, height);
    auto fill = [&] {
        canvas.Brush().SetColor(plain);
        canvas.FillRect(all);
    };
    if (!f_.skinUsed_) {
        fill();
        DrawLogo(canvas, width, height);
        return;
    }
    const TskFormInfo& info = f_.skinData_->FormInfo();
    if (mdiPiece) {
        fill();
        LayOutBackgroundPiece(canvas, *mdiPiece, width, height, info.MDIBGStretchEffect,
                              info.MDIBGStretchType, f_.frameWidth_, f_.frameHeight_);
        DrawLogo(canvas, width, height);
        return;
    }
    // The piece is drawn from where it lies, never copied: a copy of a
    // client-sized picture at every paint costs more than the paint.
    const TPixelImage* picture = nullptr;
    TRect source;
    // Declared at this level because `picture` may point at it until the layout at the end has
    // drawn it.
    TPixelImage part;
    if (info.BGPictureIndex == -1) {
        // A skin without a client part shows the plain colour and no logo.
        if (info.ClientRect.IsEmpty()) {
            fill();
            return;
        }
        picture = &f_.skinData_->Picture();
        source = info.ClientRect;
        // Stretched over the whole area it is drawn once, straight from the
        // picture; laid out in several pieces it is converted once, into a
        // 32-bit picture of its own (black where it reaches beyond the picture).
        const bool drawnOnce = info.StretchEffect && info.StretchType == TskStretchType::Full;
        if (!drawnOnce || !Within(source, *picture)) {
            part = skin::ConvertedPart(*picture, source, 32);
            picture = &part;
            // The converted part holds the piece alone, so its source rectangle starts again at
            // 0,0.
            source = Rect(0, 0, part.Width(), part.Height());
        }
    } else if ((picture = f_.skinData_->ActivePicture(info.BGPictureIndex)) != nullptr) {
        source = Rect(0, 0, picture->Width(), picture->Height());
    }
    // A piece of no size cannot be tiled: the plain colour instead.
    if (!picture || source.Width() <= 0 || source.Height() <= 0)
        fill();
    else
        LayOutBackgroundPiece(canvas, *picture, source, width, height, info.StretchEffect, info.StretchType,
                              f_.frameWidth_, f_.frameHeight_);
    DrawLogo(canvas, width, height);
}

void TskFramePainter::DrawLogo(TCanvas& canvas, int width, int height) {
    if (f_.logo_.Image().Empty())
        return;
    // A logo larger than the area is held at 0, so its top left part stays in view: width 100 and
    // a logo 160 wide give 50 - 80, raised to 0.
    const int x = std::max(0, width / 2 - f_.logo_.Width() / 2);
    const int y = std::max(0, height / 2 - f_.logo_.Height() / 2);
    f_.logo_.SetTransparent(f_.LogoBitMapTransparent);
    canvas.Draw(x, y, f_.logo_);
}

}  // namespace corvane
