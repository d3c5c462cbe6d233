// The chat frame: the chat target box, the font bar and its text, the views'
// clearing and scrolling choices, the splitter between the views.

#include "Client/ClientUI/Chat/ChatViewFrame.h"

#include <string>
#include <vector>

#include "Client/ClientUI/Chat/FrameFont.h"
#include "Client/ClientUI/Chat/HtmlChatEdit.h"
#include "Client/ClientUI/Chat/HtmlChatView.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/FontFamilies.h"
#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/WebBrowser.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/BoxControls/SkinFontComboBox.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinCheckRadioBox.h"
#include "Skin/Controls/SkinPanel.h"
#include "Skin/Controls/SkinSpeedButton.h"
#include "Skin/Controls/SkinSplitter.h"
#include "Skin/Menus/SkinPopupMenu.h"
#include "tests/Client/ClientUI/Chat/ChatFixture.h"

namespace corvane::test {
namespace {

// Puts a new TframeChatView on the fixture's form for each test and checks what its controls, its
// target and its font strings say after each step. SetUp wires OnChangeFont before the form is
// shown, so the font texts the frame reports collect in fonts. Items, Pick and ExpectTarget serve
// the target tests, which read the combo box and GetTarget side by side because the two have to
// agree. The other tests work the font bar, the views, the menus and the splitter, partly by
// calling handlers directly and partly by sending mouse input to the shown controls.
class ChatViewFrameTest : public ChatFixture {
protected:
    void SetUp() override {
        ChatFixture::SetUp();
        chat = new TframeChatView(form);
        chat->SetParent(form);
        chat->SetAlign(alClient);
        chat->OnChangeFont = [this](const std::string& text) { fonts.push_back(text); };
        ShowForm();
    }

    std::vector<std::string> Items() {
        std::vector<std::string> items;
        for (int i = 0; i < chat->cbbNickNameTo->Items().Count(); ++i)
            items.push_back(chat->cbbNickNameTo->Items().Get(i));
        return items;
    }
    // Calls the change handler itself after setting the index, so the frame acts as on a user's
    // choice whether or not setting the index reports a change. An index of -1 stands for no item.
    void Pick(int index) {
        chat->cbbNickNameTo->SetItemIndex(index);
        chat->cbbNickNameToChange(chat->cbbNickNameTo);
    }
    // A mismatch is reported with the line in this helper, not with the caller's, because the
    // EXPECT macros record their own place.
    void ExpectTarget(int id, const std::string& nick) {
        EXPECT_EQ(chat->GetTarget().Id, id);
        EXPECT_EQ(chat->GetTarget().NickName, nick);
    }

