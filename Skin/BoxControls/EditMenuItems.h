#pragma once
// The items of the edits' and the memo's context menu: captions (from a
// skin's text table when it has one, else the built-in Chinese texts), order
// and enabling. The menu itself is shown by the skinned menus.

#include <functional>
#include <string>
#include <vector>

namespace corvane {

class TskResourceStrData;

enum class TskEditCommand { None, Undo, Cut, Copy, Paste, Delete, SelectAll };

struct TskEditMenuItem {
    std::string Caption;  // "-" for a divider
    bool Enabled = true;
    TskEditCommand Command = TskEditCommand::None;
};

// What the enabling depends on.
struct TskEditMenuState {
    bool CanUndo = false;
    bool HasSelection = false;
    bool ReadOnly = false;
    bool ClipboardHasText = false;
    bool AllSelected = false;  // also true for an empty text
};

// Undo, divider, Cut, Copy, Paste, Delete, divider, Select all.
std::vector<TskEditMenuItem> BuildEditMenuItems(const TskEditMenuState& state,
                                                const TskResourceStrData* texts);

}  // namespace corvane
