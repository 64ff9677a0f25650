// Opening the information form on a staff member and switching between three
// tabs of 20 fields each (text, memo, number, date, checkbox and picture, all
// placed by definition rows) in a project of 2000 staff members whose tab rows
// all exist, as a user clicks through them. Goal: each under 100 ms.
#include "benchsupport.h"

#include "app/programstate.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/ui/qtdialogservice.h"
#include "userinfo/fieldkinds.h"
#include "userinfo/ui/frmuserinfo.h"
#include "userinfo/ui/tabstrip.h"
#include "userinfo/ui/userinfo.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTabBar>

#include <algorithm>
#include <cstdio>

namespace tallimar::bench {

namespace {

// Gives the members of the project and the rows of each tab table, so a tab always finds its row
// for the member on show.
constexpr int StaffCount = 2000;
// Must agree with the list in kindOf: a larger value would leave kinds at the end that nobody
// chose, and a smaller one does not compile.
constexpr int FieldsPerTab = 20;
// These names become table names and Permissions columns. The UPDATE in makeProject repeats them,
// and the switching loop counts on there being three, so a change here has to reach both.
const char* const TabNames[] = {"Contact", "Equipment", "Training"};

// The kind of field number k (0 to 19) of a tab.
FieldKind kindOf(int k) {
    // Gives each tab eleven text fields, two each of number, date, memo and checkbox, and one
    // picture. The index is not checked, so k has to stay below FieldsPerTab.
    static const FieldKind kinds[FieldsPerTab] = {
        FieldKind::Text, FieldKind::Text,     FieldKind::Text, FieldKind::Number,   FieldKind::Date,
        FieldKind::Text, FieldKind::Memo,     FieldKind::Text, FieldKind::Checkbox, FieldKind::Text,
        FieldKind::Text, FieldKind::Number,   FieldKind::Date, FieldKind::Text,     FieldKind::Text,
        FieldKind::Memo, FieldKind::Checkbox, FieldKind::Text, FieldKind::Text,     FieldKind::Picture};
    return kinds[k];
}

// Encodes the picture as PNG in memory, since the picture column takes the bytes of a file. The
// buffer writes straight into the returned array.
QByteArray smallPicture() {
    QImage image(96, 112, QImage::Format_RGB32);
    image.fill(QColor(0x4E, 0x79, 0xA7));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The order matters, because makeProject fills these columns by number: 0 for the name, then left,
// top, width and height.
std::vector<FieldDef> defsColumns() {
    return {FieldDef::text(QStringLiteral("Name"), 50), FieldDef::ofType(QStringLiteral("Left"), FieldType::Integer),
            FieldDef::ofType(QStringLiteral("Top"), FieldType::Integer),
            FieldDef::ofType(QStringLiteral("Width"), FieldType::Integer),
            FieldDef::ofType(QStringLiteral("height"), FieldType::Integer)};
}

// Builds the members first, then for each tab its definition row, its table, the placing of its
// fields, a row for each member and its permission column. The project is closed at the end, so
// the benchmark opens a finished file.
QString makeProject(const QString& folder) {
    const QString path = folder + QStringLiteral("/Form.tlm");
    auto db = createBenchProject(path);
    db->createTable({QStringLiteral("Tallimar Field Defs"), defsColumns()});
    // Encoded once and stored for each member on each of the three tabs, 6000 times in all.
    const QByteArray picture = smallPicture();
    // The tables and columns created in the loop belong to the same transaction as the rows.
    db->beginTransaction();
    {
        auto staff = db->openRecordset(QStringLiteral("Tallimar"));
        for (int i = 1; i <= StaffCount; ++i) {
            staff->addNew();
            staff->setValue(0, i);
            staff->setValue(1, QStringLiteral("Member%1").arg(i));
            staff->setValue(2, QStringLiteral("Staff"));
            staff->setValue(3, QString::number(100 + i % 900));
            staff->setValue(4, QStringLiteral("X"));
            staff->setValue(5, 0);
            staff->setValue(6, 0);
            staff->update();
        }
        auto tabs = db->openRecordset(QStringLiteral("Tab Defs"));
        for (const char* name : TabNames) {
            const QString tab = QLatin1String(name);
            tabs->addNew();
            tabs->setValue(0, tab);
            tabs->setValue(1, QStringLiteral("Project Database"));
            tabs->update();
            // LoadIndex takes position 0, so field k stands at k + 1, both in this list and in the
            // records written below.
            TableDef table{tab, {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single)}};
            for (int k = 0; k < FieldsPerTab; ++k) {
                table.fields.push_back(newFieldColumn(kindOf(k), tab + QStringLiteral(" field %1").arg(k + 1)));
            }
            db->createTable(table);
            db->createTable({tab + QStringLiteral(" Field Defs"), defsColumns()});
            // Two columns of ten fields, each with its caption row.
            auto defs = db->openRecordset(tab + QStringLiteral(" Field Defs"));
            for (int k = 0; k < FieldsPerTab; ++k) {
                // Field 13 lands in the second column at left 4900 and top 120 + 3 * 390 = 1290.
                // Its caption starts at 3650 and is 1150 wide, so it ends 100 units before the
                // field. Fields are 315 high on a step of 390, which leaves 75 between them.
                const int left = k < 10 ? 1300 : 4900;
                const int top = 120 + (k % 10) * 390;
                for (const bool caption : {true, false}) {
                    defs->addNew();
                    // A field has two rows told apart by the ending _L: Contact field 14_L places
                    // the caption and Contact field 14 the control.
                    defs->setValue(
                        0, QString(table.fields[size_t(k + 1)].name + (caption ? QStringLiteral("_L") : QString())));
                    defs->setValue(1, caption ? left - 1250 : left);
                    defs->setValue(2, caption ? top + 30 : top);
                    defs->setValue(3, caption ? 1150 : 2000);
                    defs->setValue(4, caption ? 225 : 315);
                    defs->update();
                }
            }
            auto rows = db->openRecordset(tab);
            // Each member gets a row in each tab, so switching tabs reads stored values and does
            // not meet a member without data.
            for (int i = 1; i <= StaffCount; ++i) {
                rows->addNew();
                rows->setValue(0, i);
                for (int k = 0; k < FieldsPerTab; ++k) {
                    const FieldDef& column = table.fields[size_t(k + 1)];
                    switch (kindOf(k)) {
                        case FieldKind::Text:
                            rows->setValue(k + 1, QStringLiteral("Value %1 of %2").arg(k + 1).arg(i));
                            break;
                        case FieldKind::Memo:
                            rows->setValue(k + 1, QStringLiteral("Notes on member %1\nsecond line").arg(i));
                            break;
                        case FieldKind::Number:
                            rows->setValue(k + 1, i * 1.5);
                            break;
                        case FieldKind::Date:
                            // The day never exceeds 28, so the date is valid in any month. Member
                            // 7 gets 8 August 2007.
                            rows->setValue(k + 1, QDateTime(QDate(2000 + i % 25, 1 + i % 12, 1 + i % 28), QTime(0, 0)));
                            break;
                        case FieldKind::Checkbox:
                            rows->setValue(k + 1, i % 2 == 0);
                            break;
                        case FieldKind::Picture:
                            rows->setValue(k + 1, picture);
                            break;
                        // kindOf has no such entry; the case completes the switch over the kinds.
                        case FieldKind::None:
                            break;
                    }
                    Q_UNUSED(column);
                }
                rows->update();
            }
            // Each tab has a permission column of its own name, which has to exist before the
            // UPDATE after the loop can set it.
            db->execute(QStringLiteral("ALTER TABLE \"Permissions\" ADD COLUMN %1 BOOLEAN").arg(quoteIdentifier(tab)));
        }
    }
    // Without a WHERE clause this grants the three tabs to all users in the table, the Default
    // user of the benchmark among them.
    db->execute(QStringLiteral("UPDATE \"Permissions\" SET \"Contact\" = 1, \"Equipment\" = 1, \"Training\" = 1"));
    db->commitTransaction();
    db->close();
    return path;
}

}  // namespace

// Sets up the project state by hand instead of through openProject, so that neither the opening of
// the project nor the staff list is part of what is measured.
void runUserInfoBenchmark(const QString& folder) {
    const QString path = makeProject(folder);
    ProgramState& s = state();
    installBenchServices(folder, std::make_shared<QtDialogService>());
    s.project().path = path;
    s.project().database = Database::open(path);
    // Starts from fresh permissions and then grants the two rights wanted, so nothing set earlier
    // in the process carries over.
    s.session().user = UserPermissions{};
    s.session().user.UserName = QStringLiteral("Default");
    s.session().user.ModifyInfo = true;
    s.session().user.ModifyFields = true;
    s.project().options.UserInfoFontSize = 8;
    // Slots count from 1 and match the LoadIndex values here, so slot 1000, chosen below, is
    // member 1000 in the middle of the project.
    s.project().clearStaff(size_t(StaffCount + 2));
    for (int i = 1; i <= StaffCount; ++i) s.project().staff[size_t(i)].loadIndex = i;
    s.selection().choose(StaffCount / 2);

    // Opening: from the command to the form shown with the General tab filled.
    std::vector<double> opens;
    // A QPointer turns null by itself when its form is destroyed, so the checks further down do
    // not see a dangling form.
    QPointer<FrmUserInfo> kept;
    for (int run = 0; run < 5; ++run) {
        opens.push_back(millisecondsOf([&] {
            LoadUserForm(s.document(), kept, nullptr, s.project().staff[size_t(s.selection().slot())].loadIndex);
            QCoreApplication::processEvents();
        }));
        // The first four forms are closed, and deletions they have deferred are carried out here,
        // outside the timing, so the next opening starts anew. The fifth form stays for the
        // switching below.
        if (run < 4) {
            kept->close();
            kept = nullptr;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    FrmUserInfo* form = kept.data();
    // A form without a name in its label has not loaded the member, and its times would mean
    // nothing.
    if (!form || form->userNameLabel->text().isEmpty()) {
        std::printf("information form: it did not open on the member\n");
        return;
    }

    // Switching: a click on each of the three tabs in turn, round after
    // round, each until its fields are drawn.
    QTabBar* tabs = form->tabStrip->tabs();
    std::vector<double> switches;
    for (int round = 0; round < 10; ++round) {
        // Going 1, 2, 3 and back to 1 changes the tab at each step. Setting the index a QTabBar
        // already has does nothing and would record an empty switch. Ten rounds give 30 times.
        for (int t = 1; t <= 3; ++t) {
            switches.push_back(millisecondsOf([&] {
                tabs->setCurrentIndex(t);
                // Deletions deferred by the switch count as part of its cost, and the controls
                // they remove are gone before the form is drawn. repaint() then draws at once,
                // inside the timing.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                form->repaint();
            }));
        }
    }
    const auto& names = form->formFields.FieldNames;
    // The names hold one entry more than the 20 fields because numbering starts at 1. Asking for
    // control 20 shows that the last field was built. This looks at the tab left on show, the last
    // one clicked.
    const bool filled = names.size() == size_t(FieldsPerTab + 1) && form->fieldControl(FieldsPerTab) != nullptr;
    // Sorting puts the slowest time at the back and the median at half the size: index 2 of the 5
    // openings and index 15 of the 30 switches, the upper of the two middle values.
    std::sort(opens.begin(), opens.end());
    std::sort(switches.begin(), switches.end());
    std::printf("%-58s %12.1f %12s %10.1f\n", "open the information form on a member (median of 5)",
                opens[opens.size() / 2], "", peakMemoryMegabytes());
    std::printf("%-58s %12.1f\n", "  slowest opening (goal: under 100 ms)", opens.back());
    std::printf("%-58s %12.1f %12s %10.1f\n",
                filled ? "switch to a tab of 20 fields (median of 30)" : "switch to a tab of 20 fields: NOT FILLED",
                switches[switches.size() / 2], "", peakMemoryMegabytes());
    std::printf("%-58s %12.1f\n", "  slowest switch (goal: under 100 ms)", switches.back());
    // The form is closed and its deferred deletion carried out while the database is still open,
    // so nothing of the form outlives the database it reads from.
    if (kept) kept->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    s.project().database->close();
    s.project().database.reset();
}

}  // namespace tallimar::bench
