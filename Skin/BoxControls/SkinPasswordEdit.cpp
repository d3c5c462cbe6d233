/*
 * Runs a one-line entry field in which every character is painted as the same kind of glyph, in
 * cells of one width. Keys, mouse and clipboard act on the string, caret and selection in text_;
 * real edits then go through Edited and Change, which notify OnChange, while plain caret moves go
 * straight to ScrollToCaret. ScrollToCaret adjusts firstVisibleChar_, the 1-based number of the
 * leftmost shown character, restarts the blink and asks for a repaint. CharPosToX and XToCharPos
 * translate between character positions and pixels from that same state, so painting and hit
 * testing must keep using them together.
 */
#include "Skin/BoxControls/SkinPasswordEdit.h"

#include <algorithm>

#include "Platform/Gui/Clipboard.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinBoxControls.h"
#include "Skin/Engine/Graphics/SkinImage.h"

namespace corvane {

namespace {
// Half a blink cycle: the caret is shown this long, then hidden as long.
constexpr std::uint32_t kCaretBlinkMs = 500;
}  // namespace

// The timer is created before any other setup because RestartCaretBlink uses caretTimer_ without a
// null check. It has no owner component: the unique_ptr owns it, so the captured this lives as
// long as the callback can run.
TskSkinPasswordEdit::TskSkinPasswordEdit(TComponent* owner) : TskSkinCustomControl(owner) {
    caretTimer_ = std::make_unique<TTimer>(nullptr);
    caretTimer_->SetEnabled(false);
    caretTimer_->SetInterval(kCaretBlinkMs);
    caretTimer_->SetOnTimer([this](TObject*) {
        caretShown_ = !caretShown_;
        Invalidate();
    });
    SetSkinDataName("edit");
    SetBounds(Left(), Top(), 121, 21);
    SetTabStop(true);
    // Without csSetCaption the platform does not copy the component's name into the text. Mouse
    // capture keeps drag moves coming after the pointer leaves the control.
    SetControlStyle((ControlStyle() & ~csSetCaption) | csCaptureMouse);
    // Goes through the override below, which turns crDefault into the I-beam.
    SetCursor(crDefault);
}

// --- properties ------------------------------------------------------------------

std::string TskSkinPasswordEdit::Converted(const std::string& value) const {
    return ConvertCharCase(value, charCase_);
}

// The comparison must come before text_ is overwritten. It uses the converted value, so assigning
// "abc" over a stored "ABC" in upper-case mode raises no change.
void TskSkinPasswordEdit::SetText(const std::string& value) {
    const std::string converted = Converted(value);
    const bool changed = converted != text_.Text();
    text_.SetText(converted);
    Invalidate();
    if (changed)
        Change();
}

// Passing the current caret back through SetCaretPosition keeps a selection, since an existing one
// is extended to the same place. The view is therefore already scrolled when OnChange runs.
void TskSkinPasswordEdit::Change() {
    SetCaretPosition(text_.Caret());
    if (OnChange)
        OnChange(this);
}

void TskSkinPasswordEdit::SetPasswordKind(TskPasswordKind value) {
    passwordKind_ = value;
    Invalidate();
}

void TskSkinPasswordEdit::SetTextAlignment(TAlignment value) {
    textAlignment_ = value;
    Invalidate();
}

void TskSkinPasswordEdit::SetHideSelection(bool value) {
    hideSelection_ = value;
    Invalidate();
}

// Existing text is converted in place and only the result is stored, so going back to ecNormal
// does not bring back the earlier case.
void TskSkinPasswordEdit::SetCharCase(TEditCharCase value) {
    if (value == charCase_)
        return;
    charCase_ = value;
    if (text_.Length() > 0)
        SetText(text_.Text());
}

void TskSkinPasswordEdit::SetDefaultColor(TColor value) {
    defaultColor_ = value;
    if (!Skinned())
        Invalidate();
}

void TskSkinPasswordEdit::SetCursor(TCursor cursor) {
    TskSkinCustomControl::SetCursor(cursor == crDefault ? crIBeam : cursor);
}

// --- skin and geometry ---------------------------------------------------------------

void TskSkinPasswordEdit::FetchSkinParams() {
    // If the element is not an edit element, the method returns early and skinCopy_ keeps its
    // previous values.
    TskSkinCustomControl::FetchSkinParams();
    const auto* e = dynamic_cast<const TskDataSkinEditControl*>(Skinned() ? Element() : nullptr);
    if (!e)
        return;
    skinCopy_.skinRect = ToSkRect(e->SkinRect);
    // An element without an active picture uses its resting one for the hot and focused states
    // too.
    skinCopy_.activeSkinRect =
        skin::IsNullRect(ToSkRect(e->ActiveSkinRect)) ? skinCopy_.skinRect : ToSkRect(e->ActiveSkinRect);
    skinCopy_.clientRect = ToSkRect(e->ClientRect);
    skinCopy_.leftOffset = e->LeftTopPoint.X;
    // Turned from a position into a distance from the right edge: with a 60 pixel wide skinRect
    // and RightTopPoint.X at 55, the right cap is 5 pixels wide.
    skinCopy_.rightOffset = skin::RectWidth(skinCopy_.skinRect) - e->RightTopPoint.X;
    skinCopy_.text = ReadEditTextLook(*e);
}

void TskSkinPasswordEdit::CalcSkinSize(int& width, int& height) {
    const int asked = height;
    TskSkinCustomControl::CalcSkinSize(width, height);
    if (!UseSkinFont())
        height = asked;  // the skinned look is stretched to it
    else if (Skinned())
        // The look is the element's frame at its own height, as for a
        // three-part element: a nine-part "edit" must not leave it cut off.
        height = skin::RectHeight(skinCopy_.skinRect);
}

// Without a skin, the 2 pixel margin matches the two frames drawn by DrawDefaultImage. With one,
// the client rectangle's right margin is kept as the control widens: an element 60 wide with its
// client right at 57 gives 118 in a control 121 wide. The bottom moves only when the frame is
// stretched to the control's height, that is, without the skin font.
TRect TskSkinPasswordEdit::TextRect() const {
    if (!Skinned())
        return Rect(2, 2, Width() - 2, Height() - 2);
    TRect r = skinCopy_.clientRect;
    r.Right += Width() - skin::RectWidth(skinCopy_.skinRect);
    r.Left += 2;
    if (!UseSkinFont())
        r.Bottom += Height() - skin::RectHeight(skinCopy_.skinRect);
    return r;
}

// The cell follows the text height: an unskinned control 21 high has 17 pixels for text, so a cell
// is 17 / 2 + 3 = 11 wide.
int TskSkinPasswordEdit::CellWidth() const {
    TRect r = TextRect();
    return (r.Bottom - r.Top) / 2 + 3;
}

// With 117 pixels of text width and 11 pixel cells, four characters leave 73 free: right alignment
// shifts by 73, centring by 36.
int TskSkinPasswordEdit::AlignmentShift() const {
    const TRect r = TextRect();
    const int free = (r.Right - r.Left) - text_.Length() * CellWidth();
    if (free <= 0)
        return 0;  // alignment only while every glyph fits
    return textAlignment_ == taRightJustify ? free : textAlignment_ == taCenter ? free / 2 : 0;
}

// Gives the left edge of the cell after pos characters. With Left 2, cells of 11 and no shift,
// position 3 is at 35 when firstVisibleChar_ is 1 and at 13 when it is 3. Positions scrolled off
// to the left come out below Left, and callers must clip them. Position 0 skips the scroll term
// and always means the left edge of the first visible cell, which DrawContent relies on.
int TskSkinPasswordEdit::CharPosToX(int pos) const {
    int x = TextRect().Left;
    if (pos > 0)
        x += CellWidth() * (std::min(pos, text_.Length()) - firstVisibleChar_ + 1);
    return x + AlignmentShift();
}

// The division rounds down inside a cell, so a click anywhere on a glyph lands before it: with
// Left 2 and cells of 11, x = 30 gives position 2 in an unscrolled field. The clamp handles points
// beyond either end of the text.
int TskSkinPasswordEdit::XToCharPos(int x) const {
    if (text_.Length() == 0)
        return firstVisibleChar_ - 1;
    x -= AlignmentShift();
    const int pos = firstVisibleChar_ - 1 + (x - TextRect().Left) / CellWidth();
    return std::clamp(pos, 0, text_.Length());
}

// --- caret and selection ---------------------------------------------------------------

void TskSkinPasswordEdit::RestartCaretBlink() {
    caretShown_ = true;
    caretTimer_->SetEnabled(false);
    // Switching the timer off and on starts a fresh interval, so the caret stays visible for a
    // full half cycle after each move.
    caretTimer_->SetEnabled(Focused() && Enabled());
}

// Scrolls just far enough to show the caret. With 117 pixels, cells of 11 and the caret at 12,
// firstVisibleChar_ goes from 1 to 3, where ten cells take 110. The bound on Length() ends the
// loop even when the field is narrower than one cell. A caret at firstVisibleChar_ - 1 sits at the
// left edge but takes the other branch, which reveals the character before it; the value never
// drops below 1.
void TskSkinPasswordEdit::ScrollToCaret() {
    RestartCaretBlink();
    const int caret = text_.Caret();
    const TRect r = TextRect();
    if (firstVisibleChar_ <= caret) {
        while (r.Right - r.Left < CellWidth() * (caret - firstVisibleChar_ + 1) &&
               firstVisibleChar_ < text_.Length())
            ++firstVisibleChar_;
    } else {
        firstVisibleChar_ = std::max(caret, 1);
    }
    Invalidate();
}

// An existing selection is extended to pos rather than dropped; without one the caret simply
// moves.
void TskSkinPasswordEdit::SetCaretPosition(int pos) {
    text_.MoveCaret(pos, text_.SelLength() != 0);
    ScrollToCaret();
}

void TskSkinPasswordEdit::SelectAll() {
    text_.SelectAll();
    ScrollToCaret();
}

// Common end of every edit by key or clipboard; changed is false when the text stayed as it was,
// and OnChange is then not raised. The last scroll is needed because an OnChange handler may
// itself have moved the caret or replaced the text.
void TskSkinPasswordEdit::Edited(bool changed) {
    if (changed) {
        Change();
    } else {
        Invalidate();
    }
    ScrollToCaret();
}

void TskSkinPasswordEdit::ClearSelection() {
    if (readOnly_)
        return;
    Edited(text_.DeleteSelection());
}

void TskSkinPasswordEdit::PasteFromClipboard() {
    if (readOnly_)
        return;
    // Control characters such as line breaks are removed first, as the field has a single line.
    Edited(text_.Insert(TskPasswordText::StripControls(TClipboard().AsText()), maxLength_));
}

// --- keys and mouse ----------------------------------------------------------------

void TskSkinPasswordEdit::KeyDown(std::uint16_t& key, TShiftState shift) {
    TskSkinCustomControl::KeyDown(key, shift);
    const int p = text_.Caret();
    const bool extend = (shift & ssShift) != 0;
    const bool ctrl = (shift & ssCtrl) != 0;
    // Masks out the mouse button bits, so the exact comparisons below test the modifier keys
    // alone.
    const TShiftState mods = shift & (ssShift | ssCtrl | ssAlt);
    switch (key) {
        case VK_BACK:
            if (!readOnly_)
                Edited(text_.DeleteBackward());
            // Editing keys return here because Edited has already scrolled; caret keys break out
            // to the shared ScrollToCaret at the end.
            return;
        case VK_DELETE:
            if (!readOnly_)
                Edited(text_.DeleteForward());
            return;
        case VK_END:
            text_.MoveCaret(text_.Length(), extend);
            break;
        case VK_HOME:
            text_.MoveCaret(0, extend);
            break;
        case VK_LEFT:
            // Without Ctrl the target is not limited here: at the start of the text it is -1, and
            // for the right arrow at the end it is Length() + 1.
            text_.MoveCaret(ctrl ? text_.PrevWordPos(p) : p - 1, extend);
            break;
        case VK_RIGHT:
            text_.MoveCaret(ctrl ? text_.NextWordPos(p) : p + 1, extend);
            break;
        case VK_INSERT:
            if (mods == ssShift)
                PasteFromClipboard();
            return;
        case 'A':
            if (mods != ssCtrl)
                return;
            text_.SelectAll();
            break;
        case 'V':
            if (mods == ssCtrl)
                PasteFromClipboard();
            return;
        default:
            return;
    }
    ScrollToCaret();
}

void TskSkinPasswordEdit::KeyPress(char16_t& key) {
    TskSkinCustomControl::KeyPress(key);
    // Drops the control characters that Backspace, Ctrl+A and Ctrl+V also produce, since KeyDown
    // handles those keys. Surrogate halves arrive one at a time and cannot be encoded alone.
    if (key < 0x20 || key == 0x7F || readOnly_ || (key >= 0xD800 && key < 0xE000))
        return;
    std::string utf8;
    if (key < 0x80) {
        utf8.push_back(static_cast<char>(key));
    } else if (key < 0x800) {
        // Two-byte UTF-8: U+00E9 becomes C3 A9.
        utf8 = {static_cast<char>(0xC0 | (key >> 6)), static_cast<char>(0x80 | (key & 0x3F))};
    } else {
        // Three-byte UTF-8: U+20AC becomes E2 82 AC.
        utf8 = {static_cast<char>(0xE0 | (key >> 12)), static_cast<char>(0x80 | ((key >> 6) & 0x3F)),
                static_cast<char>(0x80 | (key & 0x3F))};
    }
    Edited(text_.Insert(utf8, maxLength_));
}

void TskSkinPasswordEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TskSkinCustomControl::MouseDown(button, shift, x, y);
    if (button == mbLeft)
        mouseSelecting_ = true;
    // Focus must be taken before the caret is placed: WMSetFocus resets the caret and may select
    // everything, which would otherwise override the clicked position.
    if (CanFocus() && !Focused())
        SetFocus();
    if (button != mbLeft)
        return;
    text_.MoveCaret(XToCharPos(x), false);
    ScrollToCaret();
}

