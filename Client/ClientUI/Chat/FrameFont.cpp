/*
 * Keeps one font and its text in step with a bar of style buttons, a colour button and two boxes.
 * A stored text goes through ParseFontText into the font, and ShowFont then sets the controls from
 * it. In the other direction, a handler changes the font, and FontEdited rebuilds the text and
 * passes both to OnFontChange.
 */
#include "Client/ClientUI/Chat/FrameFont.h"

#include <charconv>
#include <utility>

#include "Client/ClientUI/Chat/FontText.h"
#include "Skin/BoxControls/SkinColorDialog.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/BoxControls/SkinFontComboBox.h"
#include "Skin/Controls/SkinSpeedButton.h"

using namespace corvane;

namespace {

constexpr int kButtonSize = 22;
constexpr int kFallbackSize = 8;
// Plain decimal texts, because ShowFont finds the entry by comparing with std::to_string of the
// size.
const char* const kSizes[] = {"8", "9", "10", "11", "12", "14", "16", "18"};

}  // namespace

TframeFont::TframeFont(TComponent* owner)
    : TFrame(owner),
      btnBold(NewStyleButton(1, 2)),
      btnItalic(NewStyleButton(2, 26)),
      btnUnderline(NewStyleButton(3, 50)),
      btnColor(NewStyleButton(4, 74)),
      dlgColor(new TskSkinColorDialog(this)),
      cmbFontName(new TskSkinFontComboBox(this)),
      cmbFontSize(new TskSkinComboBox(this)) {
    SetBounds(0, 0, 330, 26);
    // Bold, italic and underline stay down until clicked again.
    for (int i = 0; i < 3; ++i) {
        // A group of its own for each button (1, 2, 3), so that pressing one does not release
        // another and the styles can be combined.
        TskSkinSpeedButton* b = i == 0 ? btnBold : i == 1 ? btnItalic : btnUnderline;
        b->SetGroupIndex(i + 1);
        b->SetAllowAllUp(true);
    }
    btnBold->OnClick = [this](TObject* s) { btnBoldClick(s); };
    btnItalic->OnClick = [this](TObject* s) { btnItalicClick(s); };
    btnUnderline->OnClick = [this](TObject* s) { btnUnderlineClick(s); };
    btnColor->OnClick = [this](TObject* s) { btnColorClick(s); };
    cmbFontName->SetParent(this);
    cmbFontName->SetBounds(100, 2, 130, 22);
    // The box reads the font's own name, the one stored and sent, also when
    // no installed family has it (the default 宋体 on most machines): only
    // an editable box shows a name its list lacks.
    cmbFontName->SetStyle(skcbEditStyle);
    // Symbol fonts show no letters: they are no choice for chat text.
    cmbFontName->SetOptions(foNoSymbolFonts);
    cmbFontName->OnChange = [this](TObject* s) { cmbFontNameChange(s); };
    cmbFontSize->SetParent(this);
    cmbFontSize->SetBounds(234, 2, 50, 22);
    for (const char* size : kSizes)
        cmbFontSize->Items().Add(size);
    cmbFontSize->OnChange = [this](TObject* s) { cmbFontSizeChange(s); };
}

TframeFont::~TframeFont() = default;

// The index completes the skin element's name, so 1 gives "toolbutton_font_tool1". The constructor
// places the buttons 24 apart, the width of 22 plus a gap of 2.
TskSkinSpeedButton* TframeFont::NewStyleButton(int index, int left) {
    auto* button = new TskSkinSpeedButton(this);
    button->SetParent(this);
    button->SetBounds(left, 2, kButtonSize, kButtonSize);
    button->SetSkinDataName("toolbutton_font_tool" + std::to_string(index));
    return button;
}

void TframeFont::SetSkinData(TskSkinData* skin) {
    for (TskSkinSpeedButton* b : {btnBold, btnItalic, btnUnderline, btnColor})
        b->SetSkinData(skin);
    cmbFontName->SetSkinData(skin);
    cmbFontSize->SetSkinData(skin);
}

