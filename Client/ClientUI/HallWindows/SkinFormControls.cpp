/*
 * Builds the skinned control for one field of a form and hides its kind behind IFormControl. Make
 * picks a wrapper by the field's kind; the wrapper creates its control through Skinned, loads the
 * field's state and connects the callbacks. Each wrapper owns its control, and state is read from
 * the control itself when asked, so no second copy has to be kept in step.
 */
#include "Client/ClientUI/HallWindows/SkinFormControls.h"

#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "Skin/BoxControls/SkinPasswordEdit.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinCheckRadioBox.h"

using namespace corvane;

namespace {

// A skinned control of kind T bound to the skin's element `element`.
template <class T>
std::unique_ptr<T> Skinned(TskSkinData* skin, const char* element) {
    // Made without an owner, because the returned pointer is what frees it; an owner would be a
    // second one to do so.
    auto control = std::make_unique<T>(nullptr);
    control->SetSkinDataName(element);
    control->SetSkinData(skin);
    return control;
}

// Enter in a text field sends its form.
void SubmitOnEnter(TWinControl& control, std::function<void()> submit) {
    control.OnKeyPress = [submit = std::move(submit)](TObject*, char16_t& key) {
        if (key == u'\r') {
            // The key comes by reference, and clearing it keeps Enter from being handled further
            // as a typed character. That is done before submit(), after which nothing here is
            // touched.
            key = 0;
            submit();
        }
    };
}

// Where the caret of each kind of skinned edit stands, and putting it there.
int CaretOf(const TskSkinEdit& edit) {
    return edit.SelStart();
}
int CaretOf(const TskSkinPasswordEdit& edit) {
    return edit.CaretPosition();
}
// The edit type picks the overload at compile time, as the two edits name their caret differently.
// Another kind of edit used with TSkinTextField needs its own CaretOf and PutCaret.
void PutCaret(TskSkinEdit& edit, int position) {
    edit.SetSelStart(position);
}
void PutCaret(TskSkinPasswordEdit& edit, int position) {
    edit.SetCaretPosition(position);
}

// A text or password field: the skin's edit of that kind, sending on Enter.
template <typename TEditKind>
class TSkinTextField : public IFormControl {
public:
    TSkinTextField(TskSkinData* skin, const TFormField& field, std::function<void()> submit,
                   std::function<void()> changed)
        : edit_(Skinned<TEditKind>(skin, "edit")) {
        edit_->SetMaxLength(field.MaxLength);
        edit_->SetText(field.Value);
        // Connected after SetText, so that loading the field's value is not reported as a change.
        edit_->OnChange = [changed = std::move(changed)](TObject*) { changed(); };
        SubmitOnEnter(*edit_, std::move(submit));
    }
    // The reference is good only as long as this wrapper lives.
    TWinControl& Control() override { return *edit_; }
    std::string Text() const override { return edit_->Text(); }
    int Caret() const override { return CaretOf(*edit_); }
    void SetCaret(int position) override { PutCaret(*edit_, position); }

private:
    std::unique_ptr<TEditKind> edit_;
};
using TSkinEditField = TSkinTextField<TskSkinEdit>;
using TSkinPasswordField = TSkinTextField<TskSkinPasswordEdit>;

// A button whose caption is the field's value. It has no state to edit, so it takes no change
// callback and leaves the interface's other answers as they are.
class TSkinSubmitField : public IFormControl {
public:
    TSkinSubmitField(TskSkinData* skin, const TFormField& field, std::function<void()> submit)
        : button_(Skinned<TskSkinButton>(skin, "button")) {
        button_->SetCaption(field.Value);
        button_->OnClick = [submit = std::move(submit)](TObject*) { submit(); };
    }
    TWinControl& Control() override { return *button_; }

private:
    std::unique_ptr<TskSkinButton> button_;
};

class TSkinCheckField : public IFormControl {
public:
    TSkinCheckField(TskSkinData* skin, const TFormField& field, std::function<void()> changed)
        : box_(Skinned<TskSkinCheckRadioBox>(skin, "checkbox")) {
        box_->SetChecked(field.Checked);
        // Set after the state: setting it from code clicks too.
        box_->OnClick = [changed = std::move(changed)](TObject*) { changed(); };
    }
    TWinControl& Control() override { return *box_; }
    // Asks the box, so a change callback that calls this sees what the box holds at that moment.
    bool Checked() const override { return box_->Checked(); }

private:
    std::unique_ptr<TskSkinCheckRadioBox> box_;
};

class TSkinSelectField : public IFormControl {
public:
    TSkinSelectField(TskSkinData* skin, const TFormField& field, std::function<void()> changed)
        : combo_(Skinned<TskSkinComboBox>(skin, "combobox")) {
        // The fixed style offers the listed options for choosing, not free typing.
        combo_->SetStyle(skcbFixedStyle);
        for (const TFormOption& option : field.Options)
            combo_->Items().Add(option.Text);
        // The options must be in the list first, since the index refers to them: with three
        // options, Selected = 1 shows the second.
        combo_->SetItemIndex(field.Selected);
        combo_->OnChange = [changed = std::move(changed)](TObject*) { changed(); };
    }
    TWinControl& Control() override { return *combo_; }
    // Options were added one for one in the field's order, so this position is meant as an index
    // into field.Options.
    int ItemIndex() const override { return combo_->ItemIndex(); }

private:
    std::unique_ptr<TskSkinComboBox> combo_;
};

}  // namespace

// Text and password fields get both callbacks, the button just `submit`, the check box and the
// list just `changed`. The caller owns the result and must expect null.
std::unique_ptr<IFormControl> TSkinFormControls::Make(const TFormField& field, std::function<void()> submit,
                                                      std::function<void()> changed) {
    switch (field.Kind) {
        case TFormFieldKind::Text:
            return std::make_unique<TSkinEditField>(skin_, field, std::move(submit), std::move(changed));
        case TFormFieldKind::Password:
            return std::make_unique<TSkinPasswordField>(skin_, field, std::move(submit), std::move(changed));
        case TFormFieldKind::Submit:
            return std::make_unique<TSkinSubmitField>(skin_, field, std::move(submit));
        case TFormFieldKind::CheckBox:
            return std::make_unique<TSkinCheckField>(skin_, field, std::move(changed));
        case TFormFieldKind::Select:
            return std::make_unique<TSkinSelectField>(skin_, field, std::move(changed));
        // A hidden field has nothing to show, so it leaves the switch and gets null instead of a
        // control.
        case TFormFieldKind::Hidden:
            break;
    }
    return nullptr;
}
