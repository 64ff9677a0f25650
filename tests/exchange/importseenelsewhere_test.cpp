// An import is seen by another copy of the program that has the project
// open, whether it names a few members or many at once.
#include "enginebackend.h"
#include "exchange/importfile.h"
#include "exchange/staffimport.h"
#include "floors/floortabsloader.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "project/memberchanges.h"
#include "project/projectdocument.h"
#include "project/stafflistmodel.h"
#include "projectfile.h"
#include "search/searchablecolumns.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

namespace tallimar {
namespace {

// Holds two handles on one project, run once for each backend. document is the open program that
// watches, importer a separate database handle that writes behind its back, so what reaches the
// list has to come through showOtherCopiesChanges.
class ImportSeenElsewhereTest : public BackendLocations, public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        backend = GetParam();
        TALLIMAR_SKIP_WITHOUT_SERVER(backend);
        path = pathOf(QStringLiteral("seen.tlm"));
        {
            ProjectFile file(path);
            file.addStaff(1, QStringLiteral("Smith"), QStringLiteral("Anna"), QStringLiteral("100"));
            file.close();
        }
        // The copy that watches.
        document.beginOpening(Database::open(path), path);
        document.session().user.UserName = QStringLiteral("Admin");
        document.session().user.AddUsers = document.session().user.ModifyInfo = true;
        loadFloorTabs(document, document.floorTabs());
        document.reloadMembers();
        document.finishOpening();
        // Setup stops here if the document follows nobody, because changeShown would otherwise
        // wait out its ten seconds and fail without telling why.
        ASSERT_TRUE(document.followsOtherCopies());
        // The copy that imports.
        importer = Database::open(path);
    }
    void TearDown() override {
        document.close();
        // importer is still null when SetUp ends early, and the test framework calls TearDown even
        // then.
        if (importer) importer->close();
    }

    ImportResult import(ImportMode mode, const QString& text) {
        ImportRequest request;
        request.mode = mode;
        request.visibleTabs = {QStringLiteral("Tallimar")};
        request.rights = {true, true};
        // The vector is indexed by the number itself, so it needs one place more than
        // MaxImportRecords for the highest number to be a valid index.
        request.loadIndexUsed.assign(size_t(MaxImportRecords) + 1, false);
        // Smith's number alone is marked, for the later imports too, so numbers given out by an
        // earlier import have to be noticed in the database.
        request.loadIndexUsed[1] = true;
        // Field n of a line goes to target n, so this order has to match the texts built in the
        // test. Position 0 is the one visible tab.
        for (const char* column : {"LastName", "FirstName", "Extension"}) {
            request.targets.push_back({QLatin1String(column), 0});
        }
        return importStaff(*importer, parseImportText(text, 1).data, request);
    }
    // Looks as the document's timer does until something shows; a server's
    // notification may arrive a moment after the import ended.
    bool changeShown() {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000) {
            // A true answer means the list has already taken the changes in, so callers compare
            // entries() right after it.
            if (document.showOtherCopiesChanges()) return true;
            QThread::msleep(20);
        }
        return false;
    }
    // The list's entries, one a line.
    std::string entries() const {
        QStringList texts;
        for (int row = 0; row < document.staffList().count(); ++row) texts << document.staffList().text(row);
        return texts.join(u'\n').toStdString();
    }

    QString path;
    ProjectDocument document;
    std::shared_ptr<Database> importer;
};

INSTANTIATE_TEST_SUITE_P(Both, ImportSeenElsewhereTest, ::testing::Values(Backend::File, Backend::Server),
                         backendName);

// The cases build on one another in one project: each starts from the members the earlier ones
// left, and expected grows along with them.
TEST_P(ImportSeenElsewhereTest, AddedAndReplacedMembersAreShownHoweverManyTheImportNames) {
    struct Case {
        const char* what;
        ImportMode mode;
        int lines;
        QString extension;
    };
    // Fewer members than ManyMemberChanges are read one by one, more at once.
    const Case cases[] = {
        {"a few added", ImportMode::AddNew, 3, QStringLiteral("200")},
        {"many added", ImportMode::AddNew, ManyMemberChanges + 20, QStringLiteral("300")},
        {"many replaced", ImportMode::ReplaceMatching, ManyMemberChanges + 20, QStringLiteral("400")},
    };
    int first = 0;
    QStringList expected{QStringLiteral("- Smith, Anna")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The replacing case keeps the value of the case before it and so names the same members.
        // Traced: expected holds 1 entry, so the first case starts at Member00001; after three are
        // added it holds 4, so the second starts at Member00004, and the third starts there again.
        if (c.mode == ImportMode::AddNew) first = int(expected.size());
        QString text;
        for (int i = 0; i < c.lines; ++i) {
            // Padding to five digits makes the order of the names as text the same as their order
            // as numbers; unpadded, Member10 would come before Member2.
            text += QStringLiteral("Member%1,Given,%2\r\n").arg(first + i, 5, 10, QLatin1Char('0')).arg(c.extension);
        }
        const ImportResult result = import(c.mode, text);
        ASSERT_EQ(result.outcome, ImportResult::Outcome::Imported)
            << (result.failure ? qPrintable(result.failure->description()) : "");
        // Replacing adds no entry, and the entries do not show the extension, so in that case the
        // list must come out unchanged.
        if (c.mode == ImportMode::AddNew) {
            for (int i = 0; i < c.lines; ++i) {
                expected << QStringLiteral("- Member%1, Given").arg(first + i, 5, 10, QLatin1Char('0'));
            }
        }
        ASSERT_TRUE(changeShown());
        expected.sort();
        EXPECT_EQ(entries(), expected.join(u'\n').toStdString());
        EXPECT_FALSE(document.showOtherCopiesChanges());  // nothing more to show
    }

    // The importing copy's changes are noted member by member again.
    const int anna = document.project().slotOf(1);
    QStringList heard;
    // Declared after heard and so destroyed before it, which ends the connection while the list
    // the lambda writes to still exists.
    QObject listener;
    QObject::connect(&document, &ProjectDocument::memberChangedElsewhere, &listener,
                     [&heard](int slot) { heard << QString::number(slot); });
    {
        auto staff = importer->openRecordset(QStringLiteral("Tallimar"));
        staff->findFirst(QStringLiteral("[LoadIndex] = 1"));
        staff->edit();
        staff->setValue(QStringLiteral("LastName"), QStringLiteral("Archer"));
        staff->update();
    }
    ASSERT_TRUE(changeShown());
    // Comparing with a list of one also rules out a second signal for Anna and signals for other
    // members.
    EXPECT_EQ(heard, QStringList{QString::number(anna)});
    // The new name moves her from the end of the list to its head, before the Member entries; "-
    // Archer, Anna" is 14 characters long.
    EXPECT_EQ(entries().substr(0, 14), "- Archer, Anna");
}

}  // namespace
}  // namespace tallimar
