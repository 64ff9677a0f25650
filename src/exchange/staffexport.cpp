#include "exchange/staffexport.h"

#include "platform/conversions.h"
#include "platform/database.h"
#include "platform/engineerror.h"
#include "platform/files.h"
#include "platform/recordset.h"
#include "project/projectchecks.h"
#include "search/searchablecolumns.h"

#include <QDateTime>
#include <QFile>
#include <QHash>

#include <cmath>

namespace tallimar {

namespace {

const QString LoadIndexColumn = QStringLiteral("LoadIndex");

QString numberText(double value) {
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
        return QString::number(qint64(value));
    }
    // A single-precision number comes back from 9 digits at most; fewer do
    // for most, and read better.
    const auto single = float(value);
    const bool isSingle = double(single) == value;
    for (int digits = 7; digits <= 17; ++digits) {
        const QString text = QString::number(value, 'g', digits);
        const double back = text.toDouble();
        if (isSingle ? float(back) == single : back == value) return text;
    }
    return QString::number(value, 'g', 17);
}

}  // namespace

QStringList exportColumnNames(Database& db, const QStringList& visibleTabs) {
    QStringList names;
    for (const SearchableColumn& column : searchableColumns(db, visibleTabs)) {
        // A table named like the staff table at its start is written as the General tab.
        const bool general = column.table.left(8).compare(staffTableName(), Qt::CaseInsensitive) == 0;
        names << (general ? QStringLiteral("General") : column.table) + QLatin1Char('/') + column.column;
    }
    return names;
}

QString exportValueText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return {};
    switch (value.typeId()) {
        case QMetaType::Bool:
            return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case QMetaType::Double:
        case QMetaType::Float:
            return numberText(value.toDouble());
        case QMetaType::QDateTime: {
            const QDateTime when = value.toDateTime();
            return when.time() == QTime(0, 0) ? when.date().toString(Qt::ISODate)
                                              : when.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        }
        case QMetaType::QDate:
            return value.toDate().toString(Qt::ISODate);
        case QMetaType::QByteArray:
            return {};
        default:
            return value.toString();
    }
}

QString quotedExportValue(const QString& text) {
    QString quoted;
    quoted.reserve(text.size() + 2);
    quoted += u'"';
    if (text.contains(u'"')) {
        QString doubled = text;
        doubled.replace(QLatin1String("\""), QLatin1String("\"\""));
        quoted += doubled;
    } else {
        quoted += text;
    }
    quoted += u'"';
    return quoted;
}

QByteArray exportBytes(Database& db, const QStringList& chosenColumns, const std::vector<ExportMember>& members,
                       const ExportProgress& progress) {
    // Each chosen entry as a table and a column position in that table's scan.
    struct Chosen {
        QString table;  // case folded
        int scanColumn = 0;
    };
    std::vector<Chosen> chosen;
    QHash<QString, std::vector<int>> columnsOfTable;  // field positions to scan, by folded table name
    QHash<QString, QString> storedName;
    for (const QString& entry : chosenColumns) {
        const qsizetype slash = entry.indexOf(u'/');
        QString table = slash < 0 ? entry : entry.left(slash);
        const QString column = slash < 0 ? QString() : entry.mid(slash + 1);
        if (table.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0) table = staffTableName();
        const QString key = table.toCaseFolded();
        if (!storedName.contains(key)) {
            const TableDef def = db.tableDef(table);
            storedName.insert(key, def.name);
            const int loadIndex = def.indexOf(LoadIndexColumn);
            if (loadIndex < 0) {
                throw EngineError(EngineErrorCode::ItemNotFound, QStringLiteral("Item not found in this collection."));
            }
            columnsOfTable[key].push_back(loadIndex);
        }
        const TableDef def = db.tableDef(storedName.value(key));
        const int field = def.indexOf(column);
        if (field < 0) throw EngineError(EngineErrorCode::ItemNotFound, QStringLiteral("Item not found in this collection."));
        std::vector<int>& scan = columnsOfTable[key];
        auto at = std::find(scan.begin(), scan.end(), field);
        if (at == scan.end()) at = scan.insert(scan.end(), field);
        chosen.push_back({key, int(at - scan.begin())});
    }

    QHash<QString, QHash<int, std::vector<QVariant>>> values;
    for (auto table = columnsOfTable.cbegin(); table != columnsOfTable.cend(); ++table) {
        QHash<int, std::vector<QVariant>>& byMember = values[table.key()];
        auto records = db.openRecordset(storedName.value(table.key()), Database::RecordsetType::Dynaset);
        const std::vector<int>& scan = table.value();
        byMember.reserve(records->recordCount());
        records->scanColumns(scan, [&](const Recordset::ScannedRow& row) {
            const QVariant key = row.value(0);
            if (!key.isValid() || key.isNull()) return;
            const int loadIndex = roundToInt(key.toDouble());
            if (byMember.contains(loadIndex)) return;
            std::vector<QVariant> rowValues(scan.size());
            rowValues[0] = key;
            for (size_t i = 1; i < scan.size(); ++i) rowValues[i] = row.value(int(i));
            byMember.insert(loadIndex, std::move(rowValues));
        });
    }

    QByteArray bytes;
    QString line;
    const int lines = int(members.size());
    for (int i = 0; i < lines; ++i) {
        const ExportMember& member = members[size_t(i)];
        if (progress) progress(i, lines, member.text);
        line.clear();
        for (size_t c = 0; c < chosen.size(); ++c) {
            if (c > 0) line += QLatin1String(", ");
            const QHash<int, std::vector<QVariant>>& byMember = values[chosen[c].table];
            const auto row = byMember.constFind(member.loadIndex);
            line += quotedExportValue(row == byMember.constEnd() ? QString()
                                                                 : exportValueText((*row)[size_t(chosen[c].scanColumn)]));
        }
        line += QLatin1String("\r\n");
        bytes += line.toUtf8();
    }
    return bytes;
}

void exportToFile(Database& db, const QString& path, const QStringList& chosenColumns,
                  const std::vector<ExportMember>& members, const ExportProgress& progress) {
    const QByteArray bytes = exportBytes(db, chosenColumns, members, progress);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw EngineError(FileErrorCode::PermissionDenied, QStringLiteral("Permission denied"));
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        throw EngineError(FileErrorCode::PathFileAccess, QStringLiteral("Path/File access error"));
    }
    file.close();
}

}  // namespace tallimar
