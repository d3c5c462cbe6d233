/*
 * Dresses the platform's edit, button and list box as page form controls. Make picks a wrapper by
 * the field's kind; the wrapper creates and owns its control, fills it from the field and turns
 * the control's events into the submit or changed callback it was handed. What the user typed,
 * ticked or chose is kept by the wrapper or its control and read back through the IFormControl
 * overrides.
 */
#include "Platform/Web/PlainFormControls.h"

#include "Platform/Gui/Button.h"
#include "Platform/Gui/Edit.h"
#include "Platform/Gui/ListBox.h"
#include "Platform/Gui/Strings.h"

namespace corvane {
namespace {

constexpr char16_t kPasswordGlyph = u'*';
constexpr char kTick[] = "\xE2\x9C\x93";  // U+2713

class TPlainEdit : public IFormControl {
public:
    TPlainEdit(const TFormField& field, std::function<void()> submit, std::function<void()> changed)
        : edit_(std::make_unique<TEdit>(nullptr)) {
        edit_->SetMaxLength(field.MaxLength);
        if (field.Kind == TFormFieldKind::Password)
            edit_->SetPasswordChar(kPasswordGlyph);
        // Filled before OnChange is attached below, so putting in the page's own value is not
        // reported as a change by the user.
        edit_->SetText(field.Value);
        edit_->OnChange = [changed = std::move(changed)](TObject*) { changed(); };
        edit_->OnKeyPress = [submit = std::move(submit)](TObject*, char16_t& key) {
            if (key == u'\r') {
                // The key comes by reference: zeroing it before submit runs hands no character
                // back to the edit for Enter.
                key = 0;
                submit();
            }
        };
    }
    TWinControl& Control() override { return *edit_; }
    std::string Text() const override { return edit_->Text(); }
    int Caret() const override { return edit_->SelStart(); }
    void SetCaret(int position) override { edit_->SetSelStart(position); }

private:
    std::unique_ptr<TEdit> edit_;
};

class TPlainButton : public IFormControl {
public:
    TPlainButton(const TFormField& field, std::function<void()> submit)
        : button_(std::make_unique<TButton>(nullptr)) {
        button_->SetCaption(field.Value);
        button_->OnClick = [submit = std::move(submit)](TObject*) { submit(); };
    }
    TWinControl& Control() override { return *button_; }

private:
    std::unique_ptr<TButton> button_;
};

class TPlainCheckBox : public IFormControl {
public:
    TPlainCheckBox(const TFormField& field, std::function<void()> changed)
        : button_(std::make_unique<TButton>(nullptr)), checked_(field.Checked) {
        ShowState();
        button_->OnClick = [this, changed = std::move(changed)](TObject*) {
            // The state and caption are switched before the callback, so Checked() read from
            // within it gives the new value: a box that starts checked is false with an empty
            // caption by then.
            checked_ = !checked_;
            ShowState();
            changed();
        };
    }
    TWinControl& Control() override { return *button_; }
    bool Checked() const override { return checked_; }

private:
    void ShowState() { button_->SetCaption(checked_ ? kTick : ""); }

    std::unique_ptr<TButton> button_;
    bool checked_;
};

class TPlainSelect : public IFormControl {
public:
    TPlainSelect(const TFormField& field, std::function<void()> changed)
        : list_(std::make_unique<TListBox>(nullptr)) {
        for (const TFormOption& option : field.Options)
            list_->Items().Add(option.Text);
        // Selected counts in the order the options were added above, so the items must be in
        // first; OnClick is still unset here.
        list_->SetItemIndex(field.Selected);
        list_->OnClick = [changed = std::move(changed)](TObject*) { changed(); };
    }
    TWinControl& Control() override { return *list_; }
    int ItemIndex() const override { return list_->ItemIndex(); }

private:
    std::unique_ptr<TListBox> list_;
};

}  // namespace

std::unique_ptr<IFormControl> TPlainFormControls::Make(const TFormField& field, std::function<void()> submit,
                                                       std::function<void()> changed) {
    switch (field.Kind) {
        case TFormFieldKind::Text:
        case TFormFieldKind::Password:
            return std::make_unique<TPlainEdit>(field, std::move(submit), std::move(changed));
        case TFormFieldKind::Submit:
            return std::make_unique<TPlainButton>(field, std::move(submit));
        case TFormFieldKind::CheckBox:
            return std::make_unique<TPlainCheckBox>(field, std::move(changed));
        case TFormFieldKind::Select:
            return std::make_unique<TPlainSelect>(field, std::move(changed));
        // A hidden field has nothing to show and ends in the null return below, which the caller
        // has to expect.
        case TFormFieldKind::Hidden:
            break;
    }
    return nullptr;
}

}  // namespace corvane
