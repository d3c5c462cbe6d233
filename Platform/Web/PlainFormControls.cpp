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
    TPlainEdit(const TFormField& field, std::function<void()> submit)
        : edit_(std::make_unique<TEdit>(nullptr)) {
        edit_->SetMaxLength(field.MaxLength);
        if (field.Kind == TFormFieldKind::Password)
            edit_->SetPasswordChar(kPasswordGlyph);
        edit_->SetText(field.Value);
        edit_->OnKeyPress = [submit = std::move(submit)](TObject*, char16_t& key) {
            if (key == u'\r') {
                key = 0;
                submit();
            }
        };
    }
    TWinControl& Control() override { return *edit_; }
    std::string Text() const override { return edit_->Text(); }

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
    explicit TPlainCheckBox(const TFormField& field)
        : button_(std::make_unique<TButton>(nullptr)), checked_(field.Checked) {
        ShowState();
        button_->OnClick = [this](TObject*) {
            checked_ = !checked_;
            ShowState();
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
    explicit TPlainSelect(const TFormField& field) : list_(std::make_unique<TListBox>(nullptr)) {
        for (const TFormOption& option : field.Options)
            list_->Items().Add(option.Text);
        list_->SetItemIndex(field.Selected);
    }
    TWinControl& Control() override { return *list_; }
    int ItemIndex() const override { return list_->ItemIndex(); }

private:
    std::unique_ptr<TListBox> list_;
};

}  // namespace

std::unique_ptr<IFormControl> TPlainFormControls::Make(const TFormField& field,
                                                       std::function<void()> submit) {
    switch (field.Kind) {
        case TFormFieldKind::Text:
        case TFormFieldKind::Password:
            return std::make_unique<TPlainEdit>(field, std::move(submit));
        case TFormFieldKind::Submit:
            return std::make_unique<TPlainButton>(field, std::move(submit));
        case TFormFieldKind::CheckBox:
            return std::make_unique<TPlainCheckBox>(field);
        case TFormFieldKind::Select:
            return std::make_unique<TPlainSelect>(field);
        case TFormFieldKind::Hidden:
            break;
    }
    return nullptr;
}

}  // namespace corvane
