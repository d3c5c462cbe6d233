#pragma once
// Qt's own texts (the buttons of message boxes, the colour and font dialogs,
// the context menus of Qt's editors) in the user's language, from the
// translations installed with Qt. The translators belong to the application
// object and go with it.

#include <QLocale>
#include <QString>

namespace corvane {

// Installs Qt's translations for `locale`; false when none are installed
// for that language (the texts stay English).
bool InstallQtTranslations(const QLocale& locale);
// Where Qt's translations are looked for: Qt's own folder unless told.
bool InstallQtTranslations(const QLocale& locale, const QString& folder);

}  // namespace corvane
