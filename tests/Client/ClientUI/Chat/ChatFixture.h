#pragma once
// A room-like form for the chat surfaces: the data module over the built
// program folder (its pack and skins), a form with its skinned frame on the
// first skin, shown on the offscreen harness.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "CorvaneTestPaths.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Menus/SkinMenu.h"

namespace corvane::test {

class ChatFixture : public ::testing::Test {
protected:
    void SetUp() override {
        module = std::make_unique<TgKestrine>(nullptr, [](std::string_view) {});
        gKestrine = module.get();
        module->DataModuleCreate(CORVANE_PROGRAM_DIR);
        form = gui.App().CreateForm<TForm>();
        form->SetBounds(100, 100, 420, 360);
        frame = new TskSkinFrame(form);
        frame->SetSkinData(module->skinData1.get());
    }
    void TearDown() override {
        delete form;
        form = nullptr;
        module.reset();
        FinalizeKestrine();
    }

    void ShowForm() {
        form->Show();
        gui.ProcessMessages();
    }

    // True while one of the frame's menus is open.
    bool MenuShown() { return frame->SkinMenu() && frame->SkinMenu()->MenuVisible(); }

    TGuiHarness gui;
    std::unique_ptr<TgKestrine> module;
    TForm* form = nullptr;
    TskSkinFrame* frame = nullptr;
};

}  // namespace corvane::test
