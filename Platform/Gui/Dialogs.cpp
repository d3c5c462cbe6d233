/*
 * Shows message and input boxes through Qt, or lets an installed responder answer in their place.
 * MessageBox and InputQuery ask the responder first and build no window when there is one;
 * ShowMessage and InputBox are built on those two and so follow the same path. The responder is
 * one shared function for the whole program.
 */
#include "Platform/Gui/Dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLayout>
#include <QMessageBox>

#include "Platform/Gui/Application.h"
#include "Platform/Gui/WinControl.h"
#include "Platform/Gui/Windows.h"

namespace corvane {

namespace {

// Being local to the function, it is made on first use and so is ready even for a call made during
// static initialisation.
TDialogResponder& Responder() {
    static TDialogResponder responder;
    return responder;
}

// Gives the top-level window around the owner's widget. A handle with no control gives null, and
// the box then has no owner.
QWidget* OwnerWidget(HWND owner) {
    TWinControl* c = FindControl(owner);
    return c ? c->Widget()->window() : nullptr;
}

}  // namespace

// The previous responder is handed back so that a caller can put it in place again afterwards.
TDialogResponder SetDialogResponder(TDialogResponder responder) {
    TDialogResponder old = std::move(Responder());
    Responder() = std::move(responder);
    return old;
}

int MessageBox(HWND owner, const std::string& text, const std::string& caption, UINT flags) {
    // The responder's result is returned as it is, without a check that the box would have had
    // such a button.
    if (Responder())
        return Responder()({TDialogRequest::MessageBox, text, caption, flags, {}}).result;
    QMessageBox box(OwnerWidget(owner));
    box.setWindowTitle(QString::fromStdString(caption));
    // Texts often come from servers; markup in them is shown, never followed.
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(text));
    // The flags hold two separate choices: bits 4 to 7 pick the icon and bits 0 to 3 the buttons.
    // MB_YESNO | MB_ICONQUESTION is 0x24, which splits into 0x20 and 0x4.
    switch (flags & 0xF0) {
        case MB_ICONERROR:
            box.setIcon(QMessageBox::Critical);
            break;
        case MB_ICONQUESTION:
            box.setIcon(QMessageBox::Question);
            break;
        case MB_ICONWARNING:
            box.setIcon(QMessageBox::Warning);
            break;
        case MB_ICONINFORMATION:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            break;
    }
    // One table both sets up the buttons and turns the pressed one back into its id, so the two
    // cannot disagree.
    struct TButton {
        QMessageBox::StandardButton qt;
        int id;
    };
    std::vector<TButton> buttons;
    switch (flags & 0xF) {
        case MB_OKCANCEL:
            buttons = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
            break;
        case MB_YESNOCANCEL:
            buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
            break;
        case MB_YESNO:
            buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
            break;
        case MB_RETRYCANCEL:
            buttons = {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
            break;
        default:
            // MB_OK and any button value not listed above show OK alone.
            buttons = {{QMessageBox::Ok, IDOK}};
            break;
    }
    QMessageBox::StandardButtons set;
    for (auto& b : buttons)
        set |= b.qt;
    box.setStandardButtons(set);
    auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    for (auto& b : buttons)
        if (b.qt == pressed)
            return b.id;
    // Reached when exec reports none of the listed buttons: a plain OK box still answers IDOK, the
    // others IDCANCEL.
    return (flags & 0xF) == MB_OK ? IDOK : IDCANCEL;
}

void ShowMessage(const std::string& text) {
    MessageBox(nullptr, text, Application ? Application->Title() : std::string(), MB_OK);
}

std::optional<std::string> InputQuery(const std::string& caption, const std::string& prompt,
                                      const std::string& defaultValue) {
    if (Responder()) {
        TDialogAnswer a = Responder()({TDialogRequest::InputBox, prompt, caption, 0, defaultValue});
        // Any result but IDOK counts as cancelled, and the responder's text is then ignored.
        if (a.result != IDOK)
            return std::nullopt;
        return a.value;
    }
    // A dialog box of the window the user is in: a caption with its close
    // button alone and a size of its own, not a window to minimise or stretch.
    QInputDialog dialog(QApplication::activeWindow(), Qt::Dialog | Qt::CustomizeWindowHint |
                                                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                                          Qt::MSWindowsFixedSizeDialogHint);
    dialog.setWindowTitle(QString::fromStdString(caption));
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setTextValue(QString::fromStdString(defaultValue));
    dialog.setSizeGripEnabled(false);
    // The dialog lays itself out when first asked its size.
    dialog.sizeHint();
    // The fixed constraint ties the window to its layout's size hint, so the user cannot stretch
    // it.
    if (QLayout* layout = dialog.layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue().toStdString();
}

std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultValue) {
    // Cancelling and accepting the default unchanged look the same here; InputQuery tells them
    // apart. An empty text that was accepted stays empty.
    return InputQuery(caption, prompt, defaultValue).value_or(defaultValue);
}

}  // namespace corvane
