#pragma once
// A button of the maximised MDI child on the main menu bar: its system menu
// at the left end, close, restore and minimise at the right.

#include "Skin/MenuBar/MenuBarObject.h"

namespace corvane {

class TskDataSkinStdButton;

// What a child button does.
enum TskMenuBarCommand { mbcClose = 0, mbcRestore = 1, mbcMinimize = 2, mbcSysMenu = 3 };

class TskSkinMainMenuBarButton : public TskMenuBarObject {
public:
    // Skinned from a caption-button description with its command, or plain
    // with `command`.
    TskSkinMainMenuBarButton(TskSkinMainMenuBar& parent, const TskDataSkinStdButton* description,
                             const TskSkinData* skin, int command);

    void Draw(TCanvas& canvas) override;
    void MouseDown(int x, int y, TMouseButton button) override;
    void MouseUp(int x, int y, TMouseButton button) override;
    void DblClick() override;
    void MouseEnter() override;
    void MouseLeave() override;

    bool SkinSupport = false;
    int Command = mbcClose;

private:
    void DrawPlain(TCanvas& canvas);
    // A part of the picture stretched to the button's size.
    TPixelImage PartImage(const TRect& part, int width, int height) const;
};

}  // namespace corvane
