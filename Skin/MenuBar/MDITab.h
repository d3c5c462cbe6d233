#pragma once
// One tab of the MDI tabs bar: the child it stands for and its state.

#include "Platform/Gui/Types.h"

namespace corvane {

class TCustomForm;
class TskSkinMDITabsBar;

struct TskMDITab {
    TskMDITab(TskSkinMDITabsBar* bar, TCustomForm* child) : TabsBar(bar), Child(child) {}

    TskSkinMDITabsBar* TabsBar;
    // Its child is the active MDI child.
    bool Active = false;
    bool MouseIn = false;
    TRect ObjectRect;
    TCustomForm* Child;
    // Laid out on the bar.
    bool Visible = false;
    // The close button, relative to the tab.
    TRect ButtonRect;
    bool CloseMouseIn = false;
    bool CloseDown = false;
};

}  // namespace corvane
