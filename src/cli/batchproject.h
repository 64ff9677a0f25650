#pragma once

#include "project/projectchecks.h"
#include "project/projectdocument.h"
#include "project/stafflist.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace tallimar {
class SettingsStore;
}

namespace tallimar::batch {

// A project opened by the batch program as the windows open it, with no
// window: the file's check, the shared opening with the lock waits, the
// options, the login, the visible tabs, the display fields, the floor tabs
// and the staff list. What the windows would tell along the way and still
// open the project is kept in warnings; what stops them raises a
// BatchFailure.
class BatchProject {
public:
    // What a command needs of the staff list: every member as the windows
    // list him, or only the list's order and the members' LoadIndexes, which
    // is quicker to read (places and display values stay empty).
    enum class StaffNeed { Everything, OrderOnly };

    BatchProject(const QString& path, SettingsStore& settings, const QString& userName, const QString& password,
                 StaffNeed staffNeed = StaffNeed::Everything);
    ~BatchProject();
    BatchProject(const BatchProject&) = delete;
    BatchProject& operator=(const BatchProject&) = delete;

    ProjectDocument& document() { return document_; }
    Project& project() { return document_.project(); }
    Database& db() { return *document_.project().database; }
    const Session& session() const { return document_.session(); }
    const QString& path() const { return path_; }
    const QStringList& warnings() const { return warnings_; }
    // What only a check of the project tells: choices the windows put right
    // without a word, such as a display field that cannot be shown.
    const QStringList& checkFindings() const { return checkFindings_; }
    const StaffListing& listing() const { return listing_; }
    // Keeps a command's value, moved here, as long as the project: what is
    // as big as the project's own data then ends with it.
    template <typename T>
    T& keep(T&& value) {
        auto kept = std::make_shared<T>(std::forward<T>(value));
        kept_.push_back(kept);
        return *kept;
    }

private:
    void logIn(const QString& userName, const QString& password);

    ProjectDocument document_;
    QString path_;
    QStringList warnings_;
    QStringList checkFindings_;
    StaffListing listing_;
    std::vector<std::shared_ptr<void>> kept_;
};

// The message a refused login shows in the login dialog, as one line
// "title: text"; empty when the name and password log in. flags receives
// the user's rights. A project without "Permissions" has the two logins a
// new one gets, "Admin" and "Default", with every right and no password.
QString loginRefusal(Database& db, const QString& userName, const QString& password, UserPermissions& user);

// The password for the login: the first line of the file when one is named,
// else the environment's TALLIMAR_PASSWORD, else the empty password.
QString batchPassword(const QString& passwordFile);

}  // namespace tallimar::batch
