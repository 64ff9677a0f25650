/*
 * Keeps the print dialog's choices in the settings store, under one application name and a section
 * worked out from the project's path. Loading starts from the defaults of PrintSettings and
 * replaces each one for which the store gives a usable value. Saving is split into floorplan,
 * report and badge parts, so that one can be written without touching the others. A project
 * without a section name loads plain defaults and saves nothing. The badge bounds are checked
 * apart from both, so values outside them can be stored and loaded.
 */
#include "print/printsettings.h"

#include "platform/conversions.h"
#include "platform/serverconnection.h"
#include "platform/settingsstore.h"

#include <QFileInfo>

namespace tallimar {

namespace {

const QString Application = QStringLiteral("TALLIMAR");

// Text that cannot be read as a yes or no gives the fallback.
bool readYesNo(const QString& text, bool fallback) {
    const auto value = toBoolean(text);
    return value ? *value : fallback;
}

QString yesNo(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace

QString printSettingsSection(const QString& projectPath) {
    // The section of a server project is its database's name, as its options'.
    if (isServerLocation(projectPath)) return serverDatabaseName(projectPath);
    const QString name = QFileInfo(projectPath).fileName();
    // "Office.abc" has 10 characters, so the first 6 remain: "Office". A name shorter than four
    // would give a negative length, for which left() returns the whole name; the max makes it an
    // empty section instead.
    return name.left(std::max<qsizetype>(0, name.size() - 4));
}

PrintSettings loadPrintSettings(const SettingsStore& store, const QString& projectPath) {
    PrintSettings s;
    const QString section = printSettingsSection(projectPath);
    // Without a section there is nowhere to read from, so the defaults are returned as they are.
    if (section.isEmpty()) return s;
    // Each call passes the field's present value as the fallback, which at this point is still its
    // default.
    auto text = [&](const char* key, const QString& fallback) {
        return store.value(Application, section, QString::fromLatin1(key), fallback);
    };
    s.floorplanTitle = text("FloorPlan Title", s.floorplanTitle);
    s.printBoxes = readYesNo(text("Print Boxes", {}), s.printBoxes);
    s.printDate = readYesNo(text("Print Date", {}), s.printDate);
    s.printFloorName = readYesNo(text("Print Floor Name", {}), s.printFloorName);
    s.currentReport = text("Current Report", s.currentReport);
    s.reportTitle = text("Report Title", s.reportTitle);
    s.printReportDate = readYesNo(text("Print Report Date", {}), s.printReportDate);
    s.badgeTitle = text("Badge Title", s.badgeTitle);
    s.titleFontSize = text("Title FontSize", s.titleFontSize);
    s.subTitleFontSize = text("SubTitle FontSize", s.subTitleFontSize);
    s.badgeScale = text("Badge Scale", s.badgeScale);
    // A stored colour or 3D choice that is no number leaves the default.
    if (const auto colour = toNumber(text("Badge Color", {}), NumberForm::Plain);
        colour && *colour >= 0 && *colour <= 0xFFFFFF)
        s.badgeColour = quint32(*colour);
    // Any number other than 0 turns the 3D look on.
    if (const auto look = toNumber(text("Badge 3D", {}), NumberForm::Plain)) s.badge3D = *look != 0;
    s.badgeDefaultTab = text("Badge Default Tab", s.badgeDefaultTab);
    return s;
}

// Like the other two save functions, this writes only its own group of keys, and nothing at all
// when the section is empty.
void saveFloorplanSettings(SettingsStore& store, const QString& projectPath, const PrintSettings& s) {
    const QString section = printSettingsSection(projectPath);
    if (section.isEmpty()) return;
    store.setValue(Application, section, QStringLiteral("FloorPlan Title"), s.floorplanTitle);
    store.setValue(Application, section, QStringLiteral("Print Boxes"), yesNo(s.printBoxes));
    store.setValue(Application, section, QStringLiteral("Print Date"), yesNo(s.printDate));
    store.setValue(Application, section, QStringLiteral("Print Floor Name"), yesNo(s.printFloorName));
}

void saveReportSettings(SettingsStore& store, const QString& projectPath, const PrintSettings& s) {
    const QString section = printSettingsSection(projectPath);
    if (section.isEmpty()) return;
    store.setValue(Application, section, QStringLiteral("Current Report"), s.currentReport);
    store.setValue(Application, section, QStringLiteral("Report Title"), s.reportTitle);
    store.setValue(Application, section, QStringLiteral("Print Report Date"), yesNo(s.printReportDate));
}

void saveBadgeSettings(SettingsStore& store, const QString& projectPath, const PrintSettings& s) {
    const QString section = printSettingsSection(projectPath);
    if (section.isEmpty()) return;
    store.setValue(Application, section, QStringLiteral("Badge Scale"), s.badgeScale);
    store.setValue(Application, section, QStringLiteral("Badge Title"), s.badgeTitle);
    // Stored as a decimal number, light grey as "12632256", which loading accepts from 0 to
    // 0xFFFFFF.
    store.setValue(Application, section, QStringLiteral("Badge Color"), QString::number(s.badgeColour));
    // Written as 1 or 0, not as True or False like the other switches, because loading reads this
    // key as a number.
    store.setValue(Application, section, QStringLiteral("Badge 3D"),
                   s.badge3D ? QStringLiteral("1") : QStringLiteral("0"));
    store.setValue(Application, section, QStringLiteral("title FontSize"), s.titleFontSize);
    store.setValue(Application, section, QStringLiteral("SubTitle FontSize"), s.subTitleFontSize);
    store.setValue(Application, section, QStringLiteral("Badge Default Tab"), s.badgeDefaultTab);
}

void savePrintSettings(SettingsStore& store, const QString& projectPath, const PrintSettings& s) {
    saveFloorplanSettings(store, projectPath, s);
    saveReportSettings(store, projectPath, s);
    saveBadgeSettings(store, projectPath, s);
}

// Reports only the first problem, taking the scale, then the title size, then the subtitle size.
// The limits themselves are allowed: a scale of 200 passes and 201 does not. Text that is no
// number fails like one out of bounds.
QString badgePreviewProblem(const PrintSettings& s) {
    const auto scale = toNumber(s.badgeScale);
    if (!scale || *scale < 1 || *scale > 200) return badgeScaleMessage();
    for (const QString& size : {s.titleFontSize, s.subTitleFontSize}) {
        const auto points = toNumber(size);
        if (!points || *points < 4 || *points > 30) return badgeFontSizeMessage();
    }
    return {};
}

}  // namespace tallimar
