/*
 * Appends skins named by position, each on the heap so returned references survive later growth.
 */
#include "Skin/Engine/Data/CompressedSkinList.h"

namespace corvane {

TskSkinListItem::TskSkinListItem(int index) : Name("skSkin" + std::to_string(index)) {}

TskSkinListItem& TskSkinListItems::Add() {
    items_.push_back(std::make_unique<TskSkinListItem>(Count()));
    return *items_.back();
}

}  // namespace corvane
