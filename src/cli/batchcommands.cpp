/*
 * Runs one batch command on a project and turns its outcome into an exit code. runCommand opens
 * the project and hands it to runProjectCommand, which picks the function for the command; copy
 * branches off before that, as it has two locations and uses no BatchProject. Commands give up by
 * throwing, and runCommand writes what it catches to err. The names of fields given on the command
 * line are resolved by entryNamed, and list and export take their members from foundMembers, so
 * both read --find and --in alike. Results go to out; warnings, progress and refusals go to err,
 * so that out can be piped on.
 */
#include "cli/batchcommands.h"

#include "cli/batchcopy.h"
#include "cli/batchcsv.h"
#include "cli/batchdirectory.h"
#include "cli/batchfailure.h"
#include "cli/batchprinting.h"
#include "cli/batchprogress.h"
#include "cli/batchproject.h"
#include "cli/batchtext.h"
#include "exchange/csvreader.h"
#include "exchange/importfile.h"
#include "exchange/staffexport.h"
#include "exchange/staffimport.h"
#include "platform/conversions.h"
#include "platform/database.h"
#include "platform/dates.h"
#include "platform/engineerror.h"
#include "platform/recordset.h"
#include "platform/serverconnection.h"
#include "platform/settingsstore.h"
#include "print/movelisting.h"
#include "project/projectchecks.h"
#include "project/projectfilecheck.h"
#include "project/stafflistmodel.h"
#include "search/searchablecolumns.h"
#include "search/staffsearch.h"
#include "userinfo/userinfotabs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QHash>

#include <memory>
#include <new>

