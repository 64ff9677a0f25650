#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

namespace tallimar {

// The per-machine settings store: text values by application, section and
// key, each of which is looked up without regard to case. Writing keeps the
// spelling already in the store, so "General" and "GENERAL" stay one section.
//
// Each application has its own INI file, "<application>.ini", in the store's
// folder. A value that file lacks is read from the first of the machine's
// files of the same name that has it (an administrator's defaults); those
// are never written, and one that cannot be read is passed over. A file that cannot be read as a settings file, or that
// is larger than any the program writes (MaxFileSize), is renamed to
// "<application>.ini.bad" (replacing an older copy) and the application starts
// with an empty store: every value reads as its default, the first write makes
// a good file, and unreadable() and setAside() report what happened.
class SettingsStore {
public:
    // Far above what the program's options ever take (a few kilobytes), and
    // small enough to be read at once.
    static constexpr qint64 MaxFileSize = 1024 * 1024;

    enum class Problem { None, Unreadable, TooLarge };
    // A file that was set aside: where it was, where it is now, and why.
    struct SetAside {
        QString path;
        QString copy;
        Problem problem = Problem::None;
    };

    // Uses the "Tallimar" folder of the user's configuration folder, and for
    // values the user's file lacks, the "Tallimar" folders of the machine's
    // settings folders (machineSettingsFolders()). A folder, and the folders
    // read after it, may be given instead.
    explicit SettingsStore(const QString& folder = {});
    SettingsStore(const QString& folder, const QStringList& machineFolders);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // An empty section or key is refused with error 5, as a settings call
    // with a missing argument always was.
    QString value(const QString& application, const QString& section, const QString& key,
                  const QString& defaultValue = {}) const;
    // Writes at once, so a value survives a program that is killed later.
    void setValue(const QString& application, const QString& section, const QString& key, const QString& value);
    void sync();

    // True when the store's file could not be read as a settings file, for any
    // application looked up so far.
    bool unreadable() const;
    // The same for one application; opens its file if that has not happened.
    bool unreadable(const QString& application) const;
    // What was set aside for one application when its file was opened (with
    // Problem::None when nothing was); opens its file if that has not happened.
    SetAside setAside(const QString& application) const;

    const QString& folder() const;
    // The file that holds an application's settings.
    QString filePath(const QString& application) const;

private:
    QSettings& settingsFor(const QString& application) const;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tallimar
