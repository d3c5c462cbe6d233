/*
 * Holds the stateless helpers that the skinned text controls call for their messages, menu
 * commands and fonts. ReadEditTextLook copies an element's font and colours into plain values,
 * which ApplyElementFontValues or SetDisabledTextFont later puts on a font. The message helpers
 * only answer a question about a message; RunEditCommand is the one that acts on the edit.
 */
#include "Skin/BoxControls/EditBehaviour.h"

#include "Skin/Controls/SkinPaintTools.h"

namespace corvane {

std::string ConvertCharCase(const std::string& text, TEditCharCase charCase) {
    if (charCase == ecNormal)
        return text;
    std::string out = text;
    // The ranges are tested by hand, so the result does not depend on the locale, and bytes from
    // 0x80 up pass through unchanged.
    for (char& c : out) {
        if (charCase == ecUpperCase && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (charCase == ecLowerCase && c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

bool RefusedWhileReadOnly(const TMessage& m) {
    switch (m.Msg) {
        case WM_CHAR:
            // Ctrl+A and Ctrl+C arrive as the control characters 1 and 3. Backspace arrives here
            // too, as character 8, and is refused.
            return m.WParam != 1 && m.WParam != 3;
        case WM_KEYDOWN:
            // The Delete key produces no WM_CHAR, so it has to be caught as a key press.
            return m.WParam == VK_DELETE;
        case WM_CUT:
        case WM_PASTE:
        case WM_CLEAR:
        case WM_UNDO:
        case EM_UNDO:
            return true;
        default:
            return false;
    }
}

TPoint ContextMenuPoint(const TControl& control, LPARAM lParam) {
    TPoint p = PointFromLParam(lParam);
    if (p.X >= 0 && p.Y >= 0)
        return p;
    // A 100 x 20 control whose client origin is at (300, 200) on the screen gives (350, 210).
    TPoint origin = control.ClientToScreen({0, 0});
    return {origin.X + control.Width() / 2, origin.Y + control.Height() / 2};
}

void RunEditCommand(TCustomEdit& edit, TskEditCommand command) {
    switch (command) {
        case TskEditCommand::Undo:
            edit.Undo();
            break;
        case TskEditCommand::Cut:
            edit.CutToClipboard();
            break;
        case TskEditCommand::Copy:
            edit.CopyToClipboard();
            break;
        case TskEditCommand::Paste:
            edit.PasteFromClipboard();
            break;
        case TskEditCommand::Delete:
            edit.ClearSelection();
            break;
        case TskEditCommand::SelectAll:
            edit.SelectAll();
            break;
        case TskEditCommand::None:
            break;
    }
}

void PaintOnDC(HDC dc, const std::function<void(TCanvas&)>& paint) {
    if (!dc)
        return;
    TCanvas canvas;
    canvas.SetHandle(dc);
    paint(canvas);
    // The canvas only borrows the DC, so it lets go of the handle before it is destroyed.
    canvas.SetHandle(nullptr);
}

void ApplyElementFontValues(TFont& font, const TskElementFontValues& values) {
    font.SetName(values.Name);
    font.SetStyle(static_cast<TFontStyles>(values.Style));
    font.SetHeight(values.Height);
}

TskEditTextLook ReadEditTextLook(const TskDataSkinEditControl& e) {
    TskEditTextLook look;
    // Filled by position: the order must stay that of TskElementFontValues, which is name, height,
    // style.
    look.Font = {e.FontName, e.FontHeight, e.FontStyle};
    look.FontColor = SkinColorToColor(e.FontColor);
    look.ActiveFontColor = SkinColorToColor(e.ActiveFontColor);
    look.DisabledFontColor = SkinColorToColor(e.DisabledFontColor);
    return look;
}

void SetDisabledTextFont(TFont& font, const TFont& defaultFont, const TskElementFontValues* elementFont,
                         TColor color, const TskSkinData* skin) {
    // The default font is the base in both cases. Colour and charset are set last, so they hold
    // whether or not an element font was applied in between.
    font.Assign(defaultFont);
    if (elementFont)
        ApplyElementFont(font, elementFont->Name, elementFont->Height,
                         static_cast<TskFontStyles>(elementFont->Style), color, skin, defaultFont);
    font.SetColor(color);
    font.SetCharset(SkinCharset(skin, defaultFont));
}

}  // namespace corvane
