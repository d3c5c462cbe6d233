#pragma once
// Lookups of the application main form's MDI children and their frames.

namespace corvane {

class TComponent;
class TCustomForm;
class TMainMenu;
class TskSkinFrame;

// The skinned frame placed on a form, or null.
TskSkinFrame* FindSkinFrame(const TComponent* form);
// The active child when its frame is maximised, else the first visible
// child whose frame is, else null.
TCustomForm* GetMaximizedChild();
// The frame of the first visible child whose frame is maximised, or null.
TskSkinFrame* GetMaximizedMDIChildFrame();
// The frame of the main form's active child, or null.
TskSkinFrame* GetActiveMDIChildFrame();
// The first main menu among a form's components, or null.
TMainMenu* FindFormMainMenu(const TComponent* form);

}  // namespace corvane
