/*
 * Fills a combo box with the font families that pass the option filters and draws its items. The
 * list and the map of type bits, types_, are built together; the map also keeps a family from
 * being added twice and tells the drawing which names get the TrueType mark. A new device, new
 * options or WM_FONTCHANGE lead to Reset, which rebuilds the list and selects the former name
 * again. While updating_ is set NotifyChange stays silent, so a rebuild reports one change at the
 * end, and just when the name differs.
 */
#include "Skin/BoxControls/SkinFontComboBox.h"

#include "Platform/Base/Text.h"
#include "Skin/BoxControls/ListItemText.h"
#include "Skin/BoxControls/SkinPopupListBox.h"

namespace corvane {

namespace {

// Limits what is drawn; the items and the keys of types_ keep the full name.
constexpr std::size_t kMaxNameLength = 255;

// The "TT" mark in one colour; each line leaves out its end point.
void DrawTTGlyph(TCanvas& c, int x, int y, TColor color) {
    c.Pen().SetColor(color);
    c.MoveTo(x, y);
    c.LineTo(x + 7, y);
    c.LineTo(x + 7, y + 3);
    // Each entry holds start and end as offsets from x,y. The pair {3,0,3,8} and {4,0,4,8} makes a
    // stem two pixels wide on rows 0 to 7, and {2,8,6,8} puts a foot of four pixels on row 8.
    const int lines[][4] = {{0, 0, 0, 3}, {1, 0, 1, 1}, {6, 0, 6, 1},
                            {3, 0, 3, 8}, {4, 0, 4, 8}, {2, 8, 6, 8}};
    for (const auto& l : lines) {
        c.MoveTo(x + l[0], y + l[1]);
        c.LineTo(x + l[2], y + l[3]);
    }
}

}  // namespace

// Each filter passes when its option is off or its condition holds, and all must pass. A TrueType
// symbol font gets through foTrueTypeOnly but fails once foNoSymbolFonts is added. Asking for OEM
// fonts only and for none at the same time rejects every family.
bool IsValidFont(TskFontListOptions options, const TFontFamily& family) {
    const bool symbol = family.CharSet == SYMBOL_CHARSET;
    const bool oem = family.CharSet == OEM_CHARSET;
    return (!(options & foAnsiOnly) || family.CharSet == ANSI_CHARSET) &&
           (!(options & foTrueTypeOnly) || (family.FontType & TRUETYPE_FONTTYPE)) &&
           (!(options & foFixedPitchOnly) || (family.Pitch & FIXED_PITCH)) &&
           (!(options & foOEMFontsOnly) || oem) && (!(options & foNoOEMFonts) || !oem) &&
           (!(options & foNoSymbolFonts) || !symbol) &&
           (!(options & foScalableOnly) || !(family.FontType & RASTER_FONTTYPE));
}

TskSkinFontComboBox::TskSkinFontComboBox(TComponent* owner) : TskSkinCustomComboBox(owner) {
    ListBox().SetSorted(true);
    OnComboBoxDrawItem = [this](TCanvas& c, int index, int, int, TRect& text, TOwnerDrawState) {
        DrawComboItem(c, index, text);
    };
    ListBox().OnDrawItem = [this](TCanvas& c, int index, int, int, TRect& text, TOwnerDrawState) {
        DrawListItem(c, index, text);
    };
    // The window exists from the start, so the list is built at once.
    updating_ = true;
    BuildFontList();
    updating_ = false;
}

void TskSkinFontComboBox::SetDevice(TskFontDevice value) {
    if (device_ == value)
        return;
    device_ = value;
    Reset();
}

void TskSkinFontComboBox::SetOptions(TskFontListOptions value) {
    if (options_ == value)
        return;
    options_ = value;
    Reset();
}

void TskSkinFontComboBox::SetTrueTypeOnly(bool value) {
    SetOptions(value ? options_ | foTrueTypeOnly : options_ & ~unsigned(foTrueTypeOnly));
}

void TskSkinFontComboBox::SetUseFonts(bool value) {
    if (useFonts_ == value)
        return;
    useFonts_ = value;
    Invalidate();
}

// Looks the type up by the item's name. The cast is needed because Items() is called here from a
// const method; nothing is changed.
unsigned TskSkinFontComboBox::FontType(int index) const {
    auto& items = const_cast<TskSkinFontComboBox*>(this)->Items();
    if (index < 0 || index >= items.Count())
        return 0;
    const auto it = types_.find(items.Get(index));
    return it == types_.end() ? 0 : it->second;
}

void TskSkinFontComboBox::AddFamilies(const std::vector<TFontFamily>& families) {
    for (const TFontFamily& f : families) {
        // A rejected family is not recorded, so a later entry of the same name with another
        // character set can still get in. The first one that passes decides the type bits.
        if (types_.count(f.Name) || !IsValidFont(options_, f))
            continue;
        // A TrueType family (4) that is not a symbol font is stored as 0x104.
        types_[f.Name] = f.FontType | (f.CharSet != SYMBOL_CHARSET ? NonSymbolFont : 0);
        Items().Add(f.Name);
    }
}

// Keeps the selected position, not the name, so after a rebuild the same index may mean another
// family; Reset puts the name right. With fdPrinter the list stays empty.
void TskSkinFontComboBox::BuildFontList() {
    const int index = ItemIndex();
    Items().BeginUpdate();
    Items().Clear();
    types_.clear();
    if (device_ == fdScreen || device_ == fdBoth)
        AddFamilies(EnumFontFamilies());
    // There is no printer to ask here; the printer's families add nothing.
    Items().EndUpdate();
    SetItemIndex(index);
    // The box shows only the selected item: an index past the new list leaves no text behind.
    if (ItemIndex() < 0)
        SetTextQuietly(std::string());
}

void TskSkinFontComboBox::Reset() {
    updating_ = true;
    // The name has to be read before BuildFontList, which clears the items and may change the
    // text.
    const std::string name = FontName();
    BuildFontList();
    SetFontName(name);
    updating_ = false;
    // updating_ has muted the calls made on the way, so the handler is called directly. It fires,
    // for example, when the chosen family no longer passes the filters and a fixed list is left
    // without text.
    if (FontName() != name && !IsLoading() && OnChange)
        OnChange(this);
}

void TskSkinFontComboBox::NotifyChange() {
    if (!IsLoading() && !updating_ && OnChange)
        OnChange(this);
}

void TskSkinFontComboBox::SetFontName(const std::string& value) {
    if (value == Text())
        return;
    // While the form is loading the name is taken as it stands, without looking for it in the
    // list.
    if (IsLoading()) {
        SetTextQuietly(value);
        NotifyChange();
        return;
    }
    // The comparison ignores ASCII case, so "arial" selects the item "Arial".
    const std::string wanted = AsciiLower(value);
    for (int i = 0; i < Items().Count(); ++i)
        if (AsciiLower(Items().Get(i)) == wanted) {
            SetItemIndex(i);
            NotifyChange();
            return;
        }
    // A fixed list only shows its items: an unknown family leaves no
    // selection and no text. The editable box takes any name.
    SetItemIndex(-1);
    SetTextQuietly(Style() == skcbEditStyle ? value : std::string());
    NotifyChange();
}

void TskSkinFontComboBox::Dispatch(TMessage& m) {
    // The base class sees every message first; the list is rebuilt afterwards when Windows reports
    // a change in the installed fonts.
    TskSkinCustomComboBox::Dispatch(m);
    if (m.Msg == WM_FONTCHANGE)
        Reset();
}

void TskSkinFontComboBox::DrawComboItem(TCanvas& c, int index, TRect& text) {
    if (index < 0 || index >= Items().Count())
        return;
    text.Left += 2;
    DrawClippedTextOffset(c, Items().Get(index).substr(0, kMaxNameLength), text, 0);
}

void TskSkinFontComboBox::DrawListItem(TCanvas& c, int index, TRect& text) {
    if (index < 0 || index >= Items().Count())
        return;
    const std::string name = Items().Get(index);
    if (FontType(index) & TRUETYPE_FONTTYPE) {
        // The two marks together span 13 rows, so 7 above the middle roughly centres them: a row
        // of height 20 starting at 0 has them on rows 3 to 15.
        const int y = text.Top + text.Height() / 2 - 7;
        DrawTTGlyph(c, text.Left, y, static_cast<TColor>(0x808080));
        DrawTTGlyph(c, text.Left + 4, y + 4, clBlack);
    }
    // The marks end 12 pixels in. Families without a mark are shifted too, so that all names line
    // up.
    text.Left += 15;
    c.Font().SetName(name);
    // Clears bold or italic left on the canvas, so the family is shown in its regular style.
    c.Font().SetStyle(0);
    DrawClippedTextOffset(c, name.substr(0, kMaxNameLength), text, 0);
}

}  // namespace corvane
