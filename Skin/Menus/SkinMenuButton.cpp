#include "Skin/Menus/SkinMenuButton.h"

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Button.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/ButtonPainting.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinStdControls.h"
#include "Skin/Engine/Window/VectorGlyphs.h"
#include "Skin/Menus/MenuButtonParts.h"
#include "Skin/Menus/SkinImagesMenu.h"
#include "Skin/Menus/SkinPopupMenu.h"

namespace corvane {

TskSkinMenuButton::TskSkinMenuButton(TComponent* owner) : TskMenuButtonCore<TskSkinButton>(owner) {
    SetForcedDown(false);
    keysEnabled_ = false;
}

TskSkinMenuButton::~TskSkinMenuButton() = default;

void TskSkinMenuButton::DropDownFromKey() {
    DropMenu();
}

bool TskSkinMenuButton::HotAfterMenu() const {
    return WindowFromPoint(GetCursorPos()) == Handle();
}

void TskSkinMenuButton::MenuClosed() {
    TskMenuButtonCore<TskSkinButton>::MenuClosed();
    // The pointer left while the menu was open: the glow goes now.
    if (GlowShown() && !Hot())
        Perform(WM_BUTTON_HIDE_GLOW, 0, 0);
}

// Space drops the menu (the whole button's menu only), its release and Enter
// click; while the menu is open the button keeps its keys.
bool TskSkinMenuButton::MenuKey(TMessage& m) {
    if (!CanFocused() || !menus_.PopupMenu())
        return false;
    switch (m.Msg) {
        case WM_KEYDOWN:
            if (m.WParam == VK_SPACE && menuOpen_)
                return true;
            if (m.WParam == VK_SPACE && !trackButtonMode_ && PointInTrackArea(0, 0)) {
                DropMenu();
                return true;
            }
            if (m.WParam == VK_RETURN && !menuOpen_) {
                if (OnClick)
                    OnClick(this);
                TskMenuButtonCore<TskSkinButton>::WndProc(m);
                // Answered, so the form does not click the button again as its default.
                m.Result = 1;
                return true;
            }
            return false;
        case WM_KEYUP:
            if (m.WParam != VK_SPACE)
                return false;
            if (!menuOpen_) {
                SetDown(false);
                if (OnClick)
                    OnClick(this);
            }
            return true;
        case CM_DIALOGCHAR:
            if (trackButtonMode_ || !IsAccel(static_cast<char16_t>(m.WParam), Caption()) || !CanFocus())
                return false;
            SetFocus();
            DropMenu();
            m.Result = 1;
            return true;
        default:
            return false;
    }
}

void TskSkinMenuButton::WndProc(TMessage& m) {
    if (MenuKey(m))
        return;
    TskMenuButtonCore<TskSkinButton>::WndProc(m);
}

// The plain look: in track mode the main part and the strip are framed
// apart (menu open: main hot, strip pressed); the caption beside the strip,
// the arrow in it, pushed down while pressed or open.
void TskSkinMenuButton::DrawDefaultImage(TBitmap& bitmap) {
    const int w = bitmap.Width();
    const int h = bitmap.Height();
    const TRect main = Rect(0, 0, w - kMenuStripWidth, h);
    const TRect strip = Rect(w - kMenuStripWidth, 0, w, h);
    TCanvas& c = bitmap.Canvas();
    const bool pressed = Down() && Hot();
    const TskPartLook look = pressed                   ? TskPartLook::Pressed
                             : (Hot() || FocusedNow()) ? TskPartLook::Hot
                                                       : TskPartLook::Plain;
    if (trackButtonMode_) {
        PaintButtonPart(c, main, menuOpen_ ? TskPartLook::Hot : look);
        PaintButtonPart(c, strip, menuOpen_ ? TskPartLook::Pressed : look);
    } else {
        PaintButtonPart(c, Rect(0, 0, w, h), look);
    }
    DrawPlainContent(c, main, pressed, Hot());
    const int shift = (pressed || menuOpen_) ? 2 : 0;
    DrawDropDownArrow(c, Rect(w - kMenuStripWidth + shift, shift, w + shift, h + shift), clBtnText);
}

}  // namespace corvane
