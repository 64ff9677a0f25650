/*
 * Finds the pages of a table in a closed SQLite file and overwrites chosen bytes in them,
 * bypassing SQLite. Page numbers come from SQLite's dbstat table, and the page size read from the
 * file turns them into byte offsets.
 */
#include "damagedfile.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <QFile>

namespace tallimar {

namespace {

int pageSize(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &statement, nullptr);
    const int size = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : 4096;
    sqlite3_finalize(statement);
    return size;
}

int pageSizeOf(const QString& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const int size = pageSize(db);
    sqlite3_close(db);
    return size;
}

}  // namespace

// Reports trouble with ADD_FAILURE and returns an empty list, because the ASSERT macros only work
// in functions that return void. The dbstat table exists only when SQLite was built with it;
// without it the prepare step fails.
std::vector<int> pagesOfTable(const QString& path, const QString& table, const QString& pageType) {
    sqlite3* db = nullptr;
    std::vector<int> pages;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        // SQLite usually hands out a handle even when opening fails, and it must still be closed.
        sqlite3_close(db);
        return pages;
    }
    sqlite3_stmt* statement = nullptr;
    const char* sql = "SELECT pageno, path FROM dbstat WHERE name = ?1 AND pagetype = ?2 ORDER BY pageno";
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "the file's statistics cannot be read: " << sqlite3_errmsg(db);
    } else {
        const QByteArray name = table.toUtf8();
        const QByteArray type = pageType.toUtf8();
        sqlite3_bind_text(statement, 1, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, type.constData(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const QString where = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
            // An overflow page's path ends in its place in its chain.
            if (pageType == QLatin1String("overflow") && !where.endsWith(QLatin1String("+000000"))) continue;
            pages.push_back(sqlite3_column_int(statement, 0));
        }
    }
    // Does nothing when the prepare step failed and left the statement null.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return pages;
}

void overwritePage(const QString& path, int page, int offset, const QByteArray& bytes) {
    const int size = pageSizeOf(path);
    QFile file(path);
    // ReadWrite keeps the existing contents, where WriteOnly alone would empty the file.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << path.toStdString();
    // Page 3 of a file with 4096-byte pages starts at byte 8192. Widening before the
    // multiplication keeps offsets beyond 2 GB from overflowing.
    ASSERT_TRUE(file.seek(qint64(page - 1) * size + offset));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void breakOverflowChains(const QString& path, const QString& table, int count) {
    const std::vector<int> firsts = pagesOfTable(path, table, QStringLiteral("overflow"));
    // Checked before the first write, so a table with too few chains leaves the file unchanged.
    ASSERT_GE(int(firsts.size()), count) << "the table has too few long values";
    // The first four bytes of an overflow page name the next page of the chain.
    for (int i = 0; i < count; ++i) overwritePage(path, firsts[size_t(i)], 0, QByteArray("\x7f\xff\xff\xf0", 4));
}

}  // namespace tallimar
