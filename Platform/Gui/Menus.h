#pragma once
// The menu item model (captions with "-" for separators, checks, radio
// groups, images, sub-items added at run time) and the pop-up menu, shown as
// a plain Qt menu until the skin library shows it its own way.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Gui/Component.h"
#include "Platform/Gui/Types.h"

class QMenu;

namespace corvane {

class TCanvas;
class TCustomImageList;
class TMenu;

// Draws an item in place of its owner's own drawing: Sender is what shows
// the item, Rect the text's place on Canvas, Selected whether it is hot.
using TMenuDrawItemEvent =
    std::function<void(TObject* sender, TCanvas& canvas, const TRect& rect, bool selected)>;

// Modifier bits of a shortcut.
enum : std::uint16_t { scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000 };
// "Ctrl+S", "Shift+F5", "Del" ...; empty for 0.
std::string ShortCutToText(std::uint16_t shortCut);

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) { caption_ = caption; }
    bool IsLine() const { return caption_ == "-"; }
    bool Checked() const { return checked_; }
    // Checking a radio item unchecks the radio items of its group.
    void SetChecked(bool value);
    bool RadioItem() const { return radioItem_; }
    void SetRadioItem(bool value) { radioItem_ = value; }
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int value) { groupIndex_ = value; }
    bool AutoCheck() const { return autoCheck_; }
    void SetAutoCheck(bool value) { autoCheck_ = value; }
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int value) { imageIndex_ = value; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }
    bool Visible() const { return visible_; }
    void SetVisible(bool value) { visible_ = value; }
    bool Default() const { return default_; }
    void SetDefault(bool value) { default_ = value; }
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint) { hint_ = hint; }
    // Key code in the low byte, scShift / scCtrl / scAlt above; 0 none.
    std::uint16_t ShortCut() const { return shortCut_; }
    void SetShortCut(std::uint16_t value) { shortCut_ = value; }
    // The menu whose item tree this item is in, null when it is in none.
    TMenu* GetParentMenu() const;

    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const;
    TMenuItem* Parent() const { return parent_; }
    int MenuIndex() const;
    int IndexOf(const TMenuItem* item) const;
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    // Takes the item out without freeing it.
    void Remove(TMenuItem* item);
    // Frees the item at index.
    void Delete(int index);
    void Clear();
    TMenuItem* Find(const std::string& caption) const;

    // Runs the item's command: AutoCheck toggles, then OnClick.
    virtual void Click();
    TNotifyEvent OnClick;
    TMenuDrawItemEvent OnDrawItem;

private:
    std::string caption_;
    bool checked_ = false;
    bool radioItem_ = false;
    int groupIndex_ = 0;
    bool autoCheck_ = false;
    int imageIndex_ = -1;
    bool enabled_ = true;
    bool visible_ = true;
    bool default_ = false;
    std::string hint_;
    std::uint16_t shortCut_ = 0;
    TMenuItem* parent_ = nullptr;
    TMenu* menu_ = nullptr;
    friend class TMenu;
    std::vector<TMenuItem*> items_;
};

class TMenu : public TComponent {
public:
    explicit TMenu(TComponent* owner);
    ~TMenu() override;
    TMenuItem* Items() const { return items_; }
    TCustomImageList* Images() const { return images_; }
    void SetImages(TCustomImageList* images);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TMenuItem* items_;
    TCustomImageList* images_ = nullptr;
};

// The menu of a form's menu bar; its top-level items are the bar's items.
class TMainMenu : public TMenu {
public:
    using TMenu::TMenu;
};

class TPopupMenu : public TMenu {
public:
    explicit TPopupMenu(TComponent* owner);
    ~TPopupMenu() override;

    bool AutoPopup() const { return autoPopup_; }
    void SetAutoPopup(bool value) { autoPopup_ = value; }
    TComponent* PopupComponent() const { return popupComponent_; }
    void SetPopupComponent(TComponent* c) { popupComponent_ = c; }
    TPoint PopupPoint() const { return popupPoint_; }
    // Raises OnPopup (handlers may change the items), then shows the items at
    // the screen point and returns at once.
    virtual void Popup(int x, int y);
    // The Qt menu last shown (tests pick items from it).
    QMenu* ShownMenu() const { return shown_.get(); }
    TNotifyEvent OnPopup;

private:
    bool autoPopup_ = true;
    TComponent* popupComponent_ = nullptr;
    TPoint popupPoint_;
    std::unique_ptr<QMenu> shown_;
};

}  // namespace corvane
