#include "tools/MdiDemo/MdiDemoChild.h"

#include "Platform/Gui/Label.h"
#include "Skin/Frame/SkinFrame.h"

namespace corvane {
namespace {

// Each child opens a step below and right of the one before.
constexpr int kStep = 24, kSteps = 6;
constexpr int kWidth = 260, kHeight = 180;

}  // namespace

TMdiDemoChild::TMdiDemoChild(TComponent* owner, TskSkinData* skin, int number) : TForm(owner) {
    // Every child has the same (empty) name: the window menu and the tabs
    // still keep them apart.
    SetFormStyle(fsMDIChild);
    const int step = ((number - 1) % kSteps) * kStep;
    SetBounds(step, step, kWidth, kHeight);
    SetCaption("Document " + std::to_string(number));
    frame_ = new TskSkinFrame(this);
    frame_->SetSkinData(skin);
    text_ = new TLabel(this);
    text_->SetParent(this);
    text_->SetBounds(12, 12, 220, 20);
    text_->SetCaption("This is document " + std::to_string(number) + ".");
    OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
}

}  // namespace corvane