namespace tallimar::batch {

namespace {

// The text is written as UTF-8 bytes, so the locale of the stream has no say in its encoding.
void writeLine(std::FILE* stream, const QString& line) {
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fputc('\n', stream);
}

// A field as the Export window lists it: "General/" and the column for the
// staff table's, the table's name and the column for a tab's.
QString fieldEntry(const QString& table, const QString& column) {
    return (isStaffTable(table) ? QStringLiteral("General") : table) + u'/' + column;
}

// The entry a name given on the command line stands for: an entry itself
// ("General/LastName", "Tallimar/LastName" and any case too), or a column
// alone, found in the staff table first and else in the one tab that has it.
int entryNamed(const QStringList& entries, const QString& given, const QString& option) {
    // The trimmed name is used for comparing only; messages quote the name as it was given.
    QString name = given.trimmed();
    const qsizetype slash = name.indexOf(u'/');
    // Entries show the staff table as "General", so its own name in front of the slash is swapped
    // first: "Tallimar/LastName" becomes "General/LastName". The slash stays, because mid(slash)
    // begins with it.
    if (slash > 0 && isStaffTable(name.left(slash))) name = QStringLiteral("General") + name.mid(slash);
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    // Only a name without a slash is looked for as a column. One with a slash that matched no
    // entry above goes straight to the refusal at the end, even if another tab has a column of
    // that name.
    if (slash < 0) {
        const QString general = QStringLiteral("General/") + name;
        for (int i = 0; i < entries.size(); ++i) {
            if (entries.at(i).compare(general, Qt::CaseInsensitive) == 0) return i;
        }
        // The staff table's columns have been tried by now, so these are matches in the tabs. They
        // are gathered instead of stopping at the first, so that a column in two tabs is refused
        // with both entries named rather than one being picked silently.
        std::vector<int> found;
        for (int i = 0; i < entries.size(); ++i) {
            const QString& entry = entries.at(i);
            if (entry.mid(entry.indexOf(u'/') + 1).compare(name, Qt::CaseInsensitive) == 0) found.push_back(i);
        }
        if (found.size() == 1) return found.front();
        if (found.size() > 1) {
            QStringList names;
            for (const int i : found) names << entries.at(i);
            throw refusal(QCoreApplication::translate("BatchCommands", "%1: '%2' is in several tabs: %3")
                              .arg(option, given, names.join(QStringLiteral(", "))));
        }
    }
    throw refusal(QCoreApplication::translate("BatchCommands", "%1: no field '%2' among the fields this user may see")
                      .arg(option, given));
}

// One line of the staff list: the LoadIndex, by which the member's rows in the tables are found,
// and the text the list shows.
struct ListedMember {
    int loadIndex = 0;
    QString text;
};

// Takes the members in the order of the list, so that a position in the vector is also the row in
// the list; foundMembers relies on this. The list's item data is not the LoadIndex itself, so
// loadIndexAt turns it into one.
std::vector<ListedMember> listedMembers(BatchProject& project) {
    const StaffListModel& list = project.document().staffList();
    std::vector<ListedMember> members;
    members.reserve(size_t(list.count()));
    for (int row = 0; row < list.count(); ++row) {
        members.push_back({project.project().loadIndexAt(list.itemData(row)), list.text(row)});
    }
    return members;
}

// The members the Find window would leave in the list for the request's
// --find and --in, or every member without them.
std::vector<ListedMember> foundMembers(BatchProject& project, const BatchRequest& request, std::FILE* err) {
    std::vector<ListedMember> members = listedMembers(project);
    // Without --find the whole list is the answer, and the searchable columns need not be read.
    if (!request.hasFind) return members;
    const std::vector<SearchableColumn> columns = searchableColumns(project.db(), project.project().visibleTabs);
    QStringList entries;
    for (const SearchableColumn& column : columns) entries << fieldEntry(column.table, column.column);
    StaffSearch search;
    search.text = request.findText;
    search.visibleTabs = project.project().visibleTabs;
    // Chosen in the order of the window's field list, each once.
    std::vector<bool> chosen(columns.size(), false);
    // entries and columns run in parallel, so the position entryNamed returns serves for both.
    // Flags are set instead of columns being added here, so a name given twice counts once and the
    // order on the command line does not matter: for --in "Floor,LastName" the columns are still
    // searched in the order of the field list.
    for (const QString& name : request.findIn) chosen[size_t(entryNamed(entries, name, QStringLiteral("--in")))] = true;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (chosen[i]) search.columns.push_back(columns[i]);
    }
    // Handed over in the order of members, because the rows in the result are positions in this
    // list.
    for (const ListedMember& member : members) search.listedLoadIndexes.push_back(member.loadIndex);
    const StaffSearchResult result = findStaff(project.db(), search);
    std::vector<ListedMember> found;
    if (result.notice) {
        const QString text = oneLine(result.notice->text);
        // Finding nobody is an answer; a search the window refuses is not.
        if (result.matchingRows.empty() && result.nobodyFound) {
            writeLine(err, QStringLiteral("--find: ") + text);
            // The empty result is a valid one: list then writes its header alone, and the command
            // goes on to its normal exit code.
            return found;
        }
        throw refusal(QStringLiteral("--find: ") + text);
    }
    for (const int row : result.matchingRows) found.push_back(members.at(size_t(row)));
    return found;
}

// Turns the names given into entries as the export spells them, in the order given and with
// repeats kept. Fields come from the tabs this user sees, so a name outside them ends in the
// refusal of entryNamed.
QStringList chosenFields(BatchProject& project, const QStringList& given, const QString& option) {
    const QStringList offered = exportColumnNames(project.db(), project.project().visibleTabs);
    QStringList chosen;
    for (const QString& name : given) chosen << offered.at(entryNamed(offered, name, option));
    return chosen;
}

// Gathers the project's warnings, its check findings, tabs without a table and the result of the
// file check, and writes them all to out. The exit code says the same as the last line, so a
// script need not read the text.
int runCheck(BatchProject& project, std::FILE* out) {
    QStringList problems = project.warnings() + project.checkFindings();
    // Position 0 stands for the staff table, so the tabs begin at 1. An empty name has no table to
    // look for and is passed over.
    for (int position = 1; position < project.project().visibleTabs.size(); ++position) {
        const QString& tab = project.project().visibleTabs.at(position);
        if (!tab.isEmpty() && !project.db().hasTable(tab)) {
            problems << QCoreApplication::translate("BatchCommands", "The tab '%1' has no table.").arg(tab);
        }
    }
    const ProjectFileCheck check = checkProjectFile(project.db());
    writeLine(out, locationWithoutPassword(project.path()) + QStringLiteral(":"));
    for (const QString& line : check.text().split(u'\n')) writeLine(out, QStringLiteral("  ") + line);
    for (const QString& problem : problems) writeLine(out, QStringLiteral("  ") + problem);
    // One problem is enough: a project whose file passes its check but that has a single warning
    // still ends in ExitRefused.
    const bool sound = check.passed() && problems.isEmpty();
    writeLine(out, sound ? QCoreApplication::translate("BatchCommands", "The project is sound.")
                         : QCoreApplication::translate("BatchCommands", "The project is not sound."));
    return sound ? ExitDone : ExitRefused;
}

// Writes the listing as CSV, the column titles first. A date that was not given is handed on as a
// null QDate, which leaves it to listMoves to deal with an open end.
int runMoves(BatchProject& project, const BatchRequest& request, std::FILE* out) {
    const QDate from = request.fromDate.isEmpty() ? QDate() : QDate::fromString(request.fromDate, Qt::ISODate);
    const QDate to = request.toDate.isEmpty() ? QDate() : QDate::fromString(request.toDate, Qt::ISODate);
    // The same rows as the print dialog's listing of moves.
    const MoveListing listing = listMoves(project.db(), from, to);
    writeLine(out, csvLine(moveListingColumns()));
    for (const QStringList& row : listing.rows) writeLine(out, csvLine(row));
    return 0;
}

// Resolves the fields and the members first, then reads the needed columns of each table into
// memory, and last joins the two by LoadIndex. A wrong field name is therefore refused before any
// table is read for its values.
int runList(BatchProject& project, const BatchRequest& request, std::FILE* out, std::FILE* err) {
    const QStringList given = request.fields.isEmpty()
                                  ? QStringList{QStringLiteral("LastName"), QStringLiteral("FirstName"),
                                                QStringLiteral("Extension"), QStringLiteral("Floor")}
                                  : request.fields;
    // The default names are resolved like given ones, so they too must be among the fields this
    // user may see.
    const QStringList chosen = chosenFields(project, given, QStringLiteral("--fields"));
    const std::vector<ListedMember> members = foundMembers(project, request, err);

    // Each table is read once: its rows by LoadIndex, the first of a number
    // counting, as a find would stop at it.
    QHash<QString, QHash<int, QStringList>> values;
    // For each table, the columns to read, each once. A column's position here is also the
    // position of its text in the rows read below. With LastName, Floor and LastName chosen, the
    // staff table gets LastName and Floor, and each line takes texts 0, 1 and 0.
    QHash<QString, QStringList> columnsOf;
    for (const QString& entry : chosen) {
        const qsizetype slash = entry.indexOf(u'/');
        const QString table = tabTableName(entry.left(slash));
        if (!columnsOf[table].contains(entry.mid(slash + 1))) columnsOf[table] << entry.mid(slash + 1);
    }
    for (auto table = columnsOf.cbegin(); table != columnsOf.cend(); ++table) {
        auto records = project.db().openRecordset(table.key());
        QHash<int, QStringList>& rows = values[table.key()];
        for (records->moveFirst(); !records->eof(); records->moveNext()) {
            const QVariant key = records->value(QStringLiteral("LoadIndex"));
            // A row without a LoadIndex belongs to no member.
            if (key.isNull()) continue;
            const int loadIndex = roundToInt(key.toDouble());
            if (rows.contains(loadIndex)) continue;
            QStringList texts;
            for (const QString& column : table.value()) texts << exportValueText(records->value(column));
            rows.insert(loadIndex, texts);
        }
    }

    // The header repeats the names as they were given, not the entries they stand for. Header and
    // lines are collected and written in one go, so that a failure on the way leaves no half list
    // on out.
    QByteArray bytes = csvLine(given).toUtf8() + '\n';
    for (const ListedMember& member : members) {
        QStringList line;
        for (const QString& entry : chosen) {
            const qsizetype slash = entry.indexOf(u'/');
            const QString table = tabTableName(entry.left(slash));
            const auto row = values[table].constFind(member.loadIndex);
            // A member without a row in a tab's table gets an empty field, so every line has as
            // many fields as the header. The loop above has made an entry in values for each
            // chosen table, even an empty one, so the lookup adds none.
            line << (row == values[table].constEnd() ? QString()
                                                     : row->at(columnsOf[table].indexOf(entry.mid(slash + 1))));
        }
        bytes += csvLine(line).toUtf8() + '\n';
    }
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out);
    return ExitDone;
}

