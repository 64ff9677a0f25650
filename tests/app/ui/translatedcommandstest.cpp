#include "app/commandid.h"
#include "app/ui/commandactions.h"
#include "app/ui/maintoolbar.h"
#include "app/ui/toolbarbutton.h"
#include "platform/translations.h"

#include <QAction>
#include <QCoreApplication>
#include <QTranslator>
#include <QWidget>

#include <gtest/gtest.h>

using namespace tallimar;

namespace {

// Takes out again the catalogues a test installed, so that the texts of the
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

ToolbarButton* buttonNamed(const MainToolbar& toolbar, const QString& name) {
    for (ToolbarButton* button : toolbar.buttons())
        if (button->objectName() == name) return button;
    return nullptr;
}

// The menu captions and the toolbar's tips are looked up under the contexts
// the catalogue has them in; a caption not in the catalogue stays as written.
TEST(TranslatedCommands, MenusAndToolbarTakeTheirTextsFromTheProgramsCatalogue) {
#ifndef TALLIMAR_TEST_TRANSLATIONS_DIR
    GTEST_SKIP() << "lrelease (qt6-l10n-tools) was not found when the tests were built";
#else
    InstalledTranslations installed;
    const QStringList catalogues =
        installTranslations(QLocale(QStringLiteral("de_DE")),
                            {QStringLiteral("no-such-folder"), QStringLiteral(TALLIMAR_TEST_TRANSLATIONS_DIR)});
    ASSERT_TRUE(catalogues.contains(QStringLiteral("tallimar")));

    QWidget window;
    CommandActions commands(window);
    EXPECT_EQ(commands.action(CommandId::Find)->text(), QStringLiteral("&Suchen"));
    EXPECT_EQ(commands.action(CommandId::ZoomIn)->text(), QStringLiteral("Zoom &In"));

    MainToolbar toolbar(&window, commands);
    ToolbarButton* find = buttonNamed(toolbar, QStringLiteral("cmdFind"));
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->toolTip(), QStringLiteral("Mitarbeiter suchen"));
    EXPECT_EQ(find->statusText(), QStringLiteral("Sucht nach Angaben zu Mitarbeitern."));
#endif
}

}  // namespace
