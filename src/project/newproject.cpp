/*
 * Makes the file of a new project, either by building empty tables or by copying a template that
 * was found by its list entry. Deleting an old file first checks that neither this program nor
 * another copy has it open. copyTemplateFile makes no such check itself, so its caller has to make
 * it beforehand or in beforeReplace. Failures of the file steps here are raised as EngineError
 * with a file error code.
 */
#include "project/newproject.h"

#include "platform/database.h"
#include "platform/engineerror.h"
#include "platform/fielddef.h"
#include "platform/files.h"
#include "platform/lockfile.h"
#include "platform/recordset.h"
#include "project/project.h"
#include "project/projectchecks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>

namespace tallimar {

namespace {

const QLatin1String templateExtension(".tpl");

[[noreturn]] void permissionDenied() {
    throw EngineError(FileErrorCode::PermissionDenied, QStringLiteral("Permission denied"));
}

// The name must be longer than the extension, so a file called just ".tpl" is no template, while
// "Office.TPL" is one.
bool isTemplateFileName(const QString& name) {
    return name.size() > templateExtension.size() && name.endsWith(templateExtension, Qt::CaseInsensitive);
}

// A name beside the target that no file has yet, for the copy in progress.
QString partialCopyPath(const QString& path) {
    // The random number is written as eight hex digits, such as "0000ab12". Staying in the
    // target's folder keeps both names on one file system, which the rename in copyTemplateFile
    // needs.
    for (;;) {
        const QString candidate =
            path + QStringLiteral(".%1.part").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        if (!QFileInfo::exists(candidate)) return candidate;
    }
}

}  // namespace

// Each row gives Left, Top, Width and height. The boxes all start at 1560 and their captions, the
// rows ending in _L, stop short of that: FirstName_L ends at 750 + 705 = 1455.
const std::vector<FieldPlacement>& defaultStaffFieldPlacements() {
    static const std::vector<FieldPlacement> rows{
        {QStringLiteral("FirstName_L"), 750, 630, 705, 195}, {QStringLiteral("FirstName"), 1560, 600, 1440, 285},
        {QStringLiteral("LastName_L"), 735, 255, 720, 195},  {QStringLiteral("LastName"), 1560, 240, 1440, 285},
        {QStringLiteral("Floor_L"), 1080, 1365, 345, 195},   {QStringLiteral("Floor"), 1560, 1320, 1080, 285},
        {QStringLiteral("Extension_L"), 750, 990, 690, 195}, {QStringLiteral("Extension"), 1560, 945, 1440, 285},
    };
    return rows;
}

void addFieldPlacements(Database& db, const QString& table, const std::vector<FieldPlacement>& rows) {
    auto defs = db.openRecordset(table);
    for (const FieldPlacement& row : rows) {
        defs->addNew();
        defs->setValue(QStringLiteral("Name"), row.Name);
        defs->setValue(QStringLiteral("Left"), row.Left);
        defs->setValue(QStringLiteral("Top"), row.Top);
        defs->setValue(QStringLiteral("Width"), row.Width);
        defs->setValue(QStringLiteral("height"), row.height);
        defs->update();
    }
    defs->close();
}

bool isOpenProjectFile(const Project& project, const QString& path) {
    const auto& db = project.database;
    if (!db || !db->isOpen()) return false;
    const QString target = QFileInfo(path).canonicalFilePath();
    // A canonical path has its links resolved, so two spellings of one file compare equal. It is
    // empty for a file that does not exist, and without the first test two missing files would
    // pass for the same one.
    return !target.isEmpty() && target == QFileInfo(db->path()).canonicalFilePath();
}

bool heldByAnotherCopy(const QString& path) {
    // Every copy that has a project open holds a shared claim in the lock
    // file beside it; no lock file, no copy has it open.
    if (!fileExists(path) || !QFileInfo::exists(LockFile::lockPathFor(path))) return false;
    const auto locks = LockFile::forProject(path);
    // An exclusive claim cannot be had while another copy holds its shared one, so failing to get
    // it is the answer. It is released at once, which means the result holds only for the moment
    // of asking.
    if (!locks->acquire(LockFile::fileOffset(), LockFile::Mode::Exclusive, 0)) return true;
    locks->release(LockFile::fileOffset(), LockFile::Mode::Exclusive);
    return false;
}

void refuseIfHeldByAnotherCopy(const QString& path) {
    if (heldByAnotherCopy(path)) permissionDenied();
}

void deleteOldProjectFile(const Project& openProject, const QString& path) {
    if (!fileExists(path)) return;
    if (isOpenProjectFile(openProject, path)) permissionDenied();
    refuseIfHeldByAnotherCopy(path);
    deleteFile(path);
}

// The three tables start without rows. The field-definition table is not among them, so it has to
// be made before addFieldPlacements is called for it.
void createBasicProjectFile(const QString& path) {
    Database::create(path)->close();

    auto db = Database::open(path);
    db->createTable(
        {staffTableName(),
         {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Integer),
          FieldDef::text(QStringLiteral("LastName"), 40, true), FieldDef::text(QStringLiteral("FirstName"), 40, true),
          FieldDef::text(QStringLiteral("Extension"), 40, true), FieldDef::text(QStringLiteral("Floor"), 50, true),
          FieldDef::ofType(QStringLiteral("LocationX"), FieldType::Long),
          FieldDef::ofType(QStringLiteral("LocationY"), FieldType::Long)}});
    db->createTable(
        {QStringLiteral("Tab Defs"),
         {FieldDef::text(QStringLiteral("TAb Name"), 40), FieldDef::text(QStringLiteral("TAb Path"), 100)}});
    db->createTable(
        {QStringLiteral("Floorplans"),
         {FieldDef::text(QStringLiteral("Floor Name"), 50), FieldDef::text(QStringLiteral("Floor Path"), 140)}});
    db->close();
}

