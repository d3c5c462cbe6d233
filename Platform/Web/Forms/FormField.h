#pragma once
// One field of a page's form as its markup describes it: the kind, the name,
// the initial value and state; and what the user made of it (TFormEntry),
// kept apart from the markup. A form sends its fields with the user's
// entries over the markup's values (WithFormEntry).

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane {

enum class TFormFieldKind { Text, Password, Hidden, CheckBox, Select, Submit };

struct TFormOption {
    std::string Value;
    std::string Text;
    bool operator==(const TFormOption&) const = default;
};

struct TFormField {
    TFormFieldKind Kind = TFormFieldKind::Text;
    std::string Name;
    // Text fields: the text; check boxes: what is sent when checked ("on"
    // unless given); submit buttons: the caption, also what is sent.
    std::string Value;
    bool Checked = false;
    std::vector<TFormOption> Options;
    // The chosen option of a select, -1 when it has none.
    int Selected = -1;
    // In GBK bytes (as the edits count); 0: no limit.
    int MaxLength = 0;
    // Visible characters of a text field; 0: the default.
    int Size = 0;
    // The page's "tabindex": above 0 comes first, in ascending order.
    int TabIndex = 0;
    bool Disabled = false;
};

using TFormAttributes = std::vector<std::pair<std::string, std::string>>;

// The kind of field an element is: "input" by its type (an unknown type is
// a text field, as browsers take it), "select", "button" of type submit.
// Nothing for what is never shown nor sent here (radio, file, image, reset,
// plain buttons, other elements).
std::optional<TFormFieldKind> FormFieldKindOf(std::string_view element, const TFormAttributes& attributes);

// The field an element with these (lower-case named) attributes stands for.
// A select's options are added by the caller (AddFormOption).
TFormField ReadFormField(TFormFieldKind kind, const TFormAttributes& attributes);

// An "option" of a select: its value (its text when it has none); the one
// last marked "selected" is chosen, else the first.
void AddFormOption(TFormField& select, const TFormAttributes& attributes, std::string text);

// What the user entered in a field. It wins over the markup's initial value
// and state for as long as the field's element lives, whatever else the page
// changes (its markup's value included); a page loaded again has elements of
// its own, so it starts from its markup, as a browser's does.
struct TFormEntry {
    // Text and password fields: the text typed.
    std::optional<std::string> Value;
    // Check boxes.
    std::optional<bool> Checked;
    // Selects: the option chosen, by its place and what it is, so that a
    // list whose options the page replaced shows its markup's choice again.
    std::optional<int> Selected;
    TFormOption Option;
};

// Records the user's choice of `select`'s option `index` (one out of range
// is no choice: nothing is recorded).
void ChooseFormOption(TFormEntry& entry, const TFormField& select, int index);

// `field` as the user left it: the markup's values with the entry of the
// field's kind over them.
TFormField WithFormEntry(TFormField field, const TFormEntry& entry);

}  // namespace corvane
