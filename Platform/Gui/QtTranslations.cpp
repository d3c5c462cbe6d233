#include "Platform/Gui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace corvane {

bool InstallQtTranslations(const QLocale& locale) {
    return InstallQtTranslations(locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool InstallQtTranslations(const QLocale& locale, const QString& folder) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr)
        return false;
    bool installed = false;
    // qtbase holds the widgets' texts; "qt" adds those of the other modules.
    for (const char* catalogue : {"qtbase", "qt"}) {
        auto* translator = new QTranslator(app);
        if (translator->load(locale, QString::fromLatin1(catalogue), QStringLiteral("_"), folder) &&
            QCoreApplication::installTranslator(translator)) {
            installed = true;
        } else {
            delete translator;
        }
    }
    return installed;
}

}  // namespace corvane
