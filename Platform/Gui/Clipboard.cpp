/*
 * Reads and writes the clipboard's text through Qt as UTF-8; without a clipboard object, reading
 * gives an empty string and writing does nothing.
 */
#include "Platform/Gui/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace corvane {

std::string TClipboard::AsText() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text().toStdString() : std::string();
}

void TClipboard::SetAsText(const std::string& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(QString::fromStdString(text));
}

}  // namespace corvane
