#pragma once
// A combo box of the installed font families, sorted by name and filtered by
// Options; the open list shows each family in its own typeface with a
// TrueType mark. FontName is the chosen family, or in the editable style
// any name set or typed.

#include <cstdint>
#include <map>
#include <string>

#include "Platform/Gui/FontFamilies.h"
#include "Skin/BoxControls/SkinComboBox.h"

namespace corvane {

enum TskFontDevice { fdScreen, fdPrinter, fdBoth };

enum TskFontListOption : unsigned {
    foAnsiOnly = 1,
    foTrueTypeOnly = 2,
    foFixedPitchOnly = 4,
    foNoOEMFonts = 8,
    foOEMFontsOnly = 16,
    foScalableOnly = 32,
    foNoSymbolFonts = 64,
};
using TskFontListOptions = unsigned;

// Whether `family` passes every filter of `options`.
bool IsValidFont(TskFontListOptions options, const TFontFamily& family);

class TskSkinFontComboBox : public TskSkinCustomComboBox {
public:
    // Added to an item's font type bits when its family is not a symbol font.
    static constexpr unsigned NonSymbolFont = 0x100;

    explicit TskSkinFontComboBox(TComponent* owner);

    TskFontDevice Device() const { return device_; }
    void SetDevice(TskFontDevice value);
    TskFontListOptions Options() const { return options_; }
    void SetOptions(TskFontListOptions value);
    bool TrueTypeOnly() const { return (options_ & foTrueTypeOnly) != 0; }
    void SetTrueTypeOnly(bool value);
    bool UseFonts() const { return useFonts_; }
    void SetUseFonts(bool value);
    bool Updating() const { return updating_; }
    std::string FontName() const { return Text(); }
    void SetFontName(const std::string& value);
    // The font type bits of item `index` (raster 1, device 2, TrueType 4,
    // NonSymbolFont); 0 for an index out of range.
    unsigned FontType(int index) const;

    // The drop-down list's item: the family in its own typeface.
    void DrawListItem(TCanvas& c, int index, TRect& text);

protected:
    void Dispatch(TMessage& m) override;

private:
    void BuildFontList();
    void AddFamilies(const std::vector<TFontFamily>& families);
    void Reset();
    void NotifyChange();
    void DrawComboItem(TCanvas& c, int index, TRect& text);

    TskFontDevice device_ = fdScreen;
    bool updating_ = false;
    bool useFonts_ = false;
    TskFontListOptions options_ = 0;
    // Font type bits by family name (the items are sorted, so not by index).
    std::map<std::string, unsigned> types_;
};

}  // namespace corvane
