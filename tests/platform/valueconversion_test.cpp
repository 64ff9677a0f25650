#include "platform/valueconversion.h"
#include "platform/database.h"
#include "platform/recordset.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <limits>

namespace tallimar {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

// Whole-number columns of files written by other tools can hold any double;
// each reads as the nearest number the column can hold.
TEST(ValueConversion, WholeNumbersBeyondTheirColumnReadAsTheNearestItHolds) {
    const FieldDef small = FieldDef::ofType(QStringLiteral("Small"), FieldType::Integer);
    const FieldDef big = FieldDef::ofType(QStringLiteral("Big"), FieldType::Long);
    const struct {
        const FieldDef& column;
        QVariant stored;
        int read;
    } cases[] = {
        {small, 1e11, 32767},
        {small, -9e18, -32768},
        {small, Infinity, 32767},
        {small, 2.5, 2},
        {small, -3.5, -4},
        {big, 1e11, std::numeric_limits<qint32>::max()},
        {big, 9e18, std::numeric_limits<qint32>::max()},
        {big, QVariant(qint64(-9000000000000000000)), std::numeric_limits<qint32>::min()},
        {big, -Infinity, std::numeric_limits<qint32>::min()},
        {big, std::numeric_limits<double>::quiet_NaN(), 0},
        {big, 123456789.0, 123456789},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column.name.toStdString() + " " + c.stored.toString().toStdString());
        EXPECT_EQ(fromStoredValue(c.column, c.stored), QVariant(c.read));
    }
}

TEST(ValueConversion, HugeNumbersInAFileReadWithinTheirColumnsRange) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("other tool.tlm"));
    {
        auto db = Database::create(path);
        db->createTable({QStringLiteral("Places"),
                         {FieldDef::ofType(QStringLiteral("Left"), FieldType::Integer),
                          FieldDef::ofType(QStringLiteral("Count"), FieldType::Long)}});
        db->execute(QStringLiteral("INSERT INTO \"Places\" VALUES (1e12, 9e18), (-1e11, 9e999)"));
        db->close();
    }
    auto db = Database::open(path);
    auto rs = db->openRecordset(QStringLiteral("Places"));
    EXPECT_EQ(rs->value(QStringLiteral("Left")), QVariant(32767));
    EXPECT_EQ(rs->value(QStringLiteral("Count")), QVariant(std::numeric_limits<qint32>::max()));
    rs->moveNext();
    EXPECT_EQ(rs->value(QStringLiteral("Left")), QVariant(-32768));
    EXPECT_EQ(rs->value(QStringLiteral("Count")), QVariant(std::numeric_limits<qint32>::max()));
    rs->close();
    db->close();
}

}  // namespace
}  // namespace tallimar
