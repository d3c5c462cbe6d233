#include "Skin/BoxControls/SkinCustomEdit.h"

#include <algorithm>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Windows.h"
#include "Skin/BoxControls/BoxButtonPainting.h"
#include "Skin/BoxControls/EditBehaviour.h"
#include "Skin/Controls/SkinElementBinding.h"
#include "Skin/Controls/SkinElementFace.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinBoxControls.h"
#include "Skin/Engine/Graphics/SkinImage.h"

namespace corvane {

namespace {

constexpr std::uintptr_t kHoverTimer = 1;
constexpr std::uint32_t kHoverInterval = 100;
// Hit codes of the frame's parts.
constexpr LRESULT kHitButton = 6, kHitFrame = 7, kHitLeftImage = 104, kHitRightImage = 105;
// Asked by nobody in the program, answered all the same.
constexpr UINT kPaintFrameQuery = 45513, kPaintFrameExcludingText = 48203;
constexpr LRESULT kPaintFrameAnswer = 12851, kPaintFrameExcludingTextKey = 16802;

skin::TRect OrFallback(const TskRect& r, const skin::TRect& fallback) {
    skin::TRect s = ToSkRect(r);
    return skin::IsNullRect(s) ? fallback : s;
}

void DrawImage(TCanvas& canvas, const TPixelImage& image, const TRect& dest) {
    if (!image.Empty())
        canvas.DrawPixels(dest, image, Rect(0, 0, image.Width(), image.Height()));
}

}  // namespace

TskSkinCustomEdit::TskSkinCustomEdit(TComponent* owner)
    : TskCustomEdit(owner), defaultFont_(std::make_unique<TFont>()) {
    SetDefaultElementFont(Font());
    Font().SetColor(clBlack);
    defaultFont_->Assign(Font());
    defaultFont_->OnChange = [this](TObject*) {
        if (!Skinned())
            SetFont(*defaultFont_);
    };
    SetTransparent(true);
    SetHeight(20);
}

TskSkinCustomEdit::~TskSkinCustomEdit() {
    if (images_)
        images_->RemoveFreeNotification(this);
    if (hoverTimer_)
        KillTimer(Handle(), kHoverTimer);
}

// --- properties ----------------------------------------------------------------------

void TskSkinCustomEdit::SetSkinData(TskSkinData* value) {
    skinData_ = value;
    if (value && !value->Empty())
        ChangeSkinData();
}

void TskSkinCustomEdit::SetDefaultColor(TColor value) {
    defaultColor_ = value;
    if (!Skinned())
        Invalidate();
}

void TskSkinCustomEdit::SetDefaultFont(const TFont& value) {
    defaultFont_->Assign(value);
    if (!Skinned())
        SetFont(value);
}

void TskSkinCustomEdit::SetDefaultWidth(int value) {
    defaultWidth_ = value;
    if (!Skinned() && value > 0)
        SetWidth(value);
}

void TskSkinCustomEdit::SetDefaultHeight(int value) {
    defaultHeight_ = value;
    if (!Skinned() && value > 0 && useSkinFont_)
        SetHeight(value);
    else
        AdjustEditHeight();
}

void TskSkinCustomEdit::SetButtonMode(bool value) {
    buttonMode_ = value;
    FrameChanged();
    RepaintFrame();
}

void TskSkinCustomEdit::SetImages(TCustomImageList* value) {
    if (value == images_)
        return;
    if (images_)
        images_->RemoveFreeNotification(this);
    images_ = value;
    if (images_)
        images_->FreeNotification(this);
    CalcImageRects(true);
    if (!(Skinned() && useSkinFont_))
        AdjustEditHeight();
}

void TskSkinCustomEdit::SetLeftImageIndex(int value) {
    leftImage_.index = value;
    CalcImageRects(true);
}

void TskSkinCustomEdit::SetRightImageIndex(int value) {
    rightImage_.index = value;
    CalcImageRects(true);
}

void TskSkinCustomEdit::Notification(TComponent* component, TOperation operation) {
    TskCustomEdit::Notification(component, operation);
    if (operation == opRemove && component == images_) {
        images_ = nullptr;
        leftImage_.rect = rightImage_.rect = Rect(0, 0, 0, 0);
        Invalidate();
    }
}

// --- skin --------------------------------------------------------------------------------

void TskSkinCustomEdit::FetchSkinParams() {
    elementIndex_ = FindSkinElement(skinData_, skinDataName_);
    const auto* e = dynamic_cast<const TskDataSkinEditControl*>(SkinElementAt(skinData_, elementIndex_));
    if (!e) {
        // Another sort of element: the copy made before stays. No element at
        // all: the picture may belong to a skin that was reloaded or freed.
        if (elementIndex_ == -1)
            skin_.picture = nullptr;
        return;
    }
    TEditSkin& s = skin_;
    s.picture = skinData_->ActivePicture(e->PictureIndex);
    s.skinRect = ToSkRect(e->SkinRect);
    s.activeSkinRect = OrFallback(e->ActiveSkinRect, s.skinRect);
    s.clientRect = ToSkRect(e->ClientRect);
    s.leftOffset = e->LeftTopPoint.X;
    s.rightOffset = skin::RectWidth(s.skinRect) - e->RightTopPoint.X;
    s.text = ReadEditTextLook(*e);
    s.buttonRect = ToSkRect(e->ButtonRect);
    s.activeButtonRect = ToSkRect(e->ActiveButtonRect);
    s.downButtonRect = OrFallback(e->DownButtonRect, s.activeButtonRect);
    s.unEnabledButtonRect = ToSkRect(e->UnEnabledButtonRect);
    s.stretchEffect = e->StretchEffect;
}

void TskSkinCustomEdit::SkinDataFreed() {
    skinData_ = nullptr;
    elementIndex_ = -1;
    ChangeSkinData();
}

void TskSkinCustomEdit::ChangeSkinData() {
    FetchSkinParams();
    if (!Skinned()) {
        SetFont(*defaultFont_);
        if (defaultWidth_ > 0)
            SetWidth(defaultWidth_);
        if (defaultHeight_ > 0)
            SetHeight(defaultHeight_);
    } else if (useSkinFont_) {
        TFont f;
        f.Assign(Font());
        ApplyElementFontValues(f, skin_.text.Font);
        SetFont(f);
        SetHeight(skin::RectHeight(skin_.skinRect));
    } else {
        SetFont(*defaultFont_);
    }
    Font().SetCharset(SkinCharset(skinData_, *defaultFont_));
    FrameChanged();
    ApplyStateFontColor();
    if (!useSkinFont_)
        AdjustEditHeight();
    RepaintFrame();
    if (images_) {
        CalcImageRects(true);
        Invalidate();
    }
}

void TskSkinCustomEdit::ApplyStateFontColor() {
    if (!Skinned())
        Font().SetColor(defaultFont_->Color());
    else
        Font().SetColor(Hot() ? skin_.text.ActiveFontColor : skin_.text.FontColor);
}

// --- layout ------------------------------------------------------------------------------

void TskSkinCustomEdit::CalcInsets(TRect& r) {
    FetchSkinParams();
    if (!Skinned()) {
        r.Left += 2;
        r.Top += 2;
        r.Bottom -= 2;
        r.Right -= buttonMode_ ? ButtonWidth() + 2 : 2;
        return;
    }
    const skin::TRect& c = skin_.clientRect;
    r.Left += c.Left;
    r.Top += c.Top;
    r.Right -= skin::RectWidth(skin_.skinRect) - c.Right;
    r.Bottom -= skin::RectHeight(skin_.skinRect) - c.Bottom;
}

void TskSkinCustomEdit::CalcLayout() {
    FetchSkinParams();
    if (!Skinned()) {
        buttonRect_ = buttonMode_ ? Rect(Width() - ButtonWidth(), 0, Width(), Height()) : Rect(0, 0, 0, 0);
        textRect_ = Rect(2, 2, (buttonMode_ ? buttonRect_.Left : Width()) - 2, Height() - 2);
        return;
    }
    const int dx = Width() - skin::RectWidth(skin_.skinRect);
    textRect_ = skin_.clientRect;
    textRect_.Right += dx;
    buttonRect_ = skin_.buttonRect;
    // A button in the element's fixed right end moves with it.
    if (buttonRect_.Left >= skin::RectWidth(skin_.skinRect) - skin_.rightOffset)
        buttonRect_ = skin::OffsetRect(buttonRect_, dx, 0);
    if (!useSkinFont_) {
        const int dy = Height() - skin::RectHeight(skin_.skinRect);
        textRect_.Bottom += dy;
        buttonRect_.Bottom += dy;
    }
}

void TskSkinCustomEdit::CalcImageRects(bool setRect) {
    if (!images_)
        return;
    leftImage_.rect = rightImage_.rect = Rect(0, 0, 0, 0);
    TRect r = ClientRect();
    const int w = images_->Width();
    if (leftImage_.index >= 0) {
        leftImage_.rect = Rect(r.Left, r.Top, r.Left + w, r.Bottom);
        r.Left += w + 2;
    }
    if (rightImage_.index >= 0) {
        rightImage_.rect = Rect(r.Right - w, r.Top, r.Right, r.Bottom);
        r.Right -= w + 2;
    }
    if (setRect)
        Perform(EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&r));
}

