// The horn and temporary-notice composers in a real X server with a window
// manager: a click into the editor and typed keys reach it, Enter sends the
// line, and the composers stay on the screen after sending.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Client/ClientUI/Chat/HtmlChatEdit.h"
#include "Client/ClientUI/RoomEdit/frmLaba.h"
#include "Client/ClientUI/RoomEdit/frmRoomNotice.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "CorvaneTestPaths.h"
#include "Platform/Web/WebBrowser.h"
#include "tests/Platform/Gui/xvfb/RealInput.h"
#include "tests/Platform/Gui/xvfb/XvfbFixture.h"

namespace corvane {
namespace {

class ComposerXvfbTest : public XvfbTest {
protected:
    ComposerXvfbTest() {
        module_ = std::make_unique<TgKestrine>(nullptr, [](std::string_view) {});
        gKestrine = module_.get();
        module_->DataModuleCreate(CORVANE_PROGRAM_DIR);
    }
    ~ComposerXvfbTest() override {
        module_->DataModuleDestroy();
        module_.reset();
        gKestrine = nullptr;
        FinalizeKestrine();
    }

    // Shows the composer, clicks into its editor and types `text` with Enter.
    void TypeAndSend(TNoticeComposer& composer, const std::string& text) {
        // Where the test asks: no owner to centre on.
        composer.SetPosition(poDesigned);
        composer.SetBounds(200, 150, composer.Width(), composer.Height());
        ASSERT_TRUE(ShowAndWait(&composer));
        ASSERT_TRUE(WaitFor([&] { return composer.htmlchtdt->GetEditorDocument() != nullptr; }));
        const TPoint editor = composer.htmlchtdt->ClientToScreen({40, 20});
        ASSERT_TRUE(Click(editor));
        ASSERT_TRUE(WaitFor([&] { return composer.htmlchtdt->wb()->Focused(); }));
        ASSERT_TRUE(TRealInput::Type(text));
        ASSERT_TRUE(
            WaitFor([&] { return composer.htmlchtdt->GetTextLength() == static_cast<int>(text.size()); }));
        ASSERT_TRUE(TRealInput::Type("\r"));
    }

    std::unique_ptr<TgKestrine> module_;
    std::vector<std::string> sent_;
};

TEST_F(ComposerXvfbTest, TypedLinesAreSentWithEnter) {
    auto* horn = new TfrmLaba(nullptr);
    horn->OnSend = [&](const std::string& text, bool world) {
        sent_.push_back(std::to_string(world) + text);
    };
    TypeAndSend(*horn, "hello horn");
    ASSERT_TRUE(WaitFor([&] { return !sent_.empty(); }));
    EXPECT_EQ(sent_[0], "0<FONT STYLE=\"font:10pt 宋体; color:#000000\">hello horn</FONT>") << sent_[0];
    EXPECT_TRUE(horn->Showing()) << "the room window decides what happens after sending";
    Screenshot("room-horn-composer");

    auto* notice = new TfrmRoomNotice(nullptr);
    notice->OnSend = [&](const std::string& text) { sent_.push_back(text); };
    TypeAndSend(*notice, "notice line");
    ASSERT_TRUE(WaitFor([&] { return sent_.size() == 2; }));
    EXPECT_NE(sent_[1].find(">notice line</FONT>"), std::string::npos) << sent_[1];
    Screenshot("room-notice-composer");
    delete notice;
    delete horn;
}

}  // namespace
}  // namespace corvane