// Dragging past an edge also scrolls, because each move puts the caret just outside the visible
// cells and ScrollToCaret follows it.
void TskSkinPasswordEdit::MouseMove(TShiftState shift, int x, int y) {
    TskSkinCustomControl::MouseMove(shift, x, y);
    if (!mouseSelecting_)
        return;
    // Past the right edge the selection takes the character under the edge too.
    text_.MoveCaret(XToCharPos(x) + (x > TextRect().Right ? 1 : 0), true);
    ScrollToCaret();
}

void TskSkinPasswordEdit::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TskSkinCustomControl::MouseUp(button, shift, x, y);
    mouseSelecting_ = false;
}

void TskSkinPasswordEdit::WMLButtonDblClk(TMessage& m) {
    TskSkinCustomControl::WMLButtonDblClk(m);
    // Cleared so that a small move before the button is released does not replace the word
    // selection with a drag.
    mouseSelecting_ = false;
    text_.SelectWord();
    ScrollToCaret();
}

// --- messages ------------------------------------------------------------------------

void TskSkinPasswordEdit::Dispatch(TMessage& m) {
    if (m.Msg == WM_GETDLGCODE) {
        // Keeps a dialog from using the arrow keys for navigation. Tab is not requested, so it
        // still moves the focus on.
        m.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        return;
    }
    TskSkinCustomControl::Dispatch(m);
}

