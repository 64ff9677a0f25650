#include "print/floorplanprinter.h"

#include "pdfoutput.h"
#include "print/pageprinter.h"
#include "testfolder.h"

#include <QImage>

#include <gtest/gtest.h>

namespace tallimar {
namespace {

using testing::PdfText;

QImage plan(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::red);
    return picture;
}

// The pixels of a page image that the plan covers.
QRect redArea(const QImage& page) {
    QRect area;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixelColor(x, y).red() > 200 && page.pixelColor(x, y).green() < 60)
                area = area.united(QRect(x, y, 1, 1));
    return area;
}

TEST(FloorplanPrinting, ScalesThePlanToThePage) {
    // A page of 1000 x 1300 pixels at 96 dpi: 15000 x 19500 twips.
    const struct {
        const char* what;
        QSize picture;
        bool title;
        bool date;
        bool limitedByWidth;
    } cases[] = {
        {"wide and short", {600, 100}, false, true, true},
        {"tall and narrow", {100, 600}, false, true, false},
        {"tall with a heading", {100, 600}, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QImage page(1000, 1300, QImage::Format_RGB32);
        page.fill(Qt::white);
        FloorplanJob job;
        job.floorName = QStringLiteral("Level 2");
        job.picture = plan(c.picture.width(), c.picture.height());
        job.title = c.title ? QStringLiteral("Offices") : QString();
        job.printName = c.title;
        job.printDate = c.date;
        FloorplanOutcome outcome;
        {
            PagePrinter printer(page);
            outcome = printFloorplan(printer, job);
        }
        ASSERT_FALSE(outcome.failure);
        const QRect drawn = redArea(page);
        const double heading = outcome.pictureRect.top();
        EXPECT_EQ(heading > 0, c.title);  // the date alone takes no room
        EXPECT_NEAR(drawn.top() * 15.0, heading, 15);
        if (c.limitedByWidth) {
            EXPECT_NEAR(drawn.width() * 15.0, 15000 / 1.05, 20);
        } else {
            EXPECT_NEAR(drawn.height() * 15.0, (19500 + heading) / 1.2, 20);
        }
    }
}

TEST(FloorplanPrinting, PrintsTheNamesPlacedWellInsideThePlan) {
    TestFolder folder;
    const QString path = folder.filePath(QStringLiteral("plan.pdf"));
    // 7500 x 22500 twips: with title and floor name the plan runs past the
    // bottom of the printable area.
    FloorplanJob job;
    job.floorName = QStringLiteral("Level 2");
    job.picture = plan(500, 1500);
    job.title = QStringLiteral("Offices");
    job.panelFontSize = 9;
    job.boxes = true;
    job.field1.FieldType = 10;
    const struct {
        const char* name;
        double x, y;
        const char* floor;
        bool printed;
    } members[] = {
        {"Inside", 3000, 3000, "level 2", true},     {"LeftEdge", 0, 3000, "Level 2", false},
        {"TopEdge", 3000, 0, "Level 2", false},      {"NearBottom", 3000, 22400, "Level 2", false},
        {"AbovePage", 3000, 20000, "Level 2", true}, {"PageBottom", 3000, 22350, "Level 2", false},
        {"Outside", 8000, 3000, "Level 2", false},   {"Elsewhere", 3000, 3000, "Level 3", false},
    };
    for (const auto& m : members) {
        PlanMember member;
        member.nameLine = QStringLiteral("  %1  ").arg(QString::fromLatin1(m.name));
        member.floor = QString::fromLatin1(m.floor);
        member.x = m.x;
        member.y = m.y;
        member.text1 = QStringLiteral("x%1").arg(QString::fromLatin1(m.name));
        job.staff.push_back(member);
    }
    FloorplanOutcome outcome;
    int printableHeight = 0;
    {
        auto pdf = testing::letterPdf(path);
        PagePrinter printer(*pdf);
        printableHeight = printer.printableHeight();
        outcome = printFloorplan(printer, job);
    }
    ASSERT_FALSE(outcome.failure);
    ASSERT_GT(outcome.pictureRect.bottom(), printableHeight);
    const PdfText pdf = testing::readPdfText(path);
    for (const auto& m : members) {
        const QString name = QString::fromLatin1(m.name);
        EXPECT_EQ(pdf.has(name), m.printed) << m.name;
        EXPECT_EQ(pdf.has(u'x' + name), m.printed) << m.name;
    }
    // Names are Arial at the panel's font size times the scale, at their place.
    const auto inside = pdf.named(QStringLiteral("Inside"));
    ASSERT_EQ(inside.size(), 1u);
    const double points = 9 * outcome.scale;
    EXPECT_GT(inside[0].bottom - inside[0].top, 0.9 * points * 20);
    EXPECT_LT(inside[0].bottom - inside[0].top, 1.4 * points * 20);
    EXPECT_NEAR(inside[0].top, 3000 * outcome.scale + outcome.pictureRect.top(), 3 * points * 20);
    EXPECT_GT(pdf.named(QStringLiteral("xInside"))[0].top, inside[0].top);
    EXPECT_TRUE(testing::readPdfFonts(path).contains(QStringLiteral("LiberationSans")));
}

TEST(FloorplanPrinting, PrintsTheChosenFloorplans) {
    const struct {
        const char* entry;
        int index;
        std::vector<int> positions;
        bool refused;
    } cases[] = {
        {"All Floorplans", 0, {0, 1, 2}, false},
        {"ALL FLOORPLANS", 0, {0, 1, 2}, false},
        {"Level 3", 3, {2}, false},
        {"Level 1", 1, {0}, false},
        {"", -1, {}, true},
    };
    for (const auto& c : cases) {
        const FloorplanChoice choice = floorplansToPrint(QString::fromLatin1(c.entry), c.index, 3);
        EXPECT_EQ(choice.positions, c.positions) << c.entry;
        EXPECT_EQ(choice.message.isEmpty(), !c.refused) << c.entry;
    }
    EXPECT_EQ(floorplansToPrint({}, -1, 3).message, QStringLiteral("Select a floorplan from the list."));
}

}  // namespace
}  // namespace tallimar
