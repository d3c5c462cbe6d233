#pragma once
// A multi-line edit on QPlainTextEdit; MaxLength counts GBK bytes as the
// edit's does. Lines reads and writes the text line by line.

#include <memory>
#include <string>

#include "Platform/Gui/Strings.h"
#include "Platform/Gui/WinControl.h"

class QPlainTextEdit;

namespace corvane {

class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* owner);
    ~TMemo() override;

    void SetText(const std::string& text) override;
    TStrings& Lines();
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int bytes) { maxLength_ = std::max(bytes, 0); }
    bool ReadOnly() const;
    void SetReadOnly(bool value);
    bool WordWrap() const;
    void SetWordWrap(bool value);
    void Clear() { SetText(""); }
    QPlainTextEdit* TextEdit() const;

    TNotifyEvent OnChange;

protected:
    void CMTextChanged(TMessage& m) override;

private:
    class TMemoLines;
    void EnforceLimit(int position, int added);
    std::unique_ptr<TMemoLines> lines_;
    int maxLength_ = 0;
    bool settingText_ = false;
};

}  // namespace corvane
