/*
 * Turns the attributes of form markup into TFormField values and lays the user's entries over
 * them. FormFieldKindOf picks the kind, and ReadFormField then fills the members that kind uses. A
 * select also needs AddFormOption for its options in page order, since each call appends and may
 * move the choice. ChooseFormOption records a choice in a TFormEntry, and WithFormEntry applies
 * such an entry to its own copy of the field, so the markup's values stay as they were read.
 */
#include "Platform/Web/Forms/FormField.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

#include "Platform/Base/Text.h"

namespace corvane {
namespace {

// The first of several attributes with the same name wins. The pointer leads into `attributes` and
// holds only while that list is unchanged; nullptr tells a missing attribute from an empty one, a
// difference Get loses.
const std::string* Find(const TFormAttributes& attributes, std::string_view name) {
    for (const auto& [key, value] : attributes)
        if (EqualsIgnoreAsciiCase(key, name))
            return &value;
    return nullptr;
}

std::string Get(const TFormAttributes& attributes, std::string_view name) {
    const std::string* value = Find(attributes, name);
    return value ? *value : std::string();
}

bool Has(const TFormAttributes& attributes, std::string_view name) {
    return Find(attributes, name) != nullptr;
}

// A whole number of the markup, clamped to [0, limit]; `fallback` when it is none.
int Number(const TFormAttributes& attributes, std::string_view name, int limit, int fallback = 0) {
    const std::string written = Get(attributes, name);
    const std::string_view text = TrimControls(written);
    int value = 0;
    // Reads the leading digits and ignores what follows, so "12px" gives 12. A leading plus sign
    // is not accepted: "+5" gives the fallback.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error == std::errc::invalid_argument || end == text.data())
        return fallback;
    // On overflow from_chars leaves `value` at 0, so the sign has to decide: "99999999999" gives
    // the limit and "-99999999999" gives 0.
    if (error == std::errc::result_out_of_range)
        return text.front() == '-' ? 0 : limit;
    return std::clamp(value, 0, limit);
}

constexpr int kMaxLengthLimit = 1 << 20;
constexpr int kSizeLimit = 1000;
constexpr int kTabIndexLimit = 32767;

}  // namespace

std::optional<TFormFieldKind> FormFieldKindOf(std::string_view element, const TFormAttributes& attributes) {
    const std::string name = AsciiLower(element);
    const std::string written = Get(attributes, "type");
    const std::string type = AsciiLower(TrimControls(written));
    if (name == "select")
        return TFormFieldKind::Select;
    if (name == "button")
        return type.empty() || type == "submit" ? std::optional(TFormFieldKind::Submit) : std::nullopt;
    if (name != "input")
        return std::nullopt;
    if (type == "password")
        return TFormFieldKind::Password;
    if (type == "hidden")
        return TFormFieldKind::Hidden;
    if (type == "checkbox")
        return TFormFieldKind::CheckBox;
    if (type == "submit")
        return TFormFieldKind::Submit;
    if (type == "radio" || type == "file" || type == "image" || type == "reset" || type == "button")
        return std::nullopt;
    // Reached by a missing type as well as by one not listed above, such as "email".
    return TFormFieldKind::Text;
}

TFormField ReadFormField(TFormFieldKind kind, const TFormAttributes& attributes) {
    TFormField field;
    field.Kind = kind;
    field.Name = Get(attributes, "name");
    field.Value = Get(attributes, "value");
    field.Disabled = Has(attributes, "disabled");
    field.TabIndex = Number(attributes, "tabindex", kTabIndexLimit);
    switch (kind) {
        case TFormFieldKind::Text:
        case TFormFieldKind::Password:
            field.MaxLength = Number(attributes, "maxlength", kMaxLengthLimit);
            field.Size = Number(attributes, "size", kSizeLimit);
            break;
        case TFormFieldKind::CheckBox:
            field.Checked = Has(attributes, "checked");
            // Presence is tested, not content: value="" stays empty, and only a missing attribute
            // gets the default.
            if (!Has(attributes, "value"))
                field.Value = "on";
            break;
        case TFormFieldKind::Submit:
            if (!Has(attributes, "value"))
                field.Value = "提交";
            break;
        case TFormFieldKind::Select:
            field.Size = Number(attributes, "size", kSizeLimit);
            break;
        case TFormFieldKind::Hidden:
            break;
    }
    return field;
}

void AddFormOption(TFormField& select, const TFormAttributes& attributes, std::string text) {
    TFormOption option;
    option.Text = std::string(TrimControls(text));
    option.Value = Has(attributes, "value") ? Get(attributes, "value") : option.Text;
    select.Options.push_back(std::move(option));
    // `Selected` starts at -1, so the first option is chosen at once and a marked one takes over
    // later. With three options of which the second and third are marked, it goes 0, 1, 2.
    if (Has(attributes, "selected") || select.Selected < 0)
        select.Selected = static_cast<int>(select.Options.size()) - 1;
}

void ChooseFormOption(TFormEntry& entry, const TFormField& select, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= select.Options.size())
        return;
    entry.Selected = index;
    // The option is copied beside its index so that WithFormEntry can tell whether the same option
    // still stands at that place.
    entry.Option = select.Options[static_cast<std::size_t>(index)];
}

TFormField WithFormEntry(TFormField field, const TFormEntry& entry) {
    switch (field.Kind) {
        case TFormFieldKind::Text:
        case TFormFieldKind::Password:
            // An empty string is an entry too: a field the user cleared stays empty, and only an
            // unset entry leaves the markup's value.
            if (entry.Value)
                field.Value = *entry.Value;
            break;
        case TFormFieldKind::CheckBox:
            if (entry.Checked)
                field.Checked = *entry.Checked;
            break;
        case TFormFieldKind::Select:
            // A negative index turns into a huge unsigned one and fails the range test, which must
            // come before the lookup. If the user chose index 2 and the list now has two options,
            // or another value or text at 2, the markup's choice stands.
            if (entry.Selected && static_cast<std::size_t>(*entry.Selected) < field.Options.size() &&
                field.Options[static_cast<std::size_t>(*entry.Selected)] == entry.Option)
                field.Selected = *entry.Selected;
            break;
        case TFormFieldKind::Submit:
        case TFormFieldKind::Hidden:
            break;
    }
    return field;
}

}  // namespace corvane
