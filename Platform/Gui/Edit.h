#pragma once
// A single-line edit on QLineEdit. MaxLength counts GBK bytes, as the
// system's edits count bytes; typing or pasting past it keeps only the
// characters that fit, never half of one. Setting Text is not limited.

#include <string>

#include "Platform/Gui/WinControl.h"

class QLineEdit;

namespace corvane {

class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* owner);
    ~TEdit() override;

    void SetText(const std::string& text) override;
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int bytes) { maxLength_ = std::max(bytes, 0); }
    bool ReadOnly() const;
    void SetReadOnly(bool value);
    char16_t PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(char16_t c);
    int SelStart() const;
    void SetSelStart(int pos);
    int SelLength() const;
    void SetSelLength(int length);
    std::string SelText() const;
    void SelectAll();
    void Clear() { SetText(""); }
    QLineEdit* LineEdit() const;

    TNotifyEvent OnChange;

    // The text `proposed` becomes when the user's edit of `previous` must fit
    // `maxBytes` GBK bytes: the inserted part is cut at a character boundary.
    static std::string LimitEdit(const std::string& previous, const std::string& proposed, int maxBytes,
                                 int* cursor = nullptr);

protected:
    void CMTextChanged(TMessage& m) override;
    virtual void Change();

private:
    class TLimitValidator;
    int maxLength_ = 0;
    char16_t passwordChar_ = 0;
    bool settingText_ = false;
};

}  // namespace corvane
