/*
 * Finds translation catalogues and installs them in the running application. translationFolders()
 * lists where to look, and installTranslations() loads Qt's catalogue and then the program's own,
 * each from the first folder that has a match. The application object must exist before either is
 * called.
 */
#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>

namespace tallimar {

namespace {

// Loads one catalogue into a translator owned by the application, which
// keeps it installed for the rest of the run.
bool installCatalogue(const QLocale& locale, const QString& name, const QStringList& folders) {
    for (const QString& folder : folders) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        // load() also tries shorter locale names, so for de_AT a tallimar_de catalogue in an
        // earlier folder wins over tallimar_de_AT in a later one.
        if (translator->load(locale, name, QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
        delete translator;
    }
    return false;
}

}  // namespace

QStringList installTranslations(const QLocale& locale, const QStringList& programFolders) {
    QStringList installed;
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (installCatalogue(locale, QStringLiteral("qtbase"), {qtFolder})) installed << QStringLiteral("qtbase");
    // Qt searches the translator installed last first, so the program's own texts take precedence
    // over Qt's.
    if (installCatalogue(locale, QStringLiteral("tallimar"), programFolders)) installed << QStringLiteral("tallimar");
    return installed;
}

QStringList translationFolders() {
    QStringList folders{QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
    for (const QString& base : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        folders << QDir(base).filePath(QStringLiteral("tallimar/translations"));
    }
    return folders;
}

}  // namespace tallimar
