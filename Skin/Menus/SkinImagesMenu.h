#pragma once
// A drop-down picker showing the images of an image list as a grid of cells
// (with optional full-width button and header rows) in a pop-up window, and
// remembering the chosen cell in ItemIndex. It does not go through a form's
// frame: its window takes the mouse and hooks the application's messages
// while it is shown.

#include <memory>

#include "Platform/Gui/Component.h"
#include "Platform/Gui/GraphicsObjects.h"
#include "Skin/Menus/ImagesMenuItem.h"

namespace corvane {

class TCustomImageList;
class TskSkinData;
class TskSkinHint;
class TskSkinImagesMenuPopupWindow;

class TskSkinImagesMenu : public TComponent {
public:
    explicit TskSkinImagesMenu(TComponent* owner);
    ~TskSkinImagesMenu() override;

    // Closes an open grid (as a cancel), fires OnMenuPopup and, with at least
    // one image, opens the grid below `r` (a screen rectangle).
    void PopupFromRect(const TRect& r);
    // The item at ItemIndex, null when there is none.
    TskImagesMenuItem* GetSelectedItem() const;

    TCustomImageList* Images() const { return images_; }
    void SetImages(TCustomImageList* images);
    TskImagesMenuItems& ImagesItems() { return items_; }
    int ItemIndex = -1;
    int ColumnsCount() const { return columnsCount_; }
    // Values outside 1..50 are ignored.
    void SetColumnsCount(int value);
    TskSkinData* SkinData = nullptr;
    TskSkinHint* SkinHint = nullptr;
    bool ShowHints = true;
    bool UseSkinFont = true;
    TFont& DefaultFont() { return *defaultFont_; }
    bool ShowSelectedItem = true;
    bool AlphaBlend = false;
    bool AlphaBlendAnimation = false;
    std::uint8_t AlphaBlendValue = 200;
    TNotifyEvent OnItemClick;
    TNotifyEvent OnChange;
    TNotifyEvent OnMenuPopup;
    TNotifyEvent OnMenuClose;
    // For the button that dropped the grid: its close and selection hooks.
    TNotifyEvent OnInternalMenuClose;
    TNotifyEvent OnInternalChange;

    TskSkinImagesMenuPopupWindow* GridWindow() const { return gridWindow_.get(); }
    // The window's close handling: it is freed and the events follow.
    void GridClosed(bool chosen);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TCustomImageList* images_ = nullptr;
    TskImagesMenuItems items_;
    int columnsCount_ = 1;
    int prevItemIndex_ = -1;
    std::unique_ptr<TFont> defaultFont_;
    TComponentPtr<TskSkinImagesMenuPopupWindow> gridWindow_;
    // A closed grid lives on, hidden, until the next opening: its close may
    // run inside one of its own messages.
    TComponentPtr<TskSkinImagesMenuPopupWindow> closedWindow_;
};

}  // namespace corvane
