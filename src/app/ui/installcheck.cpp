/*
 * Starts the program with dialogs that answer themselves, then runs a fixed series of checks in
 * the same process, each a lambda that returns an empty string or a description of the trouble.
 * Checks prints the results and remembers whether one failed, while the replacement dialogs
 * collect texts that the first and last checks read through messages. The order matters: start-up
 * comes first because later checks use the open project, and the settings check comes last because
 * it closes the main window.
 */
#include "app/ui/installcheck.h"

#include "app/programstate.h"
#include "app/ui/frmmain.h"
#include "app/ui/helpwindow.h"
#include "app/ui/startup.h"
#include "options/options.h"
#include "platform/database.h"
#include "platform/datafiles.h"
#include "platform/dialogservice.h"
#include "platform/settingsstore.h"
#include "project/newproject.h"
#include "userinfo/tabdesign.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <cstdio>
#include <functional>
#include <memory>

namespace tallimar {

namespace {

// Nobody is there to answer: each message is kept as a failure and answered
// as if its first button was pressed; every other dialog is cancelled.
class UnattendedDialogs : public DialogService {
public:
    MessageResult message(const QString& text, MessageButtons buttons, MessageIcon, const QString&) override {
        shown << text;
        switch (buttons) {
            case MessageButtons::YesNo:
            case MessageButtons::YesNoCancel:
                return MessageResult::Yes;
            case MessageButtons::RetryCancel:
                // The exception to the first button: Retry could send the caller round the same
                // failing step without end.
                return MessageResult::Cancel;
            default:
                return MessageResult::Ok;
        }
    }
    QString inputBox(const QString& prompt, const QString&, const QString&) override {
        // The prompt is kept like a message, so being asked for input counts as a failure too,
        // while the file, printer and colour dialogs below are cancelled without a trace.
        shown << prompt;
        return {};
    }
    std::optional<QString> openFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> saveFile(const FileDialogRequest&) override { return std::nullopt; }
    bool printerSetup() override { return false; }
    std::optional<QColor> chooseColour(const QColor&) override { return std::nullopt; }

    QStringList shown;
};

class Checks {
public:
    // Runs one check; it returns "" when it passed, else what is wrong.
    void run(const char* name, const std::function<QString()>& check) {
        QString problem;
        // An exception becomes the text of a failure, so that one broken check does not keep the
        // later ones from running.
        try {
            problem = check();
        } catch (const std::exception& e) {
            problem = QString::fromLocal8Bit(e.what());
        } catch (...) {
            problem = QStringLiteral("failed");
        }
        if (problem.isEmpty()) {
            std::printf("ok      %s\n", name);
        } else {
            failed_ = true;
            std::printf("FAILED  %s: %s\n", name, qPrintable(problem));
        }
        // Flushed after each check, so that the lines already printed are not lost if a later
        // check brings the process down.
        std::fflush(stdout);
    }
    bool failed() const { return failed_; }

private:
    bool failed_ = false;
};

bool isInside(const QString& path, const QString& folder) {
    // The slash at the end keeps a folder from matching a longer name beside it: without it,
    // /home/u/conf2/a.ini would count as inside /home/u/conf.
    const QString cleanFolder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) + QLatin1Char('/');
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath()).startsWith(cleanFolder);
}

QString where(const QString& path) { return QStringLiteral(" (") + QDir::toNativeSeparators(path) + QLatin1Char(')'); }

}  // namespace

