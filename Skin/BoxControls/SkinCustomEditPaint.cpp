// The skinned edit's painting: its frame in the non-client area (the
// element cut to the width, or stretched with a font of its own), the
// client background, the side images and the text of a disabled edit.

#include <algorithm>

#include "Platform/Gui/Windows.h"
#include "Skin/BoxControls/BoxButtonPainting.h"
#include "Skin/BoxControls/EditBehaviour.h"
#include "Skin/BoxControls/SkinCustomEdit.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Graphics/SkinImage.h"

namespace corvane {

namespace {

// Asked by nobody in the program, answered all the same.
constexpr UINT kPaintFrameQuery = 45513, kPaintFrameExcludingText = 48203;
// The second value is both the key expected in LParam and the answer given back, so a caller can
// tell that its request was understood.
constexpr LRESULT kPaintFrameAnswer = 12851, kPaintFrameExcludingTextKey = 16802;

// Scales the whole image to `dest`. An empty image draws nothing, which covers a picture part that
// came out with no pixels.
void DrawImage(TCanvas& canvas, const TPixelImage& image, const TRect& dest) {
    if (!image.Empty())
        canvas.DrawPixels(dest, image, Rect(0, 0, image.Width(), image.Height()));
}

}  // namespace

// SendMessage runs PaintMessage before it returns, so the frame is already redrawn when the caller
// goes on. Without a parent nothing is sent.
void TskSkinCustomEdit::RepaintFrame() {
    if (Parent())
        SendMessage(Handle(), WM_NCPAINT, 0, 0);
}

// Draws the frame at the element's own height, with the box button on top. Coordinates start at
// the window's corner, not at the client area's.
void TskSkinCustomEdit::PaintFrame(TCanvas& canvas) {
    CalcLayout();
    if (!Skinned()) {
        // In button mode the plain frame stops ButtonWidth() short of the right edge: at width 120
        // with a button of 17 it ends at 103.
        const TRect frame = Rect(0, 0, buttonMode_ ? Width() - ButtonWidth() : Width(), Height());
        canvas.Brush().SetColor(defaultColor_);
        canvas.FillRect(frame);
        // Two nested one-pixel frames lie over the fill, shadow colour outside and face colour
        // inside, so they must come after FillRect.
        canvas.Brush().SetColor(clBtnShadow);
        canvas.FrameRect(frame);
        canvas.Brush().SetColor(clBtnFace);
        canvas.FrameRect(Rect(frame.Left + 1, frame.Top + 1, frame.Right - 1, frame.Bottom - 1));
        if (buttonMode_)
            DrawPlainBoxButton(canvas, buttonRect_, buttonActive_, buttonDown_);
        return;
    }
    const skin::TRect part = Hot() ? skin_.activeSkinRect : skin_.skinRect;
    TPixelImage frame;
    // The width follows the control, but the height is that of the picture part. Height() plays no
    // role here, unlike in PaintStretchedFrame.
    skin::CreateHSkinImage(skin_.leftOffset, skin_.rightOffset, frame, *skin_.picture, part, Width(),
                           skin::RectHeight(part), skin_.stretchEffect);
    frame = ScreenImage(std::move(frame));
    DrawImage(canvas, frame, Rect(0, 0, frame.Width(), frame.Height()));
    if (!buttonMode_)
        return;
    // A null rectangle means that nothing is drawn over the button already contained in the frame
    // picture. That is the normal state, and also the one shown when the button is held down but
    // the mouse has left it. A disabled edit without a picture of its own goes on to the pressed
    // and active tests.
    skin::TRect state{};
    if (!Enabled() && !skin::IsNullRect(skin_.unEnabledButtonRect))
        state = skin_.unEnabledButtonRect;
    else if (buttonDown_ && buttonActive_)
        state = skin_.downButtonRect;
    else if (buttonActive_)
        state = skin_.activeButtonRect;
    if (!skin::IsNullRect(state))
        DrawPicturePart(canvas, buttonRect_.Left, buttonRect_.Top, *skin_.picture, state);
}

// Used when the skin's font is off and the height is therefore free: the element is stretched both
// ways around its client rectangle to fill the whole window.
void TskSkinCustomEdit::PaintStretchedFrame(TCanvas& canvas) {
    CalcLayout();
    TPixelImage frame(Width(), Height(), 32);
    skin::CreateStretchSkinImage(frame, *skin_.picture, Hot() ? skin_.activeSkinRect : skin_.skinRect,
                                 skin_.clientRect, false);
    DrawImage(canvas, ScreenImage(std::move(frame)), Rect(0, 0, Width(), Height()));
    if (buttonMode_)
        DrawStretchedButton(canvas, buttonRect_);
}

// The second element is tried when the first reports that it could not draw. If both fail, the
// button area keeps the frame's pixels.
void TskSkinCustomEdit::DrawStretchedButton(TCanvas& canvas, const TRect& r) {
    const bool active = buttonActive_, pressed = buttonDown_;
    if (!DrawBoxButtonElement(canvas, skinData_, "editbutton", r, active, pressed, 0))
        DrawBoxButtonElement(canvas, skinData_, "resizebutton", r, active, pressed, 0);
}

// Paints in client coordinates, so textRect_ gives the size and the origin is 0,0.
void TskSkinCustomEdit::PaintClientBackground(TCanvas& canvas) {
    const int w = textRect_.Right - textRect_.Left, h = textRect_.Bottom - textRect_.Top;
    if (w <= 0 || h <= 0)
        return;
    if (!Skinned()) {
        canvas.Brush().SetColor(defaultColor_);
        canvas.FillRect(Rect(0, 0, w, h));
        return;
    }
    const skin::TRect& c = skin_.clientRect;
    const skin::TRect state = Hot() ? skin_.activeSkinRect : skin_.skinRect;
    // clientRect is relative to the element, so it is moved to the corner of the chosen state: a
    // state at left 10 with a client left of 3 starts at 13 in the picture.
    const skin::TRect part =
        skin::Rect(state.Left + c.Left, state.Top + c.Top, state.Left + c.Right, state.Top + c.Bottom);
    // The fixed ends are measured from the element's edges, and just the piece reaching into the
    // client part counts here. With leftOffset 5 and client left 3, `lo` is 2; with leftOffset 2
    // it is 0. On the right, an element 100 wide with rightOffset 6 and client right 96 gives 96 -
    // 94 = 2.
    const int lo = std::max(0, skin_.leftOffset - c.Left);
    const int ro = std::max(0, c.Right - (skin::RectWidth(skin_.skinRect) - skin_.rightOffset));
    TPixelImage background;
    skin::CreateHSkinImage(lo, ro, background, *skin_.picture, part, w, skin::RectHeight(c),
                           skin_.stretchEffect);
    background = ScreenImage(std::move(background));
    // With the skin's font the background keeps the picture's height, matching PaintFrame;
    // otherwise it is stretched over the client area, matching PaintStretchedFrame.
    DrawImage(canvas, background,
              useSkinFont_ ? Rect(0, 0, background.Width(), background.Height()) : Rect(0, 0, w, h));
}

void TskSkinCustomEdit::DrawImages(TCanvas& canvas) {
    if (!images_)
        return;
    CalcImageRects(false);
    for (const TSideImage* side : {&leftImage_, &rightImage_}) {
        if (side->index < 0 || side->index >= images_->Count())
            continue;
        const TRect& r = side->rect;
        // Centres the image but keeps it from starting above the rectangle: in a height of 20 an
        // image of 16 starts at 2, while one of 30 would start at -5 and is put at the top.
        const int y = std::max(r.Top, r.Top + (r.Bottom - r.Top) / 2 - images_->Height() / 2);
        int index = side->index;
        // The pressed image needs the mouse over it as well. An index outside the list falls back
        // to the hot image, then to the normal one.
        if (side->down && side->hot && side->downIndex >= 0 && side->downIndex < images_->Count())
            index = side->downIndex;
        else if (side->hot && side->hotIndex >= 0 && side->hotIndex < images_->Count())
            index = side->hotIndex;
        images_->Draw(canvas, r.Left, y, index, Enabled());
    }
}

void TskSkinCustomEdit::DrawDisabledText(TCanvas& c) {
    SetDisabledTextFont(c.Font(), *defaultFont_, Skinned() && useSkinFont_ ? &skin_.text.Font : nullptr,
                        Skinned() ? skin_.text.DisabledFontColor : clGrayText, skinData_);
    const int w = textRect_.Right - textRect_.Left;
    const TRect r = Rect(0, 0, w, textRect_.Bottom - textRect_.Top);
    const int tw = c.TextWidth(Text());
    // For a width of 100 and a text of 40 the text starts at 59 when right-justified, at 30 when
    // centred and at 2 otherwise.
    const int x = Alignment() == taRightJustify ? w - 1 - tw : Alignment() == taCenter ? w / 2 - tw / 2 : 2;
    // A clear brush lets the background painted on WM_ERASEBKGND show behind the letters.
    c.Brush().SetStyle(bsClear);
    c.TextRect(r, x, 0, Text());
}

void TskSkinCustomEdit::PaintFrameInto(HDC dc) {
    PaintOnDC(dc, [this](TCanvas& c) {
        // The element is looked up before the look is chosen: the skin may
        // have lost it since the last paint.
        CalcLayout();
        if (useSkinFont_ || !Skinned())
            PaintFrame(c);
        else
            PaintStretchedFrame(c);
    });
}

// Returns true when the message has been dealt with here and false when it still needs its usual
// handling.
bool TskSkinCustomEdit::PaintMessage(TMessage& m) {
    switch (m.Msg) {
        case WM_NCPAINT: {
            // The window DC covers the non-client area and has its origin at the window's corner,
            // as PaintFrame expects. It has to be released after use.
            HDC dc = GetWindowDC(Handle());
            if (dc) {
                PaintFrameInto(dc);
                ReleaseDC(Handle(), dc);
            }
            return true;
        }
        case WM_ERASEBKGND:
            CalcLayout();
            // The images go on after the background, which would otherwise cover them. Result 1
            // tells Windows that the erasing is done.
            PaintOnDC(reinterpret_cast<HDC>(m.WParam), [this](TCanvas& c) {
                PaintClientBackground(c);
                DrawImages(c);
            });
            m.Result = 1;
            return true;
        case WM_PAINT:
            // Takes over just for a disabled edit that was handed a DC in WParam; an enabled edit,
            // or a paint without a DC, is left to the usual handling.
            if (Enabled() || !m.WParam)
                return false;
            CalcLayout();
            PaintOnDC(reinterpret_cast<HDC>(m.WParam), [this](TCanvas& c) { DrawDisabledText(c); });
            return true;
        case kPaintFrameQuery:
            if (m.WParam) {
                PaintFrameInto(reinterpret_cast<HDC>(m.WParam));
                m.Result = kPaintFrameAnswer;
            }
            return true;
        case kPaintFrameExcludingText:
            // A wrong key leaves the message unhandled. With the right key the answer is given
            // even when there is no DC to paint on.
            if (m.LParam != kPaintFrameExcludingTextKey)
                return false;
            if (m.WParam)
                PaintFrameInto(reinterpret_cast<HDC>(m.WParam));
            m.Result = kPaintFrameExcludingTextKey;
            return true;
        default:
            return false;
    }
}

}  // namespace corvane