// Writes the chosen fields of the found members to the output file through exportToFile. An engine
// error there is turned into a refusal that names the file, since runCommand would otherwise name
// the project.
int runExport(BatchProject& project, const BatchRequest& request, std::FILE* out, std::FILE* err) {
    const QStringList chosen = chosenFields(project, request.fields, QStringLiteral("--fields"));
    std::vector<ExportMember> members;
    for (const ListedMember& member : foundMembers(project, request, err)) {
        members.push_back({member.loadIndex, member.text});
    }
    BatchProgress progress(QCoreApplication::translate("BatchCommands", "Exporting"), qint64(members.size()), err);
    try {
        exportToFile(project.db(), request.output, chosen, members,
                     [&](int line, int lines, const QString&) { progress.show(line, lines); });
    } catch (const EngineError& e) {
        // The progress is finished before the refusal, whose message goes to err as well.
        progress.finish();
        throw refusal(request.output + QStringLiteral(": ") +
                      oneLine(standardErrorText(QStringLiteral("ExportToFile_ERR: "), e)));
    }
    progress.finish();
    writeLine(out, QCoreApplication::translate("BatchCommands", "Exported %1 members to %2")
                       .arg(members.size())
                       .arg(request.output));
    return ExitDone;
}

// What the window's rules make of the values on the way in, counted.
struct Conversions {
    // The counts are of values, not of lines: a line with two unreadable dates adds 2 to dates.
    int numbers = 0;
    int dates = 0;
    int cut = 0;
};