void TskSkinPasswordEdit::WMSetFocus(TMessage& m) {
    TskSkinCustomControl::WMSetFocus(m);
    // Drops any old selection, so with autoSelect_ off the field starts with the caret at the
    // beginning.
    text_.MoveCaret(0, false);
    if (autoSelect_)
        text_.SelectAll();
    ScrollToCaret();
}

void TskSkinPasswordEdit::WMKillFocus(TMessage& m) {
    TskSkinCustomControl::WMKillFocus(m);
    mouseSelecting_ = false;
    caretTimer_->SetEnabled(false);
    Invalidate();
}

void TskSkinPasswordEdit::CMMouseEnter(TMessage& m) {
    TskSkinCustomControl::CMMouseEnter(m);
    mouseIn_ = true;
    // A focused field already has the active look, so hovering changes nothing to repaint.
    if (!Focused())
        Invalidate();
}

void TskSkinPasswordEdit::CMMouseLeave(TMessage& m) {
    TskSkinCustomControl::CMMouseLeave(m);
    mouseIn_ = false;
    if (!Focused())
        Invalidate();
}

void TskSkinPasswordEdit::CMEnabledChanged(TMessage& m) {
    TskSkinCustomControl::CMEnabledChanged(m);
    // Both the glyph colour and the caret depend on the enabled state.
    Invalidate();
}

