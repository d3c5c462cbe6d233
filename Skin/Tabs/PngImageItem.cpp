/*
 * Sets a collection item's picture and name; SetPngImage reports the change through Changed, while
 * Assign copies both without that call.
 */
#include "Skin/Tabs/PngImageItem.h"

namespace corvane {

void TskPngItem::SetPngImage(const TskPngImage& value) {
    png_ = value;
    Changed();
}

void TskPngItem::Assign(const TskPngItem& source) {
    png_ = source.png_;
    name_ = source.name_;
}

std::string TskPngItem::DisplayName() const {
    return name_.empty() ? ClassName() : name_;
}

void TskPngItem::Inserted() {
    name_ = "PngImage" + std::to_string(Index());
}

}  // namespace corvane