// Digits with at most one point and a sign in front read as a number in
// every locale, without the locale's reader, which costs more than the
// rest of a line.
bool isPlainNumber(const QString& text) {
    // Only a minus is taken as the sign; "+5" is left to the locale's reader.
    qsizetype i = text.startsWith(u'-') ? 1 : 0;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            digits = true;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // At least one digit is needed: "-12.5" and "5." pass, while "", "-" and "." do not, and
    // "1.2.3" has already failed at its second point.
    return digits;
}

// Goes over the mapped fields of every record once more and counts the values that do not fit
// their column's type. It changes nothing; the rules must stay in step with those of the import,
// or the summary would be wrong. The field numbers in mapped count from 0.
Conversions countConversions(const ImportData& data, const std::vector<std::pair<int, FieldDef>>& mapped) {
    Conversions counted;
    for (const QStringList& record : data.records) {
        for (const auto& [field, column] : mapped) {
            const QString& value = record.at(field);
            // An empty value is no conversion and is not counted.
            if (value.isEmpty()) continue;
            switch (column.type) {
                case FieldType::Text:
                    // A size of 0 or less means there is no length to compare with. With a size of
                    // 20, a text of 20 characters fits and one of 21 is counted.
                    if (column.size > 0 && value.size() > column.size) ++counted.cut;
                    break;
                case FieldType::Single:
                    if (!isPlainNumber(value) && !readTypedNumber(value)) ++counted.numbers;
                    break;
                case FieldType::DateTime:
                    // The first ten characters are enough for an ISO date with a time behind it:
                    // "2024-03-05 10:20:00" is read as "2024-03-05". Only what fails this goes to
                    // the reader of typed dates.
                    if (!QDate::fromString(value.left(10), Qt::ISODate).isValid() && !readTypedDate(value).isValid())
                        ++counted.dates;
                    break;
                default:
                    break;
            }
        }
    }
    return counted;
}

