#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

namespace tallimar {

class SettingsStore;

// What the print dialog remembers for one project, kept in the per-machine
// settings store in the project's own section, so that each project keeps
// its own titles, badge look and chosen report.
struct PrintSettings {
    QString floorplanTitle;
    bool printBoxes = true;
    bool printDate = true;
    bool printFloorName = true;

    QString currentReport;
    QString reportTitle;
    bool printReportDate = true;

    QString badgeTitle = QStringLiteral("Security Badge");
    // Kept as typed: the dialog checks their bounds only for a preview.
    QString titleFontSize = QStringLiteral("20");
    QString subTitleFontSize = QStringLiteral("20");
    QString badgeScale = QStringLiteral("100");
    quint32 badgeColour = 12632256;  // light grey, &H00C0C0C0
    bool badge3D = true;
    QString badgeDefaultTab = QStringLiteral("GENERAL");

    bool operator==(const PrintSettings&) const = default;
};

// The section of a project: its file name without the last four characters
// (the extension and its dot).
QString printSettingsSection(const QString& projectPath);

// Reads the settings of a project; a missing or unreadable value keeps its
// default.
PrintSettings loadPrintSettings(const SettingsStore& store, const QString& projectPath);
// Writes every setting of a project.
void saveFloorplanSettings(SettingsStore& store, const QString& projectPath, const PrintSettings& settings);
void saveReportSettings(SettingsStore& store, const QString& projectPath, const PrintSettings& settings);
void saveBadgeSettings(SettingsStore& store, const QString& projectPath, const PrintSettings& settings);
void savePrintSettings(SettingsStore& store, const QString& projectPath, const PrintSettings& settings);

// The bounds a badge preview checks; the messages are the ones users see.
inline QString badgeScaleMessage() {
    return QCoreApplication::translate("PrintSettings", "The scale must be between 1 and 200");
}
inline QString badgeFontSizeMessage() {
    return QCoreApplication::translate("PrintSettings", "The FontSize must be between 4 and 30");
}
// The message for settings outside their bounds, or empty when they may be
// previewed.
QString badgePreviewProblem(const PrintSettings& settings);

}  // namespace tallimar
