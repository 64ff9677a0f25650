/*
 * Decides whether a file is a project, which columns may be shown on the plan, and which
 * information tabs a user sees. The file check uses a connection of its own and turns most
 * failures into a verdict, while the other functions work on the open project or on columns handed
 * to them and let engine errors through, apart from one that the tab listing absorbs. The design
 * of a field-definition table is kept apart from its creation so that both uses share it.
 */
#include "project/projectchecks.h"

#include "platform/criteria.h"
#include "platform/database.h"
#include "platform/lockfile.h"
#include "platform/recordset.h"
#include "project/project.h"
#include "project/session.h"

namespace tallimar {

namespace {

ProjectVerdict checkRequiredFields(const QString& path);

}  // namespace

// The check's own connection is gone by the time checkRequiredFields returns, so it no longer
// holds the file when the lock file is considered. An exception from the check skips the removal.
ProjectVerdict checkProjectFile(const QString& path) {
    const ProjectVerdict project = checkRequiredFields(path);
    // A file that is no project keeps no lock file beside it, unless another
    // copy has it open.
    if (!project) LockFile::removeIfUnclaimed(path);
    return project;
}

namespace {

// Ticks off the required columns while walking the staff table's fields once. A column counts only
// when name and type both match, so a LOCATIONX stored as text is reported as missing just like an
// absent one.
ProjectVerdict checkRequiredFields(const QString& path) {
    struct Required {
        const char* name;
        int type;
        bool present = false;
    };
    Required required[] = {{"LASTNAME", FieldType::Text},  {"FIRSTNAME", FieldType::Text},
                           {"EXTENSION", FieldType::Text}, {"FLOOR", FieldType::Text},
                           {"LOCATIONX", FieldType::Long}, {"LOCATIONY", FieldType::Long}};
    try {
        // A short-lived connection of its own: the open project stays as it is
        // until the new file has passed.
        auto db = Database::open(path);
        // Set before the staff table is opened, so that this limit already applies to the first
        // read.
        db->setLockTimeout(Database::OpeningWaitMs);
        auto staff = db->openRecordset(staffTableName());
        for (const FieldDef& field : staff->fields()) {
            const QString name = field.name.toUpper();
            for (Required& r : required) {
                if (name == QLatin1String(r.name) && field.type == r.type) r.present = true;
            }
        }
        staff->close();
        db->close();
    } catch (const EngineError& e) {
        ProjectVerdict verdict;
        switch (e.number()) {
            case EngineErrorCode::EngineCannotStart:
                // Thrown from inside a handler, this leaves the function; the catch-all below
                // belongs to the same try and does not see it.
                throw engineCannotStartEnding(e);
            case EngineErrorCode::CannotOpenFile:
            case EngineErrorCode::UnrecognizedFormat:
            case EngineErrorCode::Damaged:
            case EngineErrorCode::FileInUse:
            case EngineErrorCode::ProjectBusy:
                verdict.kind = ProjectVerdict::Kind::CannotOpen;
                verdict.cannotOpenReason = e.description();
                return verdict;
            default:
                verdict.kind = ProjectVerdict::Kind::Failed;
                // The exception itself is kept, not just its text, so that a caller can rethrow it
                // with its type intact.
                verdict.failure = std::current_exception();
                return verdict;
        }
    } catch (...) {
        ProjectVerdict verdict;
        verdict.kind = ProjectVerdict::Kind::Failed;
        verdict.failure = std::current_exception();
        return verdict;
    }
    // The array's order decides which column is named when several are missing: without FLOOR and
    // LOCATIONY, the verdict names FLOOR.
    for (const Required& r : required) {
        if (!r.present) {
            ProjectVerdict verdict;
            verdict.kind = ProjectVerdict::Kind::MissingField;
            verdict.missingField = QLatin1String(r.name);
            return verdict;
        }
    }
    return {};
}

}  // namespace

bool projectHasTable(const Project& project, const QString& tableName) {
    return project.requireDatabase().hasTable(tableName);
}

bool isDisplayableField(const Recordset& recordset, const QString& fieldName) {
    return displayableFieldType(recordset.fields(), fieldName).has_value();
}

// The first column whose name matches settles the answer; an unsuitable type ends the search
// instead of trying later columns. Of the numeric types only Single passes, so a Long column such
// as LOCATIONX gives nothing.
std::optional<int> displayableFieldType(const std::vector<FieldDef>& columns, const QString& fieldName) {
    const QString wanted = fieldName.trimmed();
    for (const FieldDef& column : columns) {
        if (column.name.trimmed().compare(wanted, Qt::CaseInsensitive) != 0) continue;
        const int type = column.type;
        const bool displayable = type == FieldType::Text || type == FieldType::DateTime || type == FieldType::Binary ||
                                 type == FieldType::Single;
        if (!displayable) return std::nullopt;
        return type;
    }
    return std::nullopt;
}

bool loadVisibleTabs(Project& project, const Session& session) {
    // Entry 0 is held by an empty string while tabs are appended behind it, and gets the staff
    // table's name once the loop is done. An error that is passed on leaves it empty.
    project.visibleTabs = QStringList{QString()};
    try {
        Database& db = project.requireDatabase();
        // A project made by another tool may have no information tabs at all.
        if (!db.hasTable(QStringLiteral("Tab Defs"))) {
            project.visibleTabs[0] = staffTableName();
            return true;
        }
        auto tabs = db.openRecordset(QStringLiteral("Tab Defs"), Database::RecordsetType::Dynaset);
        auto permissions = db.openRecordset(QStringLiteral("Permissions"), Database::RecordsetType::Dynaset);
        const QString criteria = QStringLiteral("[USERNAME] = ") + quotedCriteriaText(session.user.UserName);
        for (; !tabs->eof(); tabs->moveNext()) {
            // The user's row is the same for every tab; the search also leaves the record set
            // standing on it for the value read below.
            permissions->findFirst(criteria);
            if (permissions->noMatch()) {
                // As it always has: the staff table and one empty entry.
                project.visibleTabs = QStringList{staffTableName(), QString()};
                return false;
            }
            const QString tabName = tabs->value(QStringLiteral("Tab Name")).toString();
            // A tab without a column of its own name in "Permissions" is unrestricted and shown to
            // every user who has a row there.
            if (!permissions->hasField(tabName)) {
                project.visibleTabs << tabName;
                continue;
            }
            const FieldDef& column = permissions->field(tabName);
            // A column that shares the tab's name but is not a yes/no field hides the tab, and so
            // does a flag that is false or null.
            if (column.type == FieldType::YesNo && permissions->value(column.name).toBool())
                project.visibleTabs << tabName;
        }
        project.visibleTabs[0] = staffTableName();
    } catch (const EngineError& e) {
        // This one error ends the listing quietly: tabs gathered so far are kept, the staff table
        // takes entry 0, and the result is still true.
        if (e.number() != EngineErrorCode::OperationNotSupported) throw;
        project.visibleTabs[0] = staffTableName();
    }
    return true;
}

// Only builds the description and touches no database, so it works without an open project.
TableDef fieldDefsTableDef(const QString& tableName) {
    return TableDef{
        tableName,
        {FieldDef::text(QStringLiteral("Name"), 50), FieldDef::ofType(QStringLiteral("Left"), FieldType::Integer),
         FieldDef::ofType(QStringLiteral("Top"), FieldType::Integer),
         FieldDef::ofType(QStringLiteral("Width"), FieldType::Integer),
         FieldDef::ofType(QStringLiteral("height"), FieldType::Integer)}};
}

void createFieldDefsTable(const Project& project, const QString& tableName) {
    project.requireDatabase().createTable(fieldDefsTableDef(tableName));
}

}  // namespace tallimar
