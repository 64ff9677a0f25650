#include "platform/serverconnection.h"

#include <gtest/gtest.h>

using namespace tallimar;

namespace {

TEST(ServerLocation, IsToldFromAFileAndShownWithoutItsPassword) {
    const struct {
        const char* location;
        bool server;
        const char* shown;
    } cases[] = {
        {"postgresql://anna@db.example:5432/office", true, "postgresql://anna@db.example:5432/office"},
        {"postgresql://anna:secret@db.example:5432/office", true, "postgresql://anna@db.example:5432/office"},
        {"postgres://anna:s%40cret@db.example/office", true, "postgres://anna@db.example/office"},
        {"postgresql://anna@db.example/office?password=secret&sslmode=require", true,
         "postgresql://anna@db.example/office?sslmode=require"},
        {"postgresql://anna@db.example/office?password=secret", true, "postgresql://anna@db.example/office"},
        {"PostgreSQL://anna:x@host/office", true, "postgresql://anna@host/office"},
        {"C:/Projects/office.tlm", false, "C:/Projects/office.tlm"},
        {"postgresql.tlm", false, "postgresql.tlm"},
        {"/home/anna/postgresql://x.tlm", false, "/home/anna/postgresql://x.tlm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        const QString location = QString::fromUtf8(c.location);
        EXPECT_EQ(isServerLocation(location), c.server);
        const QString shown = locationWithoutPassword(location);
        EXPECT_EQ(shown.toStdString(), std::string(c.shown));
        EXPECT_FALSE(shown.contains(QLatin1String("secret")));
        EXPECT_FALSE(shown.contains(QLatin1String("cret")));
    }
}

TEST(ServerLocation, ValueMarksBecomeNumberedOutsideQuotesOnly) {
    int count = 0;
    EXPECT_EQ(ServerStatement::numberedMarks(QStringLiteral("SELECT \"a?\" FROM t WHERE x = ? AND y = '?' AND z > ?"),
                                             &count),
              QByteArray("SELECT \"a?\" FROM t WHERE x = $1 AND y = '?' AND z > $2"));
    EXPECT_EQ(count, 2);
}

}  // namespace