// --- drawing -------------------------------------------------------------------------

void TskSkinPasswordEdit::DrawDefaultImage(TBitmap& bitmap) {
    TCanvas& c = bitmap.Canvas();
    c.Brush().SetColor(defaultColor_);
    c.FillRect(Rect(0, 0, Width(), Height()));
    c.Brush().SetColor(clBtnShadow);
    c.FrameRect(Rect(0, 0, Width(), Height()));
    c.Brush().SetColor(clBtnFace);
    c.FrameRect(Rect(1, 1, Width() - 1, Height() - 1));
    DrawContent(c);
}

void TskSkinPasswordEdit::DrawSkinImage(TBitmap& bitmap) {
    if (!skinPicture_) {
        DrawDefaultImage(bitmap);
        return;
    }
    const skin::TRect part = mouseIn_ || Focused() ? skinCopy_.activeSkinRect : skinCopy_.skinRect;
    TPixelImage frame;
    skin::CreateHSkinImage(skinCopy_.leftOffset, skinCopy_.rightOffset, frame, *skinPicture_, part, Width(),
                           skin::RectHeight(part), geometry_.StretchEffect);
    frame = ScreenImage(std::move(frame));
    TCanvas& c = bitmap.Canvas();
    if (!frame.Empty())
        c.DrawPixels(Rect(0, 0, Width(), UseSkinFont() ? frame.Height() : Height()), frame,
                     Rect(0, 0, frame.Width(), frame.Height()));
    DrawContent(c);
}

