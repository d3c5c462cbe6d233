/*
 * Gives callers a TEdit's widget typed as a QLineEdit.
 */
#include "Platform/Gui/Edit.h"

#include <QLineEdit>

namespace corvane {

QLineEdit* TEdit::LineEdit() const {
    return static_cast<QLineEdit*>(Widget());
}

}  // namespace corvane
