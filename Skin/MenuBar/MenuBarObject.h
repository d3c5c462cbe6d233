#pragma once
// One thing drawn on the main menu bar: a top-level item or an MDI child
// button. It keeps its state (hot, pressed, enabled, shown) and the parts of
// its skin picture; the bar lays it out, feeds it the mouse and paints it.
// With morphing, its picture blends from the normal to the hot look in steps
// the bar's morph timer drives.

#include <string>

#include "Platform/Base/PixelImage.h"
#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/Object.h"
#include "Platform/Gui/Types.h"

namespace corvane {

class TskDataSkinObject;
class TskSkinData;
class TskSkinMainMenuBar;

class TskMenuBarObject : public TObject {
public:
    // `description` is the skin object, or null for the plain look.
    TskMenuBarObject(TskSkinMainMenuBar& parent, const TskDataSkinObject* description,
                     const TskSkinData* skin);
    ~TskMenuBarObject() override = default;
    TskMenuBarObject(const TskMenuBarObject&) = delete;
    TskMenuBarObject& operator=(const TskMenuBarObject&) = delete;

    // Shows the object's current state on the bar: through the morph timer
    // while a morph is due, else at once.
    virtual void ReDraw();
    virtual void Draw(TCanvas& /*canvas*/) {}
    virtual void MouseDown(int /*x*/, int /*y*/, TMouseButton /*button*/) {}
    virtual void MouseUp(int /*x*/, int /*y*/, TMouseButton /*button*/) {}
    virtual void DblClick() {}
    virtual void MouseEnter();
    virtual void MouseLeave();
    // A morph step is due: not held down in a down look, and not yet at the
    // end its state heads for.
    virtual bool CanMorphing() const;

    // Morphing is on and the bar's skin allows effects.
    bool EnableMorphing() const;
    // One step towards the state's end, then drawn.
    void DoMorph();
    // The picture is between its two looks.
    bool MorphUnderWay() const;
    void SetMorphKf(double value);

    TskSkinMainMenuBar& Parent;
    bool MouseIn = false;
    // The skin picture the parts lie in (null: none).
    const TPixelImage* Picture = nullptr;
    bool Down = false;
    // How far the picture has morphed from the normal to the hot look (0..1).
    double MorphKf = 0;
    std::string IDName;
    TRect SkinRect, ActiveSkinRect, DownRect, ObjectRect;
    bool Active = false;
    bool Enabled = true;
    bool Visible = true;
    bool Morphing = false;
    int MorphKind = 0;
};

}  // namespace corvane
