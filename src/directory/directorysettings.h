#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

namespace tallimar {

class Database;
class Session;

// One directory attribute written into one field of the project. The field
// is named as the Export window lists it: "General/LastName" for a column of
// the staff table, "Contact/Email" for a tab's.
struct DirectoryMapping {
    QString attribute;
    QString field;

    bool operator==(const DirectoryMapping&) const = default;
};

// Where the company directory is and what of it the project takes. Kept in
// the project, so every copy that opens it synchronises the same way; the
// bind password is never part of it.
struct DirectorySettings {
    QString uri;            // ldap://host, ldaps://host:636 or ldapi://%2Fpath
    bool startTls = false;  // StartTLS on an ldap:// connection
    QString bindDn;         // empty: an anonymous bind
    QString baseDn;
    QString filter;  // empty: every entry under the base
    std::vector<DirectoryMapping> mapping;

    bool operator==(const DirectorySettings&) const = default;

    // The filter searched: the one given, or "(objectClass=*)".
    QString effectiveFilter() const;
    // The mapping a project starts with: sn, givenName and telephoneNumber
    // onto the staff table's names and extension.
    static std::vector<DirectoryMapping> defaultMapping();
};

// A mapping or a setting the synchronisation cannot use, with what is wrong.
class DirectorySettingsError : public std::runtime_error {
public:
    explicit DirectorySettingsError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// "sn=General/LastName,mail=Contact/Email" as a mapping, and back. A pair
// without "=" or with an empty side raises DirectorySettingsError.
std::vector<DirectoryMapping> parseDirectoryMapping(const QString& text);
QString directoryMappingText(const std::vector<DirectoryMapping>& mapping);

// The settings kept in the project's "Directory Settings" table; a project
// without the table has empty settings with the default mapping. Raises an
// EngineError when the table cannot be read.
DirectorySettings loadDirectorySettings(Database& db);

// Stores the settings in "Directory Settings", making the table on first
// save, in one transaction. Needs the right to change staff information
// (MissingRight otherwise, before anything is written).
void saveDirectorySettings(Database& db, const Session& session, const DirectorySettings& settings);

}  // namespace tallimar
