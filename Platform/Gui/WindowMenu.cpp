/*
 * Keeps a form's extra menu entries in a component the form owns, so Of and Find both reach them
 * by scanning the form's own component list.
 */
#include "Platform/Gui/WindowMenu.h"

#include "Platform/Gui/Form.h"

namespace corvane {

TWindowMenu::TWindowMenu(TCustomForm& form) : TComponent(&form) {}

TWindowMenu& TWindowMenu::Of(TCustomForm& form) {
    if (TWindowMenu* found = OwnedBy(form))
        return *found;
    // The constructor names the form as owner, which is how the next scan finds this object.
    return *new TWindowMenu(form);
}

const TWindowMenu* TWindowMenu::Find(const TCustomForm& form) {
    return OwnedBy(form);
}

TWindowMenu* TWindowMenu::OwnedBy(const TCustomForm& form) {
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (auto* menu = dynamic_cast<TWindowMenu*>(form.Components(i)))
            return menu;
    return nullptr;
}

void TWindowMenu::Append(const std::string& caption, int commandId) {
    entries_.push_back({caption, commandId});
}

}  // namespace corvane
