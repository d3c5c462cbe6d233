/*
 * Draws a caption button in its current state and turns mouse input on it into window commands.
 * The constructor copies the skin's description, and HasDescription then decides whether Draw uses
 * the skin's images or the plain look. IconCase and InRestoreState are asked anew by drawing,
 * hints and mouse handling, so these follow the window's present state. MouseEnter prepares the
 * hint, MouseDown opens the system menu, and MouseUp runs DoCommand if the button is still active.
 */
#include "Skin/Frame/SkinStdButtonObject.h"

#include "Platform/Gui/Application.h"
#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Canvas.h"
#include "Skin/Engine/Data/SkinDataObject.h"
#include "Skin/Engine/Window/VectorGlyphs.h"
#include "Skin/Frame/SkinFrame.h"

namespace corvane {

TskSkinStdButtonObject::TskSkinStdButtonObject(TskSkinFrame& parent, const TskDataSkinObject* d)
    : TskSkinButtonObject(parent, d) {
    // The cast gives null both for a null description and for one of another type; either way the
    // button keeps its default command and empty restore rectangles.
    auto* s = dynamic_cast<const TskDataSkinStdButton*>(d);
    HasDescription = s != nullptr;
    // MouseEnter overwrites Hint with one of two texts, so the normal one is kept here to be put
    // back later.
    NormalHint = Hint;
    if (!s)
        return;
    Command = static_cast<int>(s->Command);
    RestoreRect = s->RestoreRect;
    RestoreActiveRect = s->RestoreActiveRect;
    RestoreInActiveRect = s->RestoreInActiveRect;
    RestoreDownRect = s->RestoreDownRect;
    RestoreHint = s->RestoreHint;
    AlphaMaskPictureIndex = s->AlphaMaskPictureIndex;
    AlphaMaskActivePictureIndex = s->AlphaMaskActivePictureIndex;
    AlphaMaskInActivePictureIndex = s->AlphaMaskInActivePictureIndex;
}

bool TskSkinStdButtonObject::IconCase() const {
    return Command == cmSysMenu && Parent.ShowIcon && HasDescription && SkinRectInAPicture;
}

// The flag matters for cmMinimize alone. When the main form is minimised, drawing gets false and
// keeps the normal images, while the hint and the plain glyph get true.
bool TskSkinStdButtonObject::InRestoreState(bool forDrawing) const {
    switch (Command) {
        case cmMaximize:
            return Parent.FrameMaximized();
        case cmMinimize:
            if (!Parent.FrameMinimized())
                return false;
            return !forDrawing || Application->MainForm() != &Parent.Form();
        case cmRollUp:
            return Parent.RolledUp();
        default:
            return false;
    }
}

// With the form's icon the answer is true for every point, without a look at the coordinates.
bool TskSkinStdButtonObject::PointInObject(int x, int y) const {
    return IconCase() || TskSkinButtonObject::PointInObject(x, y);
}

void TskSkinStdButtonObject::Draw(TCanvas& canvas, bool update) {
    if (!HasDescription) {
        DrawPlain(canvas);
        return;
    }
    if (!HasSkin())
        return;
    if (IconCase()) {
        Parent.DrawFormIcon(canvas, ObjectRect.Left, ObjectRect.Top);
        MorphKf = 0;
        return;
    }
    // RestoreRect is the condition for the whole restore set: if it is empty, the base class draws
    // the normal images even when other restore rectangles are given.
    if (Enabled && InRestoreState(true) && !RestoreRect.IsEmpty()) {
        DrawRestore(canvas);
        return;
    }
    TskSkinButtonObject::Draw(canvas, update);
}

// The order of the tests is the priority of the states. The morph comes before the Active test,
// because otherwise a button being entered would jump to its hot image at once. RestoreRect comes
// last without a check, since Draw has already found it not empty.
void TskSkinStdButtonObject::DrawRestore(TCanvas& canvas) {
    if (!Parent.GetFormActive() && !RestoreInActiveRect.IsEmpty())
        DrawPart(canvas, ActivePicture, RestoreInActiveRect);
    else if (Down && MouseIn && !RestoreDownRect.IsEmpty())
        DrawPart(canvas, ActivePicture, RestoreDownRect);
    else if (CanMorph() && MorphUnderWay() && !RestoreActiveRect.IsEmpty())
        DrawMorphed(canvas, ActivePicture, RestoreRect, RestoreActiveRect);
    else if (Active && !RestoreActiveRect.IsEmpty())
        DrawPart(canvas, ActivePicture, RestoreActiveRect);
    else
        DrawPart(canvas, ActivePicture, RestoreRect);
}

namespace {

// The lowest byte is red and the highest of the three is blue, so 0xB59385 means red 0x85, green
// 0x93, blue 0xB5.
constexpr TColor kPressedFill = 0xB59385;
constexpr TColor kHotFill = 0xD2BDB6;
constexpr TColor kHotFrame = 0x800000;  // navy

}  // namespace

void TskSkinStdButtonObject::DrawPlain(TCanvas& canvas) {
    if (Command == cmSysMenu && Parent.ShowIcon) {
        Parent.DrawFormIcon(canvas, ObjectRect.Left, ObjectRect.Top);
        return;
    }
    const int w = ObjectRect.Width(), h = ObjectRect.Height();
    if (w <= 0 || h <= 0)
        return;
    // Face, frame and glyph are put together off screen and copied in one step, so no half-drawn
    // button shows on the canvas.
    TBitmap b(w, h, pf32bit);
    TCanvas& c = b.Canvas();
    const bool pressed = Down && MouseIn;
    c.Brush().SetColor(pressed ? kPressedFill : MouseIn ? kHotFill : clBtnFace);
    c.FillRect(Rect(0, 0, w, h));
    if (MouseIn) {
        c.Brush().SetColor(kHotFrame);
        c.FrameRect(Rect(0, 0, w, h));
    }
    // A pressed glyph moves one pixel right and down: at 20 x 18 it starts at (6, 6) instead of
    // (5, 5).
    const int x = pressed ? w / 2 - 4 : w / 2 - 5;
    const int y = pressed ? h / 2 - 3 : h / 2 - 4;
    const TColor glyph = Enabled ? clBtnText : clBtnShadow;
    switch (Command) {
        case cmClose:
            DrawCloseImage(c, x, y, glyph);
            break;
        case cmMaximize:
            Parent.FrameMaximized() ? DrawRestoreImage(c, x, y, glyph) : DrawMaximizeImage(c, x, y, glyph);
            break;
        case cmMinimize:
            InRestoreState(false) ? DrawRestoreImage(c, x, y, glyph) : DrawMinimizeImage(c, x, y, glyph);
            break;
        case cmSysMenu:
            DrawSysMenuImage(c, x, y, glyph);
            break;
        case cmRollUp:
            Parent.RolledUp() ? DrawUnrollImage(c, x, y, glyph) : DrawRollUpImage(c, x, y, glyph);
            break;
        case cmMinimizeToTray:
            DrawTrayImage(c, x, y, glyph);
            break;
        default:
            break;
    }
    canvas.DrawPixels(ObjectRect, b.Image(), Rect(0, 0, w, h));
}

void TskSkinStdButtonObject::ShowGlow() {
    if (!IconCase())
        TskSkinButtonObject::ShowGlow();
}

// The hint is chosen on each entry, since the window may have been maximised or rolled up since
// the last one. Custom buttons (cmDefault) keep whatever Hint they have.
void TskSkinStdButtonObject::MouseEnter() {
    if (Command != cmDefault)
        Hint = !RestoreHint.empty() && InRestoreState(false) ? RestoreHint : NormalHint;
    if (IconCase()) {
        // The base class is passed over for the icon, so the flags are set here. Without Active,
        // MouseUp would not run the command.
        MouseIn = Active = true;
        Parent.DoObjectMouseEnter(IDName);
        return;
    }
    TskSkinButtonObject::MouseEnter();
}

void TskSkinStdButtonObject::MouseLeave() {
    if (IconCase()) {
        MouseIn = Active = false;
        Parent.DoObjectMouseLeave(IDName);
        return;
    }
    TskSkinButtonObject::MouseLeave();
}

// A second press while Down is still set is ignored.
void TskSkinStdButtonObject::MouseDown(int /*x*/, int /*y*/, TMouseButton button) {
    if (!Enabled || button != mbLeft || Down)
        return;
    if (!IconCase())
        SetDown(true);
    if (Command == cmSysMenu) {
        MenuItem = Parent.GetSystemMenu();
        TrackMenu();
        // MouseUp skips the base class for the icon, so Down is cleared here; left set, it would
        // make the guard above refuse the next press.
        if (IconCase())
            Down = false;
    }
}

void TskSkinStdButtonObject::MouseUp(int x, int y, TMouseButton button) {
    // Read before the base class handles the release, so the decision rests on the state at the
    // moment the button was let go.
    const bool run = Active && button == mbLeft;
    // For closing, the release is finished first and the command comes last, so nothing here
    // touches the button once the form has been told to close. The other commands run before the
    // base class sees the release.
    if (Command == cmClose) {
        TskSkinButtonObject::MouseUp(x, y, button);
        if (run)
            DoCommand();
        return;
    }
    if (run)
        DoCommand();
    if (!IconCase())
        TskSkinButtonObject::MouseUp(x, y, button);
}

void TskSkinStdButtonObject::DblClick() {
    if (Command == cmSysMenu)
        Parent.CloseCommand();
}

void TskSkinStdButtonObject::DoCommand() {
    // Used ahead of commands that close, resize or hide the window, after which the mouse may no
    // longer be over the button.
    auto dropHover = [this] { Parent.UpdateHotObject(-1, -1, false); };
    switch (Command) {
        case cmClose:
            dropHover();
            Parent.CloseCommand();
            break;
        case cmMaximize:
            dropHover();
            HideGlow();
            Parent.SetWindowState(Parent.FrameMaximized() ? wsNormal : wsMaximized);
            break;
        case cmMinimize:
            dropHover();
            if (Parent.AlwaysMinimizeToTray) {
                Parent.MinimizeToTray();
            } else {
                HideGlow();
                Parent.SetWindowState(Parent.FrameMinimized() ? wsNormal : wsMinimized);
            }
            break;
        // Custom buttons are told apart by IDName; one with any other name does nothing here.
        case cmDefault:
            if (IDName == "zoominbutton")
                Parent.Form().Perform(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
            else if (IDName == "zoomoutbutton")
                Parent.Form().Perform(WM_SYSCOMMAND, SC_MINIMIZE, 0);
            break;
        case cmRollUp:
            Parent.SetRollUpState(!Parent.RolledUp());
            break;
        case cmMinimizeToTray:
            dropHover();
            Parent.MinimizeToTray();
            break;
        default:
            break;
    }
}

}  // namespace corvane
