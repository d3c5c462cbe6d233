#pragma once
// A caption button with a command (close, maximise, minimise, system menu,
// roll up, to the tray, or a custom one): the images of its restore state
// while its action is in effect, and the plain look for a frame without skin.

#include <array>

#include "Platform/Base/PixelImage.h"
#include "Skin/Frame/SkinButtonObject.h"

namespace corvane {

class TskSkinStdButtonObject : public TskSkinButtonObject {
public:
    enum : int { cmClose = 0, cmMaximize, cmMinimize, cmSysMenu, cmDefault, cmRollUp, cmMinimizeToTray };

    // Without a description: one of the plain frame's buttons.
    TskSkinStdButtonObject(TskSkinFrame& parent, const TskDataSkinObject* description);

    bool PointInObject(int x, int y) const override;
    // The system-menu button showing the form's icon has no glow.
    void ShowGlow() override;
    void Draw(TCanvas& canvas, bool update) override;
    void DblClick() override;
    void MouseDown(int x, int y, TMouseButton button) override;
    void MouseUp(int x, int y, TMouseButton button) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void DoCommand();
    void PrepareAlphaImages() override;
    bool DrawAlpha(TPixelImage& strip) override;

    bool HasDescription = false;
    int Command = cmDefault;
    TRect RestoreRect, RestoreActiveRect, RestoreInActiveRect, RestoreDownRect;
    std::string RestoreHint;
    std::string NormalHint;
    int AlphaMaskPictureIndex = -1, AlphaMaskActivePictureIndex = -1, AlphaMaskInActivePictureIndex = -1;

    // The state images with per-pixel alpha for the layered border's strip.
    enum TAlphaImage {
        aiNormal,
        aiActive,
        aiDown,
        aiRestoreNormal,
        aiRestoreActive,
        aiRestoreDown,
        aiInActive,
        aiRestoreInActive,
        aiCount
    };
    const TPixelImage& AlphaImage(TAlphaImage which) const { return alphaImages_[which]; }

private:
    // The state image drawn on the strip now; empty for none.
    const TPixelImage& AlphaImageNow() const;
    // The system-menu button showing the form's icon.
    bool IconCase() const;
    // Drawn with the restore images: the action is in effect.
    bool InRestoreState(bool forDrawing) const;
    void DrawRestore(TCanvas& canvas);
    void DrawPlain(TCanvas& canvas);

    std::array<TPixelImage, aiCount> alphaImages_;
};

}  // namespace corvane
