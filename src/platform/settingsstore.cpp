#include "platform/settingsstore.h"

#include "platform/datafiles.h"
#include "platform/engineerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace tallimar {

namespace {

// QSettings keeps the keys of an INI file's [General] section (in any case)
// at its top level and writes a group really named "General" as
// "[%General]". The store therefore keeps its general section at the top
// level, which is what the file shows as [General], and also reads a
// "[%General]" section should an older file hold one.
bool isGeneralSection(const QString& section) {
    return section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0;
}

std::optional<QString> findIgnoringCase(const QStringList& names, const QString& wanted) {
    for (const QString& name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) return name;
    }
    return std::nullopt;
}

// The stored spelling of a group at the top level, if there is one.
std::optional<QString> storedGroup(QSettings& settings, const QString& group) {
    return findIgnoringCase(settings.childGroups(), group);
}

// The stored spelling of a key inside a group ("" for the top level), as the
// full QSettings key, if there is one.
std::optional<QString> storedKey(QSettings& settings, const QString& group, const QString& key) {
    if (!group.isEmpty()) settings.beginGroup(group);
    const QStringList keys = settings.childKeys();
    if (!group.isEmpty()) settings.endGroup();
    const std::optional<QString> found = findIgnoringCase(keys, key);
    if (!found) return std::nullopt;
    return group.isEmpty() ? *found : group + QLatin1Char('/') + *found;
}

// Finds where a section's key is stored, whatever its case.
std::optional<QString> locate(QSettings& settings, const QString& section, const QString& key) {
    if (isGeneralSection(section)) {
        if (auto atTop = storedKey(settings, QString(), key)) return atTop;
        if (auto group = storedGroup(settings, QStringLiteral("General"))) return storedKey(settings, *group, key);
        return std::nullopt;
    }
    if (auto group = storedGroup(settings, section)) return storedKey(settings, *group, key);
    return std::nullopt;
}

QString textOf(const QVariant& value) {
    // An unquoted value with commas, written by hand, comes back as a list.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QLatin1String(", "));
    return value.toString();
}

void requireNames(const QString& section, const QString& key) {
    if (section.isEmpty() || key.isEmpty()) {
        throw EngineError(ProgramErrorCode::InvalidCall, QStringLiteral("Invalid procedure call or argument"));
    }
}

// Why the program cannot use a file, as far as it shows before the file is
// read as settings: larger than any it writes (which would take long to
// read, at every start), not readable, or holding bytes no text file holds.
SettingsStore::Problem problemBeforeReading(const QString& path) {
    if (QFileInfo(path).size() > SettingsStore::MaxFileSize) return SettingsStore::Problem::TooLarge;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return SettingsStore::Problem::Unreadable;
    if (file.readAll().contains('\0')) return SettingsStore::Problem::Unreadable;
    return SettingsStore::Problem::None;
}

// Keeps the bad file for whoever wants to look at it, out of the way of the
// good one the next write makes; returns where it is kept.
QString setAsideFile(const QString& path) {
    const QString copy = path + QLatin1String(".bad");
    QFile::remove(copy);
    if (!QFile::rename(path, copy)) {
        QFile::copy(path, copy);
        QFile::remove(path);
    }
    return copy;
}

const QLatin1String StoreFolderName("Tallimar");

// An existing file whose name differs only in case is the application's file.
QString fileIn(const QString& folder, const QString& application) {
    const QString wanted = application + QLatin1String(".ini");
    const QStringList existing = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    const std::optional<QString> found = findIgnoringCase(existing, wanted);
    return QDir(folder).filePath(found ? *found : wanted);
}

}  // namespace

struct SettingsStore::Impl {
    struct Application {
        std::unique_ptr<QSettings> settings;
        bool unreadable = false;
        SettingsStore::SetAside setAside;
        // The machine's files of the application, in the order they are read.
        std::vector<std::unique_ptr<QSettings>> machine;
    };
    QString folder;
    QStringList machineFolders;
    // By application name in lower case, since look-ups ignore case.
    std::map<QString, Application> applications;
};

