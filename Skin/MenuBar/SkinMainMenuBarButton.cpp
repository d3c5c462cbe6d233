/*
 * Draws one button of the maximised MDI child and turns mouse input on it into a child command.
 * The constructor fixes a skinned or plain look, which Draw then follows. Mouse calls change Down,
 * Active, MouseIn and MorphKf and ask the bar to repaint where the look changes. The system-menu
 * command runs directly on the press, while the others are posted on release.
 */
#include "Skin/MenuBar/SkinMainMenuBarButton.h"

#include "Platform/Gui/Bitmap.h"
#include "Skin/Controls/SkinElementFace.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinDataObject.h"
#include "Skin/Engine/Window/VectorGlyphs.h"
#include "Skin/MenuBar/SkinMainMenuBar.h"

namespace corvane {
namespace {

constexpr TColor kHotFill = 0xD2BDB6;   // RGB(182, 189, 210)
constexpr TColor kDownFill = 0xB59385;  // RGB(133, 147, 181)
constexpr TColor kNavy = 0x800000;      // RGB(0, 0, 128)

// The child is already maximised, so a maximise description becomes restore. A command not listed
// becomes close.
int CommandOf(TskSkinCommand c) {
    switch (c) {
        case TskSkinCommand::Maximize:
            return mbcRestore;
        case TskSkinCommand::Minimize:
            return mbcMinimize;
        case TskSkinCommand::SysMenu:
            return mbcSysMenu;
        default:
            return mbcClose;
    }
}

}  // namespace

TskSkinMainMenuBarButton::TskSkinMainMenuBarButton(TskSkinMainMenuBar& parent, const TskDataSkinStdButton* d,
                                                   const TskSkinData* skin, int command)
    : TskMenuBarObject(parent, d, skin), Command(command) {
    // Without a description the passed command stands and SkinSupport stays false.
    if (!d)
        return;
    SkinSupport = true;
    Command = CommandOf(d->Command);
    DownRect = ToSkRect(d->DownRect);
}

void TskSkinMainMenuBarButton::Draw(TCanvas& canvas) {
    if (ObjectRect.IsEmpty())
        return;
    if (!SkinSupport || !Picture) {
        DrawPlain(canvas);
        return;
    }
    TRect part = SkinRect;
    // The pressed part needs the pointer on the button; a held button without it falls through to
    // the morph, hot or normal look.
    if (Down && MouseIn && !DownRect.IsEmpty()) {
        part = DownRect;
    } else if (EnableMorphing() && MorphUnderWay()) {
        const int w = ObjectRect.Width(), h = ObjectRect.Height();
        const TPixelImage morphed =
            MorphFaces(PartImage(SkinRect, w, h), PartImage(ActiveSkinRect, w, h), MorphKind, MorphKf);
        canvas.DrawPixels(ObjectRect, morphed, TRect(0, 0, w, h));
        return;
    } else if (Active && !ActiveSkinRect.IsEmpty()) {
        part = ActiveSkinRect;
    }
    DrawPicturePart(canvas, ObjectRect.Left, ObjectRect.Top, *Picture, part);
}

// Reads Picture unchecked, so callers must have tested it as Draw does. Both morph faces get the
// same size here before they are blended.
TPixelImage TskSkinMainMenuBarButton::PartImage(const TRect& part, int width, int height) const {
    TBitmap image;
    image.SetSize(width, height);
    image.Canvas().DrawPixels(TRect(0, 0, width, height), *Picture, part);
    return image.Image();
}

void TskSkinMainMenuBarButton::DrawPlain(TCanvas& canvas) {
    const int w = ObjectRect.Width(), h = ObjectRect.Height();
    TBitmap image;
    image.SetSize(w, h);
    TCanvas& c = image.Canvas();
    const TRect all(0, 0, w, h);
    if (MouseIn) {
        c.Brush().SetColor(kNavy);
        c.FrameRect(all);
        c.Brush().SetColor(Down ? kDownFill : kHotFill);
        TRect inner = all;
        inner.Inflate(-1, -1);
        c.FillRect(inner);
    } else {
        c.Brush().SetColor(clBtnFace);
        c.FillRect(all);
    }
    const TColor color = Enabled ? clBtnText : clBtnShadow;
    const int shift = Down && MouseIn ? 1 : 0;
    // The offsets centre a mark of about 10 by 8 pixels: at 20 by 18 it starts at 5, 5, and
    // pressed at 6, 6.
    const int x = w / 2 - 5 + shift, y = h / 2 - 4 + shift;
    switch (Command) {
        case mbcClose:
            DrawCloseImage(c, x, y, color);
            break;
        case mbcRestore:
            DrawRestoreImage(c, x, y, color);
            break;
        case mbcMinimize:
            DrawMinimizeImage(c, x, y, color);
            break;
        default:
            DrawSysMenuImage(c, x, y, color);
            break;
    }
    canvas.Draw(ObjectRect.Left, ObjectRect.Top, image);
}

// MouseUp skips the system-menu button and leaves it down, so the Down test keeps a second press
// from running its command again.
void TskSkinMainMenuBarButton::MouseDown(int, int, TMouseButton button) {
    if (button != mbLeft || !Enabled || Down)
        return;
    Down = true;
    if (EnableMorphing() && !DownRect.IsEmpty())
        MorphKf = 1;
    Parent.DrawObject(*this);
    if (Command == mbcSysMenu)
        Parent.ButtonCommand(Command);
}

// Down is cleared in either case, but the command is posted only while Active still holds.
void TskSkinMainMenuBarButton::MouseUp(int, int, TMouseButton button) {
    if (button != mbLeft || Command == mbcSysMenu || !Down)
        return;
    Down = false;
    Parent.DrawObject(*this);
    if (EnableMorphing())
        ReDraw();
    // Restore and close rebuild the bar and free this button: the command
    // runs after this call has returned.
    if (Active)
        Parent.PostButtonCommand(Command);
}

// The first press has already run the system-menu command, so the true asks for its menu to be
// closed first.
void TskSkinMainMenuBarButton::DblClick() {
    if (Command == mbcSysMenu)
        Parent.PostButtonCommand(mbcClose, true);
}

void TskSkinMainMenuBarButton::MouseEnter() {
    if (Command == mbcSysMenu && Down) {
        Active = MouseIn = true;
        return;
    }
    TskMenuBarObject::MouseEnter();
}

// While the system button is held down only the flags change, without a repaint. MorphKf at 1
// leaves the morph at its full step.
void TskSkinMainMenuBarButton::MouseLeave() {
    if (Command == mbcSysMenu && Down) {
        Active = MouseIn = false;
        if (EnableMorphing())
            MorphKf = 1;
        return;
    }
    TskMenuBarObject::MouseLeave();
}

}  // namespace corvane
