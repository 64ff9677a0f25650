/*
 * Turns the words of the command line into a BatchRequest, and supplies the version and help
 * texts. parseArguments first sorts the words into operands and option/value pairs, checking each
 * option against one table of rules. Once the first operand has named the command, the pairs are
 * checked against that command and stored by takeOption, then the remaining operands are handed
 * out, and checkComplete tests how the parts fit together. Wrong usage leaves as an exception made
 * by usageError, so a returned request has passed these checks, unless help or version is set:
 * that returns early with the options and project path unfilled. No file or project is opened
 * here.
 */
#include "cli/batchrequest.h"

#include "cli/batchfailure.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>

namespace tallimar::batch {

namespace {

// Used for the version line alone. The help texts spell the program's name out themselves, so a
// new name must be changed there too.
const QString ProgramName = QStringLiteral("tallimar-cli");

// An option: whether a value follows it, and the commands that take it
// (none listed: every command).
struct OptionRule {
    // When true and no "=value" is attached, parseArguments takes the next argument as the value
    // whatever it looks like: in "--title --date" the title becomes "--date" and no date option is
    // seen.
    bool takesValue = false;
    QStringList commands;
};

// The one place that says which options exist. It is built on the first call and shared
// afterwards, so references and iterators into it stay good. An entry here needs a matching branch
// in takeOption, else the option is accepted and has no effect. Keys are the spellings
// canonicalOption returns, which is why "--output" has no entry of its own.
const QHash<QString, OptionRule>& optionRules() {
    static const QHash<QString, OptionRule> rules{
        {QStringLiteral("--user"), {true, {}}},
        {QStringLiteral("--password-file"), {true, {}}},
        {QStringLiteral("--find"), {true, {QStringLiteral("list"), QStringLiteral("export")}}},
        {QStringLiteral("--in"), {true, {QStringLiteral("list"), QStringLiteral("export")}}},
        {QStringLiteral("--fields"), {true, {QStringLiteral("list"), QStringLiteral("export")}}},
        {QStringLiteral("-o"),
         {true,
          {QStringLiteral("export"), QStringLiteral("report"), QStringLiteral("floorplan"), QStringLiteral("badge")}}},
        {QStringLiteral("--map"), {true, {QStringLiteral("import"), QStringLiteral("sync-directory")}}},
        {QStringLiteral("--uri"), {true, {QStringLiteral("sync-directory")}}},
        {QStringLiteral("--starttls"), {false, {QStringLiteral("sync-directory")}}},
        {QStringLiteral("--bind-dn"), {true, {QStringLiteral("sync-directory")}}},
        {QStringLiteral("--bind-password-file"), {true, {QStringLiteral("sync-directory")}}},
        {QStringLiteral("--base"), {true, {QStringLiteral("sync-directory")}}},
        {QStringLiteral("--filter"), {true, {QStringLiteral("sync-directory")}}},
        {QStringLiteral("--save"), {false, {QStringLiteral("sync-directory")}}},
        {QStringLiteral("--dry-run"), {false, {QStringLiteral("sync-directory")}}},
        {QStringLiteral("--remove-left"), {false, {QStringLiteral("sync-directory")}}},
        {QStringLiteral("--delete-left"), {false, {QStringLiteral("sync-directory")}}},
        {QStringLiteral("--from"), {true, {QStringLiteral("moves")}}},
        {QStringLiteral("--to"), {true, {QStringLiteral("moves")}}},
        {QStringLiteral("--add"), {false, {QStringLiteral("import")}}},
        {QStringLiteral("--replace"), {false, {QStringLiteral("import"), QStringLiteral("copy")}}},
        {QStringLiteral("--all"), {false, {QStringLiteral("floorplan")}}},
        {QStringLiteral("--member"), {true, {QStringLiteral("badge")}}},
        {QStringLiteral("--load-index"), {true, {QStringLiteral("badge")}}},
        {QStringLiteral("--title"),
         {true, {QStringLiteral("report"), QStringLiteral("floorplan"), QStringLiteral("badge")}}},
        {QStringLiteral("--no-title"),
         {false, {QStringLiteral("report"), QStringLiteral("floorplan"), QStringLiteral("badge")}}},
        {QStringLiteral("--date"), {false, {QStringLiteral("report"), QStringLiteral("floorplan")}}},
        {QStringLiteral("--no-date"), {false, {QStringLiteral("report"), QStringLiteral("floorplan")}}},
        {QStringLiteral("--boxes"), {false, {QStringLiteral("floorplan")}}},
        {QStringLiteral("--no-boxes"), {false, {QStringLiteral("floorplan")}}},
        {QStringLiteral("--floor-name"), {false, {QStringLiteral("floorplan")}}},
        {QStringLiteral("--no-floor-name"), {false, {QStringLiteral("floorplan")}}},
        {QStringLiteral("--dpi"), {true, {QStringLiteral("floorplan")}}},
        {QStringLiteral("--subtitle"), {true, {QStringLiteral("badge")}}},
        {QStringLiteral("--scale"), {true, {QStringLiteral("badge")}}},
        {QStringLiteral("--tab"), {true, {QStringLiteral("badge")}}},
        {QStringLiteral("--3d"), {false, {QStringLiteral("badge")}}},
        {QStringLiteral("--no-3d"), {false, {QStringLiteral("badge")}}},
        {QStringLiteral("--landscape"),
         {false, {QStringLiteral("report"), QStringLiteral("floorplan"), QStringLiteral("badge")}}},
        {QStringLiteral("--paper"),
         {true, {QStringLiteral("report"), QStringLiteral("floorplan"), QStringLiteral("badge")}}},
    };
    return rules;
}

// Runs before the table lookup and after an attached value has been cut off, so "--output=a.pdf"
// arrives as "--output" and goes on as "-o" with the value "a.pdf". Later code then has to compare
// with one spelling only, in the table, in takeOption and in messages.
QString canonicalOption(const QString& option) {
    if (option == QLatin1String("--output")) return QStringLiteral("-o");
    return option;
}

// Splits at each comma, with no quoting, so a name that itself holds a comma cannot be given.
// Blanks around the names are dropped: "LastName, Floor" gives "LastName" and "Floor". The order
// and any repeats are kept.
QStringList commaList(const QString& option, const QString& value) {
    QStringList items;
    for (const QString& item : value.split(u',')) {
        const QString trimmed = item.trimmed();
        // split keeps empty parts, so "a,,b", a trailing comma and a wholly empty value all end
        // here. The returned list therefore has at least one name, and checkComplete relies on
        // that: an empty findIn or fields means the option was not given.
        if (trimmed.isEmpty())
            throw usageError(
                QCoreApplication::translate("BatchRequest", "%1: an empty name in '%2'").arg(option, value));
        items << trimmed;
    }
    return items;
}

// Both bounds are included. The text is read as a decimal number with blanks around it allowed;
// option serves the message only.
int wholeNumber(const QString& option, const QString& value, int lowest, int highest) {
    bool ok = false;
    const int number = value.trimmed().toInt(&ok);
    // toInt answers 0 for text that is no number or does not fit an int, so ok is tested as well
    // as the range; otherwise a range that includes 0 would let such text through as 0.
    if (!ok || number < lowest || number > highest) {
        throw usageError(QCoreApplication::translate("BatchRequest", "%1: '%2' is not a whole number from %3 to %4")
                             .arg(option, value)
                             .arg(lowest)
                             .arg(highest));
    }
    return number;
}

// Reads the import command's N=FIELD pairs. "1=LastName, 3 = FirstName" is first split into
// "1=LastName" and "3 = FirstName", then gives (1, "LastName") and (3, "FirstName"). Pairs stay in
// the order written, and a number or field named twice is kept twice.
std::vector<std::pair<int, QString>> mapList(const QString& value) {
    std::vector<std::pair<int, QString>> map;
    for (const QString& item : commaList(QStringLiteral("--map"), value)) {
        const qsizetype equals = item.indexOf(u'=');
        // One test for three cases: indexOf gives -1 without "=", 0 when the number is absent, and
        // the last position when the field is absent. commaList has already trimmed the item, so
        // "3= " arrives as "3=" and is caught too; the field name stored below is never blank.
        if (equals <= 0 || equals == item.size() - 1) {
            throw usageError(QCoreApplication::translate("BatchRequest", "--map: '%1' is not N=FIELD").arg(item));
        }
        // The number counts from 1, so 0 is refused; the upper bound 1 << 20 is 1048576. Blanks
        // before the "=" are left to wholeNumber to trim.
        const int field = wholeNumber(QStringLiteral("--map"), item.left(equals), 1, 1 << 20);
        map.emplace_back(field, item.mid(equals + 1).trimmed());
    }
    return map;
}

// Stores one option that has already passed the table, under its canonical name; value is empty
// for options that take none. request.command must be set beforehand, because "--map" means
// different things to different commands. Options come in the order typed, so a repeated one
// overwrites the earlier value, except "--map", which adds to it.
void takeOption(BatchRequest& request, const QString& option, const QString& value) {
    if (option == QLatin1String("--user")) {
        // A name of blanks alone is refused, but an accepted name is stored as typed, including
        // any blanks around it.
        if (value.trimmed().isEmpty())
            throw usageError(QCoreApplication::translate("BatchRequest", "--user: the login name is empty"));
        request.userName = value;
    } else if (option == QLatin1String("--password-file")) {
        request.passwordFile = value;
    } else if (option == QLatin1String("--find")) {
        request.findText = value;
        // Kept apart from the text so that an empty search text still counts as given;
        // checkComplete tests this flag and not findText.
        request.hasFind = true;
    } else if (option == QLatin1String("--in")) {
        request.findIn = commaList(option, value);
    } else if (option == QLatin1String("--fields")) {
        request.fields = commaList(option, value);
    } else if (option == QLatin1String("-o")) {
        request.output = value;
    } else if (option == QLatin1String("--map") && request.command == QLatin1String("sync-directory")) {
        // This branch must stand before the general "--map" one, which would send
        // "sn=General/LastName" to mapList and have it refused because "sn" is no number. The text
        // is kept unparsed, and repeats are joined by commas: "--map a=X --map b=Y" becomes
        // "a=X,b=Y", the same as if it had been given at once.
        request.directoryMap += (request.directoryMap.isEmpty() ? QString() : QStringLiteral(",")) + value;
    } else if (option == QLatin1String("--map")) {
        // Appends instead of assigning, so "--map 1=LastName --map 2=FirstName" has the same
        // effect as one list with a comma.
        for (auto& entry : mapList(value)) request.map.push_back(std::move(entry));
    } else if (option == QLatin1String("--uri")) {
        request.directoryUri = value;
    } else if (option == QLatin1String("--starttls")) {
        request.startTls = true;
    } else if (option == QLatin1String("--bind-dn")) {
        request.bindDn = value;
    } else if (option == QLatin1String("--bind-password-file")) {
        request.bindPasswordFile = value;
    } else if (option == QLatin1String("--base")) {
        request.baseDn = value;
    } else if (option == QLatin1String("--filter")) {
        request.filter = value;
    } else if (option == QLatin1String("--save")) {
        request.saveDirectory = true;
    } else if (option == QLatin1String("--dry-run")) {
        request.dryRun = true;
    } else if (option == QLatin1String("--remove-left")) {
        request.removeLeft = true;
    } else if (option == QLatin1String("--delete-left")) {
        request.deleteLeft = true;
    } else if (option == QLatin1String("--from") || option == QLatin1String("--to")) {
        // The date is parsed just to prove that it exists, so 2023-02-30 is refused; what is
        // stored is the trimmed text, not a QDate. Both bounds share this branch, and the
        // assignment at its end picks the field by the option's name.
        if (!QDate::fromString(value.trimmed(), Qt::ISODate).isValid()) {
            throw usageError(
                QCoreApplication::translate("BatchRequest", "%1: '%2' is not a date (yyyy-mm-dd)").arg(option, value));
        }
        (option == QLatin1String("--from") ? request.fromDate : request.toDate) = value.trimmed();
    } else if (option == QLatin1String("--add")) {
        request.add = true;
    } else if (option == QLatin1String("--replace")) {
        // Shared by two commands: import must have either this or "--add", which checkComplete
        // enforces, while copy may go without it.
        request.replace = true;
    } else if (option == QLatin1String("--all")) {
        request.all = true;
    } else if (option == QLatin1String("--member")) {
        request.member = value;
    } else if (option == QLatin1String("--load-index")) {
        // An unset loadIndex is what tells checkComplete that the option was not given, so no
        // number has to stand for "none".
        request.loadIndex = wholeNumber(option, value, 1, 32000);
    } else if (option == QLatin1String("--title")) {
        request.title = value;
    } else if (option == QLatin1String("--no-title")) {
        // Writes the same field as "--title", so when both are typed the later one stands:
        // "--no-title --title Plan" ends with the title "Plan".
        request.title = QString();
    } else if (option == QLatin1String("--date") || option == QLatin1String("--no-date")) {
        // The two spellings of a switch share one branch and one field: the comparison is true for
        // "--date" and false for "--no-date", and the last one typed wins. The boxes, floor name
        // and 3D switches below work the same way.
        request.printDate = option == QLatin1String("--date");
    } else if (option == QLatin1String("--boxes") || option == QLatin1String("--no-boxes")) {
        request.boxes = option == QLatin1String("--boxes");
    } else if (option == QLatin1String("--floor-name") || option == QLatin1String("--no-floor-name")) {
        request.printFloorName = option == QLatin1String("--floor-name");
    } else if (option == QLatin1String("--3d") || option == QLatin1String("--no-3d")) {
        request.look3D = option == QLatin1String("--3d");
    } else if (option == QLatin1String("--dpi")) {
        // Unlike "--scale" below, which is handed on as text, this value is turned into a number
        // at once, and one outside 10 to 1200 is refused as wrong usage.
        request.dpi = wholeNumber(option, value, 10, 1200);
    } else if (option == QLatin1String("--subtitle")) {
        request.subTitle = value;
    } else if (option == QLatin1String("--scale")) {
        request.scale = value;
    } else if (option == QLatin1String("--tab")) {
        request.tab = value;
    } else if (option == QLatin1String("--landscape")) {
        request.landscape = true;
    } else if (option == QLatin1String("--paper")) {
        // The chain ends without an else: an option that is in the table but has no branch here
        // passes through and leaves the request as it was.
        request.paper = value;
    }
}

// The command's words after the project: how many it needs.
int operandsOf(const QString& command) {
    // The project path is not counted, as parseArguments has taken it off by then. Nor is the
    // floorplan's name, because "--all" can stand in its place; parseArguments allows that one
    // extra word itself. A command not listed needs no further words.
    if (command == QLatin1String("import")) return 1;
    if (command == QLatin1String("report")) return 1;
    if (command == QLatin1String("copy")) return 1;
    return 0;
}

// Tests what a single option or operand cannot show: what is missing and what excludes what. It
// must run last, when options and operands are both stored. The first rule broken is the one
// reported, so the order of the tests decides which message the user sees.
void checkComplete(const BatchRequest& r) {
    const QString& c = r.command;
    const QString prefix = c + QStringLiteral(": ");
    if (r.projectPath.isEmpty())
        throw usageError(prefix + QCoreApplication::translate("BatchRequest", "the project file is missing"));
    // These are the same four commands that optionRules lets take "-o"; a new command that writes
    // a file has to be named in both places. An output given as an empty text counts as missing.
    if ((c == QLatin1String("export") || c == QLatin1String("report") || c == QLatin1String("floorplan") ||
         c == QLatin1String("badge")) &&
        r.output.isEmpty()) {
        throw usageError(prefix + QCoreApplication::translate("BatchRequest", "-o FILE is missing"));
    }
    // True when just one of the two was given. "--find Smith" alone compares true with false and
    // is refused; with both or neither the sides are equal. Commands that take neither option
    // pass, since the table has already kept both from them.
    if (r.hasFind != !r.findIn.isEmpty()) {
        throw usageError(prefix + QCoreApplication::translate("BatchRequest", "--find and --in go together"));
    }
    // Only export insists on fields; for list an empty fields list is let through, and its help
    // text names the defaults.
    if (c == QLatin1String("export") && r.fields.isEmpty()) {
        throw usageError(prefix + QCoreApplication::translate("BatchRequest", "--fields is missing"));
    }
    if (c == QLatin1String("import")) {
        // Equal flags mean both or neither were given, and both cases are refused: import has no
        // default between adding and updating.
        if (r.add == r.replace)
            throw usageError(prefix + QCoreApplication::translate("BatchRequest", "give one of --add and --replace"));
        if (r.map.empty()) throw usageError(prefix + QCoreApplication::translate("BatchRequest", "--map is missing"));
    }
    // Giving neither is allowed here, unlike import's pair above, so the test is for both and not
    // for equality.
    if (c == QLatin1String("sync-directory") && r.removeLeft && r.deleteLeft) {
        throw usageError(prefix +
                         QCoreApplication::translate("BatchRequest", "give one of --remove-left and --delete-left"));
    }
    // Refuses both and neither in one test: "--all" with a name compares true with true, no
    // "--all" and no name compares false with false. An empty name counts as none.
    if (c == QLatin1String("floorplan") && r.all == !r.name.isEmpty()) {
        throw usageError(prefix + QCoreApplication::translate("BatchRequest", "give a floorplan's name or --all"));
    }
    // Again both or neither: without either option the sides are true and true, with both they are
    // false and false. With "--member" alone they are false and true, and the request passes. An
    // empty "--member" counts as not given.
    if (c == QLatin1String("badge") && r.member.isEmpty() == !r.loadIndex.has_value()) {
        throw usageError(prefix + QCoreApplication::translate("BatchRequest", "give one of --member and --load-index"));
    }
}

}  // namespace

// Decides which words are accepted as commands, and its order is the one shown in the message for
// an unknown command. A new command also needs its options in optionRules, its word count in
// operandsOf if it takes more than the project, its text in commandHelp and its line in
// programHelp.
const QStringList& commandNames() {
    static const QStringList names{QStringLiteral("check"),  QStringLiteral("list"),   QStringLiteral("export"),
                                   QStringLiteral("import"), QStringLiteral("report"), QStringLiteral("floorplan"),
                                   QStringLiteral("badge"),  QStringLiteral("copy"),   QStringLiteral("moves"),
                                   QStringLiteral("sync-directory")};
    return names;
}

// The first word that is neither an option nor an option's value is taken as the command, so the
// program's own name must not be among the arguments. Options may stand before, between or after
// the operands.
BatchRequest parseArguments(const QStringList& arguments) {
    BatchRequest request;
    QStringList operands;
    // The options are read after the command is known, so that one a command
    // does not take is told as such, wherever it stands.
    std::vector<std::pair<QString, QString>> options;
    // The index is also moved on inside the loop, when an option takes the following argument as
    // its value.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // What follows "--" is taken as operands unread, which is the way to name a project or
        // file that begins with a dash. Operands collected before it are kept.
        if (argument == QLatin1String("--")) {
            operands += arguments.mid(i + 1);
            break;
        }
        // Goes on instead of returning, because the command may come later: "--help list" must
        // still find "list" for the caller to show that command's help. The other arguments are
        // still examined, so an unknown option beside "--help" is refused.
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            request.help = true;
            continue;
        }
        if (argument == QLatin1String("--version")) {
            request.version = true;
            continue;
        }
        // Tested ahead of the table so that the user is told the two accepted ways and does not
        // merely read "unknown option". The match is on the whole name or the name with "=", which
        // leaves "--password-file" alone.
        if (argument == QLatin1String("--password") || argument.startsWith(QLatin1String("--password="))) {
            throw usageError(QCoreApplication::translate(
                "BatchRequest",
                "--password: a password is never given on the command line; use --password-file FILE or "
                "TALLIMAR_PASSWORD"));
        }
        // A lone "-" is too short to be an option and becomes an operand.
        if (argument.size() > 1 && argument.startsWith(u'-')) {
            QString option = argument;
            QString value;
            bool inlineValue = false;
            const qsizetype equals = argument.indexOf(u'=');
            // Only long options can carry an attached value, and there must be a name between the
            // dashes and the "=". The cut is at the first "=", so "--map=1=LastName" gives the
            // option "--map" and the value "1=LastName".
            if (argument.startsWith(QLatin1String("--")) && equals > 2) {
                option = argument.left(equals);
                value = argument.mid(equals + 1);
                inlineValue = true;
            }
            option = canonicalOption(option);
            const auto rule = optionRules().constFind(option);
            if (rule == optionRules().constEnd())
                throw usageError(QCoreApplication::translate("BatchRequest", "unknown option %1").arg(option));
            // inlineValue is asked, not whether value is empty: "--title=" gives an empty title on
            // purpose and must not swallow the next argument.
            if (rule->takesValue && !inlineValue) {
                if (i + 1 >= arguments.size())
                    throw usageError(option + QCoreApplication::translate("BatchRequest", ": its value is missing"));
                // Steps over the value, so that the loop does not read it again as an operand or
                // option.
                value = arguments.at(++i);
            } else if (!rule->takesValue && inlineValue) {
                throw usageError(QCoreApplication::translate("BatchRequest", "%1 takes no value").arg(option));
            }
            options.emplace_back(option, value);
            continue;
        }
        operands << argument;
    }

    if (!operands.isEmpty()) {
        request.command = operands.takeFirst();
        // Checked before the return for help, so a mistyped command is reported even when "--help"
        // stands beside it.
        if (!commandNames().contains(request.command)) {
            throw usageError(QCoreApplication::translate("BatchRequest", "unknown command '%1'; the commands are %2")
                                 .arg(request.command, commandNames().join(QStringLiteral(", "))));
        }
    }
    // Only the command, if one was given, and these two flags are filled at this point, so the
    // caller has to look at help and version before using the rest. Returning here is also what
    // lets "list --help" work without a project and "--help" without a command.
    if (request.help || request.version) return request;
    if (request.command.isEmpty())
        throw usageError(QCoreApplication::translate("BatchRequest", "no command given; see --help"));

    for (const auto& [option, value] : options) {
        // The option was found in the table during the first pass, so the lookup succeeds. The
        // table is const, so operator[] adds nothing and returns a copy, which the reference keeps
        // alive for this round of the loop.
        const OptionRule& rule = optionRules()[option];
        if (!rule.commands.isEmpty() && !rule.commands.contains(request.command)) {
            throw usageError(
                QCoreApplication::translate("BatchRequest", "%1: it takes no option %2").arg(request.command, option));
        }
        takeOption(request, option, value);
    }

    // A missing path stays empty and is left for checkComplete to report. For import, report and
    // copy the count below speaks first, as their further word is then missing too.
    if (!operands.isEmpty()) request.projectPath = operands.takeFirst();
    const bool takesName = request.command == QLatin1String("floorplan");
    const int needed = operandsOf(request.command);
    // The last message can speak of a report because operandsOf asks for a word from just three
    // commands, and the other two are handled before it. Another command that needs a word needs
    // its own message here.
    if (operands.size() < needed) {
        throw usageError(request.command +
                         (request.command == QLatin1String("import")
                              ? QCoreApplication::translate("BatchRequest", ": the file to import is missing")
                          : request.command == QLatin1String("copy")
                              ? QCoreApplication::translate("BatchRequest", ": the target is missing")
                              : QCoreApplication::translate("BatchRequest", ": the report's name is missing")));
    }
    // The first word too many is the one named. In "floorplan p.tlm Ground East" the path is
    // already gone, one name is allowed, and so "East" at index 1 is reported; a floorplan's name
    // with blanks has to be quoted in the shell.
    if (operands.size() > needed + (takesName ? 1 : 0)) {
        throw usageError(QCoreApplication::translate("BatchRequest", "%1: unexpected '%2'")
                             .arg(request.command, operands.at(needed + (takesName ? 1 : 0))));
    }
    if (request.command == QLatin1String("import")) request.importFile = operands.value(0);
    if (request.command == QLatin1String("copy")) request.target = operands.value(0);
    // value(0) gives an empty text when no word is left, as with "floorplan p.tlm --all"; at(0)
    // must not be used there. checkComplete reads the empty name as "not given".
    if (request.command == QLatin1String("report") || takesName) request.name = operands.value(0);
    checkComplete(request);
    return request;
}

