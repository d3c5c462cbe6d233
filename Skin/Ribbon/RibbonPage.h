#pragma once
// The page of one ribbon tab: a sideways-scrolling container that always
// takes the ribbon's page area, carries the caption shown on its tab and
// paints its background from the ribbon's "officetab" element.

#include <string>

#include "Skin/Ribbon/ScrollPage.h"

namespace corvane {

class TskRibbon;

class TskRibbonPage : public TskScrollPage {
public:
    explicit TskRibbonPage(TComponent* owner);
    ~TskRibbonPage() override;

    const std::string& Caption() const { return caption_; }
    // Stores the caption and repaints the ribbon (the tab's text).
    void SetCaption(const std::string& value);
    TskRibbon* Ribbon() const { return ribbon_; }
    void SetRibbon(TskRibbon* value) { ribbon_ = value; }
    // With a parent and a ribbon the page takes the ribbon's page area,
    // whatever is asked.
    void SetBounds(int left, int top, int width, int height) override;
    // Asks for its own bounds again (re-placed after a resize or a new skin).
    void Replace() { SetBounds(Left(), Top(), Width(), Height()); }

protected:
    void WndProc(TMessage& m) override;
    void WMEraseBkgnd(TMessage& m) override;
    void WMSize(TMessage& m) override;
    const TskSkinData* ArrowSkin() const override;
    void Stepped() override;

private:
    std::string caption_;
    TskRibbon* ribbon_ = nullptr;
};

}  // namespace corvane
