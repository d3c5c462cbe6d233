// Fields read from their markup's attributes: the kind each element and type
// makes, and the values, limits and states they start with.

#include <gtest/gtest.h>

#include "Platform/Web/Forms/FormField.h"

namespace corvane {
namespace {

TEST(FormFieldTest, TheKindOfEachElementAndType) {
    using K = TFormFieldKind;
    const struct {
        const char* element;
        const char* type;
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
        if (c.type)
            attributes.emplace_back("type", c.type);
        EXPECT_EQ(FormFieldKindOf(c.element, attributes), c.kind)
            << c.element << " " << (c.type ? c.type : "");
    }
}

TEST(FormFieldTest, ValuesLimitsAndStatesFromTheMarkup) {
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
        int expected;
    } lengths[] = {{"-5", 0}, {"abc", 0}, {"99999999999999", 1 << 20}, {" 8 ", 8}, {"", 0}};
    for (const auto& c : lengths)
        EXPECT_EQ(ReadFormField(TFormFieldKind::Password, {{"maxlength", c.maxLength}}).MaxLength, c.expected)
            << c.maxLength;

    const TFormField box = ReadFormField(TFormFieldKind::CheckBox, {{"name", "agree"}, {"checked", ""}});
    EXPECT_TRUE(box.Checked);
    EXPECT_EQ(box.Value, "on");
    EXPECT_EQ(ReadFormField(TFormFieldKind::Submit, {}).Value, "提交");
    EXPECT_TRUE(ReadFormField(TFormFieldKind::Text, {{"disabled", ""}}).Disabled);
}

TEST(FormFieldTest, ASelectChoosesItsLastSelectedOptionElseTheFirst) {
    const struct {
        std::vector<bool> selected;
        int expected;
    } cases[] = {{{false, false, false}, 0}, {{false, true, false}, 1}, {{true, false, true}, 2}, {{}, -1}};
    for (const auto& c : cases) {
        TFormField select = ReadFormField(TFormFieldKind::Select, {{"name", "area"}});
        for (std::size_t i = 0; i < c.selected.size(); ++i) {
            TFormAttributes attributes{{"value", std::to_string(i)}};
            if (c.selected[i])
                attributes.emplace_back("selected", "");
            AddFormOption(select, attributes, " option " + std::to_string(i) + " ");
        }
        EXPECT_EQ(select.Selected, c.expected);
    }
    TFormField select = ReadFormField(TFormFieldKind::Select, {});
    AddFormOption(select, {}, "  电信  ");
    EXPECT_EQ(select.Options[0].Value, "电信");
    EXPECT_EQ(select.Options[0].Text, "电信");
}

}  // namespace
}  // namespace corvane
