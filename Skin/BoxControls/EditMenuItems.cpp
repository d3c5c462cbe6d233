#include "Skin/BoxControls/EditMenuItems.h"

#include "Skin/Engine/Data/ResourceStrData.h"

namespace corvane {

namespace {

std::string Caption(const TskResourceStrData* texts, const char* key, const char* builtIn) {
    if (texts) {
        std::string s = texts->GetResStr(key);
        if (!s.empty())
            return s;
    }
    return builtIn;
}

}  // namespace

std::vector<TskEditMenuItem> BuildEditMenuItems(const TskEditMenuState& s, const TskResourceStrData* texts) {
    using C = TskEditCommand;
    const bool editable = !s.ReadOnly;
    return {
        {Caption(texts, "EDIT_UNDO", "撤销"), s.CanUndo && editable, C::Undo},
        {"-", true, C::None},
        {Caption(texts, "EDIT_CUT", "剪切"), s.HasSelection && editable, C::Cut},
        {Caption(texts, "EDIT_COPY", "复制"), s.HasSelection, C::Copy},
        {Caption(texts, "EDIT_PASTE", "粘贴"), s.ClipboardHasText && editable, C::Paste},
        {Caption(texts, "EDIT_DELETE", "删除"), s.HasSelection && editable, C::Delete},
        {"-", true, C::None},
        {Caption(texts, "EDIT_SELECTALL", "全选"), !s.AllSelected, C::SelectAll},
    };
}

}  // namespace corvane
