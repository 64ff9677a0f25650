#pragma once

#include <QString>

#include <vector>

namespace tallimar {

// Damages a database file the way a failing disk or a killed copy of a
// file does, in places a test chooses, for the tests of damaged projects.
// The file must be closed.
//
//     ProjectFile project(path);  ... members with long notes ...
//     project.close();
//     breakOverflowChains(path, "Tallimar", 3);  // three members unreadable

// The pages of a table, of one kind ("leaf", "internal" or "overflow"), as
// the file's own statistics list them; for overflow pages only the first of
// each member's chain.
std::vector<int> pagesOfTable(const QString& path, const QString& table, const QString& pageType);

// Points the first overflow page of the first `count` chains of a table at a
// page that does not exist: the rows holding them can no longer be read,
// while every other row, and the list of rows, still can.
void breakOverflowChains(const QString& path, const QString& table, int count);

// Writes bytes into a page of the file (pages count from 1).
void overwritePage(const QString& path, int page, int offset, const QByteArray& bytes);

}  // namespace tallimar
