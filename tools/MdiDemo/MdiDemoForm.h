#pragma once
// The MDI demonstration's main form: a skinned frame, a skinned main menu
// bar (File, Window, Help), an MDI tabs bar with close buttons, and the MDI
// client holding the document windows over the demonstration's logo.

#include "Platform/Gui/Form.h"

namespace corvane {

class TBitmap;
class TMainMenu;
class TMenuItem;
class TMdiDemoChild;
class TskSkinData;
class TskSkinFrame;
class TskSkinMainMenuBar;
class TskSkinMDITabsBar;

class TMdiDemoForm : public TForm {
public:
    // `skin` may be null: every part shows its plain look.
    TMdiDemoForm(TComponent* owner, TskSkinData* skin);

    // A new document window, shown and active.
    TMdiDemoChild* NewChild();
    TskSkinFrame* Frame() const { return frame_; }
    TskSkinMainMenuBar* MenuBar() const { return menuBar_; }
    TskSkinMDITabsBar* TabsBar() const { return tabsBar_; }
    TMainMenu* Menu() const { return menu_; }
    // The commands' log line (the Help item writes it into the caption).
    int ChildrenMade() const { return made_; }

private:
    static void DrawLogo(TBitmap& logo);
    TMenuItem* AddItem(TMenuItem* parent, const std::string& caption, TNotifyEvent click);

    TskSkinData* skin_;
    TskSkinFrame* frame_;
    TMainMenu* menu_;
    TskSkinMainMenuBar* menuBar_;
    TskSkinMDITabsBar* tabsBar_;
    int made_ = 0;
};

}  // namespace corvane
