// Makes the tab templates file the program ships, "PreDefined.Tab": a
// database with one ready-made tab per table and its layout in the table
// named like it with " field defs".
//
//     maketabtemplates <data folder>
//
// writes <data folder>/program/PreDefined.Tab. Run it again after changing
// anything here; the output is the same on every run.
#include "platform/database.h"
#include "platform/fielddef.h"
#include "platform/lockfile.h"
#include "platform/recordset.h"
#include "project/projectchecks.h"
#include "userinfo/fieldlayout.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace tallimar;

namespace {

[[noreturn]] void fail(const QString& why) {
    std::fprintf(stderr, "maketabtemplates: %s\n", why.toLocal8Bit().constData());
    std::exit(1);
}

// Fields stand in one column, every caption's text ending 105 twips left of
// its field, measured in the font the form shows captions in.
constexpr int FieldLeft = 1800;
constexpr int FirstTop = 240;
constexpr int RowGap = 75;

struct TemplateField {
    FieldDef column;
    int width;  // of the input control; a checkbox keeps its box's size
    int height;
};

void makeTemplate(Database& db, const QString& name, const std::vector<TemplateField>& fields) {
    TableDef table{name, {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single)}};
    for (const TemplateField& f : fields) table.fields.push_back(f.column);
    db.createTable(table);
    const QString layout = name + QStringLiteral(" field defs");
    db.createTable(fieldDefsTableDef(layout));

    const QFont font = fieldFont(DefaultFieldFontSize);
    auto defs = db.openRecordset(layout);
    int top = FirstTop;
    for (const TemplateField& f : fields) {
        const bool checkbox = f.column.type == FieldType::YesNo;
        const int textWidth = textSizeTwips(font, f.column.name).width();
        defs->addNew();
        defs->setValue(QStringLiteral("Name"), QString(f.column.name + QStringLiteral("_L")));
        defs->setValue(QStringLiteral("Left"), FieldLeft - 105 - textWidth);
        defs->setValue(QStringLiteral("Top"), top + (checkbox ? 0 : 30));
        defs->setValue(QStringLiteral("Width"), textWidth + CaptionWidthPadding);
        defs->setValue(QStringLiteral("height"), CaptionTemplateSize.height());
        defs->update();
        defs->addNew();
        defs->setValue(QStringLiteral("Name"), f.column.name);
        defs->setValue(QStringLiteral("Left"), FieldLeft);
        defs->setValue(QStringLiteral("Top"), top);
        if (!checkbox) {
            defs->setValue(QStringLiteral("Width"), f.width);
            defs->setValue(QStringLiteral("height"), f.height);
        }
        defs->update();
        top += f.height + RowGap;
    }
    defs->close();
}

FieldDef text(const char* name, int size) { return FieldDef::text(QString::fromUtf8(name), size, true); }
FieldDef ofType(const char* name, int type) {
    FieldDef f = FieldDef::ofType(QString::fromUtf8(name), type);
    if (type == FieldType::Memo) f.allowZeroLength = true;
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    // Measuring caption texts needs fonts, and fonts need a GUI application;
    // no window is shown, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: maketabtemplates <data folder>\n");
        return 2;
    }
    const QString program = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/program");
    if (!QDir().mkpath(program)) fail(QStringLiteral("cannot make the folder %1").arg(program));
    const QString path = program + QStringLiteral("/PreDefined.Tab");
    QFile::remove(path);
    QFile::remove(LockFile::lockPathFor(path));
    try {
        auto db = Database::create(path);
        const int line = 285;
        makeTemplate(*db, QStringLiteral("Contact Details"),
                     {{ofType("Home Address", FieldType::Memo), 3600, 855},
                      {text("City", 40), 2400, line},
                      {text("Postcode", 12), 1080, line},
                      {text("Home Phone", 30), 1800, line},
                      {text("Mobile Phone", 30), 1800, line},
                      {text("Private Email", 100), 3600, line}});
        makeTemplate(*db, QStringLiteral("Emergency Contact"),
                     {{text("Contact Name", 60), 3000, line},
                      {text("Relationship", 40), 2400, line},
                      {text("Day Phone", 30), 1800, line},
                      {text("Evening Phone", 30), 1800, line},
                      {ofType("Contact Address", FieldType::Memo), 3600, 855},
                      {ofType("Consent Given", FieldType::YesNo), 0, 255}});
        makeTemplate(*db, QStringLiteral("Equipment"),
                     {{text("Laptop Tag", 30), 1800, line},
                      {text("Laptop Model", 60), 3000, line},
                      {ofType("Monitors", FieldType::Single), 1080, line},
                      {ofType("Desk Phone", FieldType::YesNo), 0, 255},
                      {ofType("Issued On", FieldType::DateTime), 1440, line},
                      {ofType("Returned On", FieldType::DateTime), 1440, line},
                      {ofType("Equipment Notes", FieldType::Memo), 3600, 855}});
        db->execute(QStringLiteral("VACUUM"));
        db->close();
    } catch (const EngineError& e) {
        fail(QStringLiteral("%1 %2").arg(e.number()).arg(e.description()));
    }
    // The lock file belongs to a file in use, not to the shipped one.
    QFile::remove(LockFile::lockPathFor(path));
    return 0;
}
