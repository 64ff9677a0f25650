/*
 * Checks the helpers for paths and text files, on paths written in both the Unix and the Windows
 * manner. The first test works on strings alone; the second writes real files in the fixture's
 * folder and compares contents and error numbers.
 */
#include "platform/files.h"
#include "errornumber.h"
#include "platform/engineerror.h"
#include "statefixture.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace tallimar;

TEST(FilesTest, PathParts) {
    // A relative name is joined to the project's folder, and an absolute one, with a leading slash
    // or a drive letter, is kept as stored. The joined path follows the project's style:
    // sub\Plan.bmp gets forward slashes beside a Unix project, while a project on D: keeps its
    // backslashes.
    const struct {
        const char* projectPath;
        const char* stored;
        const char* resolved;
    } cases[] = {
        {"/home/ann/Office/A.TLM", "Plan.bmp", "/home/ann/Office/Plan.bmp"},
        {"/home/ann/Office/A.TLM", "/plans/Plan.bmp", "/plans/Plan.bmp"},
        {"/home/ann/Office/A.TLM", "C:\\Plans\\Plan.bmp", "C:\\Plans\\Plan.bmp"},
        {"/home/ann/Office/A.TLM", "sub\\Plan.bmp", "/home/ann/Office/sub/Plan.bmp"},
        {"D:\\Office\\A.TLM", "Plan.bmp", "D:\\Office\\Plan.bmp"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(resolveProjectRelative(QString::fromLatin1(c.projectPath), QString::fromLatin1(c.stored)),
                  QString::fromLatin1(c.resolved))
            << c.stored;
    }
    EXPECT_EQ(fileNamePart(QStringLiteral("/a/b/Plan.bmp")), QStringLiteral("Plan.bmp"));
    EXPECT_EQ(fileNamePart(QStringLiteral("C:\\DATA\\OFFICE.TLM")), QStringLiteral("OFFICE.TLM"));
    // The folder keeps its closing slash and is empty for a bare name, so folder and name can
    // simply be put together again.
    EXPECT_EQ(folderPart(QStringLiteral("/a/b/Plan.bmp")), QStringLiteral("/a/b/"));
    EXPECT_EQ(folderPart(QStringLiteral("Plan.bmp")), QString());
    // Only the folder parts are compared, in any case; the file names play no part.
    EXPECT_TRUE(sameFolder(QStringLiteral("/a/B/x.png"), QStringLiteral("/a/b/A.TLM")));
    EXPECT_FALSE(sameFolder(QStringLiteral("/a/b/c/x.png"), QStringLiteral("/a/b/A.TLM")));
    // Each letter becomes a pair of both cases, while the wildcards and the dot stay as they are.
    EXPECT_EQ(caseInsensitivePattern(QStringLiteral("*.TLM")), QStringLiteral("*.[Tt][Ll][Mm]"));
    EXPECT_EQ(caseInsensitivePattern(QStringLiteral("*.tp?")), QStringLiteral("*.[Tt][Pp]?"));
}

class FilesStateTest : public StateFixture {};

TEST_F(FilesStateTest, TextLinesAndFileErrors) {
    const QString mixed = folder.writeFile(QStringLiteral("mixed.txt"), "one\r\ntwo\nthree\rfour");
    // A carriage return with a line feed is one break, either alone is one too, and the last line
    // counts without any.
    EXPECT_EQ(readTextLines(mixed), (QStringList{"one", "two", "three", "four"}));
    // The single byte E9 before a line feed is not valid UTF-8, so the text has to be read as
    // Latin-1.
    const QString latin1 = folder.writeFile(QStringLiteral("latin1.txt"), "Jos\xe9\n");
    EXPECT_EQ(readTextLines(latin1), QStringList{QStringLiteral("Jos\u00e9")});

    const QString written = folder.filePath(QStringLiteral("out.txt"));
    writeTextLines(written, {QStringLiteral("a=1"), QString(), QStringLiteral("\u00e9")});
    // Writing uses UTF-8 and ends every line with a line feed; an empty entry stays as an empty
    // line.
    EXPECT_EQ(folder.readFile(written), QByteArray("a=1\n\n\xc3\xa9\n"));

    copyFile(written, mixed);  // over an existing file
    EXPECT_EQ(folder.readFile(mixed), folder.readFile(written));
    deleteFile(mixed);
    EXPECT_FALSE(fileExists(mixed));

    // The file was deleted just above. A missing file, a folder given as a file and a missing
    // parent folder are told apart by their numbers.
    EXPECT_EQ(errorNumberOf([&] { deleteFile(mixed); }), FileErrorCode::FileNotFound);
    EXPECT_EQ(errorNumberOf([&] { readTextLines(mixed); }), FileErrorCode::FileNotFound);
    EXPECT_EQ(errorNumberOf([&] { readTextLines(folder.path()); }), FileErrorCode::PathFileAccess);
    EXPECT_EQ(errorNumberOf([&] { writeTextLines(folder.filePath(QStringLiteral("no/such/f.txt")), {}); }),
              FileErrorCode::PathNotFound);

    // Patterns match file names in any case on a case-sensitive file system.
    const QString projects = folder.makeFolder(QStringLiteral("projects"));
    // The last name has no dot, so the pattern must leave it out along with the text file.
    for (const char* name : {"a.TLM", "b.tlm", "c.Tlm", "d.txt", "TLM"}) {
        folder.writeFile(QStringLiteral("projects/") + QLatin1String(name), "x");
    }
    EXPECT_EQ(QDir(projects).entryList({caseInsensitivePattern(QStringLiteral("*.TLM"))}, QDir::Files, QDir::Name),
              (QStringList{"a.TLM", "b.tlm", "c.Tlm"}));

    // A leading backslash is taken as a separator and does not make the path absolute.
    EXPECT_EQ(programFilePath(QStringLiteral("\\Tallimar.ini")),
              state().programFolder + QStringLiteral("/Tallimar.ini"));
}
