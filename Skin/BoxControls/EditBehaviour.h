#pragma once
// What the skinned edit and the skinned memo do alike: the messages their
// own read-only flag refuses, where the keyboard's context menu opens, and
// what a chosen menu item does.

#include <functional>
#include <string>

#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/CustomEdit.h"
#include "Skin/BoxControls/EditMenuItems.h"
#include "Skin/Engine/Data/SkinBoxControls.h"
#include "Skin/Engine/Data/SkinData.h"

namespace corvane {

// Letter case an edit keeps its text in.
enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
// `text` in that case. Only the single-byte letters change, as in the
// system's double-byte code page, so Chinese text stays as it is.
std::string ConvertCharCase(const std::string& text, TEditCharCase charCase);

// True for an editing message a read-only edit drops: typed characters but
// Ctrl+A and Ctrl+C (selecting and copying keep working), Delete, cut,
// paste, clear and undo.
bool RefusedWhileReadOnly(const TMessage& m);

// The message's screen point; for the keyboard's (-1, -1) the control's centre.
TPoint ContextMenuPoint(const TControl& control, LPARAM lParam);

void RunEditCommand(TCustomEdit& edit, TskEditCommand command);

// Paints on a canvas over `dc` (nothing for a null one).
void PaintOnDC(HDC dc, const std::function<void(TCanvas&)>& paint);

// The font a disabled edit or memo draws its own text in: the element's
// (with `elementFont`) or `defaultFont`, in `color`, with the skin's charset.
struct TskElementFontValues {
    std::string Name = "Arial";
    int Height = 14;
    int Style = 0;
};
// The element's name, style and height on `font`.
void ApplyElementFontValues(TFont& font, const TskElementFontValues& values);

// What an edit or memo copies of its element's text look.
struct TskEditTextLook {
    TskElementFontValues Font;
    TColor FontColor = clBlack, ActiveFontColor = clBlack, DisabledFontColor = clGrayText;
};
TskEditTextLook ReadEditTextLook(const TskDataSkinEditControl& element);
void SetDisabledTextFont(TFont& font, const TFont& defaultFont, const TskElementFontValues* elementFont,
                         TColor color, const TskSkinData* skin);

}  // namespace corvane
