#pragma once
// The forms of a page and their fields, read from its element tree in
// document order. A field outside any form is shown but sends nothing; a
// form inside a form adds nothing (its fields belong to the outer one). A
// hostile page stays bounded: past MaxFields fields, and past MaxOptions
// options of a select, the rest is left out (neither shown nor sent).

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/Web/Forms/FormField.h"

namespace corvane {

class THtmlElement;

struct THtmlPageForm {
    THtmlElement* Element = nullptr;
    std::string Action;  // as written (may be relative or empty)
    std::string Method;
    std::string AcceptCharset;
};

struct THtmlPageField {
    THtmlElement* Element = nullptr;
    // As the markup describes it.
    TFormField Field;
    // What the user entered in it: the element's, shared with its control.
    std::shared_ptr<TFormEntry> Entry;
    int Form = -1;  // index into the forms, -1 for none
    // The place the field takes in the page's flow, in pixels.
    int Width = 0;
    int Height = 0;

    // The field as it stands now: what it shows and what its form sends.
    TFormField Current() const { return Entry ? WithFormEntry(Field, *Entry) : Field; }
};

class THtmlPageForms {
public:
    static constexpr std::size_t MaxFields = 200;
    static constexpr std::size_t MaxOptions = 500;

    // Reads the forms below `root` again (what was read before goes).
    void Collect(THtmlElement& root);
    void Clear();

    const std::vector<THtmlPageForm>& Forms() const { return forms_; }
    const std::vector<THtmlPageField>& Fields() const { return fields_; }
    std::vector<THtmlPageField>& Fields() { return fields_; }
    // The index of the field an element stands for, -1 for none.
    int FieldOf(const THtmlElement* element) const;

private:
    void Visit(THtmlElement& element, int form);
    void AddField(THtmlElement& element, TFormFieldKind kind, int form);
    void AddOptions(THtmlElement& element, TFormField& select);

    std::vector<THtmlPageForm> forms_;
    std::vector<THtmlPageField> fields_;
    std::unordered_map<const THtmlElement*, int> index_;
};

}  // namespace corvane
