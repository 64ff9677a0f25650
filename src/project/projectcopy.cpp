#include "project/projectcopy.h"

#include "platform/database.h"
#include "platform/engineerror.h"
#include "platform/files.h"
#include "platform/serverconnection.h"
#include "platform/statement.h"
#include "project/memberchanges.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tallimar {

namespace {

const QString FloorplansTable = QStringLiteral("Floorplans");
const QString FloorPathColumn = QStringLiteral("Floor Path");

EngineError targetTakenError(const QString& target) {
    return EngineError(
        EngineErrorCode::DatabaseAlreadyExists,
        QCoreApplication::translate("ProjectCopy", "'%1' already holds a project; replace it to copy over it.")
            .arg(locationWithoutPassword(target)));
}

QByteArray pictureFileBytes(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

bool writePictureFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// Copies every row of one table in its stored order. The floorplans of a
// project going to a server take their pictures along; those coming from
// one leave them in files beside the new project.
qint64 copyRows(Database& from, Database& to, const TableDef& source, const TableDef& target, int* pictures) {
    const bool floorplans = source.name.compare(FloorplansTable, Qt::CaseInsensitive) == 0;
    const int pathColumn = floorplans ? source.indexOf(FloorPathColumn) : -1;
    const bool picturesIn = to.isServer() && pathColumn >= 0 && source.indexOf(FloorPictureColumn) < 0 &&
                            target.indexOf(FloorPictureColumn) >= 0;
    const int pictureColumn = from.isServer() && pathColumn >= 0 && target.indexOf(FloorPictureColumn) < 0
                                  ? source.indexOf(FloorPictureColumn)
                                  : -1;
    // The row ids go along, so the records keep their order and numbers.
    QStringList read{QStringLiteral("rowid")};
    QStringList written{QStringLiteral("rowid")};
    QStringList marks{QStringLiteral("?")};
    for (size_t i = 0; i < source.fields.size(); ++i) {
        const QString name = quoteIdentifier(source.fields[i].name);
        read << name;
        if (int(i) == pictureColumn) continue;
        written << name;
        marks << QStringLiteral("?");
    }
    if (picturesIn) {
        written << quoteIdentifier(FloorPictureColumn);
        marks << QStringLiteral("?");
    }
    PreparedStatement select(from, QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                       .arg(read.join(QStringLiteral(", ")), quoteIdentifier(source.name)));
    select.setBusyError(
        EngineErrorCode::TableLocked,
        QCoreApplication::translate("ProjectCopy", "Could not read table '%1'; currently locked by another user.")
            .arg(source.name));
    PreparedStatement insert(to, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(quoteIdentifier(target.name), written.join(QStringLiteral(", ")),
                                          marks.join(QStringLiteral(", "))));
    std::vector<QVariant> values;
    values.reserve(size_t(written.size()));
    qint64 rows = 0;
    while (select.step()) {
        values.clear();
        values.push_back(select.column(0));
        for (int i = 0; i < int(source.fields.size()); ++i) {
            if (i == pictureColumn) continue;
            values.push_back(select.column(i + 1));
        }
        const QString storedPath = pathColumn >= 0 ? select.column(pathColumn + 1).toString() : QString();
        if (picturesIn) {
            const QByteArray bytes = pictureFileBytes(resolveProjectRelative(from.path(), storedPath));
            values.push_back(bytes.isEmpty() ? QVariant() : QVariant(bytes));
            if (!bytes.isEmpty()) ++*pictures;
        }
        if (pictureColumn >= 0) {
            const QByteArray bytes = select.column(pictureColumn + 1).toByteArray();
            const QString path = resolveProjectRelative(to.path(), storedPath);
            if (!bytes.isEmpty() && !storedPath.isEmpty() && !QFileInfo(path).exists() &&
                writePictureFile(path, bytes)) {
                ++*pictures;
            }
        }
        insert.bindAll(values);
        insert.step();
        insert.reset();
        ++rows;
    }
    if (to.isServer()) {
        // The server's counter of row ids goes on after the highest copied.
        QString named = quoteIdentifier(target.name);
        named.replace(QLatin1Char('\''), QLatin1String("''"));
        to.execute(QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', 'rowid'), coalesce(max(rowid), 0) + 1, "
                                  "false) FROM %2")
                       .arg(named, quoteIdentifier(target.name)));
    }
    return rows;
}

// The shape a table takes in the target: the floorplans of a server hold
// their pictures, those of a file only the pictures' paths.
TableDef targetShape(const Database& to, TableDef def) {
    if (def.name.compare(FloorplansTable, Qt::CaseInsensitive) != 0 || def.indexOf(FloorPathColumn) < 0) return def;
    const int picture = def.indexOf(FloorPictureColumn);
    if (to.isServer() && picture < 0) {
        def.fields.push_back(FieldDef::ofType(FloorPictureColumn, FieldType::Binary));
    } else if (!to.isServer() && picture >= 0) {
        def.fields.erase(def.fields.begin() + picture);
    }
    return def;
}

ProjectCopyResult copyTables(Database& from, Database& to, const std::function<void(const QString& table)>& progress) {
    ProjectCopyResult result;
    for (const QString& table : from.tableNames()) {
        // The log of other copies' changes belongs to the copies that have the
        // source open, not to the project: the copy starts a log of its own
        // when it is first opened.
        if (table.compare(memberChangesTableName(), Qt::CaseInsensitive) == 0) continue;
        if (progress) progress(table);
        const TableDef source = from.tableDef(table);
        const TableDef target = targetShape(to, source);
        to.createTable(target);
        result.rows += copyRows(from, to, source, target, &result.pictures);
        ++result.tables;
    }
    return result;
}

ProjectCopyResult copyToServer(Database& from, const QString& target, bool replace,
                               const std::function<void(const QString& table)>& progress) {
    // No other copy of the program may work on a project being replaced.
    auto to = Database::open(target, replace ? Database::Access::Exclusive : Database::Access::Shared);
    const QStringList existing = to->tableNames();
    if (!existing.isEmpty() && !replace) throw targetTakenError(target);
    ProjectCopyResult result;
    // A server changes its tables in one transaction: a copy that fails
    // half way leaves the database as it was.
    to->beginTransaction();
    try {
        for (const QString& table : existing) to->deleteTable(table);
        result = copyTables(from, *to, progress);
        to->commitTransaction();
    } catch (...) {
        to->rollbackTransaction();
        throw;
    }
    to->close();
    return result;
}

ProjectCopyResult copyToFile(Database& from, const QString& requested, bool replace,
                             const std::function<void(const QString& table)>& progress) {
    const QString target = QDir::cleanPath(QFileInfo(requested).absoluteFilePath());
    if (QFileInfo::exists(target)) {
        if (!replace) throw targetTakenError(target);
        // A file another copy of the program has open is not taken from it.
        Database::open(target, Database::Access::Exclusive)->close();
        if (!QFile::remove(target)) {
            throw EngineError(EngineErrorCode::CannotOpenFile,
                              QCoreApplication::translate("ProjectCopy", "Could not replace '%1'.")
                                  .arg(QDir::toNativeSeparators(target)));
        }
    }
    auto to = Database::create(target);
    try {
        to->beginTransaction();
        const ProjectCopyResult result = copyTables(from, *to, progress);
        to->commitTransaction();
        to->close();
        return result;
    } catch (...) {
        to->close();
        QFile::remove(target);
        throw;
    }
}

}  // namespace

ProjectCopyResult copyProject(const QString& source, const QString& target, bool replace,
                              const std::function<void(const QString& table)>& progress) {
    const QString sourcePath =
        isServerLocation(source) ? source : QDir::cleanPath(QFileInfo(source).absoluteFilePath());
    auto from = Database::open(sourcePath);
    if (isServerLocation(target)) return copyToServer(*from, target, replace, progress);
    if (!isServerLocation(source) && QDir::cleanPath(QFileInfo(target).absoluteFilePath()) == sourcePath) {
        throw EngineError(EngineErrorCode::DatabaseAlreadyExists,
                          QCoreApplication::translate("ProjectCopy", "A project cannot be copied onto itself."));
    }
    return copyToFile(*from, target, replace, progress);
}

}  // namespace tallimar
