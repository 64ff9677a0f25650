/*
 * Fills the four tabs of the options dialog from the options in force and ties their controls
 * together, all in plain structs. Each tab starts from its struct's defaults, and check boxes that
 * govern other controls are set through OptionsRules, so the filling obeys the same rules as a
 * click. A rule returns at once when its box already has the asked state, which is why the filling
 * code also sets some enabled flags directly. Number, floor and user lists stay at -1 when nothing
 * in force matches an entry. The saving code reads the same structs back.
 */
#include "options/optionsform.h"

#include "platform/conversions.h"
#include "platform/database.h"
#include "platform/fielddef.h"
#include "platform/recordset.h"
#include "project/permissionstable.h"

#include <cmath>

namespace tallimar {

namespace {

const QString NoneChoice = QStringLiteral("None");

// List entries carry one leading blank, which is also what the store
// receives when an entry is saved.
QString listNumber(int value) { return QLatin1Char(' ') + QString::number(value); }

// Includes last only when the steps land on it: 10 to 80 by 5 gives 15 entries. The step must be
// positive or the loop would not move towards its end.
QStringList numberList(int first, int last, int step) {
    QStringList list;
    for (int value = first; value <= last; value += step) list << listNumber(value);
    return list;
}

// The entry of a list of whole numbers that equals a size in force; a
// fractional size matches none.
int indexOfNumber(const QStringList& list, double value, int from = 0) {
    for (int i = from; i < list.size(); ++i) {
        if (const auto number = toNumber(list[i], NumberForm::Plain); number && *number == value) return i;
    }
    return -1;
}

void setSizes(DisplayFieldFrame& frame, const DisplayFieldRef& inForce) {
    frame.widthText = QString::number(inForce.PictureWidth);
    frame.heightText = QString::number(inForce.PictureHeight);
}

DisplayFieldFrame displayFieldFrame(const std::vector<DisplayFieldChoice>& choices, const DisplayFieldRef& inForce) {
    DisplayFieldFrame frame;
    frame.choices = choices;
    // The boxes hold the sizes in force even while hidden, so that saving a
    // text field keeps them as they were.
    setSizes(frame, inForce);
    // Entry 0 is "None", so the search starts at 1, and a field in force that is no longer offered
    // falls back to "None".
    int chosen = 0;
    for (int i = 1; i < int(choices.size()); ++i) {
        if (choices[i].tableName().compare(inForce.TableName, Qt::CaseInsensitive) == 0 &&
            choices[i].fieldName().compare(inForce.FieldName, Qt::CaseInsensitive) == 0) {
            chosen = i;
            break;
        }
    }
    OptionsRules::chooseDisplayField(frame, chosen, inForce);
    return frame;
}

}  // namespace

QString ProjectTabContent::chosenUserName() const {
    return userIndex >= 0 && userIndex < userNames.size() ? userNames[userIndex] : QString();
}

bool DisplayFieldChoice::isNone() const { return text.trimmed().isEmpty() || text == NoneChoice; }

QString DisplayFieldChoice::tableName() const { return isNone() ? QString() : text.section(QLatin1Char('/'), 0, 0); }

// Cuts at the first slash only, so a column name may hold one itself: "Staff/Dept/Unit" gives the
// column "Dept/Unit".
QString DisplayFieldChoice::fieldName() const {
    if (isNone()) return {};
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : text.mid(slash + 1);
}

// The pointer leads into the frame's own list, so it must not be kept once that list changes or
// the frame is gone.
const DisplayFieldChoice* DisplayFieldFrame::chosen() const {
    return choiceIndex >= 0 && choiceIndex < int(choices.size()) ? &choices[choiceIndex] : nullptr;
}

ProjectTabContent projectTabContent(Database& db, const OptionsInForce& options, const QString& loggedInUserName) {
    ProjectTabContent tab;
    tab.duplicateNameWarning = options.DuplicateNameWarning;
    tab.duplicateExtWarning = options.DuplicateExtWarning;
    tab.displayToolTips = options.DisplayToolTips;
    tab.loadLastProject = options.LoadLastProject;
    OptionsRules::setAutoLogin(tab, options.AutoLogin);
    // Must follow setAutoLogin, which enables the login controls when the option is on; from here
    // they are enabled only if the logged-in user is found in the list below.
    tab.loginEnabled = false;

    auto permissions = db.openRecordset(permissionsTableName());
    const int nameColumn = permissions->fieldIndex(QStringLiteral("UserName"));
    // Position 0 is the place in the list of scanned columns, not in the table. Rows without a
    // name are skipped, so userIndex counts entries of userNames, not rows.
    permissions->scanColumns({nameColumn}, [&](const Recordset::ScannedRow& row) {
        const QVariant name = row.value(0);
        if (!name.isNull()) tab.userNames << name.toString();
    });
    permissions->close();

    for (int i = 0; i < tab.userNames.size(); ++i) {
        if (tab.userNames[i].compare(loggedInUserName, Qt::CaseInsensitive) == 0) {
            tab.userIndex = i;
            tab.loginEnabled = true;
            break;
        }
    }
    return tab;
}

FloorplansTabContent floorplansTabContent(const OptionsInForce& options, const QStringList& floorNames) {
    FloorplansTabContent tab;
    OptionsRules::setZoomEntire(tab, options.ZoomEntire);
    OptionsRules::setZoomByPercent(tab, false);
    // Set directly because the flag starts true and the rule above returns early on a box that is
    // already unticked.
    tab.percentEnabled = false;

    tab.percents = numberList(10, 80, 5);
    // A stored percent among the list wins over fitting the whole plan.
    tab.percentIndex = indexOfNumber(tab.percents, options.ZoomPercent);
    // With ZoomEntire on and a percent of 50, entry 8 is found; ticking this box then unticks
    // zoomEntire through the rules. With a percent of 0 nothing matches and zoomEntire stays as
    // the option set it.
    if (tab.percentIndex >= 0) OptionsRules::setZoomByPercent(tab, true);

    tab.maxZoom100 = options.MaxZoom100;
    tab.displayEntireOnLoad = options.DisplayEntireOnLoad;

    OptionsRules::setDefaultFloor(tab, false);
    tab.floorsEnabled = false;
    tab.floors = floorNames;
    // Only the stored name is trimmed, not the captions. When no floor matches, the box stays
    // unticked and the list disabled.
    const QString defaultFloor = options.DefaultFloorplan.trimmed();
    for (int i = 0; i < tab.floors.size(); ++i) {
        if (tab.floors[i].compare(defaultFloor, Qt::CaseInsensitive) == 0) {
            tab.floorIndex = i;
            OptionsRules::setDefaultFloor(tab, true);
            break;
        }
    }
    tab.lobbySeconds = options.LobbySeconds;
    return tab;
}

std::vector<DisplayFieldChoice> displayFieldChoices(Database& db, const QStringList& visibleTabs) {
    std::vector<DisplayFieldChoice> choices{{NoneChoice, 0}};
    for (const QString& table : visibleTabs) {
        if (table.isEmpty() || !db.hasTable(table)) continue;
        const TableDef def = db.tableDef(table);
        // The first column is the member's number, no field to show.
        for (size_t i = 1; i < def.fields.size(); ++i) {
            const FieldDef& field = def.fields[i];
            // Binary columns stay in the list: they are the pictures for which chooseDisplayField
            // shows the size boxes.
            if (field.type == FieldType::Memo || field.type == FieldType::YesNo) continue;
            const QString upper = field.name.toUpper();
            if (upper == QLatin1String("FLOOR") || upper == QLatin1String("LOCATIONX") ||
                upper == QLatin1String("LOCATIONY"))
                continue;
            choices.push_back({table + QLatin1Char('/') + field.name, field.type});
        }
    }
    return choices;
}

StaffNamePanelsTabContent staffNamePanelsTabContent(Database& db, const OptionsInForce& options,
                                                    const QStringList& visibleTabs) {
    StaffNamePanelsTabContent tab;
    // Built once for both frames, which each keep a copy, so the tables' definitions are not read
    // twice.
    const std::vector<DisplayFieldChoice> choices = displayFieldChoices(db, visibleTabs);
    tab.field1 = displayFieldFrame(choices, options.displayField1);
    tab.field2 = displayFieldFrame(choices, options.displayField2);
    tab.fontSizes = numberList(3, 30, 1);
    // A size of 8 gives entry 5, while 8.25 gives -1, and saving then writes no font size.
    tab.fontSizeIndex = indexOfNumber(tab.fontSizes, options.PanelFontSize);
    tab.transparentBackground = options.TransparentBackground;
    return tab;
}

UserInfoTabContent userInfoTabContent(const OptionsInForce& options) {
    UserInfoTabContent tab;
    // A size of 9 therefore selects entry 7, the " 9" of the added numbers, and not entry 0.
    tab.fontSizes << QStringLiteral("9") << numberList(3, 30, 1);
    // Only the added entries are chosen from; the first is the list's own.
    tab.fontSizeIndex = indexOfNumber(tab.fontSizes, options.UserInfoFontSize, 1);
    return tab;
}

namespace OptionsRules {

void setZoomEntire(FloorplansTabContent& tab, bool ticked) {
    if (tab.zoomEntire == ticked) return;
    // The flag must change before the other rule is called: the two call each other, and the early
    // return on an unchanged box is what ends the exchange. After a change exactly one of the two
    // is ticked, so unticking this one ticks the percent box.
    tab.zoomEntire = ticked;
    setZoomByPercent(tab, !ticked);
}

void setZoomByPercent(FloorplansTabContent& tab, bool ticked) {
    if (tab.zoomByPercent == ticked) return;
    tab.zoomByPercent = ticked;
    tab.percentEnabled = ticked;
    setZoomEntire(tab, !ticked);
}

void setDefaultFloor(FloorplansTabContent& tab, bool ticked) {
    if (tab.defaultFloor == ticked) return;
    tab.defaultFloor = ticked;
    // The chosen floor is kept while the list is disabled; saving ignores it as long as the box is
    // unticked.
    tab.floorsEnabled = ticked;
}

void setAutoLogin(ProjectTabContent& tab, bool ticked) {
    if (tab.autoLogin == ticked) return;
    tab.autoLogin = ticked;
    tab.loginEnabled = ticked;
}

void chooseDisplayField(DisplayFieldFrame& frame, int index, const DisplayFieldRef& inForce) {
    frame.choiceIndex = index;
    const DisplayFieldChoice* choice = frame.chosen();
    frame.sizesVisible = choice != nullptr && choice->fieldType == FieldType::Binary;
    // For a column that is no picture the texts and the sample keep what they had. For a picture
    // column the sizes in force replace anything typed before.
    if (!frame.sizesVisible) return;
    setSizes(frame, inForce);
    frame.sampleWidth = inForce.PictureWidth;
    frame.sampleHeight = inForce.PictureHeight;
}

int sampleExtent(const QString& text, int current) {
    const auto number = readTypedNumber(text);
    if (!number || !std::isfinite(*number)) return current;
    const double value = *number;
    // The range is checked before rounding, so 99.6 is refused rather than taken as 100. As "1500"
    // is typed, "1" and "15" leave the sample alone, "150" makes it 150 and "1500" makes it 1500.
    return value >= 100 && value <= 3000 ? roundToInt(value) : current;
}

void typeWidth(DisplayFieldFrame& frame, const QString& text) {
    frame.widthText = text;
    frame.sampleWidth = sampleExtent(text, frame.sampleWidth);
}

void typeHeight(DisplayFieldFrame& frame, const QString& text) {
    frame.heightText = text;
    frame.sampleHeight = sampleExtent(text, frame.sampleHeight);
}

}  // namespace OptionsRules

}  // namespace tallimar
