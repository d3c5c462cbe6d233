/*
 * Hands a target, parsed as a URL, to Qt's desktop services.
 */
#include "Platform/Gui/ShellOpen.h"

#include <QDesktopServices>
#include <QUrl>

namespace corvane {

bool ShellOpen(const std::string& target) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(target)));
}

}  // namespace corvane
