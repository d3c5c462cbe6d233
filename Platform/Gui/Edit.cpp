#include "Platform/Gui/Edit.h"

#include <QLineEdit>
#include <QValidator>

#include "Platform/Base/Text.h"
#include "Platform/Gui/QtBridge.h"

namespace corvane {

std::string TEdit::LimitEdit(const std::string& previous, const std::string& proposed, int maxBytes,
                             int* cursor) {
    if (maxBytes <= 0 || GbkByteLength(proposed) <= static_cast<std::size_t>(maxBytes))
        return proposed;
    QString before = QString::fromStdString(previous), after = QString::fromStdString(proposed);
    qsizetype prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    std::string head = after.left(prefix).toStdString();
    std::string tail = after.right(suffix).toStdString();
    std::string inserted = after.mid(prefix, after.size() - prefix - suffix).toStdString();
    std::size_t kept = GbkByteLength(head) + GbkByteLength(tail);
    std::size_t budget =
        kept >= static_cast<std::size_t>(maxBytes) ? 0 : static_cast<std::size_t>(maxBytes) - kept;
    std::string fitted = TruncateToGbkBudget(inserted, budget);
    if (cursor)
        *cursor = static_cast<int>(QString::fromStdString(head + fitted).size());
    return head + fitted + tail;
}

// Cuts what the user typed or pasted to the byte limit; QLineEdit takes the
// corrected text the validator hands back.
class TEdit::TLimitValidator : public QValidator {
public:
    // The line edit does not own its validator: the validator is its child.
    TLimitValidator(TEdit* edit, QObject* parent) : QValidator(parent), edit_(edit) {}
    State validate(QString& input, int& pos) const override {
        if (edit_->settingText_ || edit_->maxLength_ <= 0)
            return Acceptable;
        std::string proposed = input.toStdString();
        int cursor = pos;
        std::string limited = LimitEdit(edit_->Text(), proposed, edit_->maxLength_, &cursor);
        if (limited != proposed) {
            input = QString::fromStdString(limited);
            pos = cursor;
        }
        return Acceptable;
    }

private:
    TEdit* edit_;
};

TEdit::TEdit(TComponent* owner) : TWinControl(owner, new QLineEdit) {
    QLineEdit* line = LineEdit();
    line->setValidator(new TLimitValidator(this, line));
    line->setFrame(true);
    QObject::connect(line, &QLineEdit::textChanged, [this](const QString& t) { StoreText(t.toStdString()); });
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 121, 21);
}

TEdit::~TEdit() {
    QObject::disconnect(LineEdit(), nullptr, nullptr, nullptr);
}

QLineEdit* TEdit::LineEdit() const {
    return static_cast<QLineEdit*>(Widget());
}

void TEdit::SetText(const std::string& text) {
    if (text == Text())
        return;
    settingText_ = true;
    LineEdit()->setText(QString::fromStdString(text));
    settingText_ = false;
}

void TEdit::CMTextChanged(TMessage& m) {
    TWinControl::CMTextChanged(m);
    Change();
}

void TEdit::Change() {
    if (OnChange)
        OnChange(this);
}

bool TEdit::ReadOnly() const {
    return LineEdit()->isReadOnly();
}
void TEdit::SetReadOnly(bool value) {
    LineEdit()->setReadOnly(value);
}

void TEdit::SetPasswordChar(char16_t c) {
    passwordChar_ = c;
    LineEdit()->setEchoMode(c ? QLineEdit::Password : QLineEdit::Normal);
}

int TEdit::SelStart() const {
    return LineEdit()->hasSelectedText() ? LineEdit()->selectionStart() : LineEdit()->cursorPosition();
}
void TEdit::SetSelStart(int pos) {
    LineEdit()->setCursorPosition(pos);
}
int TEdit::SelLength() const {
    return static_cast<int>(LineEdit()->selectedText().size());
}
void TEdit::SetSelLength(int length) {
    LineEdit()->setSelection(SelStart(), length);
}
std::string TEdit::SelText() const {
    return LineEdit()->selectedText().toStdString();
}
void TEdit::SelectAll() {
    LineEdit()->selectAll();
}

}  // namespace corvane
