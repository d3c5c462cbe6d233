#pragma once
// A windowless label whose font and colour come from a "stdlabel" element. It
// keeps the label's layout (alignment, layout, word wrap, auto size,
// accelerator) and changes only how the text is drawn: the skin's font and
// colour, an optional ellipsis, and an embossed look when disabled.

#include <memory>
#include <string>

#include "Platform/Gui/Label.h"
#include "Skin/Engine/Data/SkinData.h"

namespace corvane {

enum TskEllipsType { sketNone, sketEndEllips, sketPathEllips };

class TskSkinStdLabel : public TLabel {
public:
    explicit TskSkinStdLabel(TComponent* owner);

    TskSkinData* SkinData() const { return skinData_; }
    // Stores and re-reads the element (also for an empty skin or null).
    void SetSkinData(TskSkinData* value);
    const std::string& SkinDataName() const { return skinDataName_; }
    void SetSkinDataName(const std::string& name) { skinDataName_ = name; }
    int ElementIndex() const { return elementIndex_; }
    TskEllipsType EllipsType() const { return ellipsType_; }
    void SetEllipsType(TskEllipsType value);
    bool UseSkinFont() const { return useSkinFont_; }
    void SetUseSkinFont(bool value) { useSkinFont_ = value; }
    bool UseSkinColor() const { return useSkinColor_; }
    void SetUseSkinColor(bool value) { useSkinColor_ = value; }
    TFont& DefaultFont() { return *defaultFont_; }
    void SetDefaultFont(const TFont& value) { defaultFont_->Assign(value); }

    // Re-reads the element, re-measures an auto-sized label and repaints.
    void ChangeSkinData();
    // The font the text is drawn in now.
    void TextFont(TFont& font);

protected:
    void Paint() override;
    void CMTextChanged(TMessage& m) override;

private:
    void FetchSkinParams();
    void AdjustToText();
    UINT DrawFlags() const;

    TskSkinData* skinData_ = nullptr;
    std::string skinDataName_ = "stdlabel";
    int elementIndex_ = -1;
    TskEllipsType ellipsType_ = sketNone;
    bool useSkinFont_ = true;
    bool useSkinColor_ = true;
    std::unique_ptr<TFont> defaultFont_;
    std::string fontName_ = "Arial";
    TskFontStyles fontStyle_ = 0;
    int fontHeight_ = 14;
    TColor fontColor_ = clBlack;
};

// The caption shortened in its middle (before the last path part) with "..."
// until it fits `width`; whole characters only.
std::string PathEllipsis(const TCanvas& canvas, const std::string& text, int width);

}  // namespace corvane
