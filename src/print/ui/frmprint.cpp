/*
 * Runs the print window: sections for floorplans, reports, badges and move history, of which at
 * most one is chosen by its option button, and the buttons that print it or show it first. The
 * constructor loads the stored settings, builds the controls, then lets the prepare methods fill
 * them. printChosen() goes to the section's method, which gathers the controls' values and hands a
 * drawing function to previewPrintout() or printWithProgress(). Closing the window saves the
 * settings and deletes it, so close() comes last in the print methods. The restored flags tell
 * which sections may be saved.
 */
#include "print/ui/frmprint.h"

#include "platform/dates.h"
#include "platform/dialogservice.h"
#include "platform/engineerror.h"
#include "platform/messages.h"
#include "platform/twips.h"
#include "print/badge.h"
#include "print/floorplanprinter.h"
#include "print/movelisting.h"
#include "print/pageprinter.h"
#include "print/printjobs.h"
#include "print/reportdefinitions.h"
#include "print/reportprinter.h"
#include "print/ui/frmprintbadge.h"
#include "print/ui/frmreportdefs.h"
#include "print/ui/printwindowset.h"
#include "print/ui/taborder.h"
#include "project/floortabs.h"
#include "project/projectdocument.h"
#include "project/stafflistmodel.h"
#include "userinfo/userinfotabs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace tallimar {

