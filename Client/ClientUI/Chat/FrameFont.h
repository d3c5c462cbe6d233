#pragma once
// The small font bar (bold, italic, underline, colour, font name, size) of
// the chat frame and the composers. It keeps the font as a font
// text (FontText.h) and reports every change the user makes.

#include <functional>
#include <memory>
#include <string>

#include "Platform/Gui/Form.h"
#include "Platform/Gui/GraphicsObjects.h"

namespace corvane {
class TskSkinColorDialog;
class TskSkinComboBox;
class TskSkinData;
class TskSkinFontComboBox;
class TskSkinSpeedButton;
}  // namespace corvane

using TFontChangeEvent = std::function<void(corvane::TFont& font, const std::string& fontText)>;

class TframeFont : public corvane::TFrame {
public:
    explicit TframeFont(corvane::TComponent* owner);
    ~TframeFont() override;

    // Takes a stored text; a damaged one is taken as "宋体,9,0,0,0,0", an
    // empty one changes nothing.
    void SetFontText(const std::string& fontText);
    // Null before the first SetFontText.
    corvane::TFont* GetFont() const { return font_.get(); }
    const std::string& FontText() const { return fontText_; }
    // The text of `font`, which the bar's font then takes.
    void BuildFontText(const corvane::TFont& font);
    void SetSkinData(corvane::TskSkinData* skin);

    corvane::TskSkinSpeedButton* btnBold;
    corvane::TskSkinSpeedButton* btnItalic;
    corvane::TskSkinSpeedButton* btnUnderline;
    corvane::TskSkinSpeedButton* btnColor;
    corvane::TskSkinColorDialog* dlgColor;
    corvane::TskSkinFontComboBox* cmbFontName;
    corvane::TskSkinComboBox* cmbFontSize;
    TFontChangeEvent OnFontChange;

    void btnBoldClick(corvane::TObject* sender);
    void btnItalicClick(corvane::TObject* sender);
    void btnUnderlineClick(corvane::TObject* sender);
    void btnColorClick(corvane::TObject* sender);
    void cmbFontNameChange(corvane::TObject* sender);
    void cmbFontSizeChange(corvane::TObject* sender);

private:
    corvane::TskSkinSpeedButton* NewStyleButton(int index, int left);
    void ParseFontText(const std::string& fontText);
    void ShowFont();
    void ToggleStyle(corvane::TFontStyles style, bool on);
    // The font changed by the user: rebuild the text and report it.
    void FontEdited();
    corvane::TFont& Font();

    std::string fontText_;
    std::unique_ptr<corvane::TFont> font_;
    // While the bar shows the font, its boxes' changes are not edits.
    bool showing_ = false;
};
