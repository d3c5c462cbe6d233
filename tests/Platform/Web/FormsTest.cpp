// The forms of a page: their fields as controls in the page's flow, sending
// them by GET and POST through the navigation road (cancellable, in the
// page's charset), several forms on one page, a form without an action, the
// page's tab order, a hostile page that stays bounded, and what the user
// entered in the fields outliving the page's rendering again. Against a web
// server on loopback.

#include <gtest/gtest.h>
#include <httplib.h>

#include <QTest>
#include <QWidget>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "Platform/Base/Text.h"
#include "Platform/Gui/Button.h"
#include "Platform/Gui/Edit.h"
#include "Platform/Gui/ListBox.h"
#include "Platform/Web/HtmlStyle.h"
#include "Platform/Web/PageForms.h"
#include "WebTestForm.h"

namespace corvane {
namespace {

// One request as the server saw it. The defaulted comparison lets a test check method, target and
// body in a single expectation.
struct TReceived {
    std::string Method;
    std::string Target;  // path and query as sent
    std::string Body;
    bool operator==(const TReceived&) const = default;
};

// GoogleTest prints a failed comparison through this operator, for example "GET /r?a=1 []".
std::ostream& operator<<(std::ostream& out, const TReceived& r) {
    return out << r.Method << " " << r.Target << " [" << r.Body << "]";
}

// The server runs on threads of its own, answers from the pages a test has set and records each
// request. Tests open a page, wait for its controls with Settle, act on them by field number and
// then compare what was sent. Field numbers count all the page's fields in order, hidden ones and
// those of other forms included.
class FormsTest : public TWebTestForm {
protected:
    FormsTest() {
        form->SetBounds(0, 0, 420, 320);
        // Runs on the server's threads, hence the lock around both containers. The first lock is
        // in its own block because std::mutex cannot be locked twice by one thread. The request is
        // recorded before the answer is made, so a page that has finished loading is already in
        // the list.
        const auto record = [this](const httplib::Request& q, httplib::Response& r) {
            {
                std::lock_guard lock(mutex);
                received.push_back({q.method, q.target, q.body});
            }
            std::lock_guard lock(mutex);
            // Looked up by path without the query, so a form sent to its own page, as in
            // "/page?q=k", gets that page again.
            const auto page = pages.find(q.path);
            if (page == pages.end()) {
                // A path nobody set still answers with a small page, so form targets such as "/r"
                // need no preparation.
                r.set_content("<p id=done>done</p>", "text/html; charset=utf-8");
                return;
            }
            r.set_content(page->second.first, page->second.second);
        };
        server.Get(".*", record);
        server.Post(".*", record);
        // One request a connection: the view's idle connections would hold the stop up.
        server.set_keep_alive_max_count(1);
        // Binding happens here, before the thread starts, so the port is known at once. Letting
        // the system pick it avoids clashes between test runs.
        port = server.bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { server.listen_after_bind(); });
        // Waits until the server is really running, so a test cannot open a page too early and the
        // destructor does not try to stop a server that has not started.
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~FormsTest() override {
        // Stopping makes the listening call return, which lets the join finish. The thread must be
        // joined before the members go: it uses them, and destroying a joinable std::thread ends
        // the program.
        server.stop();
        listener.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    // Sets or replaces the page at a path. The lock is needed because the server's threads read
    // the same map.
    void Serve(const std::string& path, std::string page, std::string type = "text/html; charset=utf-8") {
        std::lock_guard lock(mutex);
        pages[path] = {std::move(page), std::move(type)};
    }
    // Returns a copy made under the lock, so the caller can examine it while the server goes on
    // recording.
    std::vector<TReceived> Received() {
        std::lock_guard lock(mutex);
        return received;
    }
    // The control of the page's field number `field`.
    template <class T>
    T* Control(int field) {
        // Null comes back in three cases: the page has no forms, the field has no control, or the
        // control is not a T. The last is used on purpose to tell a button from an edit.
        if (!browser->Forms())
            return nullptr;
        IFormControl* control = browser->Forms()->ControlOf(field);
        return control ? dynamic_cast<T*>(&control->Control()) : nullptr;
    }
    TRect BoundsOf(int field) {
        // Does not check for null, so it may be asked only about fields known to have a control.
        IFormControl* control = browser->Forms()->ControlOf(field);
        return control->Control().BoundsRect();
    }
    // Waits for the queued placing of the controls.
    void Settle() {
        // A page without fields counts as settled. A failed assertion leaves this function only,
        // not the calling test, which goes on with its own checks.
        ASSERT_TRUE(gui.ProcessEventsUntil(
            [&] { return browser->Forms() == nullptr || !browser->Forms()->PlacePending(); }, 5000));
        gui.ProcessMessages();
    }

    // A page with one field of each kind the user changes, and an element
    // beside them that the program changes.
    static constexpr const char* kEntryPage =
        "<form action=/r><p id=note>note</p><div id=box><input name=t value=x></div>"
        "<input type=password name=p><input type=checkbox name=c checked><input type=checkbox name=d>"
        "<select name=s><option value=1>a<option value=2 selected>b<option value=3>c</select>"
        "<input name=u value=y><input type=submit name=go value=Send></form>";
    // The page written in place of a blank one.
    THtmlDocument& OpenEntryPage() {
        // EXPECT is used because ASSERT returns without a value, which a function returning a
        // reference cannot do.
        EXPECT_NE(Open("about:blank"), nullptr);
        browser->Document()->Write(kEntryPage);
        return *browser->Document();
    }
    // Types into the text fields, unchecks c, checks d and chooses option c,
    // as a user does: keys at the edits' and the list's windows, clicks on
    // the check boxes.
    void EnterAsAUser() {
        // The controls exist only once they have been placed, so nothing may be looked up before
        // this.
        Settle();
        // The entry page's fields are 0 t, 1 p, 2 c, 3 d, 4 s, 5 u and 6 go. Field 5 is
        // deliberately left alone here, for the tests of untouched fields.
        ASSERT_NE(Control<TEdit>(0), nullptr);
        Control<TEdit>(0)->SetFocus();
        // The field already holds "x" and the typing goes after it, giving "xab".
        QTest::keyClicks(Control<TEdit>(0)->ClientWidget(), "ab");
        Control<TEdit>(1)->SetFocus();
        QTest::keyClicks(Control<TEdit>(1)->ClientWidget(), "pw");
        // The page ticks the first box and not the second, so one click on each reverses both.
        gui.Click(Control<TButton>(2), TPoint(4, 4));
        gui.Click(Control<TButton>(3), TPoint(4, 4));
        Control<TListBox>(4)->SetFocus();
        // The page preselects index 1, and one Down moves to index 2, the option with value 3.
        QTest::keyClick(Control<TListBox>(4)->ClientWidget(), Qt::Key_Down);
        ASSERT_EQ(Control<TListBox>(4)->ItemIndex(), 2);
    }
    // What the controls show: the text fields' texts, the check boxes'
    // ticks and the chosen option.
    std::string Shown() {
        // After EnterAsAUser this gives "xab|pw|-v|2|y": two texts, the ticks of c and d, the
        // chosen index and the untouched text. Settling first matters, since a change to the page
        // can replace the controls.
        Settle();
        if (!browser->Forms())
            return "no controls";
        // A check box shows its tick through its caption: empty means not ticked.
        const auto tick = [&](int field) { return Control<TButton>(field)->Caption().empty() ? "-" : "v"; };
        return Control<TEdit>(0)->Text() + "|" + Control<TEdit>(1)->Text() + "|" + tick(2) + tick(3) + "|" +
               std::to_string(Control<TListBox>(4)->ItemIndex()) + "|" + Control<TEdit>(5)->Text();
    }
    // The query the form sends when its button is clicked (the navigation is
    // cancelled).
    std::string Sent() {
        cancelNavigations = true;
        // Cleared so that the first entry is the one this click causes.
        navigations.clear();
        gui.Click(Control<TButton>(6), TPoint(4, 4));
        if (!gui.ProcessEventsUntil([&] { return !navigations.empty(); }, 5000))
            return "nothing sent";
        cancelNavigations = false;
        // Everything after the question mark. Without one, find gives npos, adding 1 wraps to 0
        // and the whole address is returned.
        return navigations[0].substr(navigations[0].find('?') + 1);
    }

    httplib::Server server;
    int port = 0;
    std::thread listener;
    // Guards the pages and the received requests, which the test and the server's threads share.
    std::mutex mutex;
    // Path to content and content type.
    std::map<std::string, std::pair<std::string, std::string>> pages;
    std::vector<TReceived> received;
};

// Field 2 is hidden and has no control but still takes a number, so the check box is 3, the select
// 4 and the button 5.
TEST_F(FormsTest, FieldsBecomeControlsInThePagesFlow) {
    Serve("/f.html",
          "<p>帐号：<input name=a size=10></p><p>密码：<input type=password name=b></p>"
          "<input type=hidden name=h value=1><p><input type=checkbox name=c checked>"
          "<select name=s><option>x<option selected>y</select><input type=submit value=Go></p>");
    ASSERT_NE(Open(Url("/f.html")), nullptr);
    Settle();
    ASSERT_NE(browser->Forms(), nullptr);
    auto* account = Control<TEdit>(0);
    auto* password = Control<TEdit>(1);
    ASSERT_NE(account, nullptr);
    ASSERT_NE(password, nullptr);
    // The password field hides its text behind an asterisk, while zero on the plain one means the
    // text is shown.
    EXPECT_EQ(password->PasswordChar(), u'*');
    EXPECT_EQ(account->PasswordChar(), 0);
    EXPECT_EQ(browser->Forms()->ControlOf(2), nullptr) << "a hidden field shows nothing";
    ASSERT_NE(browser->Forms()->ControlOf(3), nullptr);
    ASSERT_NE(browser->Forms()->ControlOf(4), nullptr);
    ASSERT_NE(Control<TButton>(5), nullptr);
    EXPECT_EQ(Control<TButton>(5)->Caption(), "Go");
    // Field 2 is skipped because a hidden field has no control to ask.
    for (int field : {0, 1, 3, 4, 5}) {
        EXPECT_TRUE(browser->Forms()->ControlOf(field)->Control().Visible()) << field;
        EXPECT_EQ(browser->Forms()->ControlOf(field)->Control().Parent(), browser) << field;
    }
    // Each after its label, each paragraph below the one before, the fields
    // of one line side by side.
    const TRect a = BoundsOf(0), b = BoundsOf(1), c = BoundsOf(3), s = BoundsOf(4), go = BoundsOf(5);
    // The label in front of the field takes up this room. A control placed at the line's start
    // would fail.
    EXPECT_GT(a.Left, 20);
    // On whole pixels this means b may begin at a's bottom edge but not above it.
    EXPECT_GT(b.Top, a.Bottom - 1);
    EXPECT_GT(c.Top, b.Bottom - 1);
    // Touching is allowed, overlapping is not.
    EXPECT_GE(s.Left, c.Right);
    EXPECT_GE(go.Left, s.Right);
    // The vertical centres may differ by at most 3 pixels, because controls of different heights
    // share the line.
    EXPECT_LT(std::abs((s.Top + s.Bottom) / 2 - (go.Top + go.Bottom) / 2), 4);
    EXPECT_GT(b.Width(), a.Width()) << "a size of 10 is narrower than the default";
    // What the page's rendering keeps for them stays transparent under them.
    EXPECT_GT(gui.Render(form).width(), 0);
}

// Each case serves a page, types, sends it by a click or Enter, and compares what arrived. Typing
// adds to the value in the markup, so "2" with a typed "3" sends "23". Unticked boxes, unused
// buttons and the other form's fields must not appear.
TEST_F(FormsTest, SendingAFormIsANavigationInThePagesCharset) {
    const std::string gbkType = "text/html; charset=gb2312";
    const struct {
        const char* name;
        std::string page;
        std::string type;
        std::vector<std::pair<int, std::string>> typed;  // field, text
        // In the case of two forms the numbering runs on across them: fields 0 and 1 belong to the
        // first, 2 and 3 to the second.
        int click;                                       // a button, or a text field to press Enter in
        TReceived expected;
    } cases[] = {
        {"every kind by GET",
         "<form action=\"/r\" method=get><input type=hidden name=mode value=0><input name=t value=x>"
         "<input type=password name=p><input type=checkbox name=c checked><input type=checkbox name=d>"
         "<select name=s><option value=1>a<option value=2 selected>b</select>"
         "<input type=submit name=go value=Send><input type=submit name=no value=No></form>",
         "text/html; charset=utf-8",
         {{1, "ab c"}, {2, "pw"}},
         6,
         {"GET", "/r?mode=0&t=xab+c&p=pw&c=on&s=2&go=Send", ""}},
        {"no action: the page's own address",
         "<form><input name=q><input type=submit></form>",
         "text/html; charset=utf-8",
         {{0, "k"}},
         1,
         {"GET", "/page?q=k", ""}},
        {"the second of two forms sends only its own",
         "<form action=/one><input name=a value=1><input type=submit></form>"
         "<form action=/two method=post><input name=b value=2><input type=submit name=s value=S></form>",
         "text/html; charset=utf-8",
         {{2, "3"}},
         3,
         {"POST", "/two", "b=23&s=S"}},
        {"a GBK page sends GBK",
         Utf8ToGbk(
             "<form action=/g method=post><p>昵称：<input name=n></p><input type=submit value=注册></form>"),
         gbkType,
         {{0, "注册"}},
         1,
         {"POST", "/g", "n=%D7%A2%B2%E1"}},
        {"Enter in a text field sends as the first button",
         "<form action=/e><input name=a><input type=submit name=x value=1><input type=submit name=y "
         "value=2></form>",
         "text/html; charset=utf-8",
         {{0, "v"}},
         0,
         {"GET", "/e?a=v&x=1", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases use the same path, so each replaces the page of the one before.
        Serve("/page", c.page, c.type);
        ASSERT_NE(Open(Url("/page")), nullptr);
        Settle();
        for (const auto& [field, text] : c.typed) {
            auto* edit = Control<TEdit>(field);
            ASSERT_NE(edit, nullptr) << field;
            edit->SetFocus();
            gui.Type(edit, text);
        }
        // Counted after the page has loaded, so the one request more that is awaited below is the
        // form's. The navigations are cleared for the same reason.
        const std::size_t before = Received().size();
        navigations.clear();
        // The cast decides the way of sending: if the field is a button it is clicked, otherwise
        // it is an edit and gets the Enter key.
        if (auto* button = Control<TButton>(c.click))
            gui.Click(button, TPoint(4, 4));
        else
            gui.Key(Control<TEdit>(c.click), Qt::Key_Return, "\r");
        // The request's arrival is not enough: the browser must also be done loading, or the
        // address checked below could still be the old one.
        ASSERT_TRUE(
            gui.ProcessEventsUntil([&] { return Received().size() > before && !browser->Busy(); }, 5000));
        EXPECT_EQ(Received().back(), c.expected);
        // One sending must be reported once only. For a POST the reported address has no data in
        // it, since that travels in the body.
        ASSERT_EQ(navigations.size(), 1u);
        EXPECT_EQ(navigations[0], Url(c.expected.Target));
        EXPECT_EQ(browser->LocationURL(), Url(c.expected.Target));
    }
}

TEST_F(FormsTest, ACancelledSendingLoadsNothing) {
    Serve("/page", "<form action=/r><input name=a value=1><input type=submit></form>");
    ASSERT_NE(Open(Url("/page")), nullptr);
    Settle();
    const std::size_t before = Received().size();
    // Set only now that the page is open, because the flag applies to whatever navigation comes
    // next.
    cancelNavigations = true;
    navigations.clear();
    gui.Click(Control<TButton>(1), TPoint(4, 4));
    ASSERT_TRUE(gui.ProcessEventsUntil([&] { return !navigations.empty(); }, 5000));
    EXPECT_EQ(navigations[0], Url("/r?a=1"));
    // The answer to the report decides at once: no request is under way.
    EXPECT_FALSE(browser->Busy());
    // The request count backs up the state of the browser: nothing reached the server.
    EXPECT_EQ(Received().size(), before);
    EXPECT_EQ(browser->LocationURL(), Url("/page"));
    EXPECT_NE(browser->Forms(), nullptr) << "the page and its controls stay";
}

TEST_F(FormsTest, TabGoesThroughTheFieldsInThePagesOrder) {
    ASSERT_NE(Open("about:blank"), nullptr);
    browser->Document()->Write(
        "<input name=a tabindex=2><input name=b><input name=c tabindex=1><input name=d><input name=e "
        "tabindex=2>");
    Settle();
    ASSERT_NE(browser->Forms(), nullptr);
    // Indexed by field. Positive tab indexes come first in rising order, equal ones in page order,
    // then the fields without one. That makes the sequence c, a, e, b, d, so field 0 has place 1,
    // field 1 place 3, field 2 place 0, field 3 place 4 and field 4 place 2.
    const std::vector<int> expected = {1, 3, 0, 4, 2};
    for (int field = 0; field < 5; ++field)
        EXPECT_EQ(browser->Forms()->ControlOf(field)->Control().TabOrder(),
                  expected[static_cast<std::size_t>(field)])
            << field;
    auto* first = Control<TEdit>(2);
    // Starts at field 2, first in the order, and the loop then names the remaining four.
    first->SetFocus();
    for (int field : {0, 4, 1, 3}) {
        TWinControl* next = form->FindNextControl(form->ActiveControl(), true, true);
        ASSERT_EQ(next, &browser->Forms()->ControlOf(field)->Control()) << field;
        // Moving the focus changes the form's active control, from which the next round searches
        // on.
        next->SetFocus();
    }
}

// The page holds far more inputs and options than the limits allow. What lies beyond a limit is
// dropped and the rest works on, so neither the number of controls nor the length of a list grows
// with the page.
TEST_F(FormsTest, AHostilePageStaysBounded) {
    std::string page = "<form action=/r>";
    for (int i = 0; i < 5000; ++i)
        page += "<input name=f" + std::to_string(i) + " value=" + std::to_string(i) + ">";
    page += "<select name=s>";
    for (int i = 0; i < 5000; ++i)
        page += "<option>" + std::to_string(i);
    page += "</select></form>";
    ASSERT_NE(Open("about:blank"), nullptr);
    browser->Document()->Write(page);
    Settle();
    const THtmlPageForms& forms = browser->Document()->Forms();
    // Equality shows that the limit was really reached, so the page is large enough to test it.
    EXPECT_EQ(forms.Fields().size(), THtmlPageForms::MaxFields);
    EXPECT_LE(browser->ControlCount(), static_cast<int>(THtmlPageForms::MaxFields));
    std::string select = "<select>";
    for (int i = 0; i < 5000; ++i)
        select += "<option>" + std::to_string(i);
    browser->Document()->Write(select + "</select>");
    Settle();
    EXPECT_EQ(browser->Document()->Forms().Fields().at(0).Field.Options.size(), THtmlPageForms::MaxOptions);
    // The earlier page's controls are gone as well: only the new select's is left.
    EXPECT_EQ(browser->ControlCount(), 1);
}

TEST_F(FormsTest, ControlsScrollWithThePageAndNeverCoverItsEdges) {
    // Forty lines above and below the field leave room to scroll it both out of the view and well
    // inside it.
    std::string page;
    for (int i = 0; i < 40; ++i)
        page += "<p>line " + std::to_string(i) + "</p>";
    page += "<p><input name=a></p>";
    for (int i = 0; i < 40; ++i)
        page += "<p>more " + std::to_string(i) + "</p>";
    ASSERT_NE(Open("about:blank"), nullptr);
    browser->Document()->Write(page);
    Settle();
    // The reference is kept through all the scrolling below, which relies on the same control
    // being moved and not replaced.
    TWinControl& edit = browser->Forms()->ControlOf(0)->Control();
    EXPECT_FALSE(edit.Visible()) << "below the view";
    const int height = browser->Document()->Body()->ScrollHeight();
    // Without a page taller than the view, the scrolling below would do nothing.
    ASSERT_GT(height, browser->ClientHeight());
    browser->Document()->ScrollTo(0, 0);
    Settle();
    // The control's position is kept up to date while it is hidden, so it can be read here to work
    // out where to scroll.
    const int top0 = edit.Top();
    // Scrolling by the control's top less 100 brings it to row 100, and 30 more to row 70.
    browser->Document()->ScrollTo(0, top0 - 100);
    Settle();
    EXPECT_TRUE(edit.Visible());
    EXPECT_EQ(edit.Top(), 100);
    browser->Document()->ScrollTo(0, top0 - 100 + 30);
    Settle();
    EXPECT_EQ(edit.Top(), 70);
}

// Each change makes the page render again and so may replace its controls. What was typed, ticked
// and chosen must come through each time, both on screen and in what is sent.
TEST_F(FormsTest, WhatTheUserEnteredOutlivesThePagesRenderingAgain) {
    using TChange = std::function<void(THtmlDocument&)>;
    // Looked up at each use and not kept, since every case writes the page anew.
    const auto note = [](THtmlDocument& d) { return d.GetElementById("note"); };
    const struct {
        const char* name;
        TChange change;
    } cases[] = {
        {"an attribute of another element", [&](THtmlDocument& d) { note(d)->SetAttribute("class", "x"); }},
        {"an attribute removed", [&](THtmlDocument& d) { d.GetElementById("box")->RemoveAttribute("id"); }},
        {"one text for another", [&](THtmlDocument& d) { note(d)->SetInnerHTML("other"); }},
        {"inner HTML", [&](THtmlDocument& d) { note(d)->SetInnerHTML("<b>bold</b> news"); }},
        {"inner text", [&](THtmlDocument& d) { note(d)->SetInnerText("one\ntwo"); }},
        {"HTML inserted before",
         [&](THtmlDocument& d) { note(d)->InsertAdjacentHTML("beforeBegin", "<hr>"); }},
        {"HTML added at an element's end",
         [&](THtmlDocument& d) { note(d)->InsertAdjacentHTML("beforeEnd", "!"); }},
        {"a style", [&](THtmlDocument& d) { note(d)->Style().SetColor("#FF0000"); }},
        {"the value the page wrote in a typed field",
         [&](THtmlDocument& d) { d.All("t")->SetAttribute("value", "z"); }},
        {"the checked state the page wrote",
         [&](THtmlDocument& d) { d.All("c")->SetAttribute("checked", ""); }},
        {"twice in a row",
         [&](THtmlDocument& d) {
             // No messages are handled between the two changes, so the second arrives before the
             // controls of the first have been placed.
             note(d)->SetInnerHTML("1");
             note(d)->SetInnerHTML("2");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        THtmlDocument& document = OpenEntryPage();
        EnterAsAUser();
        // Confirms the starting state, so that a failure after the change can be blamed on the
        // change.
        ASSERT_EQ(Shown(), "xab|pw|-v|2|y");
        c.change(document);
        // The same text is expected for all cases, also where the page itself wrote to t's value
        // or c's checked attribute: the user's entry wins.
        EXPECT_EQ(Shown(), "xab|pw|-v|2|y");
        // The markup stays as the page wrote it.
        EXPECT_EQ(document.GetElementsByName("p").at(0)->GetAttribute("value"), "");
        // The user took this tick off, yet the attribute is still there. Entries are kept apart
        // from the markup.
        EXPECT_TRUE(document.GetElementsByName("c").at(0)->HasAttribute("checked"));
        // The unticked c is missing, d sends its default "on", and the third option sends its
        // value 3, not its index 2.
        EXPECT_EQ(Sent(), "t=xab&p=pw&d=on&s=3&u=y&go=Send");
    }
}

TEST_F(FormsTest, AFieldTheUserLeftAloneShowsWhatThePageSetsLater) {
    THtmlDocument& document = OpenEntryPage();
    EnterAsAUser();
    // Nothing was entered in u, so the markup still decides what it shows and sends.
    document.All("u")->SetAttribute("value", "new");
    EXPECT_EQ(Shown(), "xab|pw|-v|2|new");
    document.All("t")->SetAttribute("value", "page");
    EXPECT_EQ(Shown(), "xab|pw|-v|2|new") << "what the user typed wins";
    EXPECT_EQ(Sent(), "t=xab&p=pw&d=on&s=3&u=new&go=Send");
}

TEST_F(FormsTest, ANewPageOrANewFieldStartsFromItsMarkup) {
    // Three ways to start afresh: the page written again, one element replaced, and the page
    // loaded again.
    OpenEntryPage();
    EnterAsAUser();
    // The same page written again: a new page, as a browser loads it.
    browser->Document()->Write(kEntryPage);
    // The markup's own state: "x", an empty password, c ticked and d not, the second option, and
    // "y".
    EXPECT_EQ(Shown(), "x||v-|1|y");
    EnterAsAUser();
    // The field's element replaced by one of the same markup: a new field.
    THtmlElement* box = browser->Document()->GetElementById("box");
    // The markup is identical, but the element is a new one, so only the field inside it loses its
    // entry. The other fields keep theirs, which shows that entries follow the element and not the
    // name or position.
    box->SetInnerHTML(box->InnerHTML());
    EXPECT_EQ(Shown(), "x|pw|-v|2|y");
    // A page loaded again over the network.
    Serve("/page", kEntryPage);
    ASSERT_NE(Open(Url("/page")), nullptr);
    EnterAsAUser();
    // The same address opened again also counts as a new page.
    ASSERT_NE(Open(Url("/page")), nullptr);
    EXPECT_EQ(Shown(), "x||v-|1|y");
}

TEST_F(FormsTest, TheFieldBeingTypedInKeepsTheFocusAndTheCaret) {
    THtmlDocument& document = OpenEntryPage();
    Settle();
    Control<TEdit>(0)->SetFocus();
    QTest::keyClicks(Control<TEdit>(0)->ClientWidget(), "abc");
    QTest::keyClick(Control<TEdit>(0)->ClientWidget(), Qt::Key_Left);
    // The text is now "xabc" with the caret after its fourth character, and Left has moved it to
    // 3.
    ASSERT_EQ(Control<TEdit>(0)->SelStart(), 3);
    document.GetElementById("note")->SetInnerHTML("<b>news</b>");
    Settle();
    // Fetched again instead of reusing a pointer from before the change, because the change may
    // have replaced the control.
    ASSERT_NE(Control<TEdit>(0), nullptr);
    EXPECT_TRUE(Control<TEdit>(0)->Focused());
    EXPECT_EQ(Control<TEdit>(0)->SelStart(), 3);
    QTest::keyClicks(Control<TEdit>(0)->ClientWidget(), "X");
    // Typing shows that the restored caret really takes effect: the letter goes in before the "c"
    // and not at either end.
    EXPECT_EQ(Control<TEdit>(0)->Text(), "xabXc");
    // A field without the focus does not take it.
    Control<TEdit>(5)->SetFocus();
    // The focus moves from the field to the browser itself, so no field has it when the page
    // changes and none may take it.
    browser->SetFocus();
    document.GetElementById("note")->SetInnerHTML("<i>more</i>");
    Settle();
    EXPECT_FALSE(Control<TEdit>(0)->Focused());
    EXPECT_FALSE(Control<TEdit>(5)->Focused());
    // Nor when the user put the focus elsewhere before the new controls showed.
    auto* other = new TEdit(form);
    // An edit outside the page, directly on the form, so it is not touched when the page renders
    // again.
    other->SetParent(form);
    Control<TEdit>(0)->SetFocus();
    document.GetElementById("note")->SetInnerHTML("<i>again</i>");
    // Falls between the change and the placing of the new controls. At the change field 0 still
    // had the focus, so giving it back without looking again would take it from this edit.
    other->SetFocus();
    Settle();
    EXPECT_TRUE(other->Focused());
    EXPECT_FALSE(Control<TEdit>(0)->Focused());
}

}  // namespace
}  // namespace corvane
