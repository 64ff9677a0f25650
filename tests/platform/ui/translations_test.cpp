#include "platform/translations.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace tallimar;

namespace {

// Takes out again the catalogues a case installed, so that the texts of the
// tests after it stay as written.
class InstalledTranslations {
public:
    InstalledTranslations() : before_(QCoreApplication::instance()->findChildren<QTranslator*>()) {}
    ~InstalledTranslations() {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            if (before_.contains(translator)) continue;
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

private:
    QList<QTranslator*> before_;
};

bool qtCatalogueInstalled(const QString& language) {
    const QDir folder(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return QFileInfo::exists(folder.filePath(QStringLiteral("qtbase_%1.qm").arg(language)));
}

struct LocaleCase {
    const char* locale;
    const char* catalogueLanguage;  // the Qt catalogue the case needs
    const char* cancelText;
};

void PrintTo(const LocaleCase& testCase, std::ostream* out) { *out << testCase.locale; }

class StandardDialogLanguage : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(StandardDialogLanguage, StandardButtonsSpeakTheLocalesLanguage) {
    const LocaleCase& testCase = GetParam();
    if (!qtCatalogueInstalled(QString::fromLatin1(testCase.catalogueLanguage))) {
        GTEST_SKIP() << "Qt's translations (qt6-translations-l10n) are not installed";
    }
    InstalledTranslations installed;
    // No folder of the program's own: only Qt's catalogue can come in.
    const QStringList catalogues = installTranslations(QLocale(QString::fromLatin1(testCase.locale)), {});
    EXPECT_TRUE(catalogues.contains(QStringLiteral("qtbase")));
    EXPECT_FALSE(catalogues.contains(QStringLiteral("tallimar")));

    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8(testCase.cancelText));
}

INSTANTIATE_TEST_SUITE_P(Locales, StandardDialogLanguage,
                         ::testing::Values(LocaleCase{"de_DE", "de", "Abbrechen"},
                                           LocaleCase{"de_AT", "de", "Abbrechen"}, LocaleCase{"fr_FR", "fr", "Annuler"},
                                           // English is the language the texts are written in.
                                           LocaleCase{"en_GB", "en", "Cancel"}),
                         [](const ::testing::TestParamInfo<LocaleCase>& each) {
                             return std::string(each.param.locale);
                         });

}  // namespace