// Reads and parses the file, turns each --map into a target, runs the import and sums it up.
// importStaff is the first step that is given the database to write to, so the refusals before it
// can say that nothing was imported.
int runImport(BatchProject& project, const BatchRequest& request, std::FILE* out, std::FILE* err) {
    const QString& path = request.importFile;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw refusal(path + QCoreApplication::translate("BatchCommands", ": cannot be read: ") + file.errorString());
    }
    const QByteArray bytes = file.readAll();
    const QString text = decodeImportBytes(bytes);
    // The problem is looked for in the raw bytes and the decoded text together, before any line is
    // parsed.
    if (const QString problem = importTextProblem(bytes, text); !problem.isEmpty()) {
        throw refusal(path + QStringLiteral(": ") + problem + QStringLiteral("; nothing was imported"));
    }
    // Held as long as the project, so that the values of thousands of lines
    // go with its memory when the program ends.
    ImportFileRead& read = project.keep(ImportFileRead{});
    {
        // A text of 100000 characters or more is announced as long work, a shorter one with 0. The
        // block ends the life of this object before the notices below are written to err.
        BatchProgress reading(QCoreApplication::translate("BatchCommands", "Reading"),
                              text.size() >= 100000 ? BatchProgress::LongWork : 0, err);
        // The result is assigned to the object the project keeps, so the read data must not be
        // moved to a local variable.
        read = parseImportText(text, project.document().staffList().count(),
                               [&](qint64 done, qint64 total) { return reading.show(done, total); });
    }
    if (!read.loaded) {
        throw refusal(path + QStringLiteral(": ") +
                      (read.notice ? oneLine(read.notice->text)
                                   : QCoreApplication::translate("BatchCommands", "cannot be read")));
    }
    // A notice on a file that did load is only a remark; it goes to err and the import carries on.
    if (read.notice) writeLine(err, path + QStringLiteral(": ") + oneLine(read.notice->text));

    const QStringList& visibleTabs = project.project().visibleTabs;
    const std::vector<SearchableColumn> columns = searchableColumns(project.db(), visibleTabs);
    QStringList entries;
    for (const SearchableColumn& column : columns) entries << fieldEntry(column.table, column.column);

    ImportRequest importing;
    importing.mode = request.add ? ImportMode::AddNew : ImportMode::ReplaceMatching;
    importing.visibleTabs = visibleTabs;
    // One target and one switch for each field of the file; a field that no --map names keeps an
    // empty target and stays off.
    importing.targets.assign(size_t(read.data.fieldCount), ImportTarget{});
    importing.fieldsOn.assign(size_t(read.data.fieldCount), false);
    importing.loadIndexUsed = project.project().loadIndexUsed;
    importing.rights = {project.session().mayAddMembers(), project.session().mayModifyInfo()};
    std::vector<std::pair<int, FieldDef>> mapped;
    bool lastName = false;
    bool firstName = false;
    // Fields in the request count from 1, the vectors from 0: --map 3=Floor fills targets[2] and
    // needs a file whose lines have at least 3 fields.
    for (const auto& [field, name] : request.map) {
        const QString option = QStringLiteral("--map %1=%2").arg(field).arg(name);
        if (field > read.data.fieldCount) {
            throw refusal(
                path + QStringLiteral(": ") + option +
                QCoreApplication::translate("BatchCommands", ": the file's lines have %1 fields; nothing was imported")
                    .arg(read.data.fieldCount));
        }
        // The path is passed along with the option, so that a refusal from entryNamed begins with
        // the file as the others here do.
        const SearchableColumn& column =
            columns.at(size_t(entryNamed(entries, name, path + QStringLiteral(": ") + option)));
        importing.targets[size_t(field - 1)] = {column.column, column.tablePosition};
        importing.fieldsOn[size_t(field - 1)] = true;
        // Only the staff table's own columns count for matching; a LastName column in a tab does
        // not make up for a missing one.
        if (column.tablePosition == 0) {
            lastName = lastName || column.column.compare(QLatin1String("LastName"), Qt::CaseInsensitive) == 0;
            firstName = firstName || column.column.compare(QLatin1String("FirstName"), Qt::CaseInsensitive) == 0;
        }
        // Just the name, type and size are filled in, as countConversions needs no more of the
        // column than its type and size.
        FieldDef def;
        def.name = column.column;
        def.type = column.type;
        def.size = column.size;
        mapped.emplace_back(field - 1, def);
    }
    // This waits until the whole map has been read, because the two names may come in any order
    // and among other fields.
    if (request.replace && (!lastName || !firstName)) {
        throw refusal(path +
                      QCoreApplication::translate("BatchCommands",
                                                  ": --replace matches members on LastName and FirstName: map both; "
                                                  "nothing was imported"));
    }

    ImportResult result;
    {
        // As with reading, the block ends the progress before the outcome is written.
        BatchProgress progress(QCoreApplication::translate("BatchCommands", "Importing"),
                               qint64(read.data.records.size()), err);
        result = importStaff(project.db(), read.data, importing,
                             [&](qint64 done, qint64 total) { return progress.show(done, total); });
    }
    switch (result.outcome) {
        case ImportResult::Outcome::Imported:
            break;
        case ImportResult::Outcome::Refused: {
            QString why =
                result.notice ? oneLine(result.notice->text) : QCoreApplication::translate("BatchCommands", "refused");
            // A right is named only when the user lacks the one this mode needs, since the import
            // may refuse for other reasons. An --add without it ends in "(the right AddUsers);
            // nothing was imported".
            if (request.add && !importing.rights.addUsers)
                why += QCoreApplication::translate("BatchCommands", " (the right AddUsers)");
            if (request.replace && !importing.rights.modifyInfo)
                why += QCoreApplication::translate("BatchCommands", " (the right ModifyInfo)");
            throw refusal(path + QStringLiteral(": ") + why +
                          QCoreApplication::translate("BatchCommands", "; nothing was imported"));
        }
        case ImportResult::Outcome::Cancelled:
            throw refusal(path + QCoreApplication::translate("BatchCommands",
                                                             ": the import was cancelled; nothing was imported"));
        case ImportResult::Outcome::Failed:
            // The engine's error is preferred, with the label the import gave it; the plain text
            // stands in when there is none.
            throw refusal(path + QStringLiteral(": ") +
                          (result.failure ? oneLine(standardErrorText(result.failureLabel, *result.failure))
                                          : QCoreApplication::translate("BatchCommands", "the import failed")) +
                          QCoreApplication::translate("BatchCommands", "; nothing was imported"));
    }
    // Only a successful import gets here, as the other outcomes throw, so no time is spent
    // counting for a refused one.
    const Conversions converted = countConversions(read.data, mapped);
    if (request.add) {
        writeLine(out, QCoreApplication::translate("BatchCommands", "Added %1 members").arg(result.added));
    } else {
        writeLine(out, QCoreApplication::translate("BatchCommands", "Updated %1 members; %2 lines matched none")
                           .arg(result.updated)
                           .arg(result.unmatched));
    }
    // The line is left out when nothing was converted. Two bad numbers and one cut text give the
    // counts 2, 0 and 1.
    if (converted.numbers + converted.dates + converted.cut > 0) {
        writeLine(out,
                  QCoreApplication::translate("BatchCommands",
                                              "Converted: %1 values that are no number to 0, %2 that are no date to "
                                              "01/01/01, %3 texts cut to their field's size")
                      .arg(converted.numbers)
                      .arg(converted.dates)
                      .arg(converted.cut));
    }
    return ExitDone;
}

