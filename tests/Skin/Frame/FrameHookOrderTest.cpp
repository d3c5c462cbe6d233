// The frame's hold on its form's window procedure when someone else hooks the
// form in front of it (as the program does to learn of the first paint):
// whichever of the form, its frame and the other hook goes first, the others
// stay whole and messages keep reaching those still there.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Gui/Form.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Gui/WindowProcHook.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/SkinFrame.h"
#include "tests/Skin/Frame/FrameTestSkin.h"

namespace corvane::test {
namespace {

constexpr UINT kProbe = WM_USER + 77;

// What goes first, in order, once the form shows with its frame and a hook
// in front of the frame.
enum class TStep { FreeFrame, ReleaseFront, FreeForm, DeleteForm };

struct THookOrderCase {
    const char* name;
    bool rawFront;  // the hook in front is a plain replaced WindowProc
    std::vector<TStep> steps;
};

void PrintTo(const THookOrderCase& c, std::ostream* out) {
    *out << c.name;
}

class FrameHookOrderTest : public ::testing::TestWithParam<THookOrderCase> {
protected:
    void SetUp() override {
        FrameTestSkin().LoadInto(skin_);
        form_ = new TForm(nullptr);
        form_->SetBounds(100, 100, 200, 150);
        form_->WindowProc = [this, own = form_->WindowProc](TMessage& m) {
            if (m.Msg == kProbe)
                ++formSaw_;
            own(m);
        };
        frame_ = new TskSkinFrame(form_);
        frame_->SetSkinData(&skin_);
        if (GetParam().rawFront) {
            form_->WindowProc = [this, own = form_->WindowProc](TMessage& m) {
                if (m.Msg == kProbe)
                    ++frontSaw_;
                own(m);
            };
        } else {
            front_.Install(*form_, [this](TMessage& m) {
                if (m.Msg == kProbe)
                    ++frontSaw_;
                front_.CallNext(m);
            });
        }
        form_->Show();
        gui_.ProcessMessages();
    }

    void TearDown() override {
        front_.Release();
        if (form_)
            form_->Free();
    }

    // Sends the probe while the form lives.
    void Probe() const {
        if (form_)
            form_->Perform(kProbe);
    }

    TGuiHarness gui_;
    TskSkinData skin_;
    TForm* form_ = nullptr;
    TskSkinFrame* frame_ = nullptr;
    TWindowProcHook front_;
    int formSaw_ = 0, frontSaw_ = 0;
    bool frontGone_ = false;
};

TEST_P(FrameHookOrderTest, EveryOrderLeavesTheRestWholeAndMessagesFlowing) {
    Probe();
    ASSERT_EQ(frontSaw_, 1);
    ASSERT_EQ(formSaw_, 1);
    for (TStep step : GetParam().steps) {
        switch (step) {
            case TStep::FreeFrame:
                frame_->Free();
                frame_ = nullptr;
                break;
            case TStep::ReleaseFront:
                front_.Release();
                frontGone_ = true;
                break;
            case TStep::FreeForm:
                std::exchange(form_, nullptr)->Free();
                break;
            case TStep::DeleteForm:
                delete std::exchange(form_, nullptr);
                break;
        }
        gui_.ProcessMessages();
        const int front = frontSaw_, own = formSaw_;
        Probe();
        if (!form_)
            continue;
        EXPECT_EQ(formSaw_, own + 1) << "the form's own procedure";
        // A plain replaced procedure cannot be taken out: it stays.
        EXPECT_EQ(frontSaw_, front + (frontGone_ && !GetParam().rawFront ? 0 : 1)) << "the hook in front";
        if (frame_)
            EXPECT_EQ(form_->Perform(CM_BSF_FRAMEQUERY), 12853) << "the frame still answers";
        else
            EXPECT_NE(form_->Perform(CM_BSF_FRAMEQUERY), 12853) << "the frame is out of the way";
    }
    front_.Release();
    EXPECT_EQ(front_.Control(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, FrameHookOrderTest,
    ::testing::Values(
        THookOrderCase{"FrameFirst", false, {TStep::FreeFrame, TStep::ReleaseFront, TStep::FreeForm}},
        THookOrderCase{"FrontFirst", false, {TStep::ReleaseFront, TStep::FreeFrame, TStep::FreeForm}},
        THookOrderCase{"FormFreedFirst", false, {TStep::FreeForm, TStep::ReleaseFront}},
        THookOrderCase{"FormDeletedOutright", false, {TStep::DeleteForm, TStep::ReleaseFront}},
        THookOrderCase{"FormDeletedAfterTheFront", false, {TStep::ReleaseFront, TStep::DeleteForm}},
        THookOrderCase{"RawFrontFrameFirst", true, {TStep::FreeFrame, TStep::FreeForm}},
        THookOrderCase{"RawFrontFormDeletedOutright", true, {TStep::DeleteForm}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvane::test
