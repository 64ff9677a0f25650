#include "floors/ui/floorplanfixture.h"

#include "project/projectdocument.h"
#include "search/ui/frmfind.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tallimar {
namespace {

// The Find window over a plan with five members on the floor "Main".
class FrmFindTest : public FloorplanFixture {
protected:
    void SetUp() override {
        FloorplanFixture::SetUp();
        state().session().user.UserName = QStringLiteral("Default");
        openProject(QSize(1800, 1200), {{1, "Baker", "Ann", "4711", 300, 300},
                                        {2, "Barnes", "Tom", "4721", 600, 300},
                                        {3, "Abbas", "Carl", "300", 900, 300},
                                        {4, "O'Neil", "Sean", "301", 1200, 300},
                                        {5, "Smith", "Babs", "302", 1500, 300}});
        ASSERT_TRUE(loadMain());
    }

    FrmFind* open() { return showFindWindow(state().document(), main); }

    static void choose(FrmFind* find, const QString& text, const QStringList& fields) {
        find->TxtFind->setText(text);
        find->LstFields->clearSelection();
        for (const QString& field : fields) {
            const QList<QListWidgetItem*> items = find->LstFields->findItems(field, Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1) << field.toStdString();
            items.front()->setSelected(true);
        }
    }

    static QStringList listed() {
        QStringList names;
        const StaffListModel& list = *state().staffList;
        for (int row = 0; row < list.count(); ++row) names << list.text(row);
        return names;
    }

    // The members with a name panel on the plan, by LoadIndex.
    static std::vector<int> onPlan() {
        std::vector<int> shown;
        for (const int loadIndex : {1, 2, 3, 4, 5}) {
            if (panelOf(loadIndex)) shown.push_back(loadIndex);
        }
        return shown;
    }
};

// The fields offered are the staff table's searchable columns in column
// order, the key left out.
TEST_F(FrmFindTest, OffersTheSearchableColumnsOfTheStaffTableInOrder) {
    FrmFind* find = open();
    ASSERT_TRUE(find);
    EXPECT_EQ(find->objectName(), QStringLiteral("FrmFind"));
    EXPECT_EQ(find->windowTitle(), QStringLiteral("Find"));
    QStringList offered;
    for (int row = 0; row < find->LstFields->count(); ++row) offered << find->LstFields->item(row)->text();
    EXPECT_FALSE(offered.contains(QStringLiteral("LoadIndex")));
    const qsizetype last = offered.indexOf(QStringLiteral("LastName"));
    const qsizetype first = offered.indexOf(QStringLiteral("FirstName"));
    ASSERT_GE(last, 0);
    ASSERT_GE(first, 0);
    EXPECT_LT(last, first);
    EXPECT_EQ(find->LstFields->selectionMode(), QAbstractItemView::MultiSelection);
    find->close();
}

// A successful search narrows the list and the plan to the matches, closes
// the window and tells the count in the caption; a refused one leaves list,
// plan and window as they were and says why.
TEST_F(FrmFindTest, SearchesNarrowTheListAndThePlanOrSayWhyNot) {
    const struct Case {
        const char* text;
        QStringList fields;
        QStringList listed;  // empty: the list stays whole
        const char* message;
    } cases[] = {
        {"ba", {"LastName", "FirstName"}, {"Baker, Ann", "Barnes, Tom", "Smith, Babs"}, nullptr},
        {"o'n", {"LastName"}, {"O'Neil, Sean"}, nullptr},
        {"B?r", {"LastName"}, {"Barnes, Tom"}, nullptr},
        {"", {"LastName"}, {}, "Enter text to search for."},
        {"ba", {}, {}, "Select one or more fields to search on."},
        {"zz", {"LastName"}, {}, "No records were found"},
    };
    const QStringList everybody = listed();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FrmFind* find = open();
        choose(find, QString::fromUtf8(c.text), c.fields);
        if (c.message) dialogs->expectMessage(QString::fromUtf8(c.message));
        find->CmdOK->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dialogs->verifyAllConsumed();
        if (c.message) {
            EXPECT_EQ(listed(), everybody);
            EXPECT_EQ(onPlan().size(), 5u);
            ASSERT_TRUE(find->isVisible());
            find->close();
        } else {
            EXPECT_EQ(listed(), c.listed);
            EXPECT_EQ(onPlan().size(), size_t(c.listed.size()));
            EXPECT_EQ(state().staffList->listIndex(), 0);
            EXPECT_EQ(state().staffList->caption(), QStringLiteral("Staff: ") + QLatin1Char(' ') +
                                                        QString::number(c.listed.size()) + QStringLiteral(" of 5"));
            EXPECT_FALSE(main->findChild<FrmFind*>() && main->findChild<FrmFind*>()->isVisible());
            state().document().reloadMembers();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Members outside a narrowed list are not found again, and "List All"
// brings every member back to the list and the plan with the window open.
TEST_F(FrmFindTest, ANarrowedListIsSearchedAndListAllBringsEveryoneBack) {
    FrmFind* find = open();
    choose(find, QStringLiteral("bar"), {QStringLiteral("LastName")});
    find->CmdOK->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Barnes, Tom")});
    EXPECT_EQ(onPlan(), std::vector<int>{2});

    find = open();
    choose(find, QStringLiteral("Smith"), {QStringLiteral("LastName")});
    dialogs->expectMessage(QStringLiteral("No Matches found"));
    find->CmdOK->click();
    dialogs->verifyAllConsumed();
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Barnes, Tom")});

    find->CmdFindAll->click();
    EXPECT_EQ(listed().size(), 5);
    EXPECT_EQ(onPlan().size(), 5u);
    EXPECT_TRUE(find->isVisible());
    find->close();
}

// The menu command opens the window over the main window, once however
// often it is chosen.
TEST_F(FrmFindTest, TheCommandOpensOneWindow) {
    state().document().requestCommandEnabling();
    auto* command = main->findChild<QAction*>(QStringLiteral("MnuFind"));
    ASSERT_TRUE(command);
    ASSERT_TRUE(command->isEnabled());
    command->trigger();
    command->trigger();
    int open = 0;
    for (FrmFind* find : main->findChildren<FrmFind*>()) open += find->isVisible() ? 1 : 0;
    EXPECT_EQ(open, 1);
    main->findChild<FrmFind*>()->close();
}

// The window belongs to the project it searched: closing it closes the window.
TEST_F(FrmFindTest, ClosesWhenTheProjectCloses) {
    QPointer<FrmFind> find = open();
    ASSERT_TRUE(find->isVisible());
    state().document().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!find || !find->isVisible());
}

}  // namespace
}  // namespace tallimar