// Picks the function for the command and returns its exit code. Warnings are written first, so
// they reach err even if the command then fails.
int runProjectCommand(BatchProject& project, const BatchRequest& request, SettingsStore& settings, std::FILE* out,
                      std::FILE* err) {
    // Check tells the problems it met; the others only what they must.
    if (request.command != QLatin1String("check")) {
        for (const QString& warning : project.warnings()) writeLine(err, warning);
    }
    const QString& c = request.command;
    if (c == QLatin1String("check")) return runCheck(project, out);
    if (c == QLatin1String("list")) return runList(project, request, out, err);
    if (c == QLatin1String("moves")) return runMoves(project, request, out);
    if (c == QLatin1String("export")) return runExport(project, request, out, err);
    if (c == QLatin1String("import")) return runImport(project, request, out, err);
    if (c == QLatin1String("sync-directory")) return runSyncDirectory(project, request, out, err);
    // The three printing commands share this context; the project, settings, request and err must
    // outlive it, which they do as the caller holds them.
    PrintContext context{project, settings, request, err};
    if (c == QLatin1String("report")) return printReportCommand(context, out);
    if (c == QLatin1String("floorplan")) return printFloorplanCommand(context, out);
    if (c == QLatin1String("badge")) return printBadgeCommand(context, out);
    // A command none of the branches knows is a usage error; it shows only here, after the project
    // has been opened.
    throw usageError(QCoreApplication::translate("BatchCommands", "unknown command ") + c);
}

}  // namespace

