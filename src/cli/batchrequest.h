#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace tallimar::batch {

// What the command line asks of the batch program. Options only some
// commands take are empty for the others.
struct BatchRequest {
    bool help = false;  // the program's help, or the command's with a command
    bool version = false;
    QString command;
    QString projectPath;
    QString userName = QStringLiteral("Default");
    QString passwordFile;  // empty: the password comes from the environment

    // list, export
    QString findText;
    bool hasFind = false;
    QStringList findIn;
    QStringList fields;
    // moves: the first and last day listed (yyyy-mm-dd), empty for no bound
    QString fromDate;
    QString toDate;
    // export, report, floorplan, badge
    QString output;
    // import
    QString importFile;
    std::vector<std::pair<int, QString>> map;  // field number from 1, column
    bool add = false;
    bool replace = false;  // import; copy: over a target that holds a project
    // copy
    QString target;
    // report, floorplan
    QString name;
    bool all = false;
    // badge
    QString member;
    std::optional<int> loadIndex;
    // sync-directory: the settings given, over the project's own
    std::optional<QString> directoryUri;
    bool startTls = false;
    std::optional<QString> bindDn;
    QString bindPasswordFile;
    std::optional<QString> baseDn;
    std::optional<QString> filter;
    QString directoryMap;  // ATTR=FIELD,...
    bool saveDirectory = false;
    bool dryRun = false;
    bool removeLeft = false;
    bool deleteLeft = false;
    // print settings given for this run only, over the project's own
    std::optional<QString> title;
    std::optional<QString> subTitle;
    std::optional<bool> boxes;
    std::optional<bool> printDate;
    std::optional<bool> printFloorName;
    std::optional<bool> look3D;
    std::optional<QString> scale;
    std::optional<QString> tab;
    QString paper;  // a page size name; empty for the locale's usual one
    bool landscape = false;
    int dpi = 150;  // of a floorplan rendered as a picture
};

// The commands, in the order the help lists them.
const QStringList& commandNames();

// Reads the arguments after the program's name. Raises a usage error
// (BatchFailure with ExitUsage) for anything the program cannot take.
BatchRequest parseArguments(const QStringList& arguments);

// The help of the program, or of one command.
QString programHelp();
QString commandHelp(const QString& command);
QString versionText();

}  // namespace tallimar::batch
