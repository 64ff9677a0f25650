/*
 * Checks that PictureFile::read hands back a usable picture as its bytes and pixel size, and
 * anything else as a Problem with a message, a title and no bytes. Refusals are returned, not
 * thrown, so a caller has to look at the problem first.
 */
#include "userinfo/picturefile.h"

#include "testfolder.h"
#include "testpictures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>

using namespace tallimar;

namespace {

QByteArray pngOf(const QSize& size) { return pngBytes(size, QColor(20, 120, 200)); }

TEST(PictureFileTest, APictureIsKeptAsTheFilesOwnBytes) {
    TestFolder folder;
    const QByteArray png = pngOf(QSize(40, 30));
    const PictureFile file = PictureFile::read(folder.writeFile(QStringLiteral("photo.png"), png));
    EXPECT_EQ(file.problem, PictureFile::Problem::None);
    // Equal bytes show that the picture is not encoded anew, which could keep its pixels and still
    // change the file.
    EXPECT_EQ(file.bytes, png);
    EXPECT_EQ(file.pixels, QSize(40, 30));
    EXPECT_TRUE(file.problemText().isEmpty());
}

TEST(PictureFileTest, FilesThatCannotBeUsedAreRefusedWithAClearMessage) {
    TestFolder folder;
    // The ending .jpg does not help: the content decides.
    const QString text = folder.writeFile(QStringLiteral("notes.jpg"), "These are no pixels.\n");
    // 60 bytes still hold the whole PNG header, which ends after 33, so a check of the header
    // alone would accept this file.
    const QString truncated = folder.writeFile(QStringLiteral("cut.png"), pngOf(QSize(50, 50)).left(60));
    // One side is a single pixel over the limit and the other only 2, so each side must be checked
    // by itself and not the area.
    const QString wide = folder.writeFile(QStringLiteral("wide.png"), pngOf(QSize(MaxPictureSide + 1, 2)));
    const QString tall = folder.writeFile(QStringLiteral("tall.png"), pngOf(QSize(2, MaxPictureSide + 1)));
    const QString huge = folder.filePath(QStringLiteral("huge.bmp"));
    {
        // A sparse file: its length counts, no pixels need to be written.
        QFile file(huge);
        // The inner block closes the file before it is read below, so that its content and length
        // are on disk by then.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Starts as a real PNG, so that the length is the reason for the refusal.
        file.write(pngOf(QSize(4, 4)));
        ASSERT_TRUE(file.resize(MaxPictureFileBytes + 1));
    }
    // The message is only a part to be found in the text, but the title must match in full.
    const struct {
        QString path;
        PictureFile::Problem problem;
        const char* message;
        const char* title;
    } cases[] = {
        {text, PictureFile::Problem::NotAPicture, "The image format is not supported", "Invalid Image Format"},
        {truncated, PictureFile::Problem::NotAPicture, "The image format is not supported", "Invalid Image Format"},
        {wide, PictureFile::Problem::PictureTooLarge, "This picture is too large (8001 by 2 pixels)",
         "Picture Too Large"},
        {tall, PictureFile::Problem::PictureTooLarge, "up to 8000 pixels a side", "Picture Too Large"},
        {huge, PictureFile::Problem::FileTooLarge, "Picture files of up to 16 MB can be used", "Picture Too Large"},
        {folder.filePath(QStringLiteral("missing.png")), PictureFile::Problem::Unreadable,
         "The picture file could not be read.", ""},
    };
    for (const auto& c : cases) {
        const PictureFile file = PictureFile::read(c.path);
        EXPECT_EQ(file.problem, c.problem) << c.path.toStdString();
        EXPECT_TRUE(file.bytes.isEmpty());
        EXPECT_TRUE(file.problemText().contains(QString::fromUtf8(c.message))) << file.problemText().toStdString();
        EXPECT_EQ(file.problemTitle(), QString::fromUtf8(c.title));
    }
}

}  // namespace
