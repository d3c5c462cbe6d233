#pragma once
// One cell of the images menu (an image with a caption, a full-width button
// row or a header row) and the collection that holds them.

#include <string>

#include "Platform/Gui/Collection.h"
#include "Platform/Gui/Component.h"
#include "Platform/Gui/Types.h"

namespace corvane {

class TskImagesMenuItem : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;
    // Copies image, caption, button and hint (not the header flag or OnClick).
    void Assign(const TskImagesMenuItem& source);

    int ImageIndex = -1;
    std::string Caption;
    bool Button = false;
    bool Header = false;
    std::string Hint;
    TNotifyEvent OnClick;
    // Set by the grid's layout, in the window's client coordinates.
    TRect CellRect;
};

class TskImagesMenuItems : public TCollection {
public:
    TskImagesMenuItems();
    TskImagesMenuItem* Add() { return static_cast<TskImagesMenuItem*>(TCollection::Add()); }
    TskImagesMenuItem* Items(int index) const {
        return static_cast<TskImagesMenuItem*>(TCollection::Items(index));
    }
    void Assign(const TskImagesMenuItems& source);
};

}  // namespace corvane
