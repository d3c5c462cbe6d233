/*
 * Runs the question form through both answers, with and without its box ticked, and checks the
 * result code and the flag that Ask hands back. The clicks are queued from OnShow, so they arrive
 * while Ask is waiting for an answer.
 */
#include "Client/ClientUI/Room/frmHideLogon.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <functional>

#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinCheckRadioBox.h"

using namespace corvane;

TEST(HideLogonTest, AnswersAndTheCheckBox) {
    struct Case {
        const char* name;
        bool tick;
        bool yes;  // else "否"
        int result;
    };
    const Case cases[] = {
        {"yes", false, true, TfrmHideLogon::YesResult},
        {"yes, don't ask again", true, true, TfrmHideLogon::YesResult},
        {"no", false, false, TfrmHideLogon::NoResult},
        {"no, ticked", true, false, TfrmHideLogon::NoResult},
    };
    TGuiHarness gui;
    auto* question = new TfrmHideLogon(nullptr);
    EXPECT_EQ(question->Caption(), "提示");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One form serves all cases, and the click below toggles the box, so it has to start
        // unticked each time.
        question->DontAskBox().SetChecked(false);
        question->OnShow = [&](TObject*) {
            QTimer::singleShot(0, [&] {
                if (c.tick)
                    gui.Click(&question->DontAskBox(), {5, 5});
                gui.Click(c.yes ? &question->YesButton() : &question->NoButton(), {5, 5});
            });
        };
        // Starts as the opposite of the expected value, so the check passes only if Ask writes the
        // flag, on a "no" as well.
        bool dontAsk = !c.tick;
        EXPECT_EQ(question->Ask(dontAsk), c.result);
        EXPECT_EQ(dontAsk, c.tick);
    }
    question->Free();
}
