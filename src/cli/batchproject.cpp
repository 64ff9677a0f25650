/*
 * Opens a project for a batch command, logs the user in and loads what the commands work with. The
 * location is checked first, then the database is opened, and then options, login, visible tabs,
 * display fields, floor tabs and staff list follow in that order. Troubles that leave the project
 * usable are collected as warnings or check findings; the others end in a refusal. From the
 * opening's begin on, each path ends in either finish or abandon.
 */
#include "cli/batchproject.h"

#include "cli/batchfailure.h"
#include "cli/batchtext.h"
#include "floors/floortabsloader.h"
#include "platform/database.h"
#include "platform/engineerror.h"
#include "platform/recordset.h"
#include "platform/serverconnection.h"
#include "project/floortabs.h"
#include "project/loginrules.h"
#include "project/passwords.h"
#include "project/permissionstable.h"
#include "project/projectfilecheck.h"
#include "project/projectopening.h"
#include "userinfo/userinfotabs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tallimar::batch {

namespace {

const QString OpenLabel = QStringLiteral("OpenProject_ERR: ");

}  // namespace

// A password file, when named, wins over the environment variable. Its first line is used without
// the line end, blanks included. With neither source the result is empty, which the login then
// judges like any other password.
QString batchPassword(const QString& passwordFile) {
    if (!passwordFile.isEmpty()) {
        QFile file(passwordFile);
        if (!file.open(QIODevice::ReadOnly)) {
            throw refusal(passwordFile +
                          QCoreApplication::translate("BatchProject", ": the password file cannot be read: ") +
                          file.errorString());
        }
        QString line = QString::fromUtf8(file.readLine());
        while (line.endsWith(u'\n') || line.endsWith(u'\r')) line.chop(1);
        return line;
    }
    return qEnvironmentVariable("TALLIMAR_PASSWORD");
}

// Judges a login and returns the message that refuses it, or an empty text when it succeeds. The
// user record is filled in place, so its rights count only after an empty result.
QString loginRefusal(Database& db, const QString& userName, const QString& password, UserPermissions& user) {
    // Starts from a blank record, so that no right from an earlier use of it remains.
    user = UserPermissions{};
    user.UserName = userName;
    user.Password = password;
    const QString refusedName =
        unknownLoginNameTitle() + QStringLiteral(": ") + unknownLoginNameText(userName).trimmed();
    const QString refusedPassword = wrongPasswordTitle() + QStringLiteral(": ") + wrongPasswordText();

    // The windows make this table before the first login; the batch program
    // changes nothing to log in, and takes the logins it would hold.
    if (!db.hasTable(permissionsTableName())) {
        if (!firstLoginNames().contains(userName, Qt::CaseInsensitive)) return refusedName;
        // There is no table to hold a password, so the one given is compared with a null value.
        if (!passwordMatches(QVariant(), password)) return refusedPassword;
        grantEveryRight(user);
        return {};
    }
    // Nothing typed or given here is ever an automatic login's value.
    switch (judgeLogin(db, user, QString()).verdict) {
        case LoginVerdict::LoggedIn:
            return {};
        case LoginVerdict::UnknownName:
            return refusedName;
        case LoginVerdict::WrongPassword:
            return refusedPassword;
    }
    // Reached only with a verdict outside the three above, and then refuses.
    return refusedName;
}

