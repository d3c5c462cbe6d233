#include "Platform/Gui/Memo.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include "Platform/Base/Text.h"
#include "Platform/Gui/Edit.h"

namespace corvane {

// The memo's text seen as lines; every change goes back to the editor.
class TMemo::TMemoLines : public TStrings {
public:
    explicit TMemoLines(TMemo* memo) : memo_(memo) {}
    int Count() const override { return static_cast<int>(Split().size()); }
    std::string Get(int index) const override {
        auto lines = Split();
        CheckListIndex(index, static_cast<int>(lines.size()));
        return lines[static_cast<std::size_t>(index)];
    }
    void Put(int index, const std::string& text) override {
        auto lines = Split();
        CheckListIndex(index, static_cast<int>(lines.size()));
        lines[static_cast<std::size_t>(index)] = text;
        Join(lines);
    }
    TObject* GetObject(int) const override { return nullptr; }
    void PutObject(int, TObject*) override {}
    void InsertObject(int index, const std::string& text, TObject*) override {
        auto lines = Split();
        CheckListIndex(index, static_cast<int>(lines.size()) + 1);
        lines.insert(lines.begin() + index, text);
        Join(lines);
    }
    void Delete(int index) override {
        auto lines = Split();
        CheckListIndex(index, static_cast<int>(lines.size()));
        lines.erase(lines.begin() + index);
        Join(lines);
    }
    void Clear() override { memo_->SetText(""); }

private:
    std::vector<std::string> Split() const {
        std::vector<std::string> out;
        QString all = memo_->TextEdit()->toPlainText();
        if (all.isEmpty())
            return out;
        for (const QString& line : all.split(u'\n'))
            out.push_back(line.toStdString());
        return out;
    }
    void Join(const std::vector<std::string>& lines) {
        std::string text;
        for (std::size_t i = 0; i < lines.size(); ++i)
            text += (i ? "\n" : "") + lines[i];
        memo_->SetText(text);
        Changed();
    }
    TMemo* memo_;
};

TMemo::TMemo(TComponent* owner)
    : TWinControl(owner, new QPlainTextEdit), lines_(std::make_unique<TMemoLines>(this)) {
    QPlainTextEdit* edit = TextEdit();
    QObject::connect(edit->document(), &QTextDocument::contentsChange,
                     [this](int position, int, int added) { EnforceLimit(position, added); });
    QObject::connect(edit, &QPlainTextEdit::textChanged,
                     [this] { StoreText(TextEdit()->toPlainText().toStdString()); });
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 185, 89);
}

TMemo::~TMemo() {
    QObject::disconnect(TextEdit()->document(), nullptr, nullptr, nullptr);
    QObject::disconnect(TextEdit(), nullptr, nullptr, nullptr);
}

TStrings& TMemo::Lines() {
    return *lines_;
}

QPlainTextEdit* TMemo::TextEdit() const {
    return static_cast<QPlainTextEdit*>(Widget());
}

void TMemo::EnforceLimit(int position, int added) {
    if (settingText_ || maxLength_ <= 0 || added <= 0)
        return;
    QString all = TextEdit()->toPlainText();
    if (GbkByteLength(all.toStdString()) <= static_cast<std::size_t>(maxLength_))
        return;
    QString inserted = all.mid(position, added);
    QString rest = all.left(position) + all.mid(position + added);
    std::size_t kept = GbkByteLength(rest.toStdString());
    std::size_t budget = kept >= static_cast<std::size_t>(maxLength_) ? 0 : maxLength_ - kept;
    QString fitted = QString::fromStdString(TruncateToGbkBudget(inserted.toStdString(), budget));
    QTextCursor cursor(TextEdit()->document());
    cursor.setPosition(position + static_cast<int>(fitted.size()));
    cursor.setPosition(position + added, QTextCursor::KeepAnchor);
    settingText_ = true;
    cursor.removeSelectedText();
    settingText_ = false;
}

void TMemo::SetText(const std::string& text) {
    if (text == Text())
        return;
    settingText_ = true;
    TextEdit()->setPlainText(QString::fromStdString(text));
    settingText_ = false;
}

void TMemo::CMTextChanged(TMessage& m) {
    TWinControl::CMTextChanged(m);
    if (OnChange)
        OnChange(this);
}

bool TMemo::ReadOnly() const {
    return TextEdit()->isReadOnly();
}
void TMemo::SetReadOnly(bool value) {
    TextEdit()->setReadOnly(value);
}
bool TMemo::WordWrap() const {
    return TextEdit()->lineWrapMode() != QPlainTextEdit::NoWrap;
}
void TMemo::SetWordWrap(bool value) {
    TextEdit()->setLineWrapMode(value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

}  // namespace corvane
