#include "app/commandline.h"

#include "statefixture.h"

#include <optional>

namespace tallimar {
namespace {

// One command line and what reading it must give. In the line, {P} stands
// for an existing project, {B} for an existing project whose folder and name
// hold blanks, {D} for the folder they lie in and {M} for a file that does
// not exist. User and password are nullopt when the line must leave them as
// they were.
struct CommandLineCase {
    const char* name;
    QString line;
    QString path;
    std::optional<QString> user;
    std::optional<QString> password;
    QString missing;  // the missing file the line is refused for, "" for none
    int padding = 0;  // blanks appended to the line
};

const CommandLineCase Cases[] = {
    {"PathAlone", "{P}", "{P}", {}, {}, {}},
    {"PathWithBlanks", "{B}", "{B}", {}, {}, {}},
    {"PathUserPassword", "{P} /Ubob /Psecret", "{P}", "bob", "secret", {}},
    {"SwitchesInOtherOrderAndCase", "{P} /pSecret /uBob", "{P}", "Bob", "Secret", {}},
    {"ValueEndsAtNextSwitch", "{P} /Ubob/Psecret", "{P}", "bob", "secret", {}},
    {"ValueEndsAtBlankBeforeSlash", "{P} /Ub/ob x /Psecret", "{P}", "b/ob", "secret", {}},
    {"BlankAfterSwitchGivesEmptyValue", "{P} /U bob /Psecret", "{P}", "", "secret", {}},
    {"OnlyPasswordGiven", "{B} /Psecret", "{B}", {}, "secret", {}},
    {"SeveralBlanksBeforeSwitches", "  {P}   /Ubob  ", "{P}", "bob", {}, {}},
    {"LineBeginningWithSwitchIgnored", "/Ubob /Psecret", "", {}, {}, {}},
    {"PathBeginningLikeSwitchIsAPath", "/proc/version", "/proc/version", {}, {}, {}},
    {"UninstallerIgnored", "{D}/ST5UNST.EXE /Ubob", "", "bob", {}, {}},
    {"UninstallerNameIsCaseSensitive", "{D}/st5unst.exe", "{D}/st5unst.exe", {}, {}, {}},
    {"MissingFile", "{M} /Ubob", "", "bob", {}, "{M}"},
    {"FolderIsNoProject", "{D}", "", {}, {}, "{D}"},
    // Folders are separated by "/" here, so a switch must follow a blank.
    {"SwitchGluedToPathIsPartOfIt", "{P}/Ubob", "", {}, {}, "{P}/Ubob"},
    {"EmptyLine", "   ", "", {}, {}, {}},
    // A project on a server is no file that could be missing.
    {"ServerLocation",
     "postgresql://anna@db.example:5432/office /Ubob",
     "postgresql://anna@db.example:5432/office",
     "bob",
     {},
     {}},
    {"OverlongLineIgnored", "{P} /Ubob", "", {}, {}, {}, MaxCommandLineLength},
};

class CommandLineTest : public StateFixture, public ::testing::WithParamInterface<CommandLineCase> {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        project = folder.writeFile(QStringLiteral("office.tlm"), "project");
        spacedProject = folder.writeFile(QStringLiteral("My Projects/head office.tlm"), "project");
        folder.writeFile(QStringLiteral("ST5UNST.EXE"), "program");
        folder.writeFile(QStringLiteral("st5unst.exe"), "project");
        state().session().user.UserName = QStringLiteral("earlier user");
        state().session().user.Password = QStringLiteral("earlier password");
    }

    QString expand(QString text) const {
        text.replace(QStringLiteral("{P}"), project);
        text.replace(QStringLiteral("{B}"), spacedProject);
        text.replace(QStringLiteral("{D}"), folder.path());
        text.replace(QStringLiteral("{M}"), folder.filePath(QStringLiteral("missing.tlm")));
        return text;
    }

    QString project;
    QString spacedProject;
};

TEST_P(CommandLineTest, ReadsPathAndLogin) {
    const CommandLineCase& c = GetParam();
    const QString missing = expand(c.missing);

    QString path;
    QString refused;
    try {
        path = readCommandLine(expand(c.line) + QString(c.padding, u' '), state().session().user);
    } catch (const MissingProjectFile& e) {
        refused = e.path();
    }

    EXPECT_EQ(path, expand(c.path));
    EXPECT_EQ(refused, missing);
    EXPECT_EQ(state().session().user.UserName, c.user.value_or(QStringLiteral("earlier user")));
    EXPECT_EQ(state().session().user.Password, c.password.value_or(QStringLiteral("earlier password")));
}

INSTANTIATE_TEST_SUITE_P(Grammar, CommandLineTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<CommandLineCase>& testCase) { return testCase.param.name; });

class JoinCommandLineTest : public StateFixture {};

TEST_F(JoinCommandLineTest, ArgumentsKeepTheirBlanksAndReadBackAsGiven) {
    const QString project = folder.writeFile(QStringLiteral("My Projects/head office.tlm"), "project");

    const QString line = joinCommandLine({project, QStringLiteral("/Ubob"), QStringLiteral("/Psecret")});

    EXPECT_EQ(line, project + QStringLiteral(" /Ubob /Psecret"));
    EXPECT_EQ(readCommandLine(line, state().session().user), project);
    EXPECT_EQ(state().session().user.UserName, QStringLiteral("bob"));
    EXPECT_EQ(state().session().user.Password, QStringLiteral("secret"));
    EXPECT_EQ(joinCommandLine({}), QString());
}

}  // namespace
}  // namespace tallimar
