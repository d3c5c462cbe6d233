#pragma once
// The skinned colour chooser: a modal form built anew at every Execute with
// the basic and custom colour grids, a hue ring and saturation/lightness
// square (TColorPalette), R, G, B and H, S, L track edits, a preview and the
// OK, Cancel and "Add to Custom Colors" buttons. All views follow whichever
// one the user moves. The H, S, L edits hold hue 0..359, saturation 0..100
// and value (brightness) 0..100, while the ring and square work in hue,
// saturation and lightness. The custom colours outlive each Execute; Color
// and the custom colours change only on OK.

#include <array>
#include <memory>
#include <string>

#include "Platform/Gui/Component.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/GraphicsObjects.h"
#include "Skin/BoxControls/SkinCustomColorGrid.h"
#include "Skin/Engine/Data/SkinData.h"

namespace corvane {

class TColorPalette;
class TImage;
class TskColorViewer;
class TskEmptyControl;
class TskSkinButton;
class TskSkinColorGrid;
class TskSkinStdLabel;
class TskSkinTrackEdit;

// The controls of the open dialog (only while Execute runs).
struct TskColorDialogControls {
    TForm* form = nullptr;
    TskSkinColorGrid* basicGrid = nullptr;
    TskSkinCustomColorGrid* customGrid = nullptr;
    TskEmptyControl* paletteBox = nullptr;
    TImage* palette = nullptr;
    std::array<TskSkinStdLabel*, 6> labels{};
    std::array<TskSkinTrackEdit*, 6> edits{};  // R, G, B, H, S, L
    TskColorViewer* viewer = nullptr;
    TskSkinButton* ok = nullptr;
    TskSkinButton* cancel = nullptr;
    TskSkinButton* add = nullptr;
};

class TskSkinColorDialog : public TComponent {
public:
    explicit TskSkinColorDialog(TComponent* owner);
    ~TskSkinColorDialog() override;

    bool Execute();

    TColor Color() const { return color_; }
    void SetColor(TColor value) { color_ = value; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& value) { caption_ = value; }
    TskSkinData* SkinData() const { return skinData_; }
    void SetSkinData(TskSkinData* value);
    TskSkinData* CtrlSkinData() const { return ctrlSkinData_; }
    void SetCtrlSkinData(TskSkinData* value);
    const std::string& ButtonSkinDataName() const { return buttonSkinDataName_; }
    void SetButtonSkinDataName(const std::string& value) { buttonSkinDataName_ = value; }
    TFont& DefaultLabelFont() { return *defaultLabelFont_; }
    TFont& DefaultButtonFont() { return *defaultButtonFont_; }
    bool UseSkinFont() const { return useSkinFont_; }
    void SetUseSkinFont(bool value) { useSkinFont_ = value; }
    bool GroupBoxTransparentMode() const { return groupBoxTransparentMode_; }
    void SetGroupBoxTransparentMode(bool value) { groupBoxTransparentMode_ = value; }
    // Slot 1..12.
    TColor CustomColor(int slot) const { return customColors_[static_cast<std::size_t>(slot - 1)]; }
    int CustomColorCount() const { return customColorCount_; }

    // The open dialog's controls and palette, for whoever watches it (OnShow).
    const TskColorDialogControls& Controls() const { return controls_; }
    TColorPalette* Palette() const { return palette_.get(); }
    // Raised once the dialog's form shows, before the user acts.
    TNotifyEvent OnShow;

private:
    void BuildForm();
    void BuildGrids(TForm& form);
    void BuildPalette(TForm& form);
    void BuildEdits(TForm& form);
    static void FitThreeDigits(TskSkinTrackEdit& edit);
    void BuildButtons(TForm& form);
    std::string Text(const char* key, const char* builtIn) const;

    void RgbChanged();
    void HslChanged();
    void GridChanged(TColor color);
    void PaletteFollows(TColor color);
    void PaletteToEdits();
    void ShowPalette();
    void PaletteMouse(TMouseButton button, int x, int y, bool press, bool release);
    void SetEdits(int first, int a, int b, int c);
    TColor PreviewColor() const;

    TColor color_ = clBlack;
    std::string caption_ = "Set color";
    TskSkinData* skinData_ = nullptr;
    TskSkinData* ctrlSkinData_ = nullptr;
    std::string buttonSkinDataName_ = "button";
    std::unique_ptr<TFont> defaultLabelFont_;
    std::unique_ptr<TFont> defaultButtonFont_;
    bool useSkinFont_ = true;
    bool groupBoxTransparentMode_ = false;
    std::array<TColor, TskSkinCustomColorGrid::SlotCount> customColors_;
    int customColorCount_ = 0;

    TskColorDialogControls controls_;
    std::unique_ptr<TColorPalette> palette_;
    int drag_ = 0;  // TPaletteDrag while a button is held over the palette
    bool rgbGuard_ = false;
    bool hslGuard_ = false;
    bool paletteWriting_ = false;
};

}  // namespace corvane
