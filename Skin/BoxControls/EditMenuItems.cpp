/*
 * Turns the edit's current state into a ready list of menu items, in display order.
 */
#include "Skin/BoxControls/EditMenuItems.h"

#include "Skin/Engine/Data/ResourceStrData.h"

namespace corvane {

std::vector<TskEditMenuItem> BuildEditMenuItems(const TskEditMenuState& s, const TskResourceStrData* texts) {
    using C = TskEditCommand;
    // Read-only blocks the items that would change the text; Copy and Select all leave it alone
    // and so do not ask for `editable`.
    const bool editable = !s.ReadOnly;
    return {
        {ResStrOr(texts, "EDIT_UNDO", "撤销"), s.CanUndo && editable, C::Undo},
        {"-", true, C::None},
        {ResStrOr(texts, "EDIT_CUT", "剪切"), s.HasSelection && editable, C::Cut},
        {ResStrOr(texts, "EDIT_COPY", "复制"), s.HasSelection, C::Copy},
        {ResStrOr(texts, "EDIT_PASTE", "粘贴"), s.ClipboardHasText && editable, C::Paste},
        {ResStrOr(texts, "EDIT_DELETE", "删除"), s.HasSelection && editable, C::Delete},
        {"-", true, C::None},
        {ResStrOr(texts, "EDIT_SELECTALL", "全选"), !s.AllSelected, C::SelectAll},
    };
}

}  // namespace corvane
