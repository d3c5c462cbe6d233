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
    // "qt" names every module's catalogue and loads qtbase (the widgets'
    // texts) as one of them; qtbase alone serves where only it is installed.
    // Both at once would map qtbase twice and look each text up twice.
    for (const char* catalogue : {"qt", "qtbase"}) {
        auto* translator = new QTranslator(app);
        if (translator->load(locale, QString::fromLatin1(catalogue), QStringLiteral("_"), folder) &&
            QCoreApplication::installTranslator(translator))
            return true;
        delete translator;
    }
    return false;
}

}  // namespace corvane
