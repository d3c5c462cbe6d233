/*
 * Searches a form's own component list with a dynamic cast, so menus reach the frame without
 * knowing its class.
 */
#include "Skin/Menus/SkinMenuHost.h"

#include "Platform/Gui/Component.h"

namespace corvane {

ISkinMenuHost* FindSkinForm(const TComponent* form) {
    if (!form)
        return nullptr;
    for (int i = 0; i < form->ComponentCount(); ++i)
        if (auto* host = dynamic_cast<ISkinMenuHost*>(form->Components(i)))
            return host;
    return nullptr;
}

}  // namespace corvane
