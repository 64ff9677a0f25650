#include "print/badge.h"

#include "pdfoutput.h"

#include "platform/database.h"
#include "print/pageprinter.h"
#include "projectfile.h"
#include "testfolder.h"

#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

namespace tallimar {
namespace {

const QColor Background(0, 0, 255);

BadgeJob officeBadge(double scale, bool look3D = true) {
    BadgeJob job;
    job.formSize = QSize(7704, 5724);
    job.scale = scale;
    job.colour = 0x00FF0000;  // blue
    job.look3D = look3D;
    job.title = QStringLiteral("Security Badge");
    job.subTitle = QStringLiteral("Anna Smith");
    BadgeField name{QStringLiteral("LastName"), 10, QVariant(), PlacementRow{1500, 600, 1400, 285}, {}};
    BadgeField member{QStringLiteral("Member"), 1, QVariant(), PlacementRow{1500, 1200, {}, {}}, {}};
    job.fields = {name, member};
    return job;
}

// The badge painted on an image at 96 dpi, where a pixel is 15 twips.
QImage painted(const BadgeLayout& layout) {
    QImage page(800, 700, QImage::Format_RGB32);
    page.fill(Qt::black);
    PagePrinter printer(page);
    EXPECT_FALSE(printBadge(printer, layout));
    return page;
}

int runOf(const QImage& image, QPoint from, QPoint step, const QColor& colour) {
    int count = 0;
    for (QPoint p = from; image.rect().contains(p) && image.pixelColor(p) == colour; p += step) ++count;
    return count;
}

TEST(BadgePrinting, SizesTheBadgeByTheFormAndTheScale) {
    for (const double scale : {1.0, 0.5}) {
        SCOPED_TRACE(scale);
        const BadgeLayout layout = layoutBadge(officeBadge(scale));
        const QImage image = painted(layout);
        // The card's colour runs across its width, below the strip and titles.
        const int below = int(layout.size.height() / 15) - 30;
        const int width = 1 + runOf(image, QPoint(5, below), QPoint(1, 0), Background) + 5;
        const double expectedWidth = (7704 - 200) * scale + 100;  // at 100 per cent the form's width less 100
        EXPECT_NEAR(width * 15, expectedWidth - 80, 45);
        // The hole strip keeps its 735 twips at any scale.
        EXPECT_NEAR(runOf(image, QPoint(int(width / 2), 0), QPoint(0, 1), Qt::white) * 15, 735, 15);
        // A placed field is as wide as on the form times the scale.
        const QPoint field(int((1500 * scale) / 15) + 4, int(((600 + layout.headerHeight) * scale + 735) / 15) + 4);
        EXPECT_NEAR((runOf(image, field, QPoint(1, 0), Qt::white) + 4) * 15, 1400 * scale, 60);
    }
    EXPECT_NEAR(layoutBadge(officeBadge(1.0)).size.width(), 7704 - 100, 0.01);
}

TEST(BadgePrinting, PrintsAtThePrintersResolution) {
    TestFolder folder;
    for (const double scale : {1.0, 0.5}) {
        SCOPED_TRACE(scale);
        const QString path = folder.filePath(QStringLiteral("badge%1.pdf").arg(scale * 100));
        BadgeJob job = officeBadge(scale);
        job.fields[0].value = QStringLiteral("Okafor");
        {
            auto pdf = testing::letterPdf(path);
            PagePrinter printer(*pdf);
            EXPECT_FALSE(printBadge(printer, layoutBadge(job)));
        }
        // The page as a 96 dpi picture: the card's colour, from the margin on.
        QProcess render;
        render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                                  QStringLiteral("-singlefile"), path, path});
        ASSERT_TRUE(render.waitForFinished(60000));
        const QImage page(path + QStringLiteral(".png"));
        ASSERT_FALSE(page.isNull());
        const int margin = 48;  // half an inch
        const int row = margin + int(layoutBadge(job).size.height() / 15) - 30;
        int width = 0;
        for (int x = margin + 5;
             x < page.width() && page.pixelColor(x, row).blue() > 200 && page.pixelColor(x, row).red() < 60; ++x)
            ++width;
        EXPECT_NEAR((width + 6) * 15, (7704 - 200) * scale + 100 - 80, 45);

        // Captions and values are Arial at the field font size times the
        // scale, at the field's place times the scale.
        const testing::PdfText text = testing::readPdfText(path);
        const auto value = text.named(QStringLiteral("Okafor"));
        ASSERT_EQ(value.size(), 1u);
        EXPECT_NEAR(value[0].left, 1500 * scale, 60 * scale + 15);
        EXPECT_NEAR(value[0].bottom - value[0].top, 8 * scale * 20 * 1.15, 8 * scale * 20 * 0.25);
        const QStringList fonts = testing::readPdfFonts(path);
        EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans"))) << fonts.join(u',').toStdString();
        EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSerif-Bold"))) << fonts.join(u',').toStdString();
    }
}

TEST(BadgePrinting, LooksDifferOnlyInEdges) {
    const BadgeLayout raised = layoutBadge(officeBadge(1.0, true));
    const BadgeLayout flat = layoutBadge(officeBadge(1.0, false));
    ASSERT_EQ(raised.items.size(), flat.items.size());
    for (size_t i = 0; i < raised.items.size(); ++i) EXPECT_EQ(raised.items[i].rect, flat.items[i].rect) << i;
    EXPECT_NE(painted(raised), painted(flat));
    // A yes/no field without a value shows checked.
    EXPECT_TRUE(std::any_of(raised.items.begin(), raised.items.end(), [](const BadgeLayout::Item& item) {
        return item.kind == BadgeLayout::ItemKind::Checkbox && item.checked;
    }));
}

TEST(BadgePrinting, RefusesWhatCannotMakeABadge) {
    EXPECT_EQ(badgeFormSizeProblem(QSize(3399, 2900)),
              QStringLiteral("The User Form is not large enough to create a badge."));
    EXPECT_EQ(badgeFormSizeProblem(QSize(3400, 2899)),
              QStringLiteral("The User Form is not large enough to create a badge."));
    EXPECT_EQ(badgeFormSizeProblem(QSize(3400, 2900)), QString());

    TestFolder folder;
    ProjectFile project(folder.filePath(QStringLiteral("office.tlm")));
    project.addStaff(1, QStringLiteral("Smith"), QStringLiteral("Anna"), QStringLiteral("231"));
    const BadgeFields missing = readBadgeFields(project.db(), QStringLiteral("Rooms"), 1);
    ASSERT_TRUE(missing.failure);
    EXPECT_EQ(missing.failure->text, QStringLiteral("Can't display tab: Rooms"));
    const BadgeFields general = readBadgeFields(project.db(), QStringLiteral("General"), 1);
    ASSERT_FALSE(general.failure);
    ASSERT_GE(general.fields.size(), 4u);
    EXPECT_EQ(general.fields[0].name, QStringLiteral("LastName"));
    EXPECT_EQ(general.fields[0].value.toString(), QStringLiteral("Smith"));
}

}  // namespace
}  // namespace tallimar