// Either the project is fully opened and logged in when this returns, or it throws and no object
// exists. A server location is kept as given; a file path is made absolute and cleaned, while the
// messages here show the path as the user typed it.
BatchProject::BatchProject(const QString& path, SettingsStore& settings, const QString& userName,
                           const QString& password, StaffNeed staffNeed)
    : path_(isServerLocation(path) ? path : QDir::cleanPath(QFileInfo(path).absoluteFilePath())) {
    // A server location is no file on disk, so this test is for file paths alone.
    if (!isServerLocation(path_) && !QFileInfo(path_).isFile()) {
        throw refusal(locationWithoutPassword(path) +
                      QCoreApplication::translate("BatchProject", ": no such project file"));
    }
    // Looks at the project before the real opening, so that a missing field or an unreadable file
    // gets its own message.
    const ProjectVerdict verdict = checkProjectFile(path_);
    switch (verdict.kind) {
        case ProjectVerdict::Kind::Project:
            break;
        case ProjectVerdict::Kind::CannotOpen:
            throw refusal(locationWithoutPassword(path) +
                          QCoreApplication::translate("BatchProject", ": cannot open the project. ") +
                          oneLine(verdict.cannotOpenReason));
        case ProjectVerdict::Kind::Failed:
            throw refusal(locationWithoutPassword(path) + QStringLiteral(": ") +
                          failureText(QString(), verdict.failure));
        case ProjectVerdict::Kind::MissingField:
            throw refusal(locationWithoutPassword(path) +
                          QCoreApplication::translate(
                              "BatchProject", ": the staff table has no usable field %1; it is no Tallimar project")
                              .arg(verdict.missingField));
    }

    std::shared_ptr<Database> database;
    try {
        database = ProjectOpening::openDatabase(path_);
    } catch (const EngineError& e) {
        throw refusal(locationWithoutPassword(path) +
                      QCoreApplication::translate("BatchProject", ": cannot open the project. ") +
                      oneLine(e.description()));
    }
    // Stored places are kept as the plan shows them at small system fonts.
    document_.setFontScale(1.0f);
    ProjectOpening opening(document_);
    // From here on the opening must be finished or abandoned, which is why all that follows stands
    // in one try block.
    opening.begin(database, path_);
    try {
        document_.session().user.UserName = userName;
        document_.session().user.Password = password;
        addFailures(warnings_, QStringLiteral("Get_Options_ERR: "), opening.readOptions(settings));
        // Comes before tabs, floors and staff are loaded, so a refused user gets none of them. The
        // refusal leaves through the handler at the end.
        logIn(userName, password);
        try {
            if (db().hasTable(permissionsTableName())) {
                loadVisibleTabs(project(), document_.session());
            } else {
                // Without the table no tab is kept from anyone.
                project().visibleTabs = QStringList{staffTableName()};
                if (db().hasTable(QStringLiteral("Tab Defs"))) {
                    // The staff table is already in the list; each tab defined in the project is
                    // added after it.
                    auto tabs = db().openRecordset(QStringLiteral("Tab Defs"));
                    for (; !tabs->eof(); tabs->moveNext()) {
                        project().visibleTabs << tabs->value(QStringLiteral("Tab Name")).toString();
                    }
                }
            }
        } catch (...) {
            // Failing to read the tabs does not stop the opening. It becomes a warning, and the
            // tabs gathered so far stay.
            warnings_ << failureText(OpenLabel, std::current_exception());
        }
        // Copies, not references: settleDisplayFields may replace the project's fields, and the
        // loop below compares what was chosen with what is left.
        const DisplayFieldRef chosen[2] = {project().displayField1, project().displayField2};
        addFailures(warnings_, OpenLabel, opening.settleDisplayFields());
        // A display field the project cannot show falls back quietly in the
        // windows; a check of the project tells it.
        for (int number = 1; number <= 2; ++number) {
            const DisplayFieldRef& before = chosen[number - 1];
            const DisplayFieldRef& after = project().displayField(number);
            const bool unchanged = before.TableName.compare(after.TableName, Qt::CaseInsensitive) == 0 &&
                                   before.FieldName.compare(after.FieldName, Qt::CaseInsensitive) == 0;
            // The second field's default is a picture most projects never make.
            const bool unchosenDefault = number == 2 && isStaffTable(before.TableName) &&
                                         before.FieldName.compare(QLatin1String("Picture"), Qt::CaseInsensitive) == 0;
            // If the first field was chosen as a field that cannot be shown, a finding names both
            // the old and the new one. If the second was the staff table's Picture, its
            // replacement is passed over.
            if (unchanged || unchosenDefault) continue;
            checkFindings_ << QCoreApplication::translate(
                                  "BatchProject",
                                  "Display field %1 '%2/%3' cannot be shown; the plan shows '%4' instead.")
                                  .arg(number)
                                  .arg(before.TableName, before.FieldName,
                                       after.FieldName.isEmpty() ? QStringLiteral("nothing") : after.FieldName);
        }
        try {
            // A notice with a failure carries an engine error; one without it names a picture that
            // was not found. Both are warnings, and so is an error that stops the loading itself.
            for (const FloorTabsNotice& notice : loadFloorTabs(document_, document_.floorTabs())) {
                if (notice.failure) {
                    warnings_ << oneLine(standardErrorText(OpenLabel, *notice.failure));
                } else {
                    warnings_ << notice.missingPicture + QCoreApplication::translate(
                                                             "BatchProject", ": the floorplan's picture is missing");
                }
            }
        } catch (...) {
            warnings_ << failureText(OpenLabel, std::current_exception());
        }
        // A command that needs just the order tries listStaffOrder first. If that gives no value,
        // or more than the order is needed, the opening's full listing is made instead.
        std::optional<StaffListing> order;
        if (staffNeed == StaffNeed::OrderOnly) order = listStaffOrder(document_);
        listing_ = order ? std::move(*order) : opening.listStaff();
        addFailures(warnings_, OpenLabel, listing_.failures);
        // Single failures were just added as warnings, but without any staff list the project is
        // of no use to a command.
        if (!listing_.listed) throw refusal(path + QStringLiteral(": ") + oneLine(staffTableUnreadableMessage()));
        const QString findings = staffFindingsMessage(listing_.findings);
        if (!findings.isEmpty()) warnings_ << path + QStringLiteral(": ") + oneLine(findings);
        opening.finish();
    } catch (...) {
        // A constructor that throws does not get its destructor run, so the close() there would
        // not happen. The opening is given up here instead, and the same exception goes on to the
        // caller.
        opening.abandon();
        throw;
    }
}

BatchProject::~BatchProject() { document_.close(); }

// Passes the session's own user record to loginRefusal, so a successful login leaves the rights in
// the session. A refusal and an engine error both end as a BatchFailure, the latter with the
// login's label in front.
void BatchProject::logIn(const QString& userName, const QString& password) {
    UserPermissions& user = document_.session().user;
    QString refused;
    try {
        refused = loginRefusal(db(), userName, password, user);
    } catch (const EngineError& e) {
        throw refusal(path_ + QStringLiteral(": ") + oneLine(standardErrorText(QStringLiteral("UserLogin_ERR: "), e)));
    }
    if (!refused.isEmpty()) throw refusal(refused);
}

}  // namespace tallimar::batch
