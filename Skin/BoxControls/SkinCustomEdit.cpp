/*
 * Holds the edit's properties, copies what it needs of the skin element and turns both into font,
 * size and layout. FetchSkinParams fills elementIndex_ and skin_, on which Skinned() rests, so
 * ChangeSkinData, CalcInsets, CalcLayout and SetBounds fetch first and decide afterwards.
 * Measurements travel as one TskEditMetrics to the layout functions, which do the arithmetic. The
 * image rectangles they return are in client coordinates, while textRect_ and buttonRect_ count
 * from the window's corner.
 */
#include "Skin/BoxControls/SkinCustomEdit.h"

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Windows.h"
#include "Skin/BoxControls/EditBehaviour.h"
#include "Skin/BoxControls/EditLayout.h"
#include "Skin/Controls/SkinElementBinding.h"
#include "Skin/Controls/SkinElementFace.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinBoxControls.h"

namespace corvane {

namespace {

// A null rectangle in the element means that the state has no picture part of its own.
skin::TRect OrFallback(const TskRect& r, const skin::TRect& fallback) {
    skin::TRect s = ToSkRect(r);
    return skin::IsNullRect(s) ? fallback : s;
}

}  // namespace

TskSkinCustomEdit::TskSkinCustomEdit(TComponent* owner)
    : TskCustomEdit(owner), defaultFont_(std::make_unique<TFont>()) {
    SetDefaultElementFont(Font());
    Font().SetColor(clBlack);
    defaultFont_->Assign(Font());
    defaultFont_->OnChange = [this](TObject*) {
        // While skinned, the new font only waits until ChangeSkinData applies it, which happens
        // without a skin or with UseSkinFont off.
        if (!Skinned())
            SetFont(*defaultFont_);
    };
    SetTransparent(true);
    SetHeight(20);
}

TskSkinCustomEdit::~TskSkinCustomEdit() {
    if (images_)
        images_->RemoveFreeNotification(this);
    // WM_DESTROY clears the flag, so Handle() is not asked for a window whose timer is already
    // gone.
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
    // 0 stands for no default: ChangeSkinData then leaves the width alone.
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
    // Asks to be told of the list's end, so that Notification can drop the pointer before it
    // dangles.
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
    // Borrowed from the skin, not copied, so each successful fetch renews it.
    s.picture = skinData_->ActivePicture(e->PictureIndex);
    s.skinRect = ToSkRect(e->SkinRect);
    s.activeSkinRect = OrFallback(e->ActiveSkinRect, s.skinRect);
    s.clientRect = ToSkRect(e->ClientRect);
    s.leftOffset = e->LeftTopPoint.X;
    // Measured from the right edge: a SkinRect 100 wide with RightTopPoint.X at 90 gives 10.
    s.rightOffset = skin::RectWidth(s.skinRect) - e->RightTopPoint.X;
    s.text = ReadEditTextLook(*e);
    s.buttonRect = ToSkRect(e->ButtonRect);
    s.activeButtonRect = ToSkRect(e->ActiveButtonRect);
    // Needs activeButtonRect read first, as a button without a pressed picture shows its active
    // one.
    s.downButtonRect = OrFallback(e->DownButtonRect, s.activeButtonRect);
    s.unEnabledButtonRect = ToSkRect(e->UnEnabledButtonRect);
    s.stretchEffect = e->StretchEffect;
}

void TskSkinCustomEdit::SkinDataFreed() {
    // The pointer goes first, since ChangeSkinData looks the element up through it and must not
    // reach the freed skin.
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
        // Builds the font in a copy, so the edit's own font changes once, with the element's
        // values complete.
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
    // Comes after the SetFont calls, whose fonts bring their own colour; before them the state's
    // colour would be lost.
    ApplyStateFontColor();
    // The height is measured from the font, so this has to follow the font and charset changes.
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

TskEditMetrics TskSkinCustomEdit::Metrics() const {
    TskEditMetrics m;
    m.Skinned = Skinned();
    m.SkinRect = skin_.skinRect;
    m.ClientRect = skin_.clientRect;
    m.ButtonRect = skin_.buttonRect;
    m.RightOffset = skin_.rightOffset;
    return m;
}

// Takes the proposed window rectangle of WM_NCCALCSIZE in r and leaves the client area in its
// place; what is cut off becomes the frame.
void TskSkinCustomEdit::CalcInsets(TRect& r) {
    FetchSkinParams();
    r = EditClientArea(r, Metrics(), buttonMode_, ButtonWidth());
}

void TskSkinCustomEdit::CalcLayout() {
    FetchSkinParams();
    const TskEditRects rects = EditRects(Width(), Height(), Metrics(), buttonMode_, useSkinFont_);
    textRect_ = rects.Text;
    buttonRect_ = rects.Button;
}

// A side with a negative index counts as having no image. With setRect the room left for the text
// goes to the platform's edit; EM_SETRECTNP does not repaint, so a caller that needs a redraw asks
// for it.
void TskSkinCustomEdit::CalcImageRects(bool setRect) {
    if (!images_)
        return;
    TskEditSideImages sides =
        EditSideImages(ClientRect(), images_->Width(), leftImage_.index >= 0, rightImage_.index >= 0);
    leftImage_.rect = sides.Left;
    rightImage_.rect = sides.Right;
    if (setRect)
        Perform(EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&sides.Text));
}

int TskSkinCustomEdit::CalcEditHeight() const {
    // A one-pixel bitmap lends a canvas to measure on, so no window is needed. "Wq" covers both a
    // tall letter and a descender.
    TBitmap probe(1, 1, pf32bit);
    probe.Canvas().Font().Assign(Font());
    return EditHeight(probe.Canvas().TextHeight("Wq"), images_ ? images_->Height() : 0, Metrics());
}

void TskSkinCustomEdit::AdjustEditHeight() {
    SetHeight(CalcEditHeight());
}

void TskSkinCustomEdit::SetBounds(int left, int top, int width, int height) {
    FetchSkinParams();
    // The requested height often loses. Unskinned and not aligned to client, left or right, the
    // edit takes the height of its font and images. Skinned with the skin's font, a size change
    // gives the element's height: asking for 50 with a SkinRect 21 high yields 21. With
    // UseSkinFont off, a size change leads to the measured height. An unskinned edit with one of
    // those alignments and UseSkinFont on keeps what it is given.
    if (!Skinned() && Align() != alClient && Align() != alLeft && Align() != alRight) {
        height = CalcEditHeight();
    } else if ((width != Width() || height != Height()) && !(!Skinned() && useSkinFont_)) {
        height = useSkinFont_ && Skinned() ? skin::RectHeight(skin_.skinRect) : CalcEditHeight();
    }
    TskCustomEdit::SetBounds(left, top, width, height);
    Invalidate();
    RepaintFrame();
}

}  // namespace corvane
