// What a form sends: the data set in the page's order, its encoding in UTF-8
// and in GBK, and the request GET and POST make of it.

#include <gtest/gtest.h>

#include "Platform/Web/Forms/FormSubmission.h"

namespace corvane {
namespace {

// Makes a field with only kind, name and value set. Ticks, options and the disabled state keep
// their defaults until a test sets them by index.
TFormField Field(TFormFieldKind kind, std::string name, std::string value = {}) {
    TFormField field;
    field.Kind = kind;
    field.Name = std::move(name);
    field.Value = std::move(value);
    return field;
}

// Letters, digits and "-_.*" stay as they are, a space becomes "+", and other bytes become a
// percent sign with two hex digits. The bytes are those of the target charset, so "注册" gives six
// escapes in UTF-8 but four in GBK.
TEST(FormSubmissionTest, TextIsEncodedInTheFormsCharset) {
    const struct {
        std::string text;
        bool gbk;
        std::string expected;
    } cases[] = {
        {"abc-XYZ_0.9*", false, "abc-XYZ_0.9*"},
        {"a b+c&d=e", false, "a+b%2Bc%26d%3De"},
        {"注册", false, "%E6%B3%A8%E5%86%8C"},
        {"注册", true, "%D7%A2%B2%E1"},
        {"a注b", true, "a%D7%A2b"},
        // Not in GBK: sent as a character reference, as browsers do.
        {"\xF0\x9F\x98\x80", true, "%26%23128512%3B"},
        // Not UTF-8 at all.
        {"\xFF", false, "%EF%BF%BD"},
        {"\xFF", true, "%26%2365533%3B"},
        {"\xE6\xB3", true, "%26%2365533%3B%26%2365533%3B"},
        {"", true, ""},
    };
    // Bytes that are not UTF-8 are read as U+FFFD, one for each bad byte in these rows. UTF-8 can
    // send that character as EF BF BD. GBK has no code for it, so "&#65533;" is sent, itself
    // escaped to "%26%2365533%3B".
    for (const auto& c : cases)
        EXPECT_EQ(EncodeFormText(c.text, c.gbk), c.expected) << c.text << (c.gbk ? " gbk" : " utf-8");
}

TEST(FormSubmissionTest, TheDataSetHoldsWhatTheUserChoseInThePagesOrder) {
    using K = TFormFieldKind;
    // The indexes used below follow this order: 3 is "agree", 5 is "area", 6 is the button "go"
    // and 9 is "off". Inserting a field shifts them.
    std::vector<TFormField> fields = {
        Field(K::Hidden, "mode", "0"),        Field(K::Text, "name", "newbie"),
        Field(K::Password, "password", "pw"), Field(K::CheckBox, "agree", "on"),
        Field(K::CheckBox, "news", "yes"),    Field(K::Select, "area"),
        Field(K::Submit, "go", "注册"),       Field(K::Submit, "other", "x"),
        Field(K::Text, "", "unnamed"),        Field(K::Text, "off", "disabled"),
    };
    fields[3].Checked = true;
    // Each pair is the value and the text shown. The choice of index 1 therefore sends "2" and not
    // "网通".
    fields[5].Options = {{"1", "电信"}, {"2", "网通"}};
    fields[5].Selected = 1;
    fields[9].Disabled = true;
    // Four fields are left out: "news" is not ticked, "other" is not the button used, one has no
    // name and "off" is disabled.
    const TFormDataSet expected = {{"mode", "0"},   {"name", "newbie"}, {"password", "pw"},
                                   {"agree", "on"}, {"area", "2"},      {"go", "注册"}};
    // The second argument is the index of the button that sends the form.
    EXPECT_EQ(FormDataSet(fields, 6), expected);
    // Without a submitter (Enter in a form without buttons) no button is sent.
    TFormDataSet noButton = expected;
    noButton.pop_back();
    EXPECT_EQ(FormDataSet(fields, -1), noButton);
    // The select has two options, so 7 names none of them and the field sends nothing.
    fields[5].Selected = 7;
    // Position 4 of the expected set is "area".
    noButton.erase(noButton.begin() + 4);
    EXPECT_EQ(FormDataSet(fields, -1), noButton);
}

TEST(FormSubmissionTest, GetPutsTheDataInTheQueryAndPostInTheBody) {
    using K = TFormFieldKind;
    const std::vector<TFormField> fields = {Field(K::Hidden, "mode", "0"), Field(K::Text, "nick", "小王 2")};
    const struct {
        // The parts are the action, the method and the charsets the form accepts. An empty last
        // part leaves the choice to the page's charset, and in a list such as "utf-8, gbk" the
        // first one is used even on a GBK page.
        TFormTarget target;
        std::string pageCharset;
        // GET replaces the query the action already had, so "?old=1" is gone, and both methods
        // drop the fragment. The method is matched in any case with blanks trimmed. An empty or
        // unknown one, such as "dance", means GET.
        TFormSubmission expected;
    } cases[] = {
        {{"http://h/r.html", "get", ""},
         "utf-8",
         {"http://h/r.html?mode=0&nick=%E5%B0%8F%E7%8E%8B+2", false, ""}},
        {{"http://h/r.html?old=1#top", "", ""},
         "utf-8",
         {"http://h/r.html?mode=0&nick=%E5%B0%8F%E7%8E%8B+2"}},
        {{"http://h/r.html", "GET", ""}, "gbk", {"http://h/r.html?mode=0&nick=%D0%A1%CD%F5+2"}},
        {{"http://h/r.html", " Post ", ""},
         "utf-8",
         {"http://h/r.html", true, "mode=0&nick=%E5%B0%8F%E7%8E%8B+2"}},
        {{"http://h/r#x", "post", "gb2312"}, "utf-8", {"http://h/r", true, "mode=0&nick=%D0%A1%CD%F5+2"}},
        {{"http://h/r", "post", "utf-8, gbk"},
         "gbk",
         {"http://h/r", true, "mode=0&nick=%E5%B0%8F%E7%8E%8B+2"}},
        {{"http://h/r", "dance", "GBK"}, "utf-8", {"http://h/r?mode=0&nick=%D0%A1%CD%F5+2"}},
    };
    for (const auto& c : cases) {
        // There is no sending button, since neither field is one.
        const TFormSubmission got = BuildFormSubmission(c.target, fields, -1, c.pageCharset);
        EXPECT_EQ(got.Url, c.expected.Url) << c.target.Action << " " << c.target.Method;
        EXPECT_EQ(got.Post, c.expected.Post) << c.target.Action << " " << c.target.Method;
        EXPECT_EQ(got.Body, c.expected.Body) << c.target.Action << " " << c.target.Method;
    }
}

}  // namespace
}  // namespace corvane
