/*
 * Hands a form's smallest allowed size to Qt through its own widget.
 */
#include "Platform/Gui/WindowSizeHints.h"

#include <QWidget>

#include "Platform/Gui/Form.h"

namespace corvane {

void SetWindowMinimumSize(TCustomForm& form, int width, int height) {
    form.Widget()->setMinimumSize(width, height);
}

}  // namespace corvane
