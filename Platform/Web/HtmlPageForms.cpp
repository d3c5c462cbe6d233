/*
 * Walks a page's element tree and lists its forms and fields in document order, with an index from
 * element to field. Collect starts afresh each time; the lists point into the tree, so they must
 * be collected again once its elements are replaced. What the user entered survives that as long
 * as the element does, since it is kept there.
 */
#include "Platform/Web/HtmlPageForms.h"

#include "Platform/Web/HtmlElement.h"
#include "Platform/Web/HtmlWriter.h"

namespace corvane {

void THtmlPageForms::Clear() {
    forms_.clear();
    fields_.clear();
    index_.clear();
}

void THtmlPageForms::Collect(THtmlElement& root) {
    Clear();
    Visit(root, -1);
}

int THtmlPageForms::FieldOf(const THtmlElement* element) const {
    const auto found = index_.find(element);
    return found == index_.end() ? -1 : found->second;
}

void THtmlPageForms::Visit(THtmlElement& element, int form) {
    // Depth first with an explicit stack: a page nested ten thousand deep
    // must not exhaust the call stack.
    struct TPending {
        THtmlElement* Element;
        int Form;
    };
    std::vector<TPending> pending{{&element, form}};
    while (!pending.empty()) {
        auto [e, inForm] = pending.back();
        pending.pop_back();
        if (!e->IsElement())
            continue;
        if (const auto kind = FormFieldKindOf(e->Name(), e->Attributes())) {
            // The walk stops at a field: what lies inside a button or select is read as its
            // caption or options, not as further fields.
            AddField(*e, *kind, inForm);
            continue;
        }
        if (e->Name() == "form" && inForm < 0 && forms_.size() < MaxFields) {
            forms_.push_back(
                {e, e->GetAttribute("action"), e->GetAttribute("method"), e->GetAttribute("accept-charset")});
            inForm = static_cast<int>(forms_.size()) - 1;
        }
        // Pushed last to first, so the first child is popped first and its subtree is done before
        // the next child. Each entry carries its form, so a field after a form's end does not
        // inherit it.
        for (int i = e->ChildCount(); i-- > 0;)
            pending.push_back({e->Child(i), inForm});
    }
}

void THtmlPageForms::AddField(THtmlElement& element, TFormFieldKind kind, int form) {
    if (fields_.size() >= MaxFields)
        return;
    THtmlPageField field;
    field.Element = &element;
    field.Form = form;
    field.Field = ReadFormField(kind, element.Attributes());
    field.Entry = element.FormEntry();
    if (kind == TFormFieldKind::Select)
        AddOptions(element, field.Field);
    // A button without a value attribute takes its inner text as its value; an empty caption
    // leaves what ReadFormField gave.
    if (element.Name() == "button" && !element.HasAttribute("value"))
        if (std::string caption = WriteInnerText(element); !caption.empty())
            field.Field.Value = std::move(caption);
    // Must come before the push, while the size is still the new field's index.
    index_[&element] = static_cast<int>(fields_.size());
    fields_.push_back(std::move(field));
}

void THtmlPageForms::AddOptions(THtmlElement& element, TFormField& select) {
    std::vector<THtmlElement*> pending{&element};
    while (!pending.empty() && select.Options.size() < MaxOptions) {
        THtmlElement* e = pending.back();
        pending.pop_back();
        if (e->Name() == "option") {
            AddFormOption(select, e->Attributes(), WriteInnerText(*e));
            continue;
        }
        for (int i = e->ChildCount(); i-- > 0;)
            pending.push_back(e->Child(i));
    }
}

}  // namespace corvane
