/*
 * A caption button whose pressed state depends on whether it has a menu. Without one, press and
 * release move Down through SetDown. With one, MouseDown opens the menu through TrackMenu and
 * MouseUp leaves the button down; in this code only a failed opening raises it again. While it is
 * down with a menu, morphing is suspended.
 */
#include "Skin/Frame/SkinButtonObject.h"

#include "Platform/Gui/Menus.h"
#include "Skin/Engine/Data/SkinDataObject.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Frame/SkinFrameGlowLayers.h"

namespace corvane {

TskSkinButtonObject::TskSkinButtonObject(TskSkinFrame& parent, const TskDataSkinObject* d)
    : TskActiveSkinObject(parent, d) {
    // For another kind of description both rectangles stay empty, and Draw then falls back to the
    // base look.
    if (auto* b = dynamic_cast<const TskDataSkinButton*>(d)) {
        DisabledSkinRect = b->DisableSkinRsect;
        DownSkinRect = b->DownRect;
    }
}

bool TskSkinButtonObject::IsMorphRunning() const {
    return !DownWithMenu() && TskActiveSkinObject::IsMorphRunning();
}

void TskSkinButtonObject::Draw(TCanvas& canvas, bool update) {
    if (!HasSkin())
        return;
    if (!Enabled && !DisabledSkinRect.IsEmpty())
        DrawPart(canvas, ActivePicture, DisabledSkinRect);
    else if (Down && MouseIn && !DownSkinRect.IsEmpty())
        DrawPart(canvas, ActivePicture, DownSkinRect);
    else
        TskActiveSkinObject::Draw(canvas, update);
}

void TskSkinButtonObject::SetDown(bool value) {
    Down = value;
    // A hot button skips to the end of its morph, so the redraw below shows the finished active
    // look.
    if (CanMorph() && Active)
        MorphKf = 1;
    Parent.DrawSkinObject(*this);
    if (CanMorph() && !Down)
        StartMorph();
}

void TskSkinButtonObject::MouseDown(int x, int y, TMouseButton button) {
    if (!Enabled)
        return;
    if (button == mbLeft && !Down) {
        SetDown(true);
        TrackMenu();
    }
    TskActiveSkinObject::MouseDown(x, y, button);
}

void TskSkinButtonObject::MouseUp(int x, int y, TMouseButton button) {
    if (!Enabled)
        return;
    // With a menu the button must stay down after the release, as the menu is still open.
    if (button == mbLeft && !MenuItem && Down)
        SetDown(false);
    TskActiveSkinObject::MouseUp(x, y, button);
}

void TskSkinButtonObject::MouseEnter() {
    MouseIn = true;
    Active = true;
    // The pressed picture replaces the fade, so the morph is put at its end and the button is
    // drawn at once.
    if (Down && !DownSkinRect.IsEmpty()) {
        if (CanMorph())
            MorphKf = 1;
        Parent.DrawSkinObject(*this);
    } else if (!ActiveSkinRect.IsEmpty()) {
        StartMorph();
    }
    Parent.DoObjectMouseEnter(IDName);
    if (!(DownWithMenu() && !DownSkinRect.IsEmpty()))
        ShowGlow();
}

void TskSkinButtonObject::MouseLeave() {
    MouseIn = false;
    Active = false;
    // A button held down by its menu keeps its look when the pointer moves off, and its glow too.
    if (!DownWithMenu()) {
        Parent.DrawSkinObject(*this);
        StartMorph();
    }
    if (MenuItem && !Down)
        HideGlow();
    Parent.DoObjectMouseLeave(IDName);
    if (!MenuItem)
        HideGlow();
}

void TskSkinButtonObject::TrackMenu() {
    if (!MenuItem || MenuItem->Count() == 0)
        return;
    // Whatever glowed before, only this button glows while its menu is open.
    Parent.GlowLayers().HideAll();
    if (MouseIn)
        ShowGlow();
    // Without a menu engine nothing opens: the button comes back up.
    if (!Parent.PopupObjectMenu(MenuItem, Parent.ObjectScreenRect(ObjectRect), PopupUp))
        SetDown(false);
}

}  // namespace corvane
