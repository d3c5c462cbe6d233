#pragma once
// What the skinned edit and the skinned memo do alike: the messages their
// own read-only flag refuses, where the keyboard's context menu opens, and
// what a chosen menu item does.

#include "Platform/Gui/CustomEdit.h"
#include "Skin/BoxControls/EditMenuItems.h"

namespace corvane {

// True for an editing message a read-only edit drops: typed characters but
// Ctrl+A and Ctrl+C (selecting and copying keep working), Delete, cut,
// paste, clear and undo.
bool RefusedWhileReadOnly(const TMessage& m);

// The message's screen point; for the keyboard's (-1, -1) the control's centre.
TPoint ContextMenuPoint(const TControl& control, LPARAM lParam);

void RunEditCommand(TCustomEdit& edit, TskEditCommand command);

}  // namespace corvane
