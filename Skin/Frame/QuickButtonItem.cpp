/*
 * Every setter, and Assign too, stores its values and then notifies the owning collection, even
 * when the value is unchanged.
 */
#include "Skin/Frame/QuickButtonItem.h"

#include "Skin/Frame/QuickButtonItems.h"

namespace corvane {

void TskQuickButtonItem::SetImageIndex(int value) {
    imageIndex_ = value;
    Changed();
}

void TskQuickButtonItem::SetEnabled(bool value) {
    enabled_ = value;
    Changed();
}

void TskQuickButtonItem::SetVisible(bool value) {
    visible_ = value;
    Changed();
}

// The click handler, menu, rectangle and hot and pressed flags stay the target's own.
void TskQuickButtonItem::Assign(const TskQuickButtonItem& source) {
    imageIndex_ = source.imageIndex_;
    Hint = source.Hint;
    enabled_ = source.enabled_;
    visible_ = source.visible_;
    Changed();
}

void TskQuickButtonItem::Changed() {
    collection_.Update();
}

}  // namespace corvane