bool TskSkinPasswordEdit::ShowsSelection() const {
    return Focused() || !hideSelection_;
}

// Clips the selection to the visible text. With Left 2, cells of 11 and firstVisibleChar_ 4, a
// selection from 1 to 6 runs from -20 to 35 and is cut to 2 to 35, the three visible cells. One
// wholly out of view gives an empty rectangle.
TRect TskSkinPasswordEdit::SelectionRect() const {
    const TRect text = TextRect();
    TRect r = text;
    r.Left = CharPosToX(text_.SelStart());
    r.Right = CharPosToX(text_.SelStart() + text_.SelLength());
    TRect out;
    return IntersectRect(out, r, text) ? out : Rect(0, 0, 0, 0);
}

TColor TskSkinPasswordEdit::GlyphColor() const {
    if (!Enabled())
        return Skinned() ? skinCopy_.text.DisabledFontColor : clGrayText;
    if (!Skinned())
        return DefaultFont().Color();
    return mouseIn_ || Focused() ? skinCopy_.text.ActiveFontColor : skinCopy_.text.FontColor;
}

// Paints in layers: highlight, glyphs, then caret. Cells start at firstVisibleChar_, and one that
// would cross the right edge is left out rather than cut. Empty text makes the loop's limit
// negative, so only the caret can appear.
void TskSkinPasswordEdit::DrawContent(TCanvas& c) {
    const TRect text = TextRect();
    const int cw = CellWidth();
    const bool selection = ShowsSelection() && text_.SelLength() > 0;
    const TRect sel = SelectionRect();
    if (selection && sel.Right > sel.Left) {
        c.Brush().SetColor(clHighlight);
        c.FillRect(sel);
    }
    const int x0 = CharPosToX(0);
    for (int i = 0; i <= text_.Length() - firstVisibleChar_; ++i) {
        const TRect cell = Rect(x0 + i * cw, text.Top, x0 + (i + 1) * cw, text.Bottom);
        if (cell.Right > text.Right)
            break;
        const int index = firstVisibleChar_ - 1 + i;  // the character this cell shows
        const bool selected =
            selection && index >= text_.SelStart() && index < text_.SelStart() + text_.SelLength();
        DrawGlyph(c, cell, selected ? clHighlightText : GlyphColor());
    }
    if (Focused() && Enabled() && caretShown_) {
        const int x = CharPosToX(text_.Caret());
        c.Brush().SetColor(GlyphColor());
        c.FillRect(Rect(x, text.Top, x + 1, text.Bottom));
    }
}

void TskSkinPasswordEdit::DrawGlyph(TCanvas& c, const TRect& cell, TColor color) const {
    const int cw = cell.Right - cell.Left, ch = cell.Bottom - cell.Top;
    // Usually negative, which shrinks the box vertically until it is about square: a cell of 11 by
    // 17 gives -5, hence a 7 by 7 box.
    const int dy = (cw - ch) / 2 - 2;
    TRect box = Rect(cell.Left + 2, cell.Top - dy, cell.Right - 2, cell.Bottom + dy);
    const int bw = box.Right - box.Left, bh = box.Bottom - box.Top;
    if (bw <= 0 || bh <= 0)
        return;
    c.Brush().SetColor(color);
    c.Pen().SetColor(color);
    switch (passwordKind_) {
        case pkRoundRect:
            c.RoundRect(box.Left, box.Top + 1, box.Right, box.Bottom, bw / 2, bh);
            break;
        case pkRect:
            c.FillRect(box);
            break;
        case pkTriangle: {
            // An odd side gives the apex a middle pixel, so both slopes match: a box 8 wide uses
            // 9.
            const int side = bw % 2 == 0 ? bw + 1 : bw;
            const int left = cell.Left + (cw - side) / 2, top = cell.Top + (ch - side) / 2;
            c.Polygon({{left + side / 2, top}, {left + side - 1, top + side - 1}, {left, top + side - 1}});
            break;
        }
    }
}

}  // namespace corvane
