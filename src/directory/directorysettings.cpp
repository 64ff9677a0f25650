/*
 * Keeps the directory settings as key and value rows in one project table, and turns the attribute
 * mapping into text and back. Loading starts from empty texts and the default mapping and lays
 * over them whatever rows it finds, so a missing row or an unknown key leaves the rest as it was.
 * Saving checks the right, then replaces the rows within one change of the table. An empty text is
 * stored as no row, which loading reads back as the default for that key.
 */
#include "directory/directorysettings.h"

#include "directory/directorycolumns.h"
#include "platform/database.h"
#include "platform/fielddef.h"
#include "platform/recordset.h"
#include "platform/statement.h"
#include "project/missingright.h"
#include "project/session.h"

#include <QCoreApplication>

namespace tallimar {

namespace {

const QString SettingColumn = QStringLiteral("Setting");
const QString ValueColumn = QStringLiteral("Value");

// Saving writes these texts as spelled here, and loading compares them without regard to case.
// Rows under a renamed key would go unread, and the next save would delete them.
const QString UriKey = QStringLiteral("URI");
const QString StartTlsKey = QStringLiteral("StartTLS");
const QString BindDnKey = QStringLiteral("Bind DN");
const QString BaseDnKey = QStringLiteral("Base DN");
const QString FilterKey = QStringLiteral("Filter");
const QString MappingKey = QStringLiteral("Mapping");

TableDef directorySettingsDef() {
    return {directorySettingsTableName(),
            {FieldDef::text(SettingColumn, 50, true), FieldDef::ofType(ValueColumn, FieldType::Memo)}};
}

}  // namespace

// The given filter is trimmed first, so one made of blanks alone counts as none given.
QString DirectorySettings::effectiveFilter() const {
    const QString given = filter.trimmed();
    return given.isEmpty() ? QStringLiteral("(objectClass=*)") : given;
}

std::vector<DirectoryMapping> DirectorySettings::defaultMapping() {
    return {{QStringLiteral("sn"), QStringLiteral("General/LastName")},
            {QStringLiteral("givenName"), QStringLiteral("General/FirstName")},
            {QStringLiteral("telephoneNumber"), QStringLiteral("General/Extension")}};
}

// Splits at commas and then at the first equals sign, so a second equals sign stays in the field
// name. The text " sn = General/LastName ," gives the one pair sn and General/LastName. Empty text
// gives an empty mapping, but a piece made of blanks is not skipped and raises the error.
std::vector<DirectoryMapping> parseDirectoryMapping(const QString& text) {
    std::vector<DirectoryMapping> mapping;
    for (const QString& pair : text.split(u',', Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(u'=');
        const QString attribute = equals < 0 ? QString() : pair.left(equals).trimmed();
        const QString field = equals < 0 ? QString() : pair.mid(equals + 1).trimmed();
        if (attribute.isEmpty() || field.isEmpty()) {
            throw DirectorySettingsError(
                QStringLiteral("'") + pair.trimmed() +
                QCoreApplication::translate("DirectorySettings",
                                            "' is no ATTRIBUTE=FIELD pair, such as sn=General/LastName"));
        }
        mapping.push_back({attribute, field});
    }
    return mapping;
}

// Keeps the order of the pairs. An empty mapping becomes empty text, which the save stores as no
// row, so the next load returns the default mapping.
QString directoryMappingText(const std::vector<DirectoryMapping>& mapping) {
    QStringList pairs;
    for (const DirectoryMapping& pair : mapping) pairs << pair.attribute + u'=' + pair.field;
    return pairs.join(u',');
}

DirectorySettings loadDirectorySettings(Database& db) {
    DirectorySettings settings;
    settings.mapping = DirectorySettings::defaultMapping();
    if (!db.hasTable(directorySettingsTableName())) return settings;
    auto rows = db.openRecordset(directorySettingsTableName());
    for (; !rows->eof(); rows->moveNext()) {
        // Of two rows with the same key, the one read later wins.
        const QString key = rows->value(SettingColumn).toString().trimmed();
        const QString value = rows->value(ValueColumn).toString();
        if (key.compare(UriKey, Qt::CaseInsensitive) == 0) {
            settings.uri = value;
        } else if (key.compare(StartTlsKey, Qt::CaseInsensitive) == 0) {
            // Any text but "1", so "true" as well, reads as off.
            settings.startTls = value.trimmed() == QLatin1String("1");
        } else if (key.compare(BindDnKey, Qt::CaseInsensitive) == 0) {
            settings.bindDn = value;
        } else if (key.compare(BaseDnKey, Qt::CaseInsensitive) == 0) {
            settings.baseDn = value;
        } else if (key.compare(FilterKey, Qt::CaseInsensitive) == 0) {
            settings.filter = value;
        } else if (key.compare(MappingKey, Qt::CaseInsensitive) == 0) {
            // A mapping someone spoiled by hand keeps the default rather than stopping every sync.
            try {
                // The assignment runs after the parse has returned, so a throw leaves the default
                // whole.
                settings.mapping = parseDirectoryMapping(value);
            } catch (const DirectorySettingsError&) {
            }
        }
    }
    return settings;
}

void saveDirectorySettings(Database& db, const Session& session, const DirectorySettings& settings) {
    requireRight(session.mayModifyInfo(), infoChangeRefusalText());
    // Every setting of the table is written again, so one left out is emptied;
    // an empty one (an anonymous bind, the default filter) is kept as no row,
    // since the engine keeps no zero-length text.
    const std::vector<std::pair<QString, QString>> values = {
        {UriKey, settings.uri.trimmed()},
        {StartTlsKey, settings.startTls ? QStringLiteral("1") : QStringLiteral("0")},
        {BindDnKey, settings.bindDn.trimmed()},
        {BaseDnKey, settings.baseDn.trimmed()},
        {FilterKey, settings.filter.trimmed()},
        {MappingKey, directoryMappingText(settings.mapping)}};
    // The delete and the new rows belong to one change, since a failure between them would
    // otherwise leave the project without its settings.
    db.changeTogether({directorySettingsTableName()}, [&] {
        if (!db.hasTable(directorySettingsTableName())) db.createTable(directorySettingsDef());
        PreparedStatement(db, QStringLiteral("DELETE FROM ") + quoteIdentifier(directorySettingsTableName())).step();
        auto rows = db.openRecordset(directorySettingsTableName());
        for (const auto& [key, value] : values) {
            if (value.isEmpty()) continue;
            rows->addNew();
            rows->setValue(SettingColumn, key);
            rows->setValue(ValueColumn, value);
            rows->update();
        }
    });
}

}  // namespace tallimar
