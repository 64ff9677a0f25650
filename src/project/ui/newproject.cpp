#include "project/ui/newproject.h"

#include "platform/database.h"
#include "platform/datafiles.h"
#include "platform/dialogservice.h"
#include "platform/files.h"
#include "platform/formregistry.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "project/newproject.h"
#include "project/projectchecks.h"
#include "project/projectdocument.h"
#include "project/projectfolder.h"
#include "project/ui/frmnewproject.h"
#include "project/ui/project.h"
#include "project/ui/projectreports.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>

namespace tallimar {

namespace {

const QString newProjectLabel = QStringLiteral("NewProject_ERR: ");

// The open project's file is about to be replaced: its windows go and its
// connection is closed, so nothing writes into the file being replaced.
void closeOpenProjectForReplacement(ProjectDocument& document) {
    document.requestMemberDetailsClose();
    document.requestFloorplanUnload();
    if (document.project().database) document.project().database->close();
}

void showTemplateFailure(const QString& entry, const QString& path, const QString& reason) {
    showMessage(QCoreApplication::translate("NewProject", "The template '%1' could not be copied to '%2'.\n\n%3")
                    .arg(entry, QDir::toNativeSeparators(path), reason),
                MessageButtons::Ok, MessageIcon::Exclamation);
}

}  // namespace

void showNewProjectDialog(ProjectDocument& document, SettingsStore* settings, QWidget* owner) {
    // An information form whose record could not be saved stays open, and so
    // does the project: nothing typed is lost to a new project.
    if (!document.requestMemberDetailsClose()) return;
    document.requestFloorplanUnload();
    QPointer<FrmNewProject> dialog = new FrmNewProject(document, settings, owner);
    dialog->exec();
    delete dialog.data();
}

QString askNewProjectName(const QString& startFolder) {
    if (!platformServices().dialogs) return QString();
    QString name;
    reportingStep(QStringLiteral("GetNewProjectName_ERR: "), [&] {
        FileDialogRequest request;
        request.title = QCoreApplication::translate("NewProject", "New project");
        request.filterDescriptions = {QCoreApplication::translate("NewProject", "Tallimar Project (*.TLM)"),
                                      QStringLiteral("MS Access (*.MDB)")};
        request.filterPatterns = {QStringLiteral("*.TLM"), QStringLiteral("*.MDB")};
        request.selectedFilter = 0;
        // A name typed without an extension would make a file the open
        // dialog's filter hides.
        request.defaultSuffix = QStringLiteral("tlm");
        request.promptOverwrite = true;
        request.pathMustExist = true;
        request.fileName = startFolder;
        const std::optional<QString> chosen = platformServices().dialogs->saveFile(request);
        if (chosen) name = *chosen;
    });
    return name;
}

void newProject(ProjectDocument& document, SettingsStore* settings) {
    ProjectDocument& s = document;
    if (s.designing()) {
        showMessage(
            QCoreApplication::translate("NewProject", "Cannot create a new project if the form designer is open"),
            MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    const QString path = askNewProjectName(projectFolder(document.project()));
    if (path.isEmpty()) return;

    reportingStep(
        newProjectLabel, [&] { deleteOldProjectFile(s.project(), path); },
        [&](const EngineError& e) {
            if (e.number() != FileErrorCode::PermissionDenied && e.number() != FileErrorCode::FileAlreadyOpen)
                return false;
            // Most often the file is the open project itself: close it and try once more.
            closeOpenProjectForReplacement(document);
            reportingStep(newProjectLabel, [&] { deleteOldProjectFile(s.project(), path); });
            return true;
        });

    // Without a new file of its own the steps after this would work on
    // whatever file is still at the path, so a failure here ends.
    if (!reportingStep(newProjectLabel, [&] { createBasicProjectFile(path); })) return;

    openProject(document, settings, path);
    // When the opening failed before it replaced the previous project, that
    // project is still open and must not get the new project's table.
    if (s.project().database && s.project().database->isOpen() && !isOpenProjectFile(s.project(), path)) return;

    createFieldDefsTableReporting(document, staffFieldDefsTableName());
    reportingStep(newProjectLabel, [&] {
        if (!s.project().database) throw objectInvalidError();
        addFieldPlacements(*s.project().database, staffFieldDefsTableName(), defaultStaffFieldPlacements());
    });
}

void newProjectFromTemplate(ProjectDocument& document, SettingsStore* settings, const QString& entry) {
    const QString path = askNewProjectName(projectFolder(document.project()));
    if (path.isEmpty()) return;

    const QString source = templateFilePath(dataFolders(), entry);
    if (source.isEmpty()) {
        showTemplateFailure(
            entry, path,
            QCoreApplication::translate("NewProject", "The template file is no longer among the program's files."));
        return;
    }
    try {
        if (heldByAnotherCopy(path)) {
            showTemplateFailure(
                entry, path,
                QCoreApplication::translate("NewProject",
                                            "The file there is open in another copy of the program and cannot be "
                                            "replaced."));
            return;
        }
        copyTemplateFile(source, path, [&] {
            if (isOpenProjectFile(document.project(), path)) closeOpenProjectForReplacement(document);
        });
    } catch (const EngineError& e) {
        showTemplateFailure(entry, path, e.description());
        return;
    } catch (...) {
        showStandardError(QStringLiteral("CmdOK_Click_ERR: "), std::current_exception());
        return;
    }
    openProject(document, settings, path);
}

}  // namespace tallimar
