/*
 * Sorts the rows of the staff table by whether their stored LoadIndex can be used, tests whether
 * the project's tables can be read, and words both results for the user. A stored number passes
 * through classify and then StaffTally::take, which also remembers the numbers given out;
 * readStaffFindings runs the whole table through one tally. checkProjectFile joins those counts
 * with an integrity check, made by SQLite for a file and table by table on a server. Its text() is
 * the full report, good news included, while staffFindingsMessage tells just what went wrong. One
 * StaffTally serves one pass over the table, since a second pass would find the numbers already
 * taken.
 */
#include "project/projectfilecheck.h"

#include "platform/database.h"
#include "platform/engineerror.h"
#include "platform/recordset.h"
#include "platform/statement.h"
#include "project/projectchecks.h"
#include "project/staffmember.h"

#include <cmath>

#include <QCoreApplication>

namespace tallimar {

namespace {

enum class NumberKind { Usable, None, NotWhole, BelowOne, AboveMaximum };

// value holds a number for Usable alone; for the other kinds it stays 0, so kind has to be looked
// at first.
struct Classified {
    NumberKind kind = NumberKind::None;
    int value = 0;
};

// Whole numbers and digits share the range check at the end, while fractions are settled in their
// own case. A stored 12, 12.0 or " 12 " gives Usable with 12; 0 gives BelowOne, 12.5 gives
// NotWhole, and null gives None. A type without a case, such as a byte array, counts as NotWhole.
Classified classify(const QVariant& stored) {
    if (!stored.isValid() || stored.isNull()) return {NumberKind::None};
    qint64 number = 0;
    switch (stored.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            number = stored.toLongLong();
            break;
        case QMetaType::Double:
        case QMetaType::Float: {
            const double d = stored.toDouble();
            // Tested before the range, so 0.5 is NotWhole and not BelowOne. NaN and the infinities
            // stop here too.
            if (!std::isfinite(d) || d != std::floor(d)) return {NumberKind::NotWhole};
            if (d < 1) return {NumberKind::BelowOne};
            // The range is checked while the number is still a double: converting one that qint64
            // cannot hold is undefined in C++.
            if (d > MaxLoadIndex) return {NumberKind::AboveMaximum};
            number = qint64(d);
            break;
        }
        case QMetaType::QString: {
            // A file made by another tool may keep the number as its digits.
            bool ok = false;
            // Digits too long for 64 bits also fail here, so such text counts as NotWhole and not
            // as AboveMaximum.
            number = stored.toString().trimmed().toLongLong(&ok);
            if (!ok) return {NumberKind::NotWhole};
            break;
        }
        default:
            return {NumberKind::NotWhole};
    }
    if (number < 1) return {NumberKind::BelowOne};
    if (number > MaxLoadIndex) return {NumberKind::AboveMaximum};
    return {NumberKind::Usable, int(number)};
}

// Tells a row that vanished during the reading, as when another copy deletes it, from one that is
// damaged.
bool isGone(const EngineError& e) {
    return e.number() == EngineErrorCode::NoCurrentRecord || e.number() == EngineErrorCode::RecordDeleted;
}

}  // namespace

// One flag more than MaxLoadIndex, so that a number is its own index; flag 0 stays unused.
StaffTally::StaffTally() : used_(size_t(MaxLoadIndex) + 1, false) {}

// Each call adds to exactly one count. The first row with a number gets it and later ones count as
// repeated, so the order of the rows decides who is listed: 7, 7, 0 and null give one each of
// listed, repeated, belowOne and noNumber, and just the first call returns a number.
std::optional<int> StaffTally::take(const QVariant& storedValue) {
    const Classified c = classify(storedValue);
    switch (c.kind) {
        case NumberKind::None:
            ++findings_.noNumber;
            return std::nullopt;
        case NumberKind::NotWhole:
            ++findings_.notWholeNumber;
            return std::nullopt;
        case NumberKind::BelowOne:
            ++findings_.belowOne;
            return std::nullopt;
        case NumberKind::AboveMaximum:
            ++findings_.aboveMaximum;
            return std::nullopt;
        case NumberKind::Usable:
            break;
    }
    // classify let through just 1 to MaxLoadIndex, which keeps this index inside used_.
    if (used_[size_t(c.value)]) {
        ++findings_.repeated;
        return std::nullopt;
    }
    used_[size_t(c.value)] = true;
    ++findings_.listed;
    return c.value;
}

// Judges the value by itself: a number that another member already has still comes back, as
// repeats are known to StaffTally alone.
std::optional<int> usableLoadIndex(const QVariant& storedValue) {
    const Classified c = classify(storedValue);
    if (c.kind != NumberKind::Usable) return std::nullopt;
    return c.value;
}

// A damaged row is counted and the walk goes on. A failure to open the table, to move to the next
// row, or of a kind other than damage ends it with the EngineError, and the counts so far are
// lost.
StaffFindings readStaffFindings(Database& db) {
    auto staff = db.openRecordset(staffTableName(), Database::RecordsetType::Table);
    // Without a LoadIndex column the index is -1, and each row that can be read is then tallied as
    // having no number.
    const int loadIndexColumn =
        staff->hasField(QStringLiteral("LoadIndex")) ? staff->fieldIndex(QStringLiteral("LoadIndex")) : -1;
    StaffTally tally;
    for (; !staff->eof(); staff->moveNext()) {
        try {
            // The whole row is read, as the list reads it.
            for (int column = 0; column < staff->fieldCount(); ++column) {
                // The value is thrown away: the read is there to raise the error of a damaged
                // field. That happens before take, so a damaged row is counted as unreadable and
                // not under its number as well. Binary fields are left unread.
                if (staff->field(column).type != FieldType::Binary) staff->value(column);
            }
            tally.take(loadIndexColumn < 0 ? QVariant() : staff->storedValue(loadIndexColumn));
        } catch (const EngineError& e) {
            // The row is left out of all counts, and continue still moves on to the next one.
            if (isGone(e)) continue;
            if (!isDamageError(e)) throw;
            tally.countUnreadable();
        }
    }
    return tally.findings();
}

// Checks one table, or the whole file when table is empty or storedTableName finds no name for it.
// An error other than damage, such as a lock, gives false, so false does not prove the file sound.
bool fileIsDamaged(Database& db, const QString& table) {
    // A server keeps its tables sound itself and has no check of a file's
    // pages: what it cannot read it reports as a failure of the read.
    if (db.isServer()) return false;
    try {
        const QString stored = table.isEmpty() ? QString() : db.storedTableName(table);
        PreparedStatement check(db, stored.isEmpty()
                                        ? QStringLiteral("PRAGMA quick_check(1)")
                                        : QStringLiteral("PRAGMA quick_check(%1)").arg(quoteIdentifier(stored)));
        // SQLite answers a sound file with the single row "ok"; no row at all is taken as damage.
        return !check.step() || check.column(0).toString() != QLatin1String("ok");
    } catch (const EngineError& e) {
        return isDamageError(e);
    }
}

// Up to three paragraphs with an empty line between them; an empty string means there is nothing
// to tell.
QString staffFindingsMessage(const StaffFindings& f) {
    QStringList paragraphs;
    if (f.anyUnreadable() || f.damaged) {
        QString text = QCoreApplication::translate("ProjectFileCheck", "The project file is damaged");
        // The sentence is left open here: a count of unreadable members continues it after a
        // colon, otherwise a full stop ends it.
        if (f.unreadable > 0) {
            text +=
                (f.unreadable == 1 ? QCoreApplication::translate(
                                         "ProjectFileCheck", ":%1 staff member could not be read and is not listed.")
                                   : QCoreApplication::translate(
                                         "ProjectFileCheck", ":%1 staff members could not be read and are not listed."))
                    .arg(numberText(f.unreadable));
        } else {
            text += QStringLiteral(".");
        }
        if (f.otherUnreadable > 0) {
            text += QCoreApplication::translate("ProjectFileCheck", " Rows of other tables that could not be read:%1.")
                        .arg(numberText(f.otherUnreadable));
        }
        paragraphs << text
                   << QCoreApplication::translate("ProjectFileCheck",
                                                  "Work on a copy of the file, or restore the file from a backup.");
    }
    if (f.unusableNumbers() > 0) {
        QStringList reasons;
        // QT_TRANSLATE_NOOP just marks the words for the translation files; they are translated in
        // the loop below, in the language then in use.
        const std::pair<int, const char*> counts[] = {
            {f.noNumber, QT_TRANSLATE_NOOP("ProjectFileCheck", "no number")},
            {f.notWholeNumber, QT_TRANSLATE_NOOP("ProjectFileCheck", "not a whole number")},
            {f.belowOne, QT_TRANSLATE_NOOP("ProjectFileCheck", "below 1")},
            {f.aboveMaximum, QT_TRANSLATE_NOOP("ProjectFileCheck", "above 32000")},
            {f.repeated, QT_TRANSLATE_NOOP("ProjectFileCheck", "the number of another member")}};
        for (const auto& [count, reason] : counts) {
            if (count > 0)
                reasons << QCoreApplication::translate("ProjectFileCheck", reason) + QStringLiteral(":") +
                               numberText(count);
        }
        paragraphs << QCoreApplication::translate("ProjectFileCheck",
                                                  "Staff members not listed because their number (LoadIndex) cannot be "
                                                  "used:%1 (%2).")
                          .arg(numberText(f.unusableNumbers()), reasons.join(QStringLiteral(", ")));
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}

QString staffTableUnreadableMessage() {
    return QCoreApplication::translate(
        "ProjectFileCheck",
        "The staff members of this project cannot be read: the project file is damaged.\n\nWork on a "
        "copy of the file, or restore the file from a backup.");
}

// The two parts have their own try blocks, so a failed integrity check does not keep the staff
// from being read. An EngineError of either part ends up in the result instead of reaching the
// caller.
ProjectFileCheck checkProjectFile(Database& db) {
    ProjectFileCheck result;
    result.onServer = db.isServer();
    try {
        if (result.onServer) {
            // The server's own check: every table of the project can be read
            // whole, as the program reads it.
            for (const QString& table : db.tableNames()) {
                // Caught table by table, so that one unreadable table does not hide the state of
                // those after it.
                try {
                    PreparedStatement count(db, QStringLiteral("SELECT count(*) FROM %1").arg(quoteIdentifier(table)));
                    count.step();
                } catch (const EngineError& e) {
                    result.integrityProblems << table + QStringLiteral(": ") + e.description();
                }
            }
        } else {
            // SQLite stops after 100 problems, so the number reported for a badly damaged file can
            // be lower than the real one.
            PreparedStatement check(db, QStringLiteral("PRAGMA integrity_check(100)"));
            while (check.step()) {
                const QString line = check.column(0).toString();
                if (line != QLatin1String("ok")) result.integrityProblems << line;
            }
        }
    } catch (const EngineError& e) {
        result.integrityProblems << e.description();
    }
    try {
        result.staff = readStaffFindings(db);
    } catch (const EngineError& e) {
        // result.staff keeps its starting values here, so this flag must be checked before its
        // counts are used, as text() does.
        result.staffTableReadable = false;
        result.staffTableError = e.description();
    }
    // Set after the staff is read, because the assignment of readStaffFindings' result replaces
    // the whole of result.staff.
    result.staff.damaged = !result.integrityProblems.isEmpty();
    return result;
}

// The three staff totals are shown even when 0, but a reason gets its indented line just when it
// has members.
QString ProjectFileCheck::text() const {
    QStringList lines;
    if (integrityProblems.isEmpty()) {
        lines << (onServer ? QCoreApplication::translate("ProjectFileCheck",
                                                         "Integrity check: every table can be read on the server.")
                           : QCoreApplication::translate("ProjectFileCheck", "Integrity check: no problem found."));
    } else if (onServer) {
        lines << QCoreApplication::translate("ProjectFileCheck",
                                             "Integrity check: tables that cannot be read on the server:%1")
                     .arg(numberText(integrityProblems.size()));
        for (const QString& problem : integrityProblems) lines << QStringLiteral("  ") + problem;
    } else {
        lines << QCoreApplication::translate("ProjectFileCheck",
                                             "Integrity check: the file is damaged. Problems found:%1")
                     .arg(numberText(integrityProblems.size()));
        for (const QString& problem : integrityProblems) lines << QStringLiteral("  ") + problem;
    }
    if (!staffTableReadable) {
        lines << QCoreApplication::translate("ProjectFileCheck", "The staff table cannot be read: ") + staffTableError;
    } else {
        lines
            << QCoreApplication::translate("ProjectFileCheck", "Staff members listed:%1").arg(numberText(staff.listed));
        lines << QCoreApplication::translate("ProjectFileCheck", "Staff rows that cannot be read:%1")
                     .arg(numberText(staff.unreadable));
        lines << QCoreApplication::translate("ProjectFileCheck", "Staff members whose LoadIndex cannot be used:%1")
                     .arg(numberText(staff.unusableNumbers()));
        const std::pair<int, const char*> counts[] = {
            {staff.noNumber, QT_TRANSLATE_NOOP("ProjectFileCheck", "no number")},
            {staff.notWholeNumber, QT_TRANSLATE_NOOP("ProjectFileCheck", "not a whole number")},
            {staff.belowOne, QT_TRANSLATE_NOOP("ProjectFileCheck", "below 1")},
            {staff.aboveMaximum, QT_TRANSLATE_NOOP("ProjectFileCheck", "above 32000")},
            {staff.repeated, QT_TRANSLATE_NOOP("ProjectFileCheck", "the number of another member")}};
        for (const auto& [count, reason] : counts) {
            if (count > 0)
                lines << QStringLiteral("  ") + QCoreApplication::translate("ProjectFileCheck", reason) +
                             QStringLiteral(":") + numberText(count);
        }
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace tallimar