// Created on first use, so a handler can edit the font even when SetFontText was never called.
TFont& TframeFont::Font() {
    if (!font_)
        font_ = std::make_unique<TFont>();
    return *font_;
}

void TframeFont::SetFontText(const std::string& fontText) {
    Font();
    ParseFontText(fontText);
    ShowFont();
}

// An empty text leaves the font and its text as they are. An unreadable one is replaced by the
// default in both, so the damaged text is not kept in fontText_.
void TframeFont::ParseFontText(const std::string& fontText) {
    if (fontText.empty())
        return;
    std::optional<TFontFields> fields = ReadFontText(fontText);
    fontText_ = fields ? fontText : kDefaultFontText;
    // This second read succeeds, since the default has six fields with numbers after the name;
    // `fields` can be dereferenced below.
    if (!fields)
        fields = ReadFontText(kDefaultFontText);
    TFont& font = Font();
    font.SetStyle(fields->Style);
    font.SetName(fields->Name);
    font.SetSize(fields->Size);
    font.SetColor(fields->Color);
}

void TframeFont::ShowFont() {
    TFont& font = Font();
    // Tells cmbFontNameChange that the change comes from here and not from the user. The earlier
    // value is put back at the end, so a nested call does not clear the flag too soon.
    const bool wasShowing = std::exchange(showing_, true);
    btnBold->SetDown((font.Style() & fsBold) != 0);
    btnUnderline->SetDown((font.Style() & fsUnderline) != 0);
    btnItalic->SetDown((font.Style() & fsItalic) != 0);
    cmbFontName->SetFontName(font.Name());
    cmbFontSize->SetItemIndex(cmbFontSize->Items().IndexOf(std::to_string(font.Size())));
    showing_ = wasShowing;
}

void TframeFont::BuildFontText(const TFont& font) {
    fontText_ = FontFieldsText({font.Name(), font.Size(), font.Color(), font.Style()});
    // FontEdited passes the frame's own font, which needs no copy; a font from elsewhere is copied
    // in, so that font and text agree.
    if (&font != font_.get())
        Font().Assign(font);
}

// The last step of each edit. The text is rebuilt first, so the listener receives the one that
// matches the changed font.
void TframeFont::FontEdited() {
    BuildFontText(Font());
    if (OnFontChange)
        OnFontChange(Font(), fontText_);
}

// Changes one style bit and leaves the others: switching bold off in bold italic leaves italic.
// The handlers pass the button's state after the click.
void TframeFont::ToggleStyle(TFontStyles style, bool on) {
    TFont& font = Font();
    font.SetStyle(on ? (font.Style() | style) : (font.Style() & ~style));
    FontEdited();
}

void TframeFont::btnBoldClick(TObject*) {
    ToggleStyle(fsBold, btnBold->Down());
}

void TframeFont::btnItalicClick(TObject*) {
    ToggleStyle(fsItalic, btnItalic->Down());
}

void TframeFont::btnUnderlineClick(TObject*) {
    ToggleStyle(fsUnderline, btnUnderline->Down());
}

void TframeFont::btnColorClick(TObject*) {
    // A cancelled dialog changes nothing and reports nothing.
    if (!dlgColor->Execute())
        return;
    Font().SetColor(dlgColor->Color());
    FontEdited();
}

void TframeFont::cmbFontNameChange(TObject*) {
    if (showing_)
        return;
    Font().SetName(cmbFontName->Text());
    FontEdited();
}

void TframeFont::cmbFontSizeChange(TObject*) {
    const std::string text = cmbFontSize->Text();
    int size = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, size);
    // Only a whole number is taken as it stands: "12" gives 12, while an empty box or "12pt" gives
    // kFallbackSize, 8.
    if (text.empty() || error != std::errc() || ptr != end)
        size = kFallbackSize;
    Font().SetSize(size);
    FontEdited();
}