// The arg calls bind to the number pattern before the "+" joins it to the name, so the name is
// never searched for place markers. With 1, 2 and 3 as the version macros the line reads
// "tallimar-cli 1.2.3".
QString versionText() {
    return ProgramName + QStringLiteral(" %1.%2.%3")
                             .arg(TALLIMAR_VERSION_MAJOR)
                             .arg(TALLIMAR_VERSION_MINOR)
                             .arg(TALLIMAR_VERSION_PATCH);
}

// The whole text is one literal and so one key for the translation: changing a single character
// here leaves existing translations of it unmatched until they are updated. It is looked up on
// each call, in the language installed at that moment.
QString programHelp() {
    return QCoreApplication::translate(
        "BatchRequest",
        "Usage: tallimar-cli [--user NAME] [--password-file FILE] COMMAND PROJECT.tlm [ARGS]\n"
        "\n"
        "Imports, exports and prints a Tallimar project without a window, through the same\n"
        "code as the program's windows. PROJECT.tlm may also be a project on a\n"
        "PostgreSQL server: postgresql://user@host:port/dbname.\n"
        "\n"
        "Commands:\n"
        "  check      checks the project file and tells what is wrong\n"
        "  list       writes the staff list as CSV to standard output\n"
        "  export     writes the Export window's file of chosen fields\n"
        "  import     adds or updates staff members from a comma-separated file\n"
        "  report     prints a report of the Report Writer to PDF\n"
        "  floorplan  prints floorplans to PDF, or one to a PNG picture\n"
        "  badge      prints one member's badge to PDF\n"
        "  copy       copies a whole project between a file and a server database\n"
        "  moves      lists who moved where between two dates, as CSV\n"
        "  sync-directory  brings the staff in step with the company directory (LDAP)\n"
        "\n"
        "Login: the user of the project's \"Permissions\" table named by --user (default\n"
        "\"Default\"); the password is the first line of --password-file FILE, else the\n"
        "environment variable TALLIMAR_PASSWORD, else empty. It is never taken from the\n"
        "command line. The user's rights apply as in the windows.\n"
        "\n"
        "  -h, --help   this help; 'tallimar-cli COMMAND --help' for a command's\n"
        "  --version    the program's version\n"
        "\n"
        "Exit codes: 0 done, 1 refused (bad input, login, rights, a project held by\n"
        "another copy), 2 wrong usage. Messages go to standard error, one line each.\n");
}

