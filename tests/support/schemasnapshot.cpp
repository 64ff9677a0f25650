/*
 * Renders a database as plain text, so that its states before and after a change can be compared
 * as strings. Each table gives one line naming its columns, followed by an indented line for each
 * of its rows.
 */
#include "schemasnapshot.h"

#include "platform/database.h"
#include "platform/recordset.h"

#include <QStringList>

namespace tallimar {

QString schemaSnapshot(Database& db) {
    QStringList lines;
    for (const QString& table : db.tableNames()) {
        QStringList columns;
        for (const FieldDef& field : db.tableDef(table).fields) {
            // The size is part of the text, so widening a column from 40 to 50 alone changes the
            // snapshot.
            columns << QStringLiteral("%1:%2:%3").arg(field.name).arg(field.type).arg(field.size);
        }
        lines << table + QStringLiteral(" (") + columns.join(QStringLiteral(", ")) + QLatin1Char(')');
        auto rows = db.openRecordset(table);
        for (; !rows->eof(); rows->moveNext()) {
            QStringList values;
            for (int i = 0; i < rows->fieldCount(); ++i) values << rows->storedValue(i).toString();
            lines << QStringLiteral("  ") + values.join(QStringLiteral(" | "));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace tallimar
