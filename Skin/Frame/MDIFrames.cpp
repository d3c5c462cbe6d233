/*
 * Finds a form's frame or main menu, and the active or maximized MDI child, by searching component
 * lists and the main form's children. Nothing is cached, so each call sees the current state. The
 * MDI lookups start from the application's main form and give null unless it is an MDI form.
 */
#include "Skin/Frame/MDIFrames.h"

#include "Platform/Gui/Application.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Menus.h"
#include "Skin/Frame/SkinFrame.h"

namespace corvane {
namespace {

TCustomForm* MDIMainForm() {
    TCustomForm* main = Application ? Application->MainForm() : nullptr;
    return main && main->FormStyle() == fsMDIForm ? main : nullptr;
}

bool IsMaximizedChild(const TCustomForm* child) {
    // A child being destroyed is ruled out before its components are searched for a frame.
    if (!child || child->IsDestroying() || !child->Visible())
        return false;
    const TskSkinFrame* frame = FindSkinFrame(child);
    return frame && frame->FrameMaximized();
}

}  // namespace

TskSkinFrame* FindSkinFrame(const TComponent* form) {
    if (!form)
        return nullptr;
    for (int i = 0; i < form->ComponentCount(); ++i)
        if (auto* frame = dynamic_cast<TskSkinFrame*>(form->Components(i)))
            return frame;
    return nullptr;
}

TCustomForm* GetMaximizedChild() {
    TCustomForm* main = MDIMainForm();
    if (!main)
        return nullptr;
    if (IsMaximizedChild(main->ActiveMDIChild()))
        return main->ActiveMDIChild();
    for (int i = 0; i < main->MDIChildCount(); ++i)
        if (IsMaximizedChild(main->MDIChildren(i)))
            return main->MDIChildren(i);
    return nullptr;
}

// Takes the first maximized child in child order, where GetMaximizedChild prefers the active one:
// with children 0 and 2 maximized and 2 active, this gives the frame of 0, the other child 2.
TskSkinFrame* GetMaximizedMDIChildFrame() {
    TCustomForm* main = MDIMainForm();
    if (!main)
        return nullptr;
    for (int i = 0; i < main->MDIChildCount(); ++i)
        if (IsMaximizedChild(main->MDIChildren(i)))
            return FindSkinFrame(main->MDIChildren(i));
    return nullptr;
}

TskSkinFrame* GetActiveMDIChildFrame() {
    TCustomForm* main = MDIMainForm();
    return main ? FindSkinFrame(main->ActiveMDIChild()) : nullptr;
}

TMainMenu* FindFormMainMenu(const TComponent* form) {
    if (!form)
        return nullptr;
    for (int i = 0; i < form->ComponentCount(); ++i)
        if (auto* menu = dynamic_cast<TMainMenu*>(form->Components(i)))
            return menu;
    return nullptr;
}

}  // namespace corvane