// The table is filled on the first call and keeps the texts as translated then, so a translator
// has to be installed before that. The texts are returned without any arg call: the "%2F" in the
// sync-directory text would be taken for the place marker %2 and replaced.
QString commandHelp(const QString& command) {
    static const QHash<QString, QString> help{
        {QStringLiteral("copy"),
         QCoreApplication::translate("BatchRequest",
                                     "Usage: tallimar-cli copy SOURCE TARGET [--replace]\n"
                                     "\n"
                                     "Copies a whole project, every table with its columns, values and pictures,\n"
                                     "from SOURCE to TARGET: a project file (PROJECT.tlm) or a database on a\n"
                                     "PostgreSQL server (postgresql://user@host:port/dbname, made beforehand and\n"
                                     "empty). Copied to a server, the floorplans' pictures go into the database;\n"
                                     "copied back to a file, they are written beside it where their files are\n"
                                     "missing. A TARGET that already holds a project is refused unless --replace\n"
                                     "is given. No login is asked: the server's password comes from ~/.pgpass or\n"
                                     "PGPASSWORD.\n")},
        {QStringLiteral("check"),
         QCoreApplication::translate("BatchRequest",
                                     "Usage: tallimar-cli [LOGIN] check PROJECT.tlm\n"
                                     "\n"
                                     "Runs the checks of opening the project (the staff table's required columns, the\n"
                                     "display fields, the tables of the tabs), the file's own integrity check, and\n"
                                     "reads every staff row: rows that cannot be read and unusable LoadIndex numbers\n"
                                     "are told. Exit 0 when the project is sound, 1 when it is not.\n")},
        {QStringLiteral("moves"),
         QCoreApplication::translate(
             "BatchRequest",
             "Usage: tallimar-cli [LOGIN] moves PROJECT.tlm [--from YYYY-MM-DD] [--to YYYY-MM-DD]\n"
             "\n"
             "Writes every move of a staff member between the two days (both included;\n"
             "no bound when left out) to standard output as CSV, oldest first: the time,\n"
             "the login name, the member, and his old and new floor and place as stored.\n"
             "A member deleted since is named by his LoadIndex.\n")},
        {QStringLiteral("list"),
         QCoreApplication::translate("BatchRequest",
                                     "Usage: tallimar-cli [LOGIN] list PROJECT.tlm [--find TEXT --in FIELD,...]\n"
                                     "                  [--fields FIELD,...]\n"
                                     "\n"
                                     "Writes the staff list in its order to standard output as CSV (UTF-8, values\n"
                                     "quoted where they must be, a header line of the field names). The fields\n"
                                     "default to LastName,FirstName,Extension,Floor. A field is named as the Export\n"
                                     "window lists it (General/LastName, Contact/Email) or by its column alone.\n"
                                     "\n"
                                     "  --find TEXT --in FIELD,...  only the members the Find window finds: TEXT is\n"
                                     "                              a beginning, * ? # are wildcards, True and\n"
                                     "                              False test checkbox fields\n")},
        {QStringLiteral("export"),
         QCoreApplication::translate("BatchRequest",
                                     "Usage: tallimar-cli [LOGIN] export PROJECT.tlm --fields FIELD,... -o FILE\n"
                                     "                  [--find TEXT --in FIELD,...]\n"
                                     "\n"
                                     "Writes the Export window's file, byte for byte: one line per member of the\n"
                                     "staff list, the fields in the order given. Fields are named as the window\n"
                                     "lists them (General/LastName, Contact/Email); --find/--in exports only the\n"
                                     "members found.\n")},
        {QStringLiteral("import"),
         QCoreApplication::translate("BatchRequest",
                                     "Usage: tallimar-cli [LOGIN] import PROJECT.tlm FILE --map N=FIELD,...\n"
                                     "                  (--add | --replace)\n"
                                     "\n"
                                     "Imports a comma-separated file by the Import window's rules, in one\n"
                                     "transaction: all lines or none.\n"
                                     "\n"
                                     "  --map N=FIELD,...  field N of a line (from 1) goes into FIELD; fields not\n"
                                     "                     mapped are skipped; only fields of tabs the user may\n"
                                     "                     see are accepted\n"
                                     "  --add              one new member per line (needs the right AddUsers)\n"
                                     "  --replace          updates the member whose LastName and FirstName match\n"
                                     "                     the line's (both must be mapped; needs ModifyInfo)\n"
                                     "\n"
                                     "Values are converted as in the window (a non-number to 0, a non-date to\n"
                                     "01/01/01, a long text cut) and counted. A file that cannot be parsed, an\n"
                                     "unknown field, a value the project refuses or a held lock changes nothing.\n")},
        {QStringLiteral("sync-directory"),
         QCoreApplication::translate(
             "BatchRequest",
             "Usage: tallimar-cli [LOGIN] sync-directory PROJECT.tlm [--uri URI] [--starttls]\n"
             "                  [--bind-dn DN] [--bind-password-file FILE] [--base DN] [--filter FILTER]\n"
             "                  [--map ATTR=FIELD,...] [--save] [--dry-run] [--remove-left | --delete-left]\n"
             "\n"
             "Reads the people of a company directory (OpenLDAP, Active Directory) page by\n"
             "page and brings the staff in step, in one transaction: new people are added\n"
             "unplaced, the mapped fields that changed are written, and members whose\n"
             "directory entry is gone are listed and marked in the column LeftDirectory.\n"
             "Members are matched by the directory's entryUUID or objectGUID, kept in the\n"
             "column DirectoryKey; a member without one is matched once by last and first\n"
             "name when the name is unique both ways. Places on the plan never change,\n"
             "except with --remove-left. Prints what it did; a failure changes nothing.\n"
             "\n"
             "  --uri URI            ldap://host, ldaps://host or ldapi://%2Fpath\n"
             "  --starttls           StartTLS on an ldap:// connection\n"
             "  --bind-dn DN         a simple bind as DN; anonymous without it\n"
             "  --bind-password-file FILE  the bind password, the file's first line; else\n"
             "                       TALLIMAR_DIRECTORY_PASSWORD, else asked on a terminal\n"
             "  --base DN            where the people are searched\n"
             "  --filter FILTER      which entries are people (default (objectClass=*))\n"
             "  --map ATTR=FIELD,... attributes onto fields as the Export window names them\n"
             "                       (default sn=General/LastName,givenName=General/FirstName,\n"
             "                       telephoneNumber=General/Extension)\n"
             "  --save               keeps the settings given in the project once the sync\n"
             "                       succeeds (never the password; a dry run keeps nothing)\n"
             "  --dry-run            prints the same report and changes nothing\n"
             "  --remove-left        members who left go off the plan (needs Relocate)\n"
             "  --delete-left        members who left are deleted (needs RemoveUsers)\n"
             "\n"
             "Settings not given are the project's own. Adding needs AddUsers, writing\n"
             "fields and marks ModifyInfo.\n")},
        {QStringLiteral("report"),
         QCoreApplication::translate(
             "BatchRequest",
             "Usage: tallimar-cli [LOGIN] report PROJECT.tlm NAME -o FILE.pdf\n"
             "                  [--title TEXT | --no-title] [--date | --no-date] [--paper SIZE] [--landscape]\n"
             "\n"
             "Prints the report NAME of the Report Writer for the staff list to a PDF file.\n"
             "Title and date are the project's print settings for this user unless given.\n"
             "--paper names a page size (A4, Letter, Legal, ...); the default is the\n"
             "locale's usual one.\n")},
        {QStringLiteral("floorplan"),
         QCoreApplication::translate("BatchRequest",
                                     "Usage: tallimar-cli [LOGIN] floorplan PROJECT.tlm (NAME | --all) -o FILE.pdf\n"
                                     "                  [--title TEXT | --no-title] [--date | --no-date]\n"
                                     "                  [--boxes | --no-boxes] [--floor-name | --no-floor-name]\n"
                                     "                  [--paper SIZE] [--landscape] [--dpi N]\n"
                                     "\n"
                                     "Prints floorplans as the print dialog prints them, with the project's print\n"
                                     "settings, one page each (--all: every floorplan in tab order). With\n"
                                     "-o FILE.png one floorplan is rendered as a picture of a page, at --dpi\n"
                                     "(default 150).\n")},
        {QStringLiteral("badge"),
         QCoreApplication::translate("BatchRequest",
                                     "Usage: tallimar-cli [LOGIN] badge PROJECT.tlm (--member \"LAST, FIRST\" |\n"
                                     "                  --load-index N) -o FILE.pdf [--title TEXT] [--subtitle TEXT]\n"
                                     "                  [--scale PERCENT] [--tab TAB] [--3d | --no-3d] [--paper SIZE]\n"
                                     "                  [--landscape]\n"
                                     "\n"
                                     "Prints one member's badge with the project's badge settings. A name that\n"
                                     "several members share is refused with the list of them; --load-index then\n"
                                     "chooses one. The sub-title defaults to the member's name.\n")},
    };
    // An empty command, or one without an entry, gets the general help, so "--help" alone can be
    // served by this method too. The LOGIN line is added to whichever text is chosen, since the
    // command texts write [LOGIN] without explaining it.
    return help.value(command, programHelp()) +
           QCoreApplication::translate("BatchRequest",
                                       "\nLOGIN: [--user NAME] [--password-file FILE]; see tallimar-cli --help.\n");
}

}  // namespace tallimar::batch