QStringList templateEntries(const QString& folder) {
    QStringList entries;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Readable, QDir::Unsorted);
    for (const QString& name : names) {
        // "Office.TPL" becomes "Office". Where file names are case-sensitive, "Office.tpl" beside
        // it gives the same entry again; the overload for several folders drops such repeats.
        if (isTemplateFileName(name)) entries << name.left(name.size() - templateExtension.size());
    }
    return entries;
}

QString templateFilePath(const QString& folder, const QString& entry) {
    // The entry was made from a file name, so it is matched as it is; only
    // the extension may come in any case.
    const QStringList names = QDir(folder).entryList(QDir::Files, QDir::Unsorted);
    for (const QString& name : names) {
        if (isTemplateFileName(name) && name.left(name.size() - templateExtension.size()) == entry) {
            return QDir(folder).filePath(name);
        }
    }
    return QString();
}

QStringList templateEntries(const QStringList& folders) {
    QStringList entries;
    for (const QString& folder : folders) {
        for (const QString& entry : templateEntries(folder)) {
            // The comparison heeds case, as the lookup in templateFilePath does, so "Office" and
            // "office" stay two entries and each finds its own file.
            if (!entries.contains(entry)) entries << entry;
        }
    }
    return entries;
}

QString templateFilePath(const QStringList& folders, const QString& entry) {
    for (const QString& folder : folders) {
        const QString path = templateFilePath(folder, entry);
        if (!path.isEmpty()) return path;
    }
    return QString();
}

void copyTemplateFile(const QString& templatePath, const QString& path, const std::function<void()>& beforeReplace) {
    // These checks come before anything is written, so a wrong path fails without a partial copy
    // and before beforeReplace has closed a project.
    if (!fileExists(templatePath)) throw EngineError(FileErrorCode::FileNotFound, QStringLiteral("File not found"));
    if (!QFileInfo(path).absoluteDir().exists()) {
        throw EngineError(FileErrorCode::PathNotFound, QStringLiteral("Path not found"));
    }
    if (QFileInfo(path).isDir())
        throw EngineError(FileErrorCode::PathFileAccess, QStringLiteral("Path/File access error"));

    const QString partial = partialCopyPath(path);
    if (!QFile::copy(templatePath, partial)) {
        // A copy that broke off, on a full disk for example, may have left part of the file.
        QFile::remove(partial);
        throw EngineError(FileErrorCode::PathFileAccess, QStringLiteral("Path/File access error"));
    }
    // A project made from a template must be writable even when the template was not.
    QFile::setPermissions(partial, QFile::permissions(partial) | QFileDevice::WriteOwner);
    try {
        // An exception from beforeReplace also ends in the handler below: the partial copy is
        // removed, the file at path stays as it was and the caller gets the same exception.
        if (beforeReplace) beforeReplace();
        // One rename replaces the old file, so no moment leaves neither.
        if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(path).constData()) != 0) {
            // Missing rights, a busy file and a read-only file system give the same error as a
            // file held open, so a caller can treat them alike; any other cause is reported as an
            // access error.
            if (errno == EACCES || errno == EPERM || errno == EBUSY || errno == EROFS) permissionDenied();
            throw EngineError(FileErrorCode::PathFileAccess, QStringLiteral("Path/File access error"));
        }
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
}

}  // namespace tallimar
