#pragma once
// Several compressed skins as a collection, from which a skin data component
// loads the one selected by its SkinIndex.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Skin/Engine/Data/CompressedStoredSkin.h"

namespace corvane {

class TskCompressedSkinList;

class TskSkinListItem {
public:
    // Named "skSkin<index>" after its index at creation.
    explicit TskSkinListItem(int index);

    TskCompressedStoredSkin& Skin() { return skin_; }
    const TskCompressedStoredSkin& Skin() const { return skin_; }

    std::string Description;
    std::string FileName;
    std::string CompressedFileName;
    std::string Name;

    const std::string& GetDisplayName() const { return Name; }

    // The form-file property "Skin": the skin in the ".skn" container layout.
    std::vector<std::uint8_t> WriteSkinProperty() const { return skin_.SaveToSknStream(); }
    TskSkinResult ReadSkinProperty(std::span<const std::uint8_t> bytes) {
        return skin_.LoadFromSknStream(bytes);
    }

private:
    TskCompressedStoredSkin skin_;
};

class TskSkinListItems {
public:
    explicit TskSkinListItems(TskCompressedSkinList* owner) : owner_(owner) {}

    TskSkinListItem& Add();
    int Count() const { return static_cast<int>(items_.size()); }
    TskSkinListItem& GetItem(int index) { return *items_.at(static_cast<std::size_t>(index)); }
    const TskSkinListItem& GetItem(int index) const { return *items_.at(static_cast<std::size_t>(index)); }
    TskCompressedSkinList* Owner() const { return owner_; }

private:
    TskCompressedSkinList* owner_;
    std::vector<std::unique_ptr<TskSkinListItem>> items_;
};

class TskCompressedSkinList {
public:
    TskCompressedSkinList() : skins_(this) {}
    TskSkinListItems& Skins() { return skins_; }
    const TskSkinListItems& Skins() const { return skins_; }

private:
    TskSkinListItems skins_;
};

}  // namespace corvane