// A project left for the system to take back stays reachable from here, so
// that a leak checker takes it for what it is: kept to the end on purpose.
// Outside the unnamed namespace, so that the compiler keeps the store.
BatchProject* projectLeftToTheSystem = nullptr;

int runCommand(const BatchRequest& request, SettingsStore& settings, std::FILE* out, std::FILE* err, bool programEnds) {
    // copy has its own error handling in runCopy and is done before a project would be opened.
    if (request.command == QLatin1String("copy")) return runCopy(request, out, err);
    try {
        // The export writes its columns in the list's order and needs nothing else of the listing.
        const auto staffNeed = request.command == QLatin1String("export") ? BatchProject::StaffNeed::OrderOnly
                                                                          : BatchProject::StaffNeed::Everything;
        // The password is read inside the try block too, so a failure there is reported like one
        // from opening the project.
        auto project = std::make_unique<BatchProject>(request.projectPath, settings, request.userName,
                                                      batchPassword(request.passwordFile), staffNeed);
        const int code = runProjectCommand(*project, request, settings, out, err);
        // Only a file project is let go of without its destructor, and only after its command
        // returned. A server project is destroyed here as usual, and so is any project whose
        // command threw, because release is then not reached.
        if (programEnds && !project->db().isServer()) {
            projectLeftToTheSystem = project.release();
        }
        return code;
    } catch (const BatchFailure& failure) {
        // A BatchFailure brings its own exit code, so a usage error can differ from a refusal; the
        // kinds caught below all give ExitRefused.
        writeLine(err, failure.message());
        return failure.code();
    } catch (const ProgramEnding& ending) {
        writeLine(err, oneLine(ending.message()));
        return ExitRefused;
    } catch (const EngineError& e) {
        // The location is put in front without its password, as err may end up in a log.
        writeLine(err, locationWithoutPassword(request.projectPath) + QStringLiteral(": ") +
                           oneLine(standardErrorText(QString(), e)));
        return ExitRefused;
    } catch (const std::bad_alloc&) {
        // This must stay ahead of std::exception, from which bad_alloc derives, or the general
        // branch would take it.
        writeLine(err, QCoreApplication::translate("BatchCommands", "out of memory"));
        return ExitRefused;
    } catch (const std::exception& e) {
        // what() gives bytes in no stated encoding, so they are read in the system's own.
        writeLine(err, oneLine(QString::fromLocal8Bit(e.what())));
        return ExitRefused;
    }
}

}  // namespace tallimar::batch
