/*
 * Loads skins while forms are listening and checks which forms are told, in what order, and what
 * state the skin is in at each message. Every watched form gets its window procedure wrapped, so
 * messages are logged on arrival and then handled as usual. The skin data sends through the form
 * list it was constructed with.
 */
#include <gtest/gtest.h>

#include "Platform/Gui/Form.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Engine/Window/SkScreenFormList.h"
#include "tests/support/Skin/SkinTestSupport.h"

namespace corvane {
namespace {

// The library's layered border windows are forms of this class.
class TskFormLayerWindow : public TForm {
public:
    using TForm::TForm;
};

// Compared member by member, so a whole message sequence can be checked against an expected list
// at once.
struct TReceived {
    std::string form;
    UINT msg;
    bool empty;
    bool changing;
    bool operator==(const TReceived&) const = default;
};

// Records the skin messages reaching forms' window procedures, with the
// skin's state at that moment.
class TSkinMessageLog {
public:
    void Watch(TCustomForm* form, const std::string& name) {
        TWndMethod old = form->WindowProc;
        form->WindowProc = [this, name, old](TMessage& m) {
            // WParam may be read as a skin pointer only after both the message range and the
            // LParam match, as other messages carry other things there.
            if (m.Msg >= WM_BEFORE_CHANGE_SKINDATA && m.Msg <= WM_CHANGE_AEROBLUR && m.LParam == 1000) {
                auto* skin = reinterpret_cast<TskSkinData*>(m.WParam);
                // The state is copied now because the same skin object changes between the
                // messages.
                received.push_back({name, m.Msg, skin->Empty(), skin->Changing()});
            }
            // The former procedure still gets the message, so watching does not alter how the form
            // behaves.
            old(m);
        };
    }
    std::vector<TReceived> received;
};

class SkinFormMessagesTest : public ::testing::Test {
protected:
    TGuiHarness gui;
    TSkinMessageLog log;
    // The tests never add a form to this list by hand, yet the forms they create receive the
    // messages.
    TskScreenFormList forms;
};

TEST_F(SkinFormMessagesTest, TwoFormsReceiveBeforeChangeAfterInOrder) {
    TForm* a = gui.App().CreateForm<TForm>();
    TForm* b = gui.App().CreateForm<TForm>();
    log.Watch(a, "A");
    log.Watch(b, "B");
    TskSkinData data(&forms);
    TskCompressedStoredSkin holder =
        test::HolderWith("[SKINCONTROLS]\r\ncount=1\r\n0=button:button\r\n[button]\r\nskinrect=0,0,4,4\r\n");
    data.SetCompressedStoredSkin(&holder);
    // Before the change the skin is still empty, at the change it is loaded but still marked as
    // changing, and only the last message finds it finished.
    const std::vector<TReceived> expected = {
        {"A", WM_BEFORE_CHANGE_SKINDATA, true, true},  {"B", WM_BEFORE_CHANGE_SKINDATA, true, true},
        {"A", WM_CHANGE_SKINDATA, false, true},        {"B", WM_CHANGE_SKINDATA, false, true},
        {"A", WM_AFTER_CHANGE_SKINDATA, false, false}, {"B", WM_AFTER_CHANGE_SKINDATA, false, false},
    };
    EXPECT_EQ(log.received, expected);
    EXPECT_EQ(data.IndexOfControl("button"), 0);

    // The switches reach the forms through the same path.
    log.received.clear();
    // These switches work on a loaded skin outside any change, so both flags are false, and each
    // sends one message to every form.
    data.SetShowLayeredBorders(false);
    data.SetSkinnableForm(false);
    EXPECT_EQ(log.received, (std::vector<TReceived>{{"A", WM_CHANGE_LAYEREDBORDERS, false, false},
                                                    {"B", WM_CHANGE_LAYEREDBORDERS, false, false},
                                                    {"A", WM_CHANGE_FORMSKINNABLE, false, false},
                                                    {"B", WM_CHANGE_FORMSKINNABLE, false, false}}));
}

TEST_F(SkinFormMessagesTest, LayeredFrameReversesTheOrderAndLayerWindowsAreLeftOut) {
    TForm* a = gui.App().CreateForm<TForm>();
    TskFormLayerWindow* layer = gui.App().CreateForm<TskFormLayerWindow>();
    TForm* b = gui.App().CreateForm<TForm>();
    log.Watch(a, "A");
    // The layer window is watched too, so its absence from the log means it was passed over and
    // not merely unobserved.
    log.Watch(layer, "layer");
    log.Watch(b, "B");
    TskSkinData data(&forms);
    TskCompressedStoredSkin holder = test::HolderWith("[LAYERFRAME]\r\npictureindex=0\r\n");
    data.LoadCompressedStoredSkin(holder);
    std::vector<std::string> seen;
    for (const TReceived& r : log.received)
        seen.push_back(r.form + std::to_string(r.msg));
    // 1225 goes out while the old, empty skin has no layered frame: list order.
    EXPECT_EQ(seen, (std::vector<std::string>{"A1225", "B1225", "B1226", "A1226", "B1227", "A1227"}));

    // A form freed meanwhile simply drops out of the list.
    b->Free();
    log.received.clear();
    // A is the only form left to tell, so the reversed order cannot show here.
    data.SetAeroBlurEnabled(false);
    EXPECT_EQ(log.received, (std::vector<TReceived>{{"A", WM_CHANGE_AEROBLUR, false, false}}));
}

}  // namespace
}  // namespace corvane