    TframeChatView* chat = nullptr;
    // The reported texts in order of arrival. back() may be read only once at least one text has
    // been reported.
    std::vector<std::string> fonts;
};

// Everyone is an ordinary item at index 0 with the id 0, and it is chosen from the start. The
// whisper box is disabled with it, since whispering needs a single user.
TEST_F(ChatViewFrameTest, ANewFrameTalksToEveryone) {
    EXPECT_EQ(Items(), std::vector<std::string>{"大家"});
    EXPECT_EQ(chat->cbbNickNameTo->ItemIndex(), 0);
    ExpectTarget(0, "大家");
    EXPECT_FALSE(chat->ckStealthily->Enabled());
    EXPECT_TRUE(chat->ckScroll->Checked());
    // Tag 1 is the state with the automatic reply off; the test of the tool buttons sets 0 for on.
    EXPECT_EQ(chat->btnAutoReply->Tag(), 1);
    // The editor's own default is 1000, so this limit is one the frame sets.
    EXPECT_EQ(chat->hceChat->MaxLength, 700);
    EXPECT_NE(chat->hcvPrivate->wb()->Document(), nullptr) << "the private view is ready";
    // The public view has no document until InitView is called on it, so code that reaches for its
    // document has to wait for that call.
    EXPECT_EQ(chat->hcvPublic->wb()->Document(), nullptr) << "the room window readies the public view";
}

TEST_F(ChatViewFrameTest, ChosenUsersAreAddedOnceAndMakeTheWhisperBoxUsableWithoutTickingIt) {
    // The id decides, not the nickname: 0 means everyone, so "nobody" is not added and the list
    // further down holds just 大家 and Ann.
    chat->SelectTarget(0, "nobody");
    EXPECT_FALSE(chat->ckStealthily->Enabled()) << "everyone is no one to whisper to";
    chat->SelectTarget(5, "Ann");
    chat->SelectTarget(5, "Ann");
    EXPECT_EQ(Items(), (std::vector<std::string>{"大家", "Ann"}));
    EXPECT_EQ(chat->cbbNickNameTo->ItemIndex(), 1);
    ExpectTarget(5, "Ann");
    EXPECT_TRUE(chat->ckStealthily->Enabled());
    EXPECT_FALSE(chat->ckStealthily->Checked());
    chat->ckStealthily->SetChecked(true);
    chat->SelectTarget(7, "Bea");
    EXPECT_TRUE(chat->ckStealthily->Checked()) << "the tick stays from one user to the next";

    // A nickname of blanks still becomes the target, blanks included, but gets no item. The count
    // stays at three (大家, Ann, Bea), and with no item to point at the index is -1.
    chat->SelectTarget(9, "  ");
    EXPECT_EQ(Items().size(), 3u) << "no item without a nickname";
    EXPECT_EQ(chat->cbbNickNameTo->ItemIndex(), -1);
    ExpectTarget(9, "  ");
}

TEST_F(ChatViewFrameTest, PickingInTheBoxSetsTheTargetAndTheWhisperBox) {
    chat->SelectTarget(5, "Ann");
    // The handler gets only an index from the box, so the frame has to find the id 5 that belongs
    // to item 1.
    Pick(1);
    ExpectTarget(5, "Ann");
    EXPECT_TRUE(chat->ckStealthily->Enabled());
    EXPECT_FALSE(chat->ckStealthily->Checked());
    chat->ckStealthily->SetChecked(true);
    // Choosing everyone clears the tick as well as disabling the box; a tick left behind on a
    // disabled box would still read as checked.
    Pick(0);
    ExpectTarget(0, "大家");
    EXPECT_FALSE(chat->ckStealthily->Checked());
    EXPECT_FALSE(chat->ckStealthily->Enabled());
    // No item gives the id -1 and an empty nickname, which keeps "no target" apart from everyone's
    // id 0.
    Pick(-1);
    ExpectTarget(-1, "");
}

TEST_F(ChatViewFrameTest, OneWhoMayNotWhisperCannotTickTheWhisperBoxAndLearnsWhy) {
    bool may = false;
    // The lambda holds may by reference, so the assignment further down changes its answer without
    // a new handler.
    chat->OnMayWhisper = [&] { return may; };
    // Both ways of choosing a user must apply the same rule. The unary plus turns each lambda into
    // a plain function pointer; without it the two would have different types and could not stand
    // in one braced list.
    for (const auto choose : {+[](TframeChatView& c) { c.SelectTarget(5, "Ann"); },
                              +[](TframeChatView& c) {
                                  // Item 1 exists because the first way has already added Ann, so
                                  // the two ways cannot change places.
                                  c.cbbNickNameTo->SetItemIndex(1);
                                  c.cbbNickNameToChange(c.cbbNickNameTo);
                              }}) {
        // Ticked anew in each round, so that the unticking seen below is the work of this choice
        // and not left from the round before.
        chat->ckStealthily->SetChecked(true);
        choose(*chat);
        ExpectTarget(5, "Ann");
        EXPECT_FALSE(chat->ckStealthily->Enabled());
        EXPECT_FALSE(chat->ckStealthily->Checked());
        EXPECT_EQ(chat->ckStealthily->Hint(), "注册用户和游客不能使用私聊功能");
        EXPECT_TRUE(chat->ckStealthily->ShowHint());
    }
    // Choosing the same user again is enough to ask once more: the box becomes usable and the old
    // hint is taken away.
    may = true;
    chat->SelectTarget(5, "Ann");
    EXPECT_TRUE(chat->ckStealthily->Enabled());
    EXPECT_EQ(chat->ckStealthily->Hint(), "");
}

TEST_F(ChatViewFrameTest, RenamingChangesTheItemAndTheChosenTargetsNickname) {
    chat->SelectTarget(5, "Ann");
    chat->SelectTarget(6, "Bob");
    // Ann is not the chosen one, so her item changes while the target stays Bob.
    chat->RenameTarget(5, "Anna");
    EXPECT_EQ(Items(), (std::vector<std::string>{"大家", "Anna", "Bob"}));
    ExpectTarget(6, "Bob");
    // Bob is chosen, so three places have to follow: the item, the target's nickname and the text
    // shown in the box.
    chat->RenameTarget(6, "Bobby");
    ExpectTarget(6, "Bobby");
    EXPECT_EQ(chat->cbbNickNameTo->Text(), "Bobby");
    // Neither call may change the list: 7 has no item, and 0 is everyone, whose name is fixed.
    chat->RenameTarget(7, "Nobody");
    chat->RenameTarget(0, "All");
    EXPECT_EQ(Items(), (std::vector<std::string>{"大家", "Anna", "Bobby"}));
}

TEST_F(ChatViewFrameTest, RemovingTargets) {
    chat->SelectTarget(5, "Ann");
    chat->SelectTarget(6, "Bob");
    chat->SelectTarget(7, "Cid");
    // Someone who is no target, and everyone, stay.
    chat->RemoveTarget(8);
    chat->RemoveTarget(0);
    EXPECT_EQ(Items(), (std::vector<std::string>{"大家", "Ann", "Bob", "Cid"}));
    ExpectTarget(7, "Cid");
    // A user above the chosen one goes: the chosen one stays chosen.
    chat->RemoveTarget(5);
    EXPECT_EQ(Items(), (std::vector<std::string>{"大家", "Bob", "Cid"}));
    // Cid moves from index 3 to 2 when Ann above goes. An index kept at 3 would lie past the end
    // of the three items left.
    EXPECT_EQ(chat->cbbNickNameTo->ItemIndex(), 2);
    ExpectTarget(7, "Cid");
    // The chosen one goes: back to everyone.
    chat->RemoveTarget(7);
    EXPECT_EQ(Items(), (std::vector<std::string>{"大家", "Bob"}));
    EXPECT_EQ(chat->cbbNickNameTo->ItemIndex(), 0);
    ExpectTarget(0, "大家");
}

// The room entered again after a lost link: every member waits out of the
// box; one listed again comes back, chosen again only when she was chosen
// and the user has not typed or picked since.
TEST_F(ChatViewFrameTest, TargetsAwaitedAfterReEntry) {
    // What the user does between AwaitTargets and the first TargetBack. Typed and Picked both end
    // the claim of the earlier target to be chosen again.
    enum class TAction { None, Typed, Picked };
    // The last three fields are what must hold once the members are back. Bob and Ann are reported
    // in that order, so Bob stands before Ann in items.
    struct Case {
        const char* name;
        TAction action;
        bool annBack;
        std::vector<std::string> items;
        int targetId;
        std::string targetNick;
    };
    const std::vector<Case> cases = {
        {"back before an action", TAction::None, true, {"大家", "Bob", "Ann"}, 5, "Ann"},
        {"gone", TAction::None, false, {"大家", "Bob"}, 0, "大家"},
        {"back after the user typed", TAction::Typed, true, {"大家", "Bob", "Ann"}, 0, "大家"},
        {"back after the user picked everyone", TAction::Picked, true, {"大家", "Bob", "Ann"}, 0, "大家"},
    };
    // The room window hands the editor's keys over, as in the program.
    const THookRegistration hook = gui.App().AddMessageHook([this](HWND wnd, TMessage& m) {
        bool handled = false;
        chat->hceChat->HandleAppMessage(wnd, m, handled);
        return handled;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ann is chosen last, so she is the target that may be restored; Bob only gets his item
        // back.
        chat->SelectTarget(6, "Bob");
        chat->SelectTarget(5, "Ann");
        // Puts every user aside and falls back to everyone, so a line written meanwhile is not
        // addressed to someone who may be gone.
        chat->AwaitTargets();
        EXPECT_EQ(Items(), std::vector<std::string>{"大家"});
        ExpectTarget(0, "大家");
        EXPECT_EQ(chat->cbbNickNameTo->Text(), "大家");
        EXPECT_FALSE(chat->ckStealthily->Enabled());
        if (c.action == TAction::Typed) {
            // The key then takes the way through the message hook above into HandleAppMessage, as
            // a real keystroke would.
            chat->hceChat->wb()->SetFocus();
            gui.Type(chat->hceChat->wb(), "x");
        } else if (c.action == TAction::Picked) {
            // Everyone is already chosen here, so the target does not change, yet the pick counts
            // as a decision and Ann's return must not override it.
            Pick(0);
        }
        chat->TargetBack(7, "Cid");  // never in the box
        chat->TargetBack(6, "Bob");
        if (c.annBack)
            chat->TargetBack(5, "Ann");
        EXPECT_EQ(Items(), c.items);
        ExpectTarget(c.targetId, c.targetNick);
        EXPECT_EQ(chat->cbbNickNameTo->Text(), c.targetNick);
        // All cases share one frame. The typed x and both users have to go, or the next case would
        // start with them; removing Ann where she did not come back leaves the list alone.
        chat->hceChat->Clear();
        chat->RemoveTarget(5);
        chat->RemoveTarget(6);
    }
}

TEST_F(ChatViewFrameTest, TheStoredFontGoesToTheEditorAndTheBar) {
    // Shown first, so that the check below proves ApplyFont hides the panel.
    chat->pnlFont->SetVisible(true);
    chat->ApplyFont("宋体,12,255,1,0,1");
    EXPECT_FALSE(chat->pnlFont->Visible());
    // The fields are name, size, colour, then bold, italic and underline. The colour keeps red in
    // its low byte, so 255 (0x0000FF) becomes #ff0000 in the style.
    EXPECT_EQ(chat->hceChat->FontStyle, "font:bold 12pt 宋体; color:#ff0000; text-decoration:underline");
    EXPECT_TRUE(chat->frmFont->btnBold->Down());
    EXPECT_FALSE(chat->frmFont->btnItalic->Down());
    EXPECT_TRUE(chat->frmFont->btnUnderline->Down());
    EXPECT_EQ(chat->frmFont->cmbFontSize->Text(), "12");
    // Applying a stored font is not reported; otherwise loading it would look like a user's edit.
    EXPECT_TRUE(fonts.empty());

    chat->btnSelectFontClick(nullptr);
    EXPECT_TRUE(chat->pnlFont->Visible());
    // The italic button was up, so the click turns 1,0,1 into 1,1,1 and leaves name, size and
    // colour as they were.
    gui.Click(chat->frmFont->btnItalic, {5, 5});
    ASSERT_EQ(fonts.size(), 1u);
    EXPECT_EQ(fonts.back(), "宋体,12,255,1,1,1");
    EXPECT_EQ(chat->hceChat->FontStyle,
              "font:bold italic 12pt 宋体; color:#ff0000; text-decoration:underline");
    // Bold was down, so this click releases it: 1,1,1 becomes 0,1,1.
    gui.Click(chat->frmFont->btnBold, {5, 5});
    EXPECT_EQ(fonts.back(), "宋体,12,255,0,1,1");
}

TEST_F(ChatViewFrameTest, TheFontNameBoxShowsAnInstalledFamily) {
    chat->ApplyFont("DejaVu Sans,10,0,0,0,0");
    EXPECT_EQ(chat->frmFont->cmbFontName->FontName(), "DejaVu Sans");
    // Flags that are 0 leave no word behind: there is no "bold" or "italic" and no text-decoration
    // part.
    EXPECT_EQ(chat->hceChat->FontStyle, "font:10pt DejaVu Sans; color:#000000");
}

// The default face of the system's machines is not installed: the box reads
// its name all the same (another family draws it), and showing it is no edit.
TEST_F(ChatViewFrameTest, TheFontNameBoxReadsTheNameOfAFaceNotInstalled) {
    chat->ApplyFont("宋体,9,0,0,0,0");
    TskSkinFontComboBox& box = *chat->frmFont->cmbFontName;
    // No item matches, but the name must survive in FontName, Text and FontText, or the next edit
    // would save another face in its place.
    EXPECT_EQ(box.ItemIndex(), -1);
    EXPECT_EQ(box.FontName(), "宋体");
    EXPECT_EQ(box.Text(), "宋体");
    EXPECT_EQ(chat->frmFont->FontText(), "宋体,9,0,0,0,0");
    EXPECT_EQ(chat->hceChat->FontStyle, "font:9pt 宋体; color:#000000");
    // An installed family chosen afterwards is shown as the item it is.
    chat->ApplyFont("DejaVu Sans,9,0,0,0,0");
    // Holds only where DejaVu Sans is installed, so the machine that runs the test has to provide
    // it.
    EXPECT_GE(box.ItemIndex(), 0);
    EXPECT_EQ(box.FontName(), "DejaVu Sans");
    EXPECT_TRUE(fonts.empty());
}

// Family names only, and no symbol fonts: their names would show no letters.
TEST_F(ChatViewFrameTest, TheFontNameBoxListsFamilyNamesAndNoSymbolFonts) {
    TskSkinFontComboBox& box = *chat->frmFont->cmbFontName;
    // An empty list must stop the test here, since the loop below would then check nothing and
    // pass.
    ASSERT_GT(box.Items().Count(), 0);
    // Collected from the system at run time, so the check follows whatever fonts the machine has.
    std::set<std::string> symbol;
    for (const TFontFamily& f : EnumFontFamilies())
        if (f.CharSet == SYMBOL_CHARSET)
            symbol.insert(f.Name);
    for (int i = 0; i < box.Items().Count(); ++i) {
        const std::string name = box.Items().Get(i);
        // A bracket after the name is how Qt tells apart families of the same name from different
        // foundries; such an entry would not be a bare family name.
        EXPECT_EQ(name.find(" ["), std::string::npos) << name;
        EXPECT_EQ(symbol.count(name), 0u) << name;
    }
}

TEST_F(ChatViewFrameTest, ADamagedStoredFontIsTakenAsTheDefault) {
    // Three fields instead of six: the whole text is refused, and neither Arial nor 12 is carried
    // over.
    chat->ApplyFont("Arial,12,255");
    EXPECT_EQ(chat->frmFont->FontText(), "宋体,9,0,0,0,0");
    EXPECT_EQ(chat->hceChat->FontStyle, "font:9pt 宋体; color:#000000");
    EXPECT_EQ(chat->frmFont->cmbFontSize->Text(), "9");
}

TEST_F(ChatViewFrameTest, TheSizeBoxTakesNumbersAndEightForAnythingElse) {
    chat->ApplyFont("宋体,13,0,0,0,0");
    // A size missing from the list leaves no item chosen, as a missing face does in the name box.
    EXPECT_EQ(chat->frmFont->cmbFontSize->ItemIndex(), -1) << "13 is not offered";
    TframeFont* bar = chat->frmFont;
    bar->cmbFontSize->SetText("16");
    bar->cmbFontSizeChange(nullptr);
    EXPECT_EQ(fonts.back(), "宋体,16,0,0,0,0");
    // No number gives 8, which is neither the 16 in use before nor the 9 of the default font.
    bar->cmbFontSize->SetText("big");
    bar->cmbFontSizeChange(nullptr);
    EXPECT_EQ(fonts.back(), "宋体,8,0,0,0,0");
    // The size box still reads "big", so the size stays 8 while the name changes.
    bar->cmbFontName->SetText("黑体");
    bar->cmbFontNameChange(nullptr);
    EXPECT_EQ(fonts.back(), "黑体,8,0,0,0,0");
    EXPECT_EQ(chat->hceChat->FontStyle, "font:8pt 黑体; color:#000000");
}

TEST_F(ChatViewFrameTest, ClearingAndScrollingChoicesOfTheViews) {
    // Gives the public view its document, which the clearing check below reads; the private view
    // has one from the start.
    chat->hcvPublic->InitView("", 0);
    chat->hcvPublic->AppendHtml("public<BR>");
    chat->ShowSystemLine("hello");
    const std::string privateLine = chat->hcvPrivate->wb()->Document()->Body()->InnerText();
    EXPECT_NE(privateLine.find("hello"), std::string::npos) << privateLine;

    // Items 0 and 1 clear the public and the private view, 2 and 3 switch their scrolling. The
    // tick means "stopped", so item 2 checked goes with EnableScroll false.
    TMenuItem* items = chat->popClear->Items();
    ASSERT_EQ(items->Count(), 4);
    EXPECT_EQ(items->Items(0)->Caption(), "清除公聊信息");
    items->Items(0)->Click();
    EXPECT_EQ(chat->hcvPublic->wb()->Document()->Body()->InnerHTML(), "");
    items->Items(1)->Click();
    EXPECT_EQ(chat->hcvPrivate->wb()->Document()->Body()->InnerHTML(), "");

    items->Items(2)->Click();
    EXPECT_TRUE(items->Items(2)->Checked());
    EXPECT_FALSE(chat->hcvPublic->EnableScroll);
    EXPECT_TRUE(chat->hcvPrivate->EnableScroll);
    items->Items(2)->Click();
    EXPECT_TRUE(chat->hcvPublic->EnableScroll);
    items->Items(3)->Click();
    EXPECT_FALSE(chat->hcvPrivate->EnableScroll);

    // The check box sets both views at once. The private view was already stopped by item 3, and
    // ticking the box starts it again all the same.
    chat->ckScroll->SetChecked(false);
    EXPECT_FALSE(chat->hcvPublic->EnableScroll);
    EXPECT_FALSE(chat->hcvPrivate->EnableScroll);
    chat->ckScroll->SetChecked(true);
    EXPECT_TRUE(chat->hcvPublic->EnableScroll);
    EXPECT_TRUE(chat->hcvPrivate->EnableScroll);
}

TEST_F(ChatViewFrameTest, TheToolButtonsOpenTheirMenus) {
    struct MenuCase {
        TskSkinSpeedButton* button;
        TskSkinPopupMenu* menu;
    };
    const MenuCase cases[] = {{chat->btnClearScreen, chat->popClear},
                              {chat->btnLaba, chat->popNotify},
                              {chat->btnMaskOffSet, chat->popMaskOffType}};
    for (const MenuCase& c : cases) {
        c.button->ButtonClick();
        EXPECT_TRUE(MenuShown()) << c.button->Hint();
        EXPECT_GT(c.menu->Items()->Count(), 0) << c.button->Hint();
        // Closed before the next round, or MenuShown would be true because of the old menu.
        frame->SkinMenu()->CloseMenu();
    }
    chat->btnAutoReply->SetTag(0);
    chat->btnAutoReplyClick(nullptr);
    EXPECT_FALSE(MenuShown()) << "no menu while the automatic reply is on";
}

TEST_F(ChatViewFrameTest, TheSplitterSizesThePrivateViewDownToItsMinimum) {
    TskSkinSplitter* split = chat->splitter;
    // An assertion, because the heights measured below mean nothing if the splitter sizes another
    // control.
    ASSERT_EQ(split->FindResizeControl(), chat->pnlCBottom);
    EXPECT_EQ(split->Top() + split->Height(), chat->pnlCBottom->Top()) << "between the two views";
    const int before = chat->pnlCBottom->Height();
    const TPoint grip{split->Width() / 2, split->Height() / 2};
    // Presses in the middle of the splitter, moves by dy and releases there. The points are in the
    // splitter's own coordinates, and a negative dy goes up.
    const auto drag = [&](int dy) {
        gui.MouseDown(split, grip);
        gui.MouseMove(split, {grip.X, grip.Y + dy});
        gui.MouseUp(split, {grip.X, grip.Y + dy});
    };
    // The private panel lies below the splitter, so 40 up makes it 40 higher, and it must still
    // begin where the splitter ends.
    drag(-40);
    EXPECT_EQ(chat->pnlCBottom->Height(), before + 40);
    EXPECT_EQ(chat->pnlCBottom->Top(), split->Top() + split->Height());
    // A pull far past the limit stops at a height of 60 instead of closing the panel.
    drag(500);
    EXPECT_EQ(chat->pnlCBottom->Height(), 60) << "the private view keeps its minimum";
}

}  // namespace
}  // namespace corvane::test
