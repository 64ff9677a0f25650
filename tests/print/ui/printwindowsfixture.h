/*
 * Builds small project files, opens them in the main window and reaches the printing windows
 * through the menu commands. A test calls makeProject for a closed file, passes its path to open,
 * and only then asks for printWindow or reportWriter, which look among the main window's children.
 * The shared printer is pointed at a file by printToPdf and released again in TearDown.
 */
#pragma once

#include "app/commandid.h"
#include "app/ui/commandactions.h"
#include "mainwindowfixture.h"
#include "platform/ui/printerservice.h"
#include "print/reportdefinitions.h"
#include "print/ui/frmprint.h"
#include "print/ui/frmreportdefs.h"
#include "project/ui/project.h"
#include "projectfile.h"
#include "rights.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPrinter>

namespace tallimar {

// The printing windows over the real main window, on small projects made
// by the test: two members placed on the floor "Main", its plan beside the
// project, and the report "Phone List" of the four default columns. The
// printer writes a PDF file in the test's folder.
class PrintWindowsFixture : public MainWindowFixture {
protected:
    // An empty {} gives all three parts; a test switches off what it wants to do without.
    struct Contents {
        bool floor = true;
        bool report = true;
        bool staff = true;
    };

    void TearDown() override {
        // Undoes printToPdf, as the printer is shared between tests; all of this is done before
        // the base class takes its own state down.
        sharedPrinter().setOutputFileName(QString());
        state().document().setMemberDetailsOpen(false);
        state().document().setMemberDetailsTable(QString());
        MainWindowFixture::TearDown();
    }

    QString makeProject(const QString& fileName, Contents contents) {
        ProjectFile project(folder.filePath(fileName));
        if (contents.staff) {
            project.addStaff(1, QStringLiteral("Walker"), QStringLiteral("Ruth"), QStringLiteral("201"),
                             QStringLiteral("Main"), 3000, 2000);
            project.addStaff(2, QStringLiteral("Adams"), QStringLiteral("Bob"), QStringLiteral("202"),
                             QStringLiteral("Main"), 6000, 3000);
        }
        if (contents.floor) {
            QImage plan(800, 500, QImage::Format_RGB32);
            plan.fill(Qt::white);
            plan.save(folder.filePath(QStringLiteral("plan.png")));
            // The floor names its picture by bare file name, so the plan has to lie in the same
            // folder as the project.
            project.addFloor(QStringLiteral("Main"), QStringLiteral("plan.png"));
        }
        if (contents.report) {
            // The table comes first, since the report is stored as a record in it.
            ensureReportsTable(project.db());
            createReportRecord(project.db(), allRights(), QStringLiteral("Phone List"));
        }
        project.addUser(QStringLiteral("Default"));
        // Closed before the path is handed out, so a test may change the file through its own
        // connection before opening it.
        project.close();
        return folder.filePath(fileName);
    }

    void open(const QString& path) {
        tallimar::openProject(state().document(), state().settings.get(), path);
        // A failure here ends only this method, not the test that called it.
        ASSERT_EQ(state().project().path, path);
        // A form large enough for a badge.
        state().project().options.UserFormWidth = 6000;
        state().project().options.UserFormHeight = 5000;
    }

    FrmPrint* printWindow() {
        // Triggering the action takes the same way as the user's menu choice; the result is null
        // when no such window came up.
        main->commands().action(CommandId::Print)->trigger();
        return main->findChild<FrmPrint*>(QStringLiteral("FrmPrint"));
    }
    FrmReportDefs* reportWriter() {
        main->commands().action(CommandId::ReportWriter)->trigger();
        return main->findChild<FrmReportDefs*>(QStringLiteral("FrmReportDefs"));
    }

    template <class W>
    static W* child(QWidget* window, const char* name) {
        W* found = window->findChild<W*>(QString::fromLatin1(name));
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // Names must match in case as well, as in "cmdREportSetup".
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Prints nothing itself; it only directs the next printout to the file and returns where to
    // find it.
    QString printToPdf(const QString& name) {
        const QString path = folder.filePath(name);
        sharedPrinter().setOutputFormat(QPrinter::PdfFormat);
        sharedPrinter().setOutputFileName(path);
        return path;
    }

    static void settle() {
        // Deferred deletions are asked for by type because processEvents alone may leave them
        // waiting. Without this a closed window could still be found by findChild and be taken for
        // a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
};

}  // namespace tallimar
