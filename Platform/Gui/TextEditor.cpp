/*
 * Accepts a key that maps to a virtual key or carries any text.
 */
#include "Platform/Gui/TextEditor.h"

#include "Platform/Gui/WindowWidget.h"

namespace corvane {

bool TTextEditor::KeyBecomesMessages(const QKeyEvent* event) {
    return VirtualKeyFromQt(event->key()) != 0 || !event->text().isEmpty();
}

}  // namespace corvane