int TskSkinCustomEdit::CalcEditHeight() const {
    TBitmap probe(1, 1, pf32bit);
    probe.Canvas().Font().Assign(Font());
    int h = probe.Canvas().TextHeight("Wq");
    const int imageHeight = images_ ? images_->Height() : 0;
    if (!Skinned())
        return std::max(h + 2, imageHeight) + (imageHeight > h + 2 ? 0 : 4);
    h = std::max(h, imageHeight);
    return h + skin::RectHeight(skin_.skinRect) - skin::RectHeight(skin_.clientRect);
}

void TskSkinCustomEdit::AdjustEditHeight() {
    SetHeight(CalcEditHeight());
}

void TskSkinCustomEdit::SetBounds(int left, int top, int width, int height) {
    FetchSkinParams();
    if (!Skinned() && Align() != alClient && Align() != alLeft && Align() != alRight) {
        height = CalcEditHeight();
    } else if ((width != Width() || height != Height()) && !(!Skinned() && useSkinFont_)) {
        height = useSkinFont_ && Skinned() ? skin::RectHeight(skin_.skinRect) : CalcEditHeight();
    }
    TskCustomEdit::SetBounds(left, top, width, height);
    Invalidate();
    RepaintFrame();
}

// --- painting ------------------------------------------------------------------------------

