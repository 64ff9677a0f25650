/*
 * Turns a search text and chosen columns into criteria, runs them against the visible tabs'
 * tables, and maps the LoadIndex values found back to rows of the staff list. findStaff first
 * refuses incomplete requests, then counts the staff, then has searchCriteria and
 * matchingLoadIndexes query the tables with chosen columns in turn. Matches from different tables
 * add up, but a table that yields nothing ends the search at once.
 */
#include "search/staffsearch.h"

#include "platform/conversions.h"
#include "platform/criteria.h"
#include "platform/database.h"
#include "platform/engineerror.h"
#include "platform/statement.h"
#include "project/projectchecks.h"

#include <QCoreApplication>
#include <QHash>

namespace tallimar {

namespace {

const QString LoadIndexColumn = QStringLiteral("LoadIndex");

int countRecords(Database& db, const QString& table) {
    PreparedStatement count(db, QStringLiteral("SELECT count(*) FROM %1").arg(quoteIdentifier(table)));
    count.setBusyError(EngineErrorCode::TableLocked,
                       QStringLiteral("Could not read table '%1'; currently locked by another user.").arg(table));
    return count.step() ? int(count.columnInt(0)) : 0;
}

// The LoadIndex of every record of the table matching the criteria, in the
// table's order.
std::vector<int> matchingLoadIndexes(Database& db, const QString& table, const QString& criteria) {
    const TableDef def = db.tableDef(table);
    const int key = def.indexOf(LoadIndexColumn);
    if (key < 0) {
        throw EngineError(EngineErrorCode::ItemNotFound, QStringLiteral("Item not found in this collection."));
    }
    const CompiledCriteria compiled =
        compileCriteria(criteria, def.fields, db.isServer() ? CriteriaDialect::Server : CriteriaDialect::File);
    PreparedStatement select(
        db, QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY rowid")
                .arg(quoteIdentifier(def.fields[size_t(key)].name), quoteIdentifier(def.name), compiled.sqlCondition));
    select.setBusyError(EngineErrorCode::TableLocked,
                        QStringLiteral("Could not read table '%1'; currently locked by another user.").arg(def.name));
    // The condition refers to its values as parameters, so they have to be bound before the first
    // step.
    select.bindAll(compiled.parameters);
    std::vector<int> found;
    while (select.step()) {
        const QVariant value = select.column(0);
        // A null LoadIndex would convert to 0 and could be taken for a member with that number, so
        // such records are skipped.
        if (value.isValid() && !value.isNull()) found.push_back(roundToInt(value.toDouble()));
    }
    return found;
}

}  // namespace

QString searchCriteria(const QString& text, const QStringList& columns) {
    const QString trimmed = text.trimmed();
    // The trimmed copy only serves to recognise the truth values. A text search keeps its leading
    // blanks and loses the trailing ones.
    const bool isTrue = trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    const bool isFalse = trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0;
    QString withoutTrailing = text;
    while (!withoutTrailing.isEmpty() && withoutTrailing.back() == u' ') withoutTrailing.chop(1);
    QStringList terms;
    for (const QString& column : columns) {
        const QString name = QLatin1Char('[') + column + QLatin1Char(']');
        if (isTrue) {
            // True is tested as not zero, so it does not depend on which nonzero value is stored.
            // Columns A and B give: NOT [A] = 0 or NOT [B] = 0.
            terms << QStringLiteral("NOT ") + name + QStringLiteral(" = 0");
        } else if (isFalse) {
            terms << name + QStringLiteral(" = 0");
        } else {
            // The star makes this a begins-with match: Sm becomes the pattern Sm*, and a text of
            // blanks alone becomes a bare star.
            terms << name + QStringLiteral(" Like ") + quotedCriteriaText(withoutTrailing + QLatin1Char('*'));
        }
    }
    return terms.join(QStringLiteral(" or "));
}

StaffSearchResult findStaff(Database& db, const StaffSearch& search) {
    StaffSearchResult result;
    // The three refusals come before the count and any query, so they return with staffRecords at
    // 0 and nobodyFound false.
    if (search.listedLoadIndexes.empty()) {
        result.notice =
            UserNotice{QCoreApplication::translate("StaffSearch", "There are no staff members to search for."),
                       MessageIcon::Information};
        return result;
    }
    if (search.text.isEmpty()) {
        result.notice = UserNotice{QCoreApplication::translate("StaffSearch", "Enter text to search for.")};
        return result;
    }
    if (search.columns.empty()) {
        result.notice =
            UserNotice{QCoreApplication::translate("StaffSearch", "Select one or more fields to search on.")};
        return result;
    }
    result.staffRecords = countRecords(db, staffTableName());

    // Leads from a LoadIndex to its list rows, allowing for one listed more than once: the list 7,
    // 9, 7 gives 7 the rows 0 and 2.
    QHash<int, std::vector<int>> rowsOfMember;
    rowsOfMember.reserve(qsizetype(search.listedLoadIndexes.size()));
    for (size_t row = 0; row < search.listedLoadIndexes.size(); ++row) {
        rowsOfMember[search.listedLoadIndexes[row]].push_back(int(row));
    }
    std::vector<bool> matched(search.listedLoadIndexes.size(), false);
    bool anyMatch = false;

    const int tabs = std::max<int>(1, int(search.visibleTabs.size()));
    // Counts positions as searchableColumns does, so a column's tablePosition leads to the table
    // it came from, provided both were given the same visible tabs.
    for (int position = 0; position < tabs; ++position) {
        const QString table = visibleTabTable(search.visibleTabs, position);
        if (table.isEmpty() || !db.hasTable(table)) continue;
        QStringList columns;
        for (const SearchableColumn& column : search.columns) {
            if (column.tablePosition == position) columns << column.column;
        }
        if (columns.isEmpty()) continue;
        std::vector<int> found;
        try {
            found = matchingLoadIndexes(db, table, searchCriteria(search.text, columns));
        } catch (const EngineError& e) {
            if (e.number() != EngineErrorCode::CriteriaTypeMismatch) throw;
            result.notice = UserNotice{QCoreApplication::translate("StaffSearch", "Select a checkbox field to search."),
                                       MessageIcon::Information};
            return result;
        }
        // Rows marked by earlier tables are given up here, since matchingRows is filled only after
        // the last table.
        if (found.empty()) {
            result.notice = UserNotice{QCoreApplication::translate("StaffSearch", "No records were found")};
            result.nobodyFound = true;
            return result;
        }
        for (const int loadIndex : found) {
            const auto rows = rowsOfMember.constFind(loadIndex);
            // A record may match although its member is not in the staff list. It does not count,
            // so anyMatch can stay false even when the tables searched had matching records.
            if (rows == rowsOfMember.constEnd()) continue;
            for (const int row : *rows) matched[size_t(row)] = true;
            anyMatch = true;
        }
    }
    if (!anyMatch) {
        result.notice =
            UserNotice{QCoreApplication::translate("StaffSearch", "No Matches found"), MessageIcon::Exclamation};
        result.nobodyFound = true;
        return result;
    }
    // Going through the flags by row gives list order and each row once, however many tables
    // matched it.
    for (size_t row = 0; row < matched.size(); ++row) {
        if (matched[row]) result.matchingRows.push_back(int(row));
    }
    return result;
}

QString foundStaffCaption(int found, int staffRecords) {
    return QStringLiteral("Staff: ") + numberText(found) + QStringLiteral(" of ") + QString::number(staffRecords);
}

}  // namespace tallimar
