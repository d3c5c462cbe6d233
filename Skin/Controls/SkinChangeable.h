#pragma once
// A skinned control the skin-change walk reaches without knowing its class:
// the boxes of the library above (edits, memo) stand on the platform's edit
// surfaces rather than on the skinned control bases, and take part in a
// skin reload through this.

namespace corvane {

class TskSkinData;

class IskSkinChangeable {
public:
    virtual TskSkinData* SkinData() const = 0;
    // The skin is about to be reloaded: read nothing of it until ChangeSkinData.
    virtual void BeforeChangeSkinData() = 0;
    // The skin was (re)loaded: read the element again and repaint.
    virtual void ChangeSkinData() = 0;
    // The skin object is going away: forget it and show the plain look.
    virtual void SkinDataFreed() = 0;

protected:
    ~IskSkinChangeable() = default;
};

}  // namespace corvane
