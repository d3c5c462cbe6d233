#pragma once
// A harness, one form and a browser control filling it, for the browser's
// tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Gui/Form.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Web/WebBrowser.h"

namespace corvane {

class TWebTestForm : public ::testing::Test {
protected:
    TWebTestForm() : form(gui.App().CreateForm<TForm>()) {
        form->SetBorderStyle(bsNone);
        form->SetBounds(0, 0, 320, 200);
        browser = new TWebBrowser(form);
        browser->SetParent(form);
        browser->SetAlign(alClient);
        browser->OnBeforeNavigate2 = [this](TObject*, const std::string& url, bool& cancel) {
            navigations.push_back(url);
            cancel = cancelNavigations;
        };
        browser->OnNavigateComplete2 = [this](TObject*, const std::string& url) { completed.push_back(url); };
        form->Show();
    }

    // Navigates and waits until the page is complete. A large page is read
    // and rendered off the loop: on a loaded machine that takes a while.
    THtmlDocument* Open(const std::string& address) {
        browser->Navigate(address);
        if (!gui.ProcessEventsUntil([this] { return !browser->Busy(); }, 60000))
            ADD_FAILURE() << address << " did not complete";
        gui.ProcessMessages();
        return browser->Document();
    }

    TGuiHarness gui;
    TForm* form;
    TWebBrowser* browser = nullptr;
    std::vector<std::string> navigations;
    std::vector<std::string> completed;
    bool cancelNavigations = false;
};

}  // namespace corvane
