/*
 * Hands out the memo's editor as its Qt base class.
 */
#include "Platform/Gui/Memo.h"

#include "Platform/Gui/MemoEditor.h"

namespace corvane {

QPlainTextEdit* TMemo::TextEdit() const {
    return &MemoEditor();
}

}  // namespace corvane
