#include "project/ui/project.h"

#include "options/options.h"
#include "platform/busycursor.h"
#include "platform/database.h"
#include "platform/engineerror.h"
#include "platform/messages.h"
#include "platform/recordset.h"
#include "platform/serverconnection.h"
#include "platform/services.h"
#include "platform/settingsstore.h"
#include "project/floortabs.h"
#include "project/permissionstable.h"
#include "project/projectchecks.h"
#include "project/projectdocument.h"
#include "project/projectfolder.h"
#include "project/projectopening.h"
#include "project/stafflist.h"
#include "project/stafflistmodel.h"
#include "project/ui/login.h"
#include "project/ui/projectreports.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <optional>
#include <vector>

namespace tallimar {

namespace {

const QString openLabel = QStringLiteral("OpenProject_ERR: ");

SettingsStore& requireSettings(SettingsStore* settings) {
    if (!settings) throw EngineError(ProgramErrorCode::Internal, QStringLiteral("No settings store is installed"));
    return *settings;
}

}  // namespace

void openServerProject(ProjectDocument& document, SettingsStore* settings) {
    const QString location =
        askInput(QCoreApplication::translate(
                     "Project", "Type the location of the server project (postgresql://user@host:port/dbname)."),
                 QCoreApplication::translate("Project", "Open Server Project"), QStringLiteral("postgresql://"))
            .trimmed();
    if (location.isEmpty() || location.compare(QLatin1String("postgresql://"), Qt::CaseInsensitive) == 0) return;
    if (!isServerLocation(location)) {
        showMessage(QCoreApplication::translate(
                        "Project", "'%1' is not the location of a server project. It begins with postgresql://")
                        .arg(location),
                    MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    if (serverDatabaseName(location).isEmpty()) {
        showMessage(QCoreApplication::translate("Project", "The location names no database: ") +
                        locationWithoutPassword(location),
                    MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    openProject(document, settings, location);
}

QString chooseProjectFile(const QString& startFolder) {
    if (!platformServices().dialogs) return QString();
    FileDialogRequest request;
    request.title = QCoreApplication::translate("Project", "Open project");
    request.filterDescriptions = {QCoreApplication::translate("Project", "Tallimar Project "),
                                  QStringLiteral("MS Access(*.MDB)")};
    request.filterPatterns = {QStringLiteral("*.TLM"), QStringLiteral("*.MDB")};
    request.selectedFilter = 0;
    request.fileMustExist = true;
    request.pathMustExist = true;
    request.fileName = startFolder;
    const std::optional<QString> chosen = platformServices().dialogs->openFile(request);
    return chosen ? *chosen : QString();
}

void clearProjectViews(ProjectDocument& document) {
    document.requestFloorplanUnload();
    document.staffList().clear();
}

void openProject(ProjectDocument& document, SettingsStore* settings, const QString& requestedPath) {
    // Paths keep their real case: on this system two names that differ only
    // in case are two files.
    QString path = requestedPath.trimmed();
    if (path.isEmpty()) {
        // Projects kept together are found beside the one open.
        path = chooseProjectFile(projectFolder(document.project()));
        if (path.isEmpty()) return;
    }
    // A path given relative to the folder the program was started in means
    // that file only now: remembered as "Last Project", or taken as the base
    // of the floorplans' paths, it would mean another file after the next
    // start or change of folder.
    // A project on a server is no file: it has no folder to be relative to
    // and no file to check before opening.
    if (!isServerLocation(path)) {
        path = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        if (!QFileInfo(path).isFile()) return;
        if (!checkProjectFileReporting(path)) return;
    }
    if (document.designing()) {
        showMessage(QCoreApplication::translate("Project", "Cannot open a project if the form designer is open"),
                    MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    // An information form whose record cannot be saved (the user was told
    // why) keeps its window, and the project stays open so nothing is lost.
    // The other windows of the project close as they hear it closed, while
    // its connection still holds, so what they save lands in it.
    if (!document.requestMemberDetailsClose()) return;

    // The new file is opened before anything of the previous project is let
    // go, so a file that cannot be opened leaves the open project as it was.
    std::shared_ptr<Database> db;
    try {
        db = ProjectOpening::openDatabase(path);
    } catch (const EngineError& e) {
        if (e.number() == EngineErrorCode::ProjectBusy) {
            showMessage(QCoreApplication::translate("Project", "Cannot open the project. ") + e.description(),
                        MessageButtons::Ok, MessageIcon::Critical);
        } else {
            showStandardError(openLabel, e);
        }
        return;
    } catch (...) {
        showStandardError(openLabel, std::current_exception());
        return;
    }
    ProjectOpening opening(document);
    // After a cancelled login, or when the staff table cannot be read, nothing
    // of the new project may stay half open, and the windows must not go on
    // showing the previous one while every operation on it would fail: the
    // program returns to having no project.
    auto forgetHalfOpenProject = [&] {
        opening.abandon();
        document.requestFloorplanUnload();
    };
    // The plan of the previous project goes while its connection is still
    // open, so a name being edited on it is saved into that project.
    document.requestFloorplanUnload();
    opening.begin(db, path);

    reportingStep(openLabel, [&] {
        reportFailures(QStringLiteral("Get_Options_ERR: "), opening.readOptions(requireSettings(settings)));
    });
    updatePermissionsTableReporting(document);
    QString user;
    reportingStep(openLabel, [&] { user = logIn(document, settings); });
    if (user.isEmpty()) {
        forgetHalfOpenProject();
        return;
    }

    BusyCursor busy;
    loadVisibleTabsReporting(document);
    reportingStep(openLabel, [&] { clearProjectViews(document); });
    reportFailures(openLabel, opening.settleDisplayFields());

    // The window showing the tabs loads them and asks about missing pictures.
    reportingStep(openLabel, [&] { document.requestFloorTabsLoading(); });

    bool listed = false;
    reportingStep(openLabel, [&] { listed = reportStaffListing(opening.listStaff()); });
    // A project whose staff cannot be read at all is not opened: there is
    // nothing in it to work on, and nothing to do but restore it.
    if (!listed) {
        forgetHalfOpenProject();
        return;
    }
    document.staffList().setEnabled(true);

    reportingStep(openLabel, [&] { document.requestCommandEnabling(); });
    opening.finish();
}

}  // namespace tallimar
