/*
 * Owns a collection of named PNG items and lends it out by reference; each picture keeps its own
 * size, as nothing here scales it.
 */
#pragma once
// A component holding named PNG pictures of any size.

#include <memory>

#include "Platform/Gui/Component.h"
#include "Skin/Tabs/PngImageItem.h"

namespace corvane {

// Declared early because the collection type below names it as its owner.
class TskPngImageStorage;

class TskPngStorageImageItem : public TskPngItem {
public:
    using TskPngItem::TskPngItem;
    int PngWidth() const { return PngImage().Width(); }
    int PngHeight() const { return PngImage().Height(); }

    std::string ClassName() const override { return "TskPngStorageImageItem"; }
};

using TskPngStorageImageItems = TskPngItems<TskPngStorageImageItem, TskPngImageStorage>;

class TskPngImageStorage : public TComponent {
public:
    explicit TskPngImageStorage(TComponent* owner)
        : TComponent(owner), pngImages_(std::make_unique<TskPngStorageImageItems>(this)) {}
    ~TskPngImageStorage() override { pngImages_.reset(); }

    TskPngStorageImageItems& PngImages() { return *pngImages_; }
    const TskPngStorageImageItems& PngImages() const { return *pngImages_; }
    // The collection object stays and only its items are replaced, so a reference from PngImages
    // remains good while pointers to earlier items do not.
    void SetPngImages(const TskPngStorageImageItems& value) { pngImages_->Assign(value); }

private:
    std::unique_ptr<TskPngStorageImageItems> pngImages_;
};

}  // namespace corvane