SettingsStore::SettingsStore(const QString& folder) : SettingsStore(folder, {}) {
    if (folder.isEmpty()) {
        for (const QString& machine : machineSettingsFolders()) {
            impl_->machineFolders << machine + QLatin1Char('/') + StoreFolderName;
        }
    }
}

SettingsStore::SettingsStore(const QString& folder, const QStringList& machineFolders)
    : impl_(std::make_unique<Impl>()) {
    impl_->folder = folder.isEmpty() ? userConfigFolder() + QLatin1Char('/') + StoreFolderName : folder;
    impl_->machineFolders = machineFolders;
}

SettingsStore::~SettingsStore() = default;

const QString& SettingsStore::folder() const { return impl_->folder; }

QString SettingsStore::filePath(const QString& application) const { return fileIn(impl_->folder, application); }

QSettings& SettingsStore::settingsFor(const QString& application) const {
    const QString id = application.toLower();
    auto it = impl_->applications.find(id);
    if (it != impl_->applications.end()) return *it->second.settings;

    QDir().mkpath(impl_->folder);
    const QString path = filePath(application);
    Impl::Application entry;
    if (QFileInfo::exists(path)) {
        Problem problem = problemBeforeReading(path);
        if (problem == Problem::None) {
            // The store that reads the file is the one kept, so the file is read once.
            entry.settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
            if (entry.settings->status() != QSettings::NoError) {
                problem = Problem::Unreadable;
                entry.settings.reset();
            }
        }
        if (problem != Problem::None) {
            entry.unreadable = true;
            entry.setAside = {path, setAsideFile(path), problem};
        }
    }
    if (!entry.settings) entry.settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    // A file that could not be moved aside is still bad; say so.
    if (entry.settings->status() != QSettings::NoError) entry.unreadable = true;
    for (const QString& folder : impl_->machineFolders) {
        const QString machinePath = fileIn(folder, application);
        if (!QFileInfo(machinePath).isFile() || problemBeforeReading(machinePath) != Problem::None) continue;
        auto machine = std::make_unique<QSettings>(machinePath, QSettings::IniFormat);
        if (machine->status() == QSettings::NoError) entry.machine.push_back(std::move(machine));
    }
    it = impl_->applications.emplace(id, std::move(entry)).first;
    return *it->second.settings;
}

QString SettingsStore::value(const QString& application, const QString& section, const QString& key,
                             const QString& defaultValue) const {
    requireNames(section, key);
    QSettings& settings = settingsFor(application);
    if (const std::optional<QString> stored = locate(settings, section, key)) return textOf(settings.value(*stored));
    for (const auto& machine : impl_->applications.at(application.toLower()).machine) {
        if (const std::optional<QString> stored = locate(*machine, section, key)) {
            return textOf(machine->value(*stored));
        }
    }
    return defaultValue;
}

void SettingsStore::setValue(const QString& application, const QString& section, const QString& key,
                             const QString& value) {
    requireNames(section, key);
    QSettings& settings = settingsFor(application);
    QString target;
    if (isGeneralSection(section)) {
        target = storedKey(settings, QString(), key).value_or(key);
        // A value left in a "[%General]" section would be a second copy.
        if (auto group = storedGroup(settings, QStringLiteral("General"))) {
            if (auto old = storedKey(settings, *group, key)) settings.remove(*old);
        }
    } else {
        const QString group = storedGroup(settings, section).value_or(section);
        target = storedKey(settings, group, key).value_or(group + QLatin1Char('/') + key);
    }
    settings.setValue(target, value);
    settings.sync();
}

void SettingsStore::sync() {
    for (auto& [id, application] : impl_->applications) application.settings->sync();
}

bool SettingsStore::unreadable() const {
    for (const auto& [id, application] : impl_->applications) {
        if (application.unreadable) return true;
    }
    return false;
}

bool SettingsStore::unreadable(const QString& application) const {
    settingsFor(application);
    return impl_->applications.at(application.toLower()).unreadable;
}

SettingsStore::SetAside SettingsStore::setAside(const QString& application) const {
    settingsFor(application);
    return impl_->applications.at(application.toLower()).setAside;
}

}  // namespace tallimar
