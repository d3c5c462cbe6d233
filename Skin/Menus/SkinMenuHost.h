#pragma once
// What the pop-up menus and the hint need of a form's skinned frame. The
// frame lives in a library above this one, so the menus see it only through
// this interface; the frame component implements it.

namespace corvane {

class TComponent;
class TCustomForm;
class TskSkinData;
class TskSkinMenu;

class ISkinMenuHost {
public:
    virtual ~ISkinMenuHost() = default;
    // The frame's menu engine, through which every skinned menu of its form shows.
    virtual TskSkinMenu* SkinMenu() = 0;
    // The frame's skin and its skin for menus (null when it has none).
    virtual TskSkinData* SkinData() const = 0;
    virtual TskSkinData* MenusSkinData() const = 0;
    // The form the frame sits on.
    virtual TCustomForm* HostForm() const = 0;
    // A menu is about to show: the frame marks it open and hooks the
    // application's messages (keys to the menu, the wheel swallowed).
    virtual void SkinMenuOpen() = 0;
    // The frame's handling of a closed menu: removes that hook again.
    virtual void SkinMenuClose() = 0;
};

// The first component of `form` that is a skinned frame, else null.
ISkinMenuHost* FindSkinForm(const TComponent* form);

}  // namespace corvane