void TskSkinCustomEdit::RepaintFrame() {
    if (Parent())
        SendMessage(Handle(), WM_NCPAINT, 0, 0);
}

void TskSkinCustomEdit::PaintFrame(TCanvas& canvas) {
    CalcLayout();
    if (!Skinned()) {
        const TRect frame = Rect(0, 0, buttonMode_ ? Width() - ButtonWidth() : Width(), Height());
        canvas.Brush().SetColor(defaultColor_);
        canvas.FillRect(frame);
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
    skin::CreateHSkinImage(skin_.leftOffset, skin_.rightOffset, frame, *skin_.picture, part, Width(),
                           skin::RectHeight(part), skin_.stretchEffect);
    frame = ScreenImage(std::move(frame));
    DrawImage(canvas, frame, Rect(0, 0, frame.Width(), frame.Height()));
    if (!buttonMode_)
        return;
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

void TskSkinCustomEdit::PaintStretchedFrame(TCanvas& canvas) {
    CalcLayout();
    TPixelImage frame(Width(), Height(), 32);
    skin::CreateStretchSkinImage(frame, *skin_.picture, Hot() ? skin_.activeSkinRect : skin_.skinRect,
                                 skin_.clientRect, false);
    DrawImage(canvas, ScreenImage(std::move(frame)), Rect(0, 0, Width(), Height()));
    if (buttonMode_)
        DrawStretchedButton(canvas, buttonRect_);
}

void TskSkinCustomEdit::DrawStretchedButton(TCanvas& canvas, const TRect& r) {
    const bool active = buttonActive_, pressed = buttonDown_;
    if (!DrawBoxButtonElement(canvas, skinData_, "editbutton", r, active, pressed, 0))
        DrawBoxButtonElement(canvas, skinData_, "resizebutton", r, active, pressed, 0);
}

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
    const skin::TRect part =
        skin::Rect(state.Left + c.Left, state.Top + c.Top, state.Left + c.Right, state.Top + c.Bottom);
    const int lo = std::max(0, skin_.leftOffset - c.Left);
    const int ro = std::max(0, c.Right - (skin::RectWidth(skin_.skinRect) - skin_.rightOffset));
    TPixelImage background;
    skin::CreateHSkinImage(lo, ro, background, *skin_.picture, part, w, skin::RectHeight(c),
                           skin_.stretchEffect);
    background = ScreenImage(std::move(background));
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
        const int y = std::max(r.Top, r.Top + (r.Bottom - r.Top) / 2 - images_->Height() / 2);
        int index = side->index;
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
    const int x = Alignment() == taRightJustify ? w - 1 - tw : Alignment() == taCenter ? w / 2 - tw / 2 : 2;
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

bool TskSkinCustomEdit::PaintMessage(TMessage& m) {
    switch (m.Msg) {
        case WM_NCPAINT: {
            HDC dc = GetWindowDC(Handle());
            if (dc) {
                PaintFrameInto(dc);
                ReleaseDC(Handle(), dc);
            }
            return true;
        }
        case WM_ERASEBKGND:
            CalcLayout();
            PaintOnDC(reinterpret_cast<HDC>(m.WParam), [this](TCanvas& c) {
                PaintClientBackground(c);
                DrawImages(c);
            });
            m.Result = 1;
            return true;
        case WM_PAINT:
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

// --- hover, button and images ----------------------------------------------------------------

void TskSkinCustomEdit::DoMouseEnter() {
    mouseIn_ = true;
    if (!Focused() && Skinned()) {
        Font().SetColor(skin_.text.ActiveFontColor);
        CalcImageRects(true);
        RepaintFrame();
        Invalidate();
    }
    // The look follows the pointer by hit tests and a timer; OnMouseEnter
    // and OnMouseLeave come from the window's real enter and leave.
    SetTimer(Handle(), kHoverTimer, kHoverInterval);
    hoverTimer_ = true;
}

void TskSkinCustomEdit::DoMouseLeave() {
    mouseIn_ = false;
    if (!Focused() && Skinned()) {
        Font().SetColor(skin_.text.FontColor);
        CalcImageRects(true);
        RepaintFrame();
        Invalidate();
    }
    if (buttonDown_ || buttonActive_) {
        buttonDown_ = buttonActive_ = false;
        RepaintFrame();
        Invalidate();
    }
    for (TSideImage* side : {&leftImage_, &rightImage_})
        if (side->hot) {
            side->hot = false;
            Invalidate();
        }
}

void TskSkinCustomEdit::HoverTimer() {
    if (WindowFromPoint(GetCursorPos()) == Handle())
        return;
    KillTimer(Handle(), kHoverTimer);
    hoverTimer_ = false;
    DoMouseLeave();
}

LRESULT TskSkinCustomEdit::HitTest(TPoint screen) {
    if (!mouseIn_)
        DoMouseEnter();
    if (images_) {
        const TPoint p = ScreenToClient(screen);
        for (auto [side, code] :
             {std::pair{&leftImage_, kHitLeftImage}, std::pair{&rightImage_, kHitRightImage}}) {
            const bool inside = side->index >= 0 && PtInRect(side->rect, p);
            if (inside != side->hot) {
                side->hot = inside;
                Invalidate();
            }
            if (inside)
                return code;
        }
    }
    if (!buttonMode_)
        return 0;
    const TPoint client = ScreenToClient(screen);
    const TRect inWindow = ClientRectInWindow();
    const TPoint p{client.X + inWindow.Left, client.Y + inWindow.Top};
    CalcLayout();
    if (PtInRect(buttonRect_, p))
        return kHitButton;
    if (!PtInRect(textRect_, p))
        return kHitFrame;
    return 0;
}

void TskSkinCustomEdit::NcButtonDown(WPARAM code) {
    if (code == kHitLeftImage || code == kHitRightImage) {
        (code == kHitLeftImage ? leftImage_ : rightImage_).down = true;
        if (!Focused())
            SetFocus();
        Invalidate();
    } else if (code == kHitButton) {
        buttonDown_ = true;
        RepaintFrame();
    }
}

void TskSkinCustomEdit::NcButtonUp(WPARAM code) {
    if (code == kHitLeftImage || code == kHitRightImage) {
        TSideImage& side = code == kHitLeftImage ? leftImage_ : rightImage_;
        if (!side.down)
            return;
        side.down = false;
        Invalidate();
        TNotifyEvent& event = code == kHitLeftImage ? OnLeftButtonClick : OnRightButtonClick;
        if (event)
            event(this);
    } else if (code == kHitButton && buttonDown_) {
        buttonDown_ = false;
        RepaintFrame();
        if (!Focused())
            SetFocus();
        if (OnButtonClick)
            OnButtonClick(this);
    }
}

void TskSkinCustomEdit::NcMouseMove(WPARAM code) {
    if (!buttonMode_)
        return;
    const bool over = code == kHitButton;
    if (over != buttonActive_) {
        buttonActive_ = over;
        RepaintFrame();
        Invalidate();
    }
}

// --- messages --------------------------------------------------------------------------------

bool TskSkinCustomEdit::NonClientMessage(TMessage& m) {
    switch (m.Msg) {
        case WM_NCCALCSIZE:
            if (m.LParam)
                CalcInsets(*reinterpret_cast<TRect*>(m.LParam));
            return true;
        case WM_NCHITTEST:
            m.Result = HitTest(PointFromLParam(m.LParam));
            return m.Result != 0;
        case WM_NCLBUTTONDOWN:
        case WM_NCLBUTTONDBLCLK:
            NcButtonDown(m.WParam);
            return m.WParam == kHitButton || m.WParam == kHitLeftImage || m.WParam == kHitRightImage;
        case WM_NCLBUTTONUP:
            NcButtonUp(m.WParam);
            return m.WParam == kHitButton || m.WParam == kHitLeftImage || m.WParam == kHitRightImage;
        case WM_NCMOUSEMOVE:
            NcMouseMove(m.WParam);
            return false;
        default:
            return false;
    }
}

void TskSkinCustomEdit::StateMessage(TMessage& m) {
    switch (m.Msg) {
        case WM_MOUSEMOVE:
            if (buttonMode_ && buttonActive_) {
                buttonActive_ = false;
                RepaintFrame();
            }
            break;
        case WM_SIZE:
            CalcImageRects(true);
            RepaintFrame();
            break;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            RepaintFrame();
            Invalidate();
            if (!mouseIn_ && Skinned())
                Font().SetColor(m.Msg == WM_SETFOCUS ? skin_.text.ActiveFontColor : skin_.text.FontColor);
            CalcImageRects(true);
            break;
        case CM_ENABLEDCHANGED:
            RepaintFrame();
            Invalidate();
            break;
        case CM_FONTCHANGED:
            if (!useSkinFont_ && Height() != CalcEditHeight())
                AdjustEditHeight();
            break;
        default:
            break;
    }
}

void TskSkinCustomEdit::WndProc(TMessage& m) {
    if (m.Msg == WM_TIMER && m.WParam == kHoverTimer) {
        HoverTimer();
        return;
    }
    if (m.Msg == WM_DESTROY && hoverTimer_) {
        KillTimer(Handle(), kHoverTimer);
        hoverTimer_ = false;
        mouseIn_ = false;
    }
    if (NonClientMessage(m) || PaintMessage(m))
        return;
    TskCustomEdit::WndProc(m);
    StateMessage(m);
}

}  // namespace corvane
