#pragma once
// A caption button with a command (close, maximise, minimise, system menu,
// roll up, to the tray, or a custom one): the images of its restore state
// while its action is in effect, and the plain look for a frame without skin.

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

    bool HasDescription = false;
    int Command = cmDefault;
    TRect RestoreRect, RestoreActiveRect, RestoreInActiveRect, RestoreDownRect;
    std::string RestoreHint;
    std::string NormalHint;
    int AlphaMaskPictureIndex = -1, AlphaMaskActivePictureIndex = -1, AlphaMaskInActivePictureIndex = -1;

private:
    // The system-menu button showing the form's icon.
    bool IconCase() const;
    // Drawn with the restore images: the action is in effect.
    bool InRestoreState(bool forDrawing) const;
    void DrawRestore(TCanvas& canvas);
    void DrawPlain(TCanvas& canvas);
};

}  // namespace corvane
