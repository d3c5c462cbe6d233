#pragma once
// A transparent label that looks and acts like a hyperlink: underlined text, a
// hand cursor, a highlight colour (or a glow) while the mouse is over it, and
// on a click it opens its URL. Font and colours come from a "stdlabel"
// element, or without a skin from DefaultFont and DefaultActiveFontColor.

#include <functional>
#include <memory>
#include <string>

#include "Platform/Gui/Label.h"
#include "Skin/Engine/Data/SkinData.h"

namespace corvane {

// Hands an address to the desktop (the system's browser or mail program).
using TskUrlOpener = std::function<void(const std::string& url)>;

class TskSkinLinkLabel : public TLabel {
public:
    explicit TskSkinLinkLabel(TComponent* owner);

    const std::string& URL() const { return url_; }
    void SetURL(const std::string& url) { url_ = url; }
    TskSkinData* SkinData() const { return skinData_; }
    void SetSkinData(TskSkinData* value);
    const std::string& SkinDataName() const { return skinDataName_; }
    void SetSkinDataName(const std::string& name) { skinDataName_ = name; }
    int ElementIndex() const { return elementIndex_; }
    TFont& DefaultFont() { return *defaultFont_; }
    void SetDefaultFont(const TFont& value) { defaultFont_->Assign(value); }
    bool UseSkinFont() const { return useSkinFont_; }
    void SetUseSkinFont(bool value) { useSkinFont_ = value; }
    TColor DefaultActiveFontColor() const { return defaultActiveFontColor_; }
    void SetDefaultActiveFontColor(TColor value) { defaultActiveFontColor_ = value; }
    bool UseUnderLine() const { return useUnderLine_; }
    void SetUseUnderLine(bool value);
    bool GlowEffect() const { return glowEffect_; }
    void SetGlowEffect(bool value) { glowEffect_ = value; }
    int GlowSize() const { return glowSize_; }
    void SetGlowSize(int value) { glowSize_ = value; }
    bool Hot() const { return hot_; }

    // Replaces how addresses are opened (tests give a fake).
    void SetUrlOpener(TskUrlOpener opener) { opener_ = std::move(opener); }
    // Only web and mail addresses are handed on: anything else could start a
    // program or open a local file.
    static bool IsOpenableUrl(const std::string& url);

    void ChangeSkinData();
    // Draws the text into `rect` with `flags`; with DT_CALCRECT it only
    // measures and `rect` receives the size the text needs.
    void DoDrawText(TRect& rect, UINT flags);
    void Click() override;

protected:
    void Paint() override;
    void CMMouseEnter(TMessage& m) override;
    void CMMouseLeave(TMessage& m) override;
    void CMTextChanged(TMessage& m) override;

private:
    void FetchSkinParams();
    void TextFont(TFont& font) const;
    TColor GlowColor() const;
    UINT DrawFlags() const;
    void AdjustToText();

    std::string url_;
    TskSkinData* skinData_ = nullptr;
    std::string skinDataName_ = "stdlabel";
    int elementIndex_ = -1;
    std::unique_ptr<TFont> defaultFont_;
    bool useSkinFont_ = true;
    TColor defaultActiveFontColor_ = clBlue;
    bool useUnderLine_ = true;
    bool glowEffect_ = false;
    int glowSize_ = 7;
    bool hot_ = false;
    TskUrlOpener opener_;
    std::string fontName_ = "Arial";
    TskFontStyles fontStyle_ = 0;
    int fontHeight_ = 14;
    TColor fontColor_ = clBlack;
    TColor activeFontColor_ = clBlue;
};

}  // namespace corvane
