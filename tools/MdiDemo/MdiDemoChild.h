#pragma once
// A document window of the MDI demonstration: an MDI child with a skinned
// frame and a line of text, freed when closed.

#include <string>

#include "Platform/Gui/Form.h"

namespace corvane {

class TLabel;
class TskSkinData;
class TskSkinFrame;

class TMdiDemoChild : public TForm {
public:
    // `owner` should be the application; the application's main form must be
    // an MDI main form.
    TMdiDemoChild(TComponent* owner, TskSkinData* skin, int number);

    TskSkinFrame* Frame() const { return frame_; }

private:
    TskSkinFrame* frame_;
    TLabel* text_;
};

}  // namespace corvane
