// Fields read from their markup's attributes: the kind each element and type
// makes, and the values, limits and states they start with; what the user
// entered over them.

#include <gtest/gtest.h>

#include "Platform/Web/Forms/FormField.h"

namespace corvane {
namespace {

// Pins how element and type together choose a kind. Names match in any case and blanks around the
// type are ignored. An unknown type on an input, such as "email", falls back to text, but the
// known types that are not supported make no field at all.
TEST(FormFieldTest, TheKindOfEachElementAndType) {
    using K = TFormFieldKind;
    const struct {
        const char* element;
        // Null means the attribute is absent, which is not the same as a type written empty.
        const char* type;
        // No value means the element makes no field.
        std::optional<K> kind;
    } cases[] = {
        {"input", nullptr, K::Text},         {"input", "text", K::Text},
        {"INPUT", "PassWord", K::Password},  {"input", "hidden", K::Hidden},
        {"input", "checkbox", K::CheckBox},  {"input", "submit", K::Submit},
        {"input", "email", K::Text},         {"input", " hidden ", K::Hidden},
        {"input", "radio", std::nullopt},    {"input", "file", std::nullopt},
        {"input", "image", std::nullopt},    {"input", "reset", std::nullopt},
        {"select", nullptr, K::Select},      {"button", nullptr, K::Submit},
        {"button", "submit", K::Submit},     {"button", "button", std::nullopt},
        {"textarea", nullptr, std::nullopt}, {"div", "text", std::nullopt},
    };
    for (const auto& c : cases) {
        TFormAttributes attributes;
        // The attribute is added only when the row has one, so the default kinds are reached the
        // way plain markup reaches them: text for an input, submit for a button.
        if (c.type)
            attributes.emplace_back("type", c.type);
        EXPECT_EQ(FormFieldKindOf(c.element, attributes), c.kind)
            << c.element << " " << (c.type ? c.type : "");
    }
}

TEST(FormFieldTest, ValuesLimitsAndStatesFromTheMarkup) {
    // Attributes arrive as name and value strings. The reader turns the numeric ones into integers
    // and leaves the name and value as written.
    const TFormField text = ReadFormField(
        TFormFieldKind::Text,
        {{"name", "nick"}, {"value", "小王"}, {"maxlength", "31"}, {"size", "12"}, {"tabindex", "3"}});
    EXPECT_EQ(text.Name, "nick");
    EXPECT_EQ(text.Value, "小王");
    EXPECT_EQ(text.MaxLength, 31);
    EXPECT_EQ(text.Size, 12);
    EXPECT_EQ(text.TabIndex, 3);
    EXPECT_FALSE(text.Disabled);

    // Numbers out of range or not numbers at all.
    const struct {
        const char* maxLength;
        // Zero stands for no usable limit: negative, empty or not a number. A number too large for
        // an int is held at 1 << 20, that is 1048576, instead of wrapping, and blanks around a
        // number are ignored.
        int expected;
    } lengths[] = {{"-5", 0}, {"abc", 0}, {"99999999999999", 1 << 20}, {" 8 ", 8}, {"", 0}};
    for (const auto& c : lengths)
        EXPECT_EQ(ReadFormField(TFormFieldKind::Password, {{"maxlength", c.maxLength}}).MaxLength, c.expected)
            << c.maxLength;

    // The presence of "checked" is what counts, so its empty value still ticks the box. A box
    // without a value of its own sends "on".
    const TFormField box = ReadFormField(TFormFieldKind::CheckBox, {{"name", "agree"}, {"checked", ""}});
    EXPECT_TRUE(box.Checked);
    EXPECT_EQ(box.Value, "on");
    // A button without a value gets a default caption, so it never shows blank.
    EXPECT_EQ(ReadFormField(TFormFieldKind::Submit, {}).Value, "提交");
    EXPECT_TRUE(ReadFormField(TFormFieldKind::Text, {{"disabled", ""}}).Disabled);
}

TEST(FormFieldTest, ASelectChoosesItsLastSelectedOptionElseTheFirst) {
    // Each row lists which options are marked and the index that must end up chosen. With {true,
    // false, true} both 0 and 2 are marked and the later one wins, giving 2. With nothing marked
    // the first option stands, and with no options the index is -1.
    const struct {
        std::vector<bool> selected;
        int expected;
    } cases[] = {{{false, false, false}, 0}, {{false, true, false}, 1}, {{true, false, true}, 2}, {{}, -1}};
    for (const auto& c : cases) {
        // The select starts without options and gets them one at a time, in page order, so its
        // choice has to be right after each addition and not only at the end.
        TFormField select = ReadFormField(TFormFieldKind::Select, {{"name", "area"}});
        for (std::size_t i = 0; i < c.selected.size(); ++i) {
            TFormAttributes attributes{{"value", std::to_string(i)}};
            if (c.selected[i])
                attributes.emplace_back("selected", "");
            AddFormOption(select, attributes, " option " + std::to_string(i) + " ");
        }
        EXPECT_EQ(select.Selected, c.expected);
    }
    // An option without a value attribute uses its text as its value, with the blanks around it
    // removed from both.
    TFormField select = ReadFormField(TFormFieldKind::Select, {});
    AddFormOption(select, {}, "  电信  ");
    EXPECT_EQ(select.Options[0].Value, "电信");
    EXPECT_EQ(select.Options[0].Text, "电信");
}

// WithFormEntry lays an entry over a field and gives back the result. Each kind takes only the
// part of the entry that fits it: text kinds the value, a check box its tick, buttons and hidden
// fields neither.
TEST(FormFieldTest, WhatTheUserEnteredWinsOverTheMarkupOfItsKind) {
    using K = TFormFieldKind;
    // An entry's parts are optional. This one sets only the text and leaves the tick unset, which
    // differs from setting it to false.
    TFormEntry typed;
    typed.Value = "typed";
    TFormEntry unchecked;
    unchecked.Checked = false;
    // Carries both a text and a tick, to show that a button and a hidden field ignore whatever an
    // entry holds.
    TFormEntry both = typed;
    both.Checked = false;
    // In the emptied text row the entry has a value that is an empty string. That is an entry too,
    // so it replaces "page", while an entry with no value at all leaves "page" standing.
    const struct {
        const char* name;
        TFormField field;
        TFormEntry entry;
        std::string value;
        bool checked;
    } cases[] = {
        {"nothing entered", ReadFormField(K::Text, {{"value", "page"}}), {}, "page", false},
        {"a text", ReadFormField(K::Text, {{"value", "page"}}), typed, "typed", false},
        {"an emptied text", ReadFormField(K::Password, {{"value", "page"}}),
         TFormEntry{std::string(), {}, {}, {}}, "", false},
        {"a check taken off", ReadFormField(K::CheckBox, {{"checked", ""}}), unchecked, "on", false},
        {"a text does not check", ReadFormField(K::CheckBox, {{"checked", ""}}), typed, "on", true},
        {"a check is no text", ReadFormField(K::Text, {{"value", "page"}}), unchecked, "page", false},
        {"a button keeps its caption", ReadFormField(K::Submit, {{"value", "Go"}}), both, "Go", false},
        {"a hidden field keeps its value", ReadFormField(K::Hidden, {{"value", "1"}}), both, "1", false},
    };
    for (const auto& c : cases) {
        const TFormField current = WithFormEntry(c.field, c.entry);
        EXPECT_EQ(current.Value, c.value) << c.name;
        EXPECT_EQ(current.Checked, c.checked) << c.name;
    }
}

// An entry remembers more than an index: the choice holds only while the option at that place is
// still the same one, and otherwise the select falls back to its markup's choice.
TEST(FormFieldTest, AChosenOptionHoldsWhileTheSelectStillHasIt) {
    // The options carry no value attribute, so each one's value is its text, and none is marked,
    // so the markup's own choice is 0.
    const auto select = [](std::vector<std::string> texts) {
        TFormField field = ReadFormField(TFormFieldKind::Select, {{"name", "s"}});
        for (const std::string& text : texts)
            AddFormOption(field, {}, text);
        return field;
    };
    const TFormField abc = select({"a", "b", "c"});
    TFormEntry chose;
    // Records the third option, "c", together with its index, against the select as it was at that
    // moment.
    ChooseFormOption(chose, abc, 2);
    ASSERT_EQ(chose.Selected, 2);
    TFormEntry none;
    // Three options have the indexes 0 to 2, so 3 is just past the end and -1 just before the
    // start. Both must leave the entry untouched.
    ChooseFormOption(none, abc, 3);
    ChooseFormOption(none, abc, -1);
    EXPECT_FALSE(none.Selected) << "no option, no choice";
    const struct {
        const char* name;
        TFormField field;
        // Options added after "c" do not disturb the choice. With "x" in its place, or nothing
        // there, the result is 0, and a select without options gives -1.
        int expected;
    } cases[] = {
        {"the same options", abc, 2},
        {"more options after", select({"a", "b", "c", "d"}), 2},
        {"the option replaced", select({"a", "b", "x"}), 0},
        {"fewer options", select({"a", "b"}), 0},
        {"no options", select({}), -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithFormEntry(c.field, chose).Selected, c.expected) << c.name;
}

}  // namespace
}  // namespace corvane
