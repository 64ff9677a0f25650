#pragma once

#include "platform/database.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace tallimar {

// Makes small project files for tests: the staff table with its required
// columns, and the other tables a project holds, each only when asked for.
//
//     ProjectFile project(folder.filePath("office.tlm"));
//     project.addStaff(1, "Smith", "Anna", "231", "Level 2", 3000, 2000);
//     project.addFloor("Level 2", "plan.png");
//     project.addUser("Default");
//     project.close();
class ProjectFile {
public:
    explicit ProjectFile(const QString& path, bool withStandardTables = true);
    ~ProjectFile();

    const QString& path() const { return path_; }
    Database& db() { return *db_; }

    void addStaff(const QVariant& loadIndex, const QVariant& lastName, const QVariant& firstName,
                  const QVariant& extension = QString(), const QVariant& floor = QStringLiteral("X"), int x = 0,
                  int y = 0);
    void addFloor(const QString& name, const QString& path);
    void addTab(const QString& name);
    // A "Permissions" table with one row per user, every flag as given.
    void addUser(const QString& userName, const QString& storedPassword = QString(), bool allFlags = true);
    // Any other row of any table: column name and value pairs.
    void addRow(const QString& table, const std::vector<std::pair<QString, QVariant>>& values);

    void close();

private:
    QString path_;
    std::shared_ptr<Database> db_;
};

}  // namespace tallimar
