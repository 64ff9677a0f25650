#include "app/commandid.h"
#include "app/ui/commandactions.h"
#include "app/ui/maintoolbar.h"
#include "app/ui/toolbarbutton.h"
#include "floors/ui/keyboardmove.h"
#include "platform/translations.h"
#include "project/projectdocument.h"
#include "project/ui/frmnewproject.h"
#include "userinfo/ui/frmcalendar.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QToolButton>
#include <QTranslator>
#include <QWidget>

#include <functional>
#include <memory>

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

// Windows take their texts from the catalogue when they are made, also
// those kept outside any function and those that name their class's context
// by hand; a text looked up under another context would stay English.
TEST(TranslatedCommands, WindowsTakeTheirTextsFromTheProgramsCatalogue) {
#ifndef TALLIMAR_TEST_TRANSLATIONS_DIR
    GTEST_SKIP() << "lrelease (qt6-l10n-tools) was not found when the tests were built";
#else
    InstalledTranslations installed;
    ASSERT_TRUE(installTranslations(QLocale(QStringLiteral("de_DE")), {QStringLiteral(TALLIMAR_TEST_TRANSLATIONS_DIR)})
                    .contains(QStringLiteral("tallimar")));
    ProjectDocument document;
    struct Case {
        const char* what;
        std::function<QString()> shown;
        QString expected;
    };
    const Case cases[] = {
        {"the calendar's button tip", [] { return std::make_unique<frmCalendar>()->btnView[0]->toolTip(); },
         QStringLiteral("Voriges Jahr")},
        {"the calendar's weekday", [] { return std::make_unique<frmCalendar>()->lblDOW[0]->text(); },
         QStringLiteral("So")},
        {"the Move to window's title", [] { return FrmMoveTo({QStringLiteral("Main")}, 0, nullptr).windowTitle(); },
         QStringLiteral("Verschieben nach")},
        {"the New Project dialog's title", [&document] { return FrmNewProject(document, nullptr).windowTitle(); },
         QStringLiteral("Neues Projekt")},
    };
    for (const Case& c : cases) EXPECT_EQ(c.shown(), c.expected) << c.what;
#endif
}

}  // namespace
