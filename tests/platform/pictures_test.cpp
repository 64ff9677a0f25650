#include "platform/pictures.h"
#include "errornumber.h"
#include "platform/engineerror.h"
#include "testfolder.h"

#include <QBuffer>
#include <QImageReader>

#include <functional>

#include <gtest/gtest.h>

using namespace tallimar;

TEST(PicturesTest, LoadsPicturesFromFilesAndBytesAndMeasuresThemInTwips) {
    TestFolder folder;
    QImage image(10, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (const char* format : {"png", "bmp", "jpg", "ico"}) {
        const QString path = folder.filePath(QStringLiteral("plan.") + QLatin1String(format));
        ASSERT_TRUE(image.save(path, format)) << format;
        const QImage loaded = loadPictureFile(path);
        EXPECT_EQ(pictureSizeTwips(loaded), QSize(150, 300)) << format;
    }
    // Qt writes no GIF files; this is a 1 by 1 pixel one.
    const QString gif = folder.writeFile(QStringLiteral("dot.gif"),
                                         QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
                                                    "!\xf9\x04\x01\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00"
                                                    "\x01\x00\x00\x02\x02D\x01\x00;",
                                                    43));
    EXPECT_EQ(pictureSizeTwips(loadPictureFile(gif)), QSize(15, 15));

    // The content decides, not the extension.
    const QString misnamed = folder.filePath(QStringLiteral("plan.bmp"));
    ASSERT_TRUE(image.save(misnamed, "png"));
    EXPECT_EQ(loadPictureFile(misnamed).size(), QSize(10, 20));

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    EXPECT_EQ(loadPictureBytes(bytes).size(), QSize(10, 20));
    EXPECT_TRUE(isPictureData(bytes));
}

TEST(PicturesTest, ReportsMissingFilesAndNonPictures) {
    TestFolder folder;
    const QString text = folder.writeFile(QStringLiteral("notes.png"), "not a picture at all");
    EXPECT_EQ(errorNumberOf([&] { loadPictureFile(text); }), PictureErrorCode::InvalidPicture);
    EXPECT_EQ(errorNumberOf([&] { loadPictureFile(folder.filePath(QStringLiteral("gone.png"))); }),
              PictureErrorCode::FileNotFound);
    EXPECT_EQ(errorNumberOf([&] { loadPictureBytes(QByteArray()); }), PictureErrorCode::InvalidPicture);
    EXPECT_FALSE(isPictureData("GIF89a but truncated"));
}

// The dialogs offer exactly the types a reader here takes, the long-standing
// ones first under their old names.
TEST(PicturesTest, FileDialogFiltersOfferWhatTheImageReadersTake) {
    QStringList readable;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) readable << QString::fromLatin1(format);
    FileDialogRequest request;
    setPictureFilters(request, QStringLiteral("All Supported Files "),
                      {QStringLiteral("gif"), QStringLiteral("jpg"), QStringLiteral("pcx"), QStringLiteral("bmp")});
    ASSERT_EQ(request.filterDescriptions.size(), request.filterPatterns.size());
    EXPECT_EQ(request.filterDescriptions.value(0), QStringLiteral("All Supported Files "));
    EXPECT_EQ(request.selectedFilter, 0);
    const QStringList all = request.filterPatterns.value(0).split(QLatin1Char(';'));
    QStringList offered;
    for (const QString& patterns : request.filterPatterns.mid(1)) offered << patterns.split(QLatin1Char(';'));
    EXPECT_EQ(all, offered);
    for (const QString& pattern : all) {
        EXPECT_TRUE(readable.contains(pattern.mid(2))) << pattern.toStdString();
    }
    for (const QString& format : readable) {
        EXPECT_TRUE(all.contains(QStringLiteral("*.") + format)) << format.toStdString();
    }
    for (const char* never : {"*.mac", "*.pic", "*.dib", "*.rle", "*.wmf", "*.wpg", "*.pcx"}) {
        EXPECT_FALSE(all.contains(QLatin1String(never))) << never;
    }
    // The readers installed with the program take these.
    for (const char* format : {"*.webp", "*.svg", "*.tga", "*.png", "*.tif"}) {
        EXPECT_TRUE(all.contains(QLatin1String(format))) << format;
    }
    EXPECT_EQ(request.filterDescriptions.mid(1, 3),
              QStringList({"Compuserve(*.gif)", "JPEG(*.jpg)", "Windows(*.bmp)"}));
    EXPECT_EQ(request.filterPatterns.value(2), QStringLiteral("*.jpg;*.jpeg"));
    EXPECT_TRUE(request.filterDescriptions.contains(QStringLiteral("WebP(*.webp)")));
    EXPECT_TRUE(request.filterDescriptions.contains(QStringLiteral("TIFF(*.tif)")));
}
