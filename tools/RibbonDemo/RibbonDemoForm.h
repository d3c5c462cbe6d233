#pragma once
// The ribbon demonstration's form: a skinned frame, a ribbon with three tabs
// ("Home" holds more buttons than fit, so its page scrolls sideways),
// quick-access buttons, an application menu of commands and pages, and a
// panel below that names the last command.

#include <string>

#include "Platform/Gui/Form.h"

namespace corvane {

class TCustomImageList;
class TPanel;
class TskAppMenu;
class TskAppMenuPage;
class TskRibbon;
class TskRibbonPage;
class TskSkinData;
class TskSkinFrame;

class TRibbonDemoForm : public TForm {
public:
    // `skin` may be null: every part shows its plain look.
    TRibbonDemoForm(TComponent* owner, TskSkinData* skin);

    TskSkinFrame* Frame() const { return frame_; }
    TskRibbon* Ribbon() const { return ribbon_; }
    TskAppMenu* AppMenu() const { return appMenu_; }
    TskRibbonPage* HomePage() const { return home_; }
    TskAppMenuPage* RecentPage() const { return recent_; }
    // The last command run (a ribbon button, a quick-access button or a
    // menu command), as the panel shows it.
    const std::string& LastCommand() const { return lastCommand_; }
    int CommandCount() const { return commandCount_; }

private:
    TskRibbonPage* AddPage(const std::string& caption, const std::vector<std::string>& buttons);
    void AddMenuCommand(const std::string& caption);
    TskAppMenuPage* AddMenuPage(const std::string& caption, const std::vector<std::string>& entries);
    TCustomImageList* MakeGlyphs();
    void Run(const std::string& command);

    TskSkinData* skin_;
    TskSkinFrame* frame_;
    TskRibbon* ribbon_;
    TskAppMenu* appMenu_;
    TskRibbonPage* home_ = nullptr;
    TskAppMenuPage* recent_ = nullptr;
    TPanel* status_;
    std::string lastCommand_;
    int commandCount_ = 0;
};

}  // namespace corvane
