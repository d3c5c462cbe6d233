#pragma once
// One field of a page's form as its markup describes it: the kind, the name,
// the initial value and state. The browser keeps the user's changes in the
// same record (Value, Checked, Selected) when the form is sent.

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

}  // namespace corvane
