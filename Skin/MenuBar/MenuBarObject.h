#pragma once
// One thing drawn on the main menu bar: a top-level item or an MDI child
// button. It keeps its state (hot, pressed, enabled, shown) and the parts of
// its skin picture; the bar lays it out, feeds it the mouse and paints it.

#include <string>

#include "Platform/Base/PixelImage.h"
#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/Types.h"

namespace corvane {

class TskDataSkinObject;
class TskSkinData;
class TskSkinMainMenuBar;

class TskMenuBarObject {
public:
    // `description` is the skin object, or null for the plain look.
    TskMenuBarObject(TskSkinMainMenuBar& parent, const TskDataSkinObject* description,
                     const TskSkinData* skin);
    virtual ~TskMenuBarObject() = default;
    TskMenuBarObject(const TskMenuBarObject&) = delete;
    TskMenuBarObject& operator=(const TskMenuBarObject&) = delete;

    // Shows the object's current state on the bar.
    virtual void ReDraw();
    virtual void Draw(TCanvas& /*canvas*/) {}
    virtual void MouseDown(int /*x*/, int /*y*/, TMouseButton /*button*/) {}
    virtual void MouseUp(int /*x*/, int /*y*/, TMouseButton /*button*/) {}
    virtual void DblClick() {}
    virtual void MouseEnter();
    virtual void MouseLeave();

    TskSkinMainMenuBar& Parent;
    bool MouseIn = false;
    // The skin picture the parts lie in (null: none).
    const TPixelImage* Picture = nullptr;
    bool Down = false;
    std::string IDName;
    TRect SkinRect, ActiveSkinRect, DownRect, ObjectRect;
    bool Active = false;
    bool Enabled = true;
    bool Visible = true;
};

}  // namespace corvane