namespace {

constexpr int WindowWidth = 7515;
// The places are those of a smaller system font than this desktop's; the
// whole window is drawn a quarter larger so that every caption fits.
constexpr double LayoutScale = 1.25;

// If a pixel were 15 twips, 5565 would become 463.75 and round to 464 pixels.
int toPixels(double twips) { return int(std::lround(twips * LayoutScale / TwipsPerPixel)); }
// Left, top, width and height are rounded one by one, so a right or bottom edge can lie a pixel
// beside the one that rounding the sum would give.
QRect toPixels(const QRect& twips) {
    return QRect(toPixels(twips.left()), toPixels(twips.top()), toPixels(twips.width()), toPixels(twips.height()));
}
// Undoes toPixels() but for its rounding: at 15 twips a pixel, 5565 goes to 464 pixels and comes
// back as 5568.
double toTwips(int pixels) { return pixels * TwipsPerPixel / LayoutScale; }

template <class W>
W* placed(W* widget, int left, int top, int width, int height, const char* name) {
    // Name and place are set in one go, and the widget is handed back so that the caller can store
    // it in a member. Left and top count from the parent widget, so the places inside a panel
    // start near 0 again.
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(toPixels(QRect(left, top, width, height)));
    return widget;
}

QLabel* caption(QWidget* parent, const QString& text, int left, int top, int width) {
    auto* label = new QLabel(text, parent);
    // For a caption beside a field the callers pass the field's own top; the 30 twips bring the
    // label's text down towards the field's.
    label->setGeometry(toPixels(QRect(left, top + 30, width, 255)));
    return label;
}

// A badge entry is the list entry without the mark of a member on no plan
// and without the comma of a member who has no first name.
QString badgeName(const QString& entry) {
    // Trimming comes first, because the mark is looked for at the start and the comma at the end.
    // " - Name, " becomes "Name", while "Name, First" stays as it is.
    QString name = entry.trimmed();
    if (name.startsWith(QStringLiteral("- "))) name = name.mid(2);
    if (name.endsWith(u',')) name.chop(1);
    return name;
}

// Blanks at the ends and case do not count, so " Phone List" matches "phone list"; two empty texts
// match as well.
bool sameText(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

std::optional<double> numberIn(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
    return value;
}

}  // namespace

FrmPrint::FrmPrint(ProjectDocument& document, PrintWindowSet& windows, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      document_(document),
      windows_(windows),
      projectPath_(document.project().path) {
    setObjectName(QStringLiteral("FrmPrint"));
    setWindowTitle(tr("Print"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    // Without a settings store the members of settings_ keep their initial values, and the prepare
    // methods fill the controls from those.
    if (windows_.services.settings) settings_ = loadPrintSettings(*windows_.services.settings, projectPath_);
    buildControls();
    // The panels have to be shut and the sections stacked before the window is centred, because
    // this call fixes the window's size.
    arrangeSections(false, false, false);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    prepareFloorplanOptions();
    prepareReportOptions();
    prepareBadgeOptions();
    // The tool tips are cleared after all controls are made; a control added later than this would
    // keep its own.
    if (!document_.project().options.DisplayToolTips) {
        for (QWidget* child : findChildren<QWidget*>()) child->setToolTip(QString());
    }
    // A report waiting in windows_ can be chosen here because prepareReportOptions() has filled
    // the list; it takes the place of the report restored from the settings.
    const QString pending = windows_.takeReportToPrint();
    if (!pending.isEmpty()) chooseReport(pending);
    // Closing runs closeEvent(), which still saves. That uses projectPath_, copied when the window
    // was made, and so does not ask the closed project for its path.
    connect(&document_, &ProjectDocument::projectClosed, this, &QWidget::close);
}

FrmPrint::~FrmPrint() = default;

// The places are twips within the parent widget. Those of the sections are first values:
// arrangeSections() stacks the lower three below each other and sets the height of the ones with a
// panel. A section's controls lie in its back widget, so they move along with it.
void FrmPrint::buildControls() {
    // Floorplan section
    floorplanBack_ = placed(new QWidget(this), 180, 150, 5565, 1800, "PicFloorplanBack");
    optFloorplan_ = placed(new QRadioButton(tr("Floorplan:"), floorplanBack_), 36, 60, 1032, 288, "OptFloorplan");
    floorplans_ = placed(new QComboBox(floorplanBack_), 1128, 60, 2985, 288, "cboFloorplans");
    floorplans_->setToolTip(tr("Click on the down arrow to list floorplans"));
    floorplanOptions_ =
        placed(new QPushButton(tr("Show Options"), floorplanBack_), 4170, 60, 1155, 315, "CmdFloorplanOptions");
    floorplanPanel_ = placed(new QWidget(floorplanBack_), 345, 480, 4995, 1290, "PicFloorplanOptions");
    caption(floorplanPanel_, tr("Title:"), 150, 135, 600);
    floorplanTitle_ = placed(new QLineEdit(floorplanPanel_), 750, 135, 4005, 315, "TxtFloorplanTitle");
    floorplanTitle_->setMaxLength(60);
    floorplanTitle_->setToolTip(tr("The title will be centered at the top of the page"));
    printBoxes_ =
        placed(new QCheckBox(tr("Boxes around names"), floorplanPanel_), 165, 555, 2190, 285, "ChkPrintBoxes");
    printDate_ = placed(new QCheckBox(tr("Print Date"), floorplanPanel_), 2970, 615, 1410, 315, "ChkPrintDate");
    printDate_->setToolTip(tr("If checked, the date will be printed at the top right corner"));
    printName_ =
        placed(new QCheckBox(tr("Print Floorplan Name"), floorplanPanel_), 165, 840, 2625, 315, "ChkPrintName");
    printName_->setToolTip(tr("If checked, the floorplan name will be centered under the title"));

    // Report section
    reportBack_ = placed(new QWidget(this), 180, 2085, 5565, 1600, "PicReportBack");
    optReport_ = placed(new QRadioButton(tr("Report:"), reportBack_), 45, 60, 1035, 285, "OptReport");
    reports_ = placed(new QComboBox(reportBack_), 1140, 60, 2985, 288, "cboReports");
    reports_->setToolTip(tr("Click on the down arrow to list the reports"));
    reportOptions_ = placed(new QPushButton(tr("Show Options"), reportBack_), 4170, 60, 1155, 315, "cmdReportOptions");
    reportPanel_ = placed(new QWidget(reportBack_), 345, 480, 4995, 1095, "PicReportOptions");
    caption(reportPanel_, tr("Title:"), 150, 135, 600);
    reportTitle_ = placed(new QLineEdit(reportPanel_), 765, 135, 4005, 330, "TxtReportTitle");
    reportTitle_->setToolTip(tr("The title will appear at the top center of the report"));
    reportDate_ = placed(new QCheckBox(tr("Print Date"), reportPanel_), 180, 570, 1245, 270, "ChkreportDate");
    reportDate_->setToolTip(tr("If checked, the date will be printed at the top right corner"));
    reportSetup_ = placed(new QPushButton(tr("&Report Setup"), reportPanel_), 3375, 570, 1395, 345, "cmdREportSetup");
    reportSetup_->setToolTip(tr("Click to add, delete and modify reports"));

    // Badge section
    badgeBack_ = placed(new QWidget(this), 180, 3855, 5565, 2900, "PicBadgeBack");
    optBadge_ = placed(new QRadioButton(tr("Badge:"), badgeBack_), 45, 45, 1035, 285, "OptBadge");
    badges_ = placed(new QComboBox(badgeBack_), 1140, 60, 2985, 288, "cboBadges");
    badges_->setToolTip(tr("Click on the down arrow to list the badges"));
    badgeOptions_ = placed(new QPushButton(tr("Show Options"), badgeBack_), 4170, 60, 1155, 315, "CmdBadgeOptions");
    badgePanel_ = placed(new QWidget(badgeBack_), 345, 480, 4995, 2220, "PicBadgeOptions");
    caption(badgePanel_, tr("Title:"), 60, 210, 700);
    badgeTitle_ = placed(new QLineEdit(badgePanel_), 765, 210, 3210, 315, "TxtBadgeTitle");
    badgeTitle_->setToolTip(tr("The title will print at the top of the badge"));
    caption(badgePanel_, tr("font size"), 4020, -60, 900);
    titleFontSize_ = placed(new QComboBox(badgePanel_), 4020, 210, 735, 288, "CbotitleFontSize");
    titleFontSize_->setEditable(true);
    titleFontSize_->setToolTip(tr("Ajusts the size of the Title font"));
    caption(badgePanel_, tr("Sub Title:"), 0, 570, 760);
    badgeSubTitle_ = placed(new QLineEdit(badgePanel_), 765, 570, 3210, 315, "txtBadgesubtitle");
    badgeSubTitle_->setToolTip(tr("The sub title will be printed under the title"));
    subFontSize_ = placed(new QComboBox(badgePanel_), 4020, 570, 735, 288, "cboSubFontSize");
    subFontSize_->setEditable(true);
    subFontSize_->setToolTip(tr("Adjusts the size of the Sub Title font"));
    caption(badgePanel_, tr("Tab:"), 60, 945, 700);
    tabs_ = placed(new QComboBox(badgePanel_), 765, 945, 3195, 288, "CboTabs");
    tabs_->setToolTip(tr("Select the tab from the user information form to print"));
    caption(badgePanel_, tr("Color:"), 60, 1365, 700);
    colour_ = placed(new QLabel(tr("Click to Change.."), badgePanel_), 780, 1365, 2175, 285, "lblColor");
    colour_->setFrameShape(QFrame::Box);
    colour_->setAutoFillBackground(true);
    colour_->setCursor(Qt::PointingHandCursor);
    colour_->setToolTip(tr("Changes the background color of the badge"));
    // A QLabel has no clicked signal, so eventFilter() watches for the mouse press that opens the
    // colour choice.
    colour_->installEventFilter(this);
    caption(badgePanel_, tr("Scale:"), 60, 1695, 700);
    scale_ = placed(new QLineEdit(QStringLiteral("100"), badgePanel_), 765, 1695, 540, 285, "txtScale");
    scale_->setToolTip(tr("Decrease or increase the size of the badge"));
    look3D_ = placed(new QCheckBox(tr("3D Effect"), badgePanel_), 1695, 1755, 1065, 210, "Chk3d");
    look3D_->setChecked(true);
    look3D_->setToolTip(tr("Fields will have 3d effect when printed "));
    badgePreview_ =
        placed(new QPushButton(tr("Print Pre&view"), badgePanel_), 3360, 1695, 1365, 345, "CmdBadgePreview");

    // Move history section: who moved where between two days.
    movesBack_ = placed(new QWidget(this), 180, 6900, 5565, 500, "PicMoveHistoryBack");
    optMoves_ = placed(new QRadioButton(tr("Move History:"), movesBack_), 45, 60, 1500, 285, "OptMoveHistory");
    optMoves_->setToolTip(tr("Prints who moved where between the two days"));
    caption(movesBack_, tr("From:"), 1620, 60, 500);
    movesFrom_ = placed(new QDateEdit(movesBack_), 2130, 60, 1350, 288, "DtpMovesFrom");
    caption(movesBack_, tr("To:"), 3600, 60, 400);
    movesTo_ = placed(new QDateEdit(movesBack_), 3975, 60, 1350, 288, "DtpMovesTo");
    for (QDateEdit* day : {movesFrom_, movesTo_}) {
        day->setCalendarPopup(true);
        day->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        day->installEventFilter(this);
        // The focus lands in the field's own line edit.
        for (QWidget* part : day->findChildren<QWidget*>()) part->installEventFilter(this);
    }
    // Who sat where last month, up to today.
    movesTo_->setDate(QDate::currentDate());
    // addMonths() ends on the last day of a shorter month: from 31 March it goes to 28 February,
    // or 29 in a leap year.
    movesFrom_->setDate(QDate::currentDate().addMonths(-1));
    movesFrom_->setToolTip(tr("The first day whose moves are printed"));
    movesTo_->setToolTip(tr("The last day whose moves are printed"));

    print_ = placed(new QPushButton(tr("Print"), this), 5835, 195, 1530, 405, "CmdPrint");
    printSetup_ = placed(new QPushButton(tr("Print Setup"), this), 5835, 675, 1530, 405, "cmdPrintSetup");
    printSetup_->setToolTip(tr("Click to specify printing options such as page size and orientation"));
    cancel_ = placed(new QPushButton(tr("Cancel"), this), 5835, 1155, 1530, 405, "CmdCancel");
    // Every printout can be looked at on screen before it goes to paper.
    preview_ = placed(new QPushButton(tr("Previe&w"), this), 5835, 1635, 1530, 405, "CmdPreview");
    preview_->setToolTip(tr("Shows the printout on the screen before it is printed"));
    print_->setDefault(true);

    // The option buttons have different parent widgets, and Qt makes radio buttons exclusive by
    // themselves only among siblings. The group is what lets a choice in one section clear the
    // others.
    options_ = new QButtonGroup(this);
    options_->addButton(optFloorplan_);
    options_->addButton(optReport_);
    options_->addButton(optBadge_);
    options_->addButton(optMoves_);

    // The option buttons open their section's panel only while a panel is open.
    connect(optFloorplan_, &QRadioButton::clicked, this, [this] {
        // clicked comes from the user; setChecked() does not raise it. A section chosen by
        // chooseSection(), after a focus change for instance, therefore leaves the panels as they
        // are.
        if (panelOpen(Section::Floorplan) || panelOpen(Section::Report) || panelOpen(Section::Badge))
            arrangeSections(true, false, false);
    });
    connect(optReport_, &QRadioButton::clicked, this, [this] {
        if (panelOpen(Section::Floorplan) || panelOpen(Section::Report) || panelOpen(Section::Badge))
            arrangeSections(false, true, false);
    });
    connect(optBadge_, &QRadioButton::clicked, this, [this] {
        if (panelOpen(Section::Floorplan) || panelOpen(Section::Report) || panelOpen(Section::Badge))
            arrangeSections(false, false, true);
    });
    connect(floorplanOptions_, &QPushButton::clicked, this, [this] { toggleOptions(Section::Floorplan); });
    connect(reportOptions_, &QPushButton::clicked, this, [this] { toggleOptions(Section::Report); });
    connect(badgeOptions_, &QPushButton::clicked, this, [this] { toggleOptions(Section::Badge); });
    // eventFilter() chooses the section when one of these lists gets the focus, so moving into a
    // list is enough to pick what is printed.
    for (QComboBox* box : {floorplans_, reports_, badges_}) box->installEventFilter(this);
    // activated is raised by the user's choice and not by setCurrentIndex(), so
    // prepareBadgeOptions() can select a member without overwriting the sub title.
    connect(badges_, &QComboBox::activated, this, [this](int row) { badgeSubTitle_->setText(badges_->itemText(row)); });
    // The report setup is opened with the report chosen here, or with an empty name when none is.
    connect(reportSetup_, &QPushButton::clicked, this, [this] {
        FrmReportDefs& writer = windows_.reportWriter();
        writer.showFromPrintDialog(chosenReport());
    });
    connect(badgePreview_, &QPushButton::clicked, this, &FrmPrint::previewBadge);
    connect(print_, &QPushButton::clicked, this, [this] { printChosen(false); });
    connect(preview_, &QPushButton::clicked, this, [this] { printChosen(true); });
    connect(printSetup_, &QPushButton::clicked, this, [] { choosePrinter(QStringLiteral("cmdPrintSetup_ERR: ")); });
    connect(cancel_, &QPushButton::clicked, this, &QWidget::close);

    // colour_ is left out of the chain, as it is a label worked with the mouse.
    chainTabOrder(
        {optFloorplan_, floorplans_,   floorplanOptions_, floorplanTitle_, printBoxes_,    printDate_,   printName_,
         optReport_,    reports_,      reportOptions_,    reportTitle_,    reportDate_,    reportSetup_, optBadge_,
         badges_,       badgeOptions_, badgeTitle_,       titleFontSize_,  badgeSubTitle_, subFontSize_, tabs_,
         scale_,        look3D_,       badgePreview_,     optMoves_,       movesFrom_,     movesTo_,     print_,
         printSetup_,   cancel_,       preview_});
}

// isHidden() is the state set by setVisible(). isVisible() would not do, since it is false for an
// open panel while the window itself is not shown yet.
bool FrmPrint::panelOpen(Section section) const {
    switch (section) {
        case Section::Floorplan:
            return !floorplanPanel_->isHidden();
        case Section::Report:
            return !reportPanel_->isHidden();
        case Section::Badge:
            return !badgePanel_->isHidden();
        case Section::MoveHistory:  // its two days are always shown
        case Section::None:
            break;
    }
    return false;
}

// Callers pass true for at most one section, so opening a panel shuts the others. A new height
// shifts what lies below, which is why the stacking and the window's size follow in the same call.
void FrmPrint::arrangeSections(bool floorplan, bool report, bool badge) {
    auto arrange = [](QWidget* back, QWidget* panel, QWidget* option, QPushButton* button, bool open) {
        // Open, a section reaches 200 twips below its panel; shut, it is 1.75 times as high as its
        // option button. For floorplans, apart from rounding, that is 480 + 1290 + 200 = 1970
        // against 1.75 * 288 = 504.
        const double height =
            open ? toTwips(panel->y()) + toTwips(panel->height()) + 200 : 1.75 * toTwips(option->height());
        panel->setVisible(open);
        button->setText(open ? tr("Hide Options") : tr("Show Options"));
        QRect geometry = back->geometry();
        geometry.setHeight(toPixels(height));
        back->setGeometry(geometry);
    };
    arrange(floorplanBack_, floorplanPanel_, optFloorplan_, floorplanOptions_, floorplan);
    arrange(reportBack_, reportPanel_, optReport_, reportOptions_, report);
    arrange(badgeBack_, badgePanel_, optBadge_, badgeOptions_, badge);
    // Top to bottom is the needed order: each top is computed from the section above, which must
    // have its new height and place by then.
    reportBack_->move(reportBack_->x(), floorplanBack_->y() + floorplanBack_->height());
    badgeBack_->move(badgeBack_->x(), reportBack_->y() + reportBack_->height());
    movesBack_->move(movesBack_->x(), badgeBack_->y() + badgeBack_->height());
    // The buttons at the right need their room too when every panel is shut.
    const int height =
        std::max(movesBack_->y() + movesBack_->height() + toPixels(400), preview_->geometry().bottom() + toPixels(200));
    setFixedSize(toPixels(WindowWidth), height);
}

void FrmPrint::toggleOptions(Section section) {
    // The button of an open panel shuts it and leaves the chosen section alone; the button of a
    // shut one also chooses its section.
    if (panelOpen(section)) {
        arrangeSections(false, false, false);
        return;
    }
    arrangeSections(section == Section::Floorplan, section == Section::Report, section == Section::Badge);
    chooseSection(section);
}

FrmPrint::Section FrmPrint::chosenSection() const {
    if (optFloorplan_->isChecked()) return Section::Floorplan;
    if (optReport_->isChecked()) return Section::Report;
    if (optBadge_->isChecked()) return Section::Badge;
    if (optMoves_->isChecked()) return Section::MoveHistory;
    return Section::None;
}

void FrmPrint::chooseSection(Section section) {
    switch (section) {
        case Section::Floorplan:
            optFloorplan_->setChecked(true);
            break;
        case Section::Report:
            optReport_->setChecked(true);
            break;
        case Section::Badge:
            optBadge_->setChecked(true);
            break;
        case Section::MoveHistory:
            optMoves_->setChecked(true);
            break;
        case Section::None:
            // An exclusive group does not let its checked button be unchecked, so the rule is
            // lifted while all are cleared and put back for the next choice.
            options_->setExclusive(false);
            for (QAbstractButton* button : options_->buttons()) button->setChecked(false);
            options_->setExclusive(true);
            break;
    }
}

bool FrmPrint::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // A disabled section is not chosen: its option button is off when there is nothing to
        // print in it.
        if (watched == floorplans_ && optFloorplan_->isEnabled()) chooseSection(Section::Floorplan);
        if (watched == reports_ && optReport_->isEnabled()) chooseSection(Section::Report);
        if (watched == badges_ && optBadge_->isEnabled()) chooseSection(Section::Badge);
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (widget && (widget == movesFrom_ || widget == movesTo_ || movesFrom_->isAncestorOf(widget) ||
                       movesTo_->isAncestorOf(widget)))
            chooseSection(Section::MoveHistory);
    }
    if (watched == colour_ && event->type() == QEvent::MouseButtonPress) {
        chooseColour();
        // The press is used up here; the focus events above go on to the base class, so that the
        // lists and fields still handle them.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void FrmPrint::prepareFloorplanOptions() {
    reportingStep(QStringLiteral("PrepareFloorplanOptions_ERR: "), [&] {
        const FloorTabs& tabs = document_.floorTabs();
        // Without floorplans floorplanRestored_ stays false, so closing does not write the
        // unfilled controls over the stored floorplan settings.
        if (tabs.count() == 0) {
            for (QWidget* w : std::initializer_list<QWidget*>{optFloorplan_, floorplans_, floorplanOptions_})
                w->setEnabled(false);
            return;
        }
        printBoxes_->setChecked(settings_.printBoxes);
        printDate_->setChecked(settings_.printDate);
        printName_->setChecked(settings_.printFloorName);
        floorplanTitle_->setText(settings_.floorplanTitle);
        floorplanRestored_ = true;
        floorplans_->clear();
        floorplans_->addItem(allFloorplansEntry());
        floorplans_->addItems(tabs.captions());
        // Row 0 is the entry for all floorplans, which shifts the tabs by one: tab 2 is row 3.
        // With no tab selected the list shows no choice.
        floorplans_->setCurrentIndex(tabs.selected() >= 0 ? tabs.selected() + 1 : -1);
    });
}

void FrmPrint::relistReports() {
    // The name is read before the list is cleared, so the choice survives a new listing. A report
    // that is gone leaves the list without a choice.
    const QString keep = reports_->currentText();
    QStringList names;
    // If the listing fails, names stays empty and the section is disabled like one without
    // reports.
    reportingStep(QStringLiteral("ListReports_ERR: "),
                  [&] { names = listReports(document_.project().requireDatabase()); });
    // The print dialog lists its reports sorted.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    reports_->clear();
    reports_->addItems(names);
    reports_->setCurrentIndex(-1);
    const bool any = !names.isEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{optReport_, reports_, reportOptions_}) w->setEnabled(any);
    if (!keep.isEmpty()) {
        for (int i = 0; i < reports_->count(); ++i)
            if (sameText(reports_->itemText(i), keep)) reports_->setCurrentIndex(i);
    }
}

void FrmPrint::prepareReportOptions() {
    reportingStep(QStringLiteral("PrepareReportOptions_ERR: "), [&] {
        reportTitle_->setText(settings_.reportTitle);
        reportDate_->setChecked(settings_.printReportDate);
        reportRestored_ = true;
    });
    // A step of its own, so that a failure here leaves the title and date restored and
    // reportRestored_ set.
    reportingStep(QStringLiteral("PrepareReportOptions_ERR: "), [&] {
        relistReports();
        reportSetup_->setEnabled(document_.session().user.ModifyReports);
        if (reports_->count() > 0 && !settings_.currentReport.isEmpty()) {
            for (int i = 0; i < reports_->count(); ++i)
                if (sameText(reports_->itemText(i), settings_.currentReport)) reports_->setCurrentIndex(i);
        }
    });
}

void FrmPrint::prepareBadgeOptions() {
    const StaffListModel& list = document_.staffList();
    // An empty staff list leaves badgeRestored_ false, and closing then keeps the stored badge
    // settings.
    if (list.count() == 0) {
        for (QWidget* w : std::initializer_list<QWidget*>{optBadge_, badges_, badgeOptions_}) w->setEnabled(false);
        return;
    }
    reportingStep(QStringLiteral("PrepareBadgeOptions_ERR: "), [&] {
        for (int size = 4; size <= 30; ++size) {
            // The entries start with a blank, from " 4" to " 30"; currentSettings() trims it
            // before the size is stored or read as a number.
            titleFontSize_->addItem(QStringLiteral(" ") + QString::number(size));
            subFontSize_->addItem(QStringLiteral(" ") + QString::number(size));
        }
        // With the information form open, the badge is the member it shows.
        if (document_.memberDetailsOpen()) {
            const int row = list.rowOfSlot(document_.selection().slot());
            // The sub title has to be set before the list of badges is filled, because the loop
            // below selects the entry whose name equals it.
            if (row >= 0) badgeSubTitle_->setText(badgeName(list.text(row)));
        }
        subFontSize_->setCurrentText(settings_.subTitleFontSize);
        badgeTitle_->setText(settings_.badgeTitle);
        titleFontSize_->setCurrentText(settings_.titleFontSize);
        scale_->setText(settings_.badgeScale);
        badgeColour_ = settings_.badgeColour;
        showBadgeColour();
        look3D_->setChecked(settings_.badge3D);
        badgeRestored_ = true;

        int selected = -1;
        for (int row = 0; row < list.count(); ++row) {
            const QString name = badgeName(list.text(row));
            // The entry carries the list's item data, which printBadge() reads back as the
            // member's slot number. The name alone would not do, as two members can have the same
            // one.
            badges_->addItem(name, list.itemData(row));
            if (sameText(name, badgeSubTitle_->text())) selected = badges_->count() - 1;
        }
        // With no match the first member is selected, but the sub title is left as it is.
        badges_->setCurrentIndex(selected >= 0 ? selected : 0);

        // The tab meant is the one the information form shows, else the general tab.
        const QStringList& visible = document_.project().visibleTabs;
        const QString staffTable = tabTableName(generalTabCaption());
        const QString meant = document_.memberDetailsOpen() && !document_.memberDetailsTable().isEmpty()
                                  ? document_.memberDetailsTable()
                                  : staffTable;
        // The setting holds the text shown in tabs_, where the general tab stands under its
        // caption; tabTableName() turns it into a table name that can be compared with the visible
        // ones.
        const QString remembered = tabTableName(settings_.badgeDefaultTab.trimmed());
        int tab = -1;
        for (const QString& name : visible) {
            tabs_->addItem(sameText(name, staffTable) ? generalTabCaption() : name);
            if (sameText(name, meant)) tab = tabs_->count() - 1;
            if (sameText(name, remembered)) tab = tabs_->count() - 1;
        }
        tabs_->setCurrentIndex(tab);
    });
}

void FrmPrint::showBadgeColour() {
    // The colour shows because the label fills its background from the Window role, as set up in
    // buildControls().
    QPalette palette = colour_->palette();
    palette.setColor(QPalette::Window, colourFromBgr(badgeColour_));
    colour_->setPalette(palette);
}

void FrmPrint::chooseColour() {
    if (!windows_.services.dialogs) return;
    reportingStep(QStringLiteral("GetColor_Err: "), [&] {
        const auto chosen = windows_.services.dialogs->chooseColour(colourFromBgr(badgeColour_));
        // No value means that the choice was given up; the colour stays as it was.
        if (!chosen) return;
        badgeColour_ = bgrFromColour(*chosen);
        showBadgeColour();
    });
}

QString FrmPrint::chosenReport() const { return reports_->currentIndex() >= 0 ? reports_->currentText() : QString(); }

void FrmPrint::chooseReport(const QString& name) {
    // An unknown name changes neither the list nor the chosen section.
    for (int i = 0; i < reports_->count(); ++i) {
        if (sameText(reports_->itemText(i), name)) {
            reports_->setCurrentIndex(i);
            chooseSection(Section::Report);
            return;
        }
    }
}

PrintSettings FrmPrint::currentSettings() const {
    // Starting from the loaded settings keeps the values that have no control in this window.
    PrintSettings s = settings_;
    s.floorplanTitle = floorplanTitle_->text();
    s.printBoxes = printBoxes_->isChecked();
    s.printDate = printDate_->isChecked();
    s.printFloorName = printName_->isChecked();
    s.currentReport = reports_->currentIndex() >= 0 ? reports_->currentText() : QString();
    s.reportTitle = reportTitle_->text();
    s.printReportDate = reportDate_->isChecked();
    s.badgeTitle = badgeTitle_->text();
    s.titleFontSize = titleFontSize_->currentText().trimmed();
    s.subTitleFontSize = subFontSize_->currentText().trimmed();
    s.badgeScale = scale_->text();
    s.badgeColour = badgeColour_;
    s.badge3D = look3D_->isChecked();
    s.badgeDefaultTab = tabs_->currentText();
    return s;
}

void FrmPrint::saveSettings() {
    // The settings are written once: saved_ makes a second close event do nothing here.
    if (saved_ || !windows_.services.settings) return;
    saved_ = true;
    SettingsStore& store = *windows_.services.settings;
    const PrintSettings s = currentSettings();
    // A section that was never filled keeps what is stored for it.
    if (floorplanRestored_) saveFloorplanSettings(store, projectPath_, s);
    if (reportRestored_) saveReportSettings(store, projectPath_, s);
    if (badgeRestored_) saveBadgeSettings(store, projectPath_, s);
}

void FrmPrint::closeEvent(QCloseEvent* event) {
    // The print methods that end in close() pass through here as well, so their choices are kept
    // for the next window.
    saveSettings();
    QDialog::closeEvent(event);
}

void FrmPrint::printChosen(bool previewFirst) {
    switch (chosenSection()) {
        case Section::Floorplan:
            printFloorplans(previewFirst);
            break;
        case Section::Report:
            printReport(previewFirst);
            break;
        case Section::Badge:
            printBadge(previewFirst ? BadgeOutput::PrintPreview : BadgeOutput::Printer);
            break;
        case Section::MoveHistory:
            printMoveHistory(previewFirst);
            break;
        case Section::None:
            break;
    }
}

void FrmPrint::printFloorplans(bool previewFirst) {
    QPrinter* printer = windows_.services.printer;
    if (!printer) return;
    const FloorplanChoice choice =
        floorplansToPrint(floorplans_->currentText(), floorplans_->currentIndex(), document_.floorTabs().count());
    // With a message nothing is printed. After Print the window closes on it, after Preview it
    // stays open.
    if (!choice.message.isEmpty()) {
        showMessage(choice.message, MessageButtons::Ok, MessageIcon::Information);
        if (!previewFirst) close();
        return;
    }
    const FloorplanChoices choices{floorplanTitle_->text(), printBoxes_->isChecked(), printDate_->isChecked(),
                                   printName_->isChecked()};
    ProjectDocument& document = document_;
    // Makes a drawing function for a set of floorplans. Positions and choices are copied into it,
    // so it can be run more than once and does not depend on the controls any more; the document
    // is held by reference and has to outlive it.
    auto drawFloors = [&document, choices](const std::vector<int>& positions) {
        return [&document, choices, positions](PagePrinter& pages,
                                               const PrintProgress& progress) -> std::optional<UserNotice> {
            bool anyPrinted = false;
            for (size_t i = 0; i < positions.size(); ++i) {
                FloorplanJob job = floorplanJob(document, positions[i], choices);
                job.progress = progress;
                if (job.picture.isNull()) {
                    // That floorplan is not printed; the others of "All Floorplans" still are.
                    const UserNotice notice = floorplanUserNotice(481, QStringLiteral("Invalid picture"));
                    showMessage(notice.text, notice.buttons, notice.icon, notice.title);
                    continue;
                }
                // The new page comes before a floorplan that follows a printed one, not after
                // each. Of three floorplans with no picture for the second, the first and third
                // are drawn with one page change and no blank page.
                if (anyPrinted) pages.newPage();
                anyPrinted = true;
                const FloorplanOutcome outcome = printFloorplan(pages, job);
                if (outcome.failure) return outcome.failure;
                // Cancelling is no failure: the remaining floorplans are left out and no notice is
                // returned.
                if (outcome.cancelled) break;
            }
            return std::nullopt;
        };
    };
    if (previewFirst) {
        previewPrintout(*printer, tr("Print Preview"), drawFloors(choice.positions), this);
        return;
    }
    // Each floorplan is a document of its own; into a PDF file they all go
    // as the pages of one, so that no floorplan overwrites another.
    if (printer->outputFormat() == QPrinter::PdfFormat) {
        const QString name = choice.positions.size() == 1 ? document_.project().floorNames.value(choice.positions[0])
                                                          : allFloorplansEntry();
        printWithProgress(*printer, printingStatusText(name), drawFloors(choice.positions), this);
    } else {
        for (const int position : choice.positions) {
            // Cancelling one floorplan ends the loop, while a failure of one lets the next be
            // tried.
            if (printWithProgress(*printer, printingStatusText(document_.project().floorNames.value(position)),
                                  drawFloors({position}), this) == PrintResult::Cancelled)
                break;
        }
    }
    // Reached after a cancelled run too; printReport() and printMoveHistory() close only when the
    // result is Printed.
    close();
}

void FrmPrint::printReport(bool previewFirst) {
    QPrinter* printer = windows_.services.printer;
    if (!printer) return;
    ReportJob job = reportJob(document_, {reports_->currentText(), reportTitle_->text(), reportDate_->isChecked()});
    ProjectDocument& document = document_;
    // The lambda is mutable because it writes the progress it is given into its own copy of the
    // job. The job is gathered beforehand, so drawing again uses the same title, date and staff.
    const PrintDrawing drawing = [&document, job, previewFirst](PagePrinter& pages,
                                                                const PrintProgress& progress) mutable {
        job.progress = progress;
        std::optional<UserNotice> failure;
        // The free printReport() turns engine errors of its own into a failure; requireDatabase()
        // runs before it is entered, so its errors are caught here.
        try {
            // The qualified name is needed: inside the class, printReport means this method and
            // hides the free function.
            const ReportOutcome outcome = tallimar::printReport(document.project().requireDatabase(), pages, job);
            // A preview draws its pages again and again; their messages are the printout's.
            if (!previewFirst)
                for (const QString& message : outcome.messages) showMessage(message);
            failure = outcome.failure;
        } catch (const EngineError& error) {
            failure = UserNotice{standardErrorText(QStringLiteral("Print_Report_ERR: "), error)};
        }
        return failure;
    };
    if (previewFirst) {
        previewPrintout(*printer, tr("Print Preview"), drawing, this);
        return;
    }
    // After a cancel or a failure the window stays open for another try.
    if (printWithProgress(*printer, printingStatusText(job.reportName), drawing, this) == PrintResult::Printed) close();
}

void FrmPrint::previewBadge() {
    const PrintSettings s = currentSettings();
    // The texts of the settings are checked before printBadge() turns them into numbers, where one
    // it cannot read becomes 0.
    if (const QString problem = badgePreviewProblem(s); !problem.isEmpty()) {
        showMessage(problem, MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    printBadge(BadgeOutput::Window);
}

void FrmPrint::printBadge(BadgeOutput output) {
    const PrintSettings s = currentSettings();
    BadgeChoices choices;
    choices.slot = badges_->currentData().toInt();
    choices.tab = tabs_->currentText();
    choices.title = badgeTitle_->text();
    choices.subTitle = badgeSubTitle_->text();
    choices.titleFontSize = numberIn(s.titleFontSize).value_or(0);
    choices.subTitleFontSize = numberIn(s.subTitleFontSize).value_or(0);
    choices.scalePercent = numberIn(s.badgeScale).value_or(0);
    choices.colour = badgeColour_;
    choices.look3D = look3D_->isChecked();
    BadgeRequest request;
    const bool ok =
        reportingStep(QStringLiteral("PrinttheBadge_ERR: "), [&] { request = badgeRequest(document_, choices); });
    if (!ok) return;
    if (request.failure) {
        showMessage(request.failure->text, request.failure->buttons, request.failure->icon, request.failure->title);
        return;
    }
    // One layout serves the window, the preview and the printer, so all three are given the same
    // badge.
    const BadgeLayout layout = layoutBadge(request.job);
    if (output == BadgeOutput::Window) {
        // The badge window gets this window's parent, not this window, as its parent: a child
        // would be deleted along with the print window on closing.
        windows_.setBadgePreview(new FrmPrintBadge(document_, layout, parentWidget()));
        return;
    }
    // The printer is asked for only now, so the badge window works without one.
    QPrinter* printer = windows_.services.printer;
    if (!printer) return;
    // The badge is painted at the printer's own resolution, not copied from the screen.
    const PrintDrawing drawing = [layout](PagePrinter& pages, const PrintProgress&) {
        return tallimar::printBadge(pages, layout);
    };
    if (output == BadgeOutput::PrintPreview) {
        previewPrintout(*printer, tr("Print Preview"), drawing, this);
        return;
    }
    // The result is not used: unlike a report, a printed badge leaves the window open.
    printWithProgress(*printer, printingStatusText(badges_->currentText()), drawing, this);
}

void FrmPrint::printMoveHistory(bool previewFirst) {
    QPrinter* printer = windows_.services.printer;
    if (!printer) return;
    const QDate from = movesFrom_->date();
    const QDate to = movesTo_->date();
    // Equal days pass and list a single day. With the days the wrong way round the window stays
    // open for a correction.
    if (from > to) {
        showMessage(tr("The first day comes after the last: no move lies between them."), MessageButtons::Ok,
                    MessageIcon::Exclamation);
        return;
    }
    // The same rows as the batch program's listing of moves.
    MoveListing listing;
    // The moves are read once, before drawing, and copied into the drawing function, so drawing
    // the pages again shows the same rows. A failed read ends the method here.
    if (!reportingStep(QStringLiteral("Print_MoveHistory_ERR: "),
                       [&] { listing = listMoves(document_.project().requireDatabase(), from, to); }))
        return;
    const PrintDrawing drawing = [listing](PagePrinter& pages, const PrintProgress& progress) {
        return printMoveListing(pages, listing, progress);
    };
    if (previewFirst) {
        previewPrintout(*printer, tr("Print Preview"), drawing, this);
        return;
    }
    if (printWithProgress(*printer, printingStatusText(QStringLiteral("Move History")), drawing, this) ==
        PrintResult::Printed)
        close();
}

}  // namespace tallimar