int checkInstallation(const QString& commandLine) {
    auto dialogs = std::make_shared<UnattendedDialogs>();
    // Set before startProgram is called, so that start-up already finds these dialogs. The local
    // pointer stays, because messages reads the collected texts through it.
    state().dialogs = dialogs;
    Checks checks;
    auto messages = [&dialogs]() -> QString {
        const QString text = dialogs->shown.join(QLatin1String(" | "));
        // Emptied once read, so a text is reported by one check. The checks between the first and
        // the last do not call this, so a message raised in them shows up under "settings".
        dialogs->shown.clear();
        return text.isEmpty() ? QString() : QStringLiteral("the program said: ") + text;
    };

    checks.run("start-up and project", [&]() -> QString {
        if (!startProgram(commandLine)) return QStringLiteral("the program could not start");
        if (const QString said = messages(); !said.isEmpty()) return said;
        if (!state().project().database || !state().project().database->isOpen())
            return QStringLiteral("no project is open");
        return QString();
    });

    checks.run("window icon", [&]() -> QString {
        // An icon can be set although its picture cannot be read; asking for a pixmap makes Qt
        // load and draw it.
        if (QApplication::windowIcon().pixmap(48, 48).isNull()) return QStringLiteral("the icon cannot be drawn");
        return QString();
    });

    checks.run("help", [&]() -> QString {
        const QString path = locateDataFile(QStringLiteral("talli30.html"));
        if (path.isEmpty()) return QStringLiteral("the manual is not found");
        HelpWindow* help = HelpWindow::showManual(nullptr, path);
        // The text is read before close, because closing marks the window for deletion.
        const bool shown = !help->browser()->toPlainText().trimmed().isEmpty();
        help->close();
        return shown ? QString() : QStringLiteral("the manual shows nothing") + where(path);
    });

    checks.run("template", [&]() -> QString {
        const QStringList entries = templateEntries(dataFolders());
        if (entries.isEmpty()) return QStringLiteral("no template is found");
        const QString source = templateFilePath(dataFolders(), entries.first());
        // The new project goes into a temporary folder that is removed when the check returns, so
        // the shipped template stays untouched. The database is closed before that, since some
        // systems refuse to delete an open file.
        QTemporaryDir scratch;
        const QString target = scratch.filePath(QStringLiteral("New.tlm"));
        copyTemplateFile(source, target);
        const auto db = Database::open(target);
        const bool usable = db->hasTable(QStringLiteral("Floorplans"));
        db->close();
        return usable ? QString() : QStringLiteral("the template makes no usable project") + where(source);
    });

    checks.run("tab templates", [&]() -> QString {
        const QString path = TabDesign::shippedTemplatesFilePath();
        if (path.isEmpty()) return QStringLiteral("the tab templates file is not found");
        const auto list = TabDesign::listTabTemplates(path);
        // Two entries are the least that pass: a list with a single entry fails just as an empty
        // one does.
        if (list.failure || list.entries.size() < 2) return QStringLiteral("the file holds no template") + where(path);
        return QString();
    });

    checks.run("project file type", [&]() -> QString {
        // MatchExtension goes by the file's name alone, so this tests whether the type is
        // registered with the desktop and not what the project file contains.
        const QString type =
            QMimeDatabase().mimeTypeForFile(state().project().path, QMimeDatabase::MatchExtension).name();
        if (type != QLatin1String("application/x-tallimar-project")) {
            return QStringLiteral("the desktop takes a project for ") + type;
        }
        return QString();
    });

    checks.run("settings", [&]() -> QString {
        // Ending as the user would writes the settings, as every exit does.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* main = qobject_cast<FrmMain*>(window)) main->close();
        }
        if (const QString said = messages(); !said.isEmpty()) return said;
        const QString config = userConfigFolder();
        // Without a settings object the path stays empty, and the next line reports that as not
        // stored.
        const QString store = state().settings ? state().settings->filePath(OptionsStore::Application) : QString();
        if (store.isEmpty() || !QFileInfo::exists(store) || !isInside(store, config)) {
            return QStringLiteral("the options were not stored in the configuration folder") + where(config);
        }
        // The settings file is demanded when the user has ModifyFields; for other users a missing
        // file passes.
        if (state().session().user.ModifyFields) {
            const QString file = settingsFilePath();
            if (!QFileInfo::exists(file) || !isInside(file, config))
                return QStringLiteral("the settings file was not written") + where(file);
        }
        const QString programFolder = QCoreApplication::applicationDirPath();
        // Whatever .ini file lies in the program's folder fails this check, whether this run wrote
        // it or it was there before.
        if (!QDir(programFolder).entryList({QStringLiteral("*.ini")}, QDir::Files).isEmpty()) {
            return QStringLiteral("settings were written beside the program") + where(programFolder);
        }
        return QString();
    });

    // The closed windows go now, while the application they belong to is there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return checks.failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace tallimar
