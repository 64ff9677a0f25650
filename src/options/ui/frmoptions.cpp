/*
 * Builds the project options dialog in code and runs it on one content struct per tab. fill()
 * reads the structs from the project and its database, the show functions copy them to the
 * widgets, and the handlers write the user's edits back. Where a choice affects other controls, a
 * rule changes the struct first and the tab is then shown again from it. OK saves from the
 * structs, not from the widgets, tab by tab, and hands the new options to the open project on the
 * way; closing in another way drops the edits.
 */
#include "options/ui/frmoptions.h"

#include "options/options.h"
#include "options/optionssaving.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "platform/settingsstore.h"
#include "platform/twips.h"
#include "project/autologin.h"
#include "project/floortabs.h"
#include "project/projectdocument.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>

#include <algorithm>

namespace tallimar {

namespace {

// The places of the tabs' controls are measured from the top of the tab
// control, whose captions take this much of it.
constexpr int TabCaptionsHeight = 360;

// These tips are shared by several controls. They are only marked for translation here and looked
// up by tr() at the place of use, since a constant is set before a translator can be installed.
// The context named must be that of the class, or tr() finds no translation.
const char* const AutoLoginTip =
    QT_TRANSLATE_NOOP("tallimar::FrmOptions", "Tallimar will automatically log in with this user ID and password");
const char* const ZoomPercentTip =
    QT_TRANSLATE_NOOP("tallimar::FrmOptions", "Zoom in and out be the percent specified");
const char* const DefaultFloorTip =
    QT_TRANSLATE_NOOP("tallimar::FrmOptions", "This floorplan will automatically be loaded when the project is opened");
const char* const DisplayFieldTip = QT_TRANSLATE_NOOP(
    "tallimar::FrmOptions", "The field specified will be displayed under the staff member's name on the floorplan");

// A head and shoulders, standing for the photograph a picture field shows.
QPixmap samplePhotograph() {
    // Twice the size the sample first has: 1035 by 1065 twips are 69 by 71 pixels at 15 twips to
    // the pixel. The label scales the picture, so this size sets its sharpness and not the size
    // shown.
    QPixmap picture(138, 142);
    picture.fill(QColor(0xd8, 0xe4, 0xf0));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x4a, 0x5a, 0x70));
    QPainterPath shoulders;
    // The curve starts and ends on the bottom edge, so the line that closes the shape runs along
    // that edge. Its top lies at about 107, below the head, which reaches from 26 to 90.
    shoulders.moveTo(14, 142);
    shoulders.cubicTo(14, 96, 124, 96, 124, 142);
    painter.drawPath(shoulders);
    painter.setBrush(QColor(0xe8, 0xc0, 0x9c));
    painter.drawEllipse(QPointF(69, 58), 27, 32);
    return picture;
}

void tell(const UserNotice& notice) { showMessage(notice.text, notice.buttons, notice.icon, notice.title); }

// Lets a control take its own size at a place in twips, or the size given.
void place(QWidget* control, int left, int top, int width = 0, int height = 0) {
    // A width of 0 means the control's own size, and the height is then ignored. Captions go this
    // way so that a longer translation or a larger font is not cut off.
    if (width == 0) {
        control->adjustSize();
        control->move(twipsToPixels(QPoint(left, top)));
    } else {
        control->setGeometry(twipsToPixels(QRect(left, top, width, height)));
    }
}

// Keeps a control clear of the caption of the box or label before it on
// its line, whose text may be wider in the user's font than it was drawn for.
void keepBeside(const QWidget* before, QWidget* control) {
    // Both controls must share a parent, and the first must already have its final size and place.
    // right() is the last pixel inside: a box at 20 that is 80 wide ends at 99, so the control
    // starts at 105 or further right. It is never pulled to the left.
    const int left = before->geometry().right() + 6;
    if (control->x() < left) control->move(left, control->y());
}

// The top is given as measured from the tab control and is turned into the page's own here, so 615
// becomes 255. The font is set before placing, because the label takes its size from the bold
// text.
QLabel* boldHeading(const QString& text, QWidget* tab, int left, int top) {
    auto* label = new QLabel(text, tab);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(9.75);
    label->setFont(font);
    place(label, left, top - TabCaptionsHeight);
    return label;
}

QCheckBox* checkBox(const char* name, const QString& caption, const QString& tip, QWidget* tab, int left, int top) {
    auto* box = new QCheckBox(caption, tab);
    box->setObjectName(QLatin1String(name));
    box->setToolTip(tip);
    place(box, left, top - TabCaptionsHeight);
    return box;
}

// Unlike checkBox(), this takes the top as measured from the parent itself. Callers placing a list
// straight on a page subtract TabCaptionsHeight, while those placing one inside a group box do
// not.
QComboBox* dropDown(const char* name, const QString& tip, QWidget* parent, int left, int top, int width) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setToolTip(tip);
    place(list, left, top, width, 330);
    return list;
}

// Clearing and refilling a list changes its current index, and the handler would write those
// passing values into the content struct. Blocking the signals keeps the struct as it is. An index
// of -1 leaves nothing chosen.
void setItems(QComboBox* list, const QStringList& items, int index) {
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(index);
}

// Without the blocker, showing a tab would set off the toggled handlers, some of which apply a
// rule and show the tab again.
void setTicked(QCheckBox* box, bool ticked) {
    const QSignalBlocker quiet(box);
    box->setChecked(ticked);
}

}  // namespace

// The document and the settings are held by reference and must outlive the dialog. The pages are
// built before the handlers are connected, as connectHandlers() needs the controls to exist, and
// fill() comes last.
FrmOptions::FrmOptions(ProjectDocument& document, SettingsStore& settings, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      document_(document),
      settings_(settings) {
    setObjectName(QStringLiteral("FrmOptions"));
    setWindowTitle(tr("Project Options"));
    // The dialog deletes itself once closed, so a pointer kept by a caller is no longer valid
    // after that. Being modeless, it also lets the project change or close while it is open.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    Preftab = new QTabWidget(this);
    Preftab->setObjectName(QStringLiteral("Preftab"));
    Preftab->addTab(buildProjectTab(), tr("Project"));
    Preftab->addTab(buildFloorplansTab(), tr("Floorplans"));
    Preftab->addTab(buildStaffNamePanelsTab(), tr("Staff Name Panels"));
    Preftab->addTab(buildUserInfoTab(), tr("User Info Form"));
    place(Preftab, 120, 120, 7335, 4380);

    CmdOK = new QPushButton(tr("&OK"), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdOK->setDefault(true);
    place(CmdOK, 4680, 4635, 1275, 405);
    CmdCancel = new QPushButton(tr("&Cancel"), this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    // A push button in a dialog otherwise becomes the default while it has the focus. With this
    // off, Enter stays with OK even when Cancel is focused.
    CmdCancel->setAutoDefault(false);
    place(CmdCancel, 6120, 4635, 1275, 405);

    setFixedSize(twipsToPixels(QSize(7575, 5175)));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Needs the fixed size set just before, since rect() gives the dialog's centre. The title
        // bar is not counted.
        move(screen->availableGeometry().center() - rect().center());
    }

    // The handlers are live before fill() runs, so filling depends on the show functions blocking
    // signals. A control set there without a blocker would write straight back into the content
    // structs.
    connectHandlers();
    connect(CmdOK, &QPushButton::clicked, this, &FrmOptions::okClicked);
    connect(CmdCancel, &QPushButton::clicked, this, &FrmOptions::close);
    // The handlers and the OK button read the open project, so the dialog must not outlast it.
    connect(&document_, &ProjectDocument::projectClosed, this, &FrmOptions::close);

    // Done after the pages are built, so that no tip is set later. The tips are not put back while
    // the dialog lives: ticking the tool tip box shows its effect here when the dialog is next
    // opened.
    if (!document_.project().options.DisplayToolTips) clearToolTips();
    fill();
}

FrmOptions::~FrmOptions() = default;

// Closes without asking. Edits not yet saved live in the content structs alone and go with the
// dialog.
void FrmOptions::closeEvent(QCloseEvent* event) { event->accept(); }

// The page is made without a parent; addTab() in the constructor hands it to the tab control,
// which then owns it and the controls on it. The other pages are made the same way.
QWidget* FrmOptions::buildProjectTab() {
    auto* tab = new QWidget;
    Label15 = boldHeading(tr("Messages"), tab, 375, 615);
    chkDuplicatename = checkBox("chkDuplicatename", tr("Warn if duplicate name found"),
                                tr("If a name entered already exists, a warning message will appear"), tab, 360, 900);
    chkDuplicateExt =
        checkBox("chkDuplicateExt", tr("Warn if duplicate extension found"),
                 tr("If an extension entered already exists, a warning message will appear"), tab, 360, 1185);
    ChkDisplayToolTips = checkBox("ChkDisplayToolTips", tr("Enable tool tip messages"),
                                  tr("Displays tool tip messages such as this."), tab, 360, 1485);
    Label16 = boldHeading(tr("Restore Options"), tab, 375, 1950);
    chkLoadlast = checkBox("chkLoadlast", tr("Load the last Project opened"),
                           tr("Tallimar will automatically open the last project that was open"), tab, 375, 2235);
    Label17 = boldHeading(tr("Login"), tab, 405, 2790);
    ChkAutoLogin = checkBox("ChkAutoLogin", tr("Login As:"), tr(AutoLoginTip), tab, 390, 3060);
    CboUserNames = dropDown("CboUserNames", tr(AutoLoginTip), tab, 1395, 3075 - TabCaptionsHeight, 2295);
    Label18 = new QLabel(tr("Password:"), tab);
    place(Label18, 465, 3495 - TabCaptionsHeight);
    TxtPassword = new QLineEdit(tab);
    TxtPassword->setObjectName(QStringLiteral("TxtPassword"));
    TxtPassword->setEchoMode(QLineEdit::Password);
    TxtPassword->setToolTip(tr(AutoLoginTip));
    place(TxtPassword, 1380, 3495 - TabCaptionsHeight, 2295, 330);
    Label18->setBuddy(TxtPassword);
    keepBeside(ChkAutoLogin, CboUserNames);
    keepBeside(Label18, TxtPassword);
    // keepBeside() may have pushed just one of the two fields, so both move to the larger left
    // edge to stay in line. If the list was pushed to 110 and the password box stayed at 92, both
    // end at 110.
    const int loginLeft = std::max(CboUserNames->x(), TxtPassword->x());
    CboUserNames->move(loginLeft, CboUserNames->y());
    TxtPassword->move(loginLeft, TxtPassword->y());
    return tab;
}

QWidget* FrmOptions::buildFloorplansTab() {
    auto* tab = new QWidget;
    ChkZoomEntire =
        checkBox("ChkZoomEntire", tr("Zoom out displays entire floorplan"),
                 tr("Floorplan will automatically be resized to fit within the main window"), tab, 300, 585);
    ChkZoominOutPercent = checkBox("ChkZoominOutPercent", tr("Zoom in/out by:"), tr(ZoomPercentTip), tab, 300, 975);
    CboZoomPercent = dropDown("CboZoomPercent", tr(ZoomPercentTip), tab, 1755, 1005 - TabCaptionsHeight, 720);
    Label7 = boldHeading(QStringLiteral("%"), tab, 2520, 1065);
    // boldHeading() is used for the placing, but the sign should have the dialog's text size
    // rather than that of a heading. It stays bold, and must be measured again after the font
    // changes.
    QFont percentFont = Label7->font();
    percentFont.setPointSizeF(font().pointSizeF());
    Label7->setFont(percentFont);
    Label7->adjustSize();
    ChkMaxZoom = checkBox("ChkMaxZoom", tr("Maximum Zoom is 100%"), tr("Floorplan will not zoom in any more than 100%"),
                          tab, 300, 1410);
    chkDisplayEntireonLoad = checkBox(
        "chkDisplayEntireonLoad", tr("Display entire floorplan when floorplan loaded"),
        tr("When a floorplan tab is clicked, the floorplan will be resized to fit in the main window"), tab, 300, 1830);
    chkDefaultFloor =
        checkBox("chkDefaultFloor", tr("On Startup, Show This Floorplan:"), tr(DefaultFloorTip), tab, 300, 2265);
    cboFloors = dropDown("cboFloors", tr(DefaultFloorTip), tab, 2970, 2295 - TabCaptionsHeight, 2400);
    // Worked from left to right: the percent sign is held clear of the list, so the list must have
    // its final place first.
    keepBeside(ChkZoominOutPercent, CboZoomPercent);
    keepBeside(CboZoomPercent, Label7);
    keepBeside(chkDefaultFloor, cboFloors);
    LblLobbySeconds = new QLabel(tr("Lobby screen shows each floorplan for:"), tab);
    place(LblLobbySeconds, 330, 2745 - TabCaptionsHeight);
    SpnLobbySeconds = new QSpinBox(tab);
    SpnLobbySeconds->setObjectName(QStringLiteral("SpnLobbySeconds"));
    // showFloorplansTab() relies on this range to bring a stored number within bounds.
    SpnLobbySeconds->setRange(MinimumLobbySeconds, MaximumLobbySeconds);
    SpnLobbySeconds->setSuffix(tr(" seconds"));
    SpnLobbySeconds->setToolTip(tr("The lobby screen shows the next floorplan after this many seconds"));
    place(SpnLobbySeconds, 2970, 2700 - TabCaptionsHeight, 1500, 330);
    LblLobbySeconds->setBuddy(SpnLobbySeconds);
    keepBeside(LblLobbySeconds, SpnLobbySeconds);
    return tab;
}

// Builds either frame, 1 being the first and another number the second. Places inside the frame
// are measured from the frame, so TabCaptionsHeight is subtracted for the frame alone.
void FrmOptions::buildFieldFrame(QWidget* tab, FieldFrame& controls, int number) {
    const bool first = number == 1;
    controls.frame = new QGroupBox(first ? tr("Display Field #1") : tr("Display Field #2"), tab);
    if (first) {
        place(controls.frame, 165, 480 - TabCaptionsHeight, 3450, 2775);
    } else {
        place(controls.frame, 3735, 465 - TabCaptionsHeight, 3435, 2790);
    }
    QWidget* frame = controls.frame;
    controls.fields = dropDown(first ? "cboOptFields1" : "CboOptFields2", tr(DisplayFieldTip), frame, 168, 390, 3100);

    controls.widthLabel = new QLabel(tr("Width:"), frame);
    controls.widthLabel->setObjectName(first ? QStringLiteral("lblOpt1Width") : QStringLiteral("LblOpt2Width"));
    place(controls.widthLabel, 150, 915);
    // The starting texts here and for the height match the sample's first size. showFieldFrame()
    // replaces them with the content's texts.
    controls.width = new QLineEdit(QStringLiteral("1035"), frame);
    controls.width->setObjectName(first ? QStringLiteral("txtOpt1Width") : QStringLiteral("txtOpt2Width"));
    controls.width->setToolTip(tr("Width of picture on the floorplan"));
    place(controls.width, 150, 1125, 855, 315);
    controls.widthLabel->setBuddy(controls.width);

    controls.heightLabel = new QLabel(tr("Height:"), frame);
    controls.heightLabel->setObjectName(first ? QStringLiteral("LblOpt1height") : QStringLiteral("LblOpt2height"));
    place(controls.heightLabel, 165, 1620);
    controls.height = new QLineEdit(QStringLiteral("1065"), frame);
    controls.height->setObjectName(first ? QStringLiteral("txtOPt1Height") : QStringLiteral("txtOpt2Height"));
    controls.height->setToolTip(tr("Height of picture on the floorplan"));
    place(controls.height, 165, 1845, 855, 315);
    controls.heightLabel->setBuddy(controls.height);

    controls.sampleLabel = new QLabel(first ? tr("Sample:") : tr("Sample"), frame);
    controls.sampleLabel->setObjectName(first ? QStringLiteral("lblOpt1Sample") : QStringLiteral("LblOpt2Sample"));
    place(controls.sampleLabel, 1155, 900);
    controls.sample = new QLabel(frame);
    controls.sample->setObjectName(first ? QStringLiteral("ImgSample1") : QStringLiteral("ImgSample2"));
    controls.sample->setFrameShape(QFrame::Box);
    // Lets showFieldFrame() demonstrate a size just by resizing the label. Without it the picture
    // would keep its own size and be cut off.
    controls.sample->setScaledContents(true);
    controls.sample->setPixmap(samplePhotograph());
    controls.sample->setToolTip(tr("This sample picture displays the size as it will be displayed on the floorplan"));
    place(controls.sample, 1155, 1140, 1035, 1065);
}

QWidget* FrmOptions::buildStaffNamePanelsTab() {
    auto* tab = new QWidget;
    buildFieldFrame(tab, field1, 1);
    buildFieldFrame(tab, field2, 2);
    Label6 = new QLabel(tr("Font Size:"), tab);
    place(Label6, 225, 3450 - TabCaptionsHeight);
    CboPanelFontSize = dropDown("CboPanelFontSize", tr("Font size of the Staff Member's names on the floorplan"), tab,
                                1095, 3405 - TabCaptionsHeight, 855);
    Label6->setBuddy(CboPanelFontSize);
    keepBeside(Label6, CboPanelFontSize);
    chkTransparentBack = checkBox("chkTransparentBack", tr("Transparent Background"),
                                  tr("The floorplan will be visible through the names"), tab, 240, 3840);
    return tab;
}

QWidget* FrmOptions::buildUserInfoTab() {
    auto* tab = new QWidget;
    Label11 = new QLabel(tr("Font Size:"), tab);
    place(Label11, 255, 600 - TabCaptionsHeight);
    cboUserInfoFontSize = dropDown("cboUserInfoFontSize", tr("Font size of fields on the User Information Form"), tab,
                                   1215, 555 - TabCaptionsHeight, 855);
    Label11->setBuddy(cboUserInfoFontSize);
    keepBeside(Label11, cboUserInfoFontSize);
    return tab;
}

// Ties each control to its field in the content structs. follow() serves boxes that affect nothing
// else; boxes whose tick bears on other controls go through OptionsRules and show their tab again.
// The flags are captured by reference, which holds because fill() assigns new values into the
// structs and does not replace the objects.
void FrmOptions::connectHandlers() {
    auto follow = [this](QCheckBox* box, bool& member) {
        connect(box, &QCheckBox::toggled, this, [&member](bool ticked) { member = ticked; });
    };
    // Project
    follow(chkDuplicatename, project_.duplicateNameWarning);
    follow(chkDuplicateExt, project_.duplicateExtWarning);
    follow(ChkDisplayToolTips, project_.displayToolTips);
    follow(chkLoadlast, project_.loadLastProject);
    connect(ChkAutoLogin, &QCheckBox::toggled, this, [this](bool ticked) {
        OptionsRules::setAutoLogin(project_, ticked);
        showProjectTab();
    });
    connect(CboUserNames, &QComboBox::currentIndexChanged, this, [this](int index) { project_.userIndex = index; });
    // textEdited comes from the user's typing and not from setText(), so showing a password does
    // not count as typing one. A password typed and then erased still counts as typed, which
    // matters because chooseAutoLogin() puts a typed password before its other sources.
    connect(TxtPassword, &QLineEdit::textEdited, this, [this](const QString& text) {
        project_.password = text;
        project_.passwordTyped = true;
    });

    // Floorplans
    connect(ChkZoomEntire, &QCheckBox::toggled, this, [this](bool ticked) {
        OptionsRules::setZoomEntire(floorplans_, ticked);
        showFloorplansTab();
    });
    connect(ChkZoominOutPercent, &QCheckBox::toggled, this, [this](bool ticked) {
        OptionsRules::setZoomByPercent(floorplans_, ticked);
        showFloorplansTab();
    });
    connect(CboZoomPercent, &QComboBox::currentIndexChanged, this,
            [this](int index) { floorplans_.percentIndex = index; });
    follow(ChkMaxZoom, floorplans_.maxZoom100);
    follow(chkDisplayEntireonLoad, floorplans_.displayEntireOnLoad);
    connect(chkDefaultFloor, &QCheckBox::toggled, this, [this](bool ticked) {
        OptionsRules::setDefaultFloor(floorplans_, ticked);
        showFloorplansTab();
    });
    connect(cboFloors, &QComboBox::currentIndexChanged, this, [this](int index) { floorplans_.floorIndex = index; });
    connect(SpnLobbySeconds, &QSpinBox::valueChanged, this, [this](int seconds) { floorplans_.lobbySeconds = seconds; });

    // Staff Name Panels
    connectFieldFrame(field1, 1);
    connectFieldFrame(field2, 2);
    connect(CboPanelFontSize, &QComboBox::currentIndexChanged, this,
            [this](int index) { panels_.fontSizeIndex = index; });
    follow(chkTransparentBack, panels_.transparentBackground);

    // User Info Form
    connect(cboUserInfoFontSize, &QComboBox::currentIndexChanged, this,
            [this](int index) { userInfo_.fontSizeIndex = index; });
}

// The struct is looked up by number at the time of each signal. The captured controls are the
// dialog's own members field1 and field2, so they are still there after this function returns.
void FrmOptions::connectFieldFrame(FieldFrame& controls, int number) {
    auto content = [this, number]() -> DisplayFieldFrame& { return number == 1 ? panels_.field1 : panels_.field2; };
    connect(controls.fields, &QComboBox::currentIndexChanged, this, [this, &controls, content, number](int index) {
        // The rule is also given the field the project uses now, which stays the old one until OK
        // hands over the new options.
        OptionsRules::chooseDisplayField(content(), index, document_.project().displayField(number));
        showFieldFrame(controls, content());
    });
    connect(controls.width, &QLineEdit::textEdited, this, [this, &controls, content](const QString& text) {
        OptionsRules::typeWidth(content(), text);
        showFieldFrame(controls, content());
    });
    connect(controls.height, &QLineEdit::textEdited, this, [this, &controls, content](const QString& text) {
        OptionsRules::typeHeight(content(), text);
        showFieldFrame(controls, content());
    });
}

void FrmOptions::clearToolTips() {
    // The search goes down through the pages and group boxes, not just the dialog's direct
    // children.
    for (QWidget* control : findChildren<QWidget*>()) control->setToolTip(QString());
}

// Gathers a copy, since the project keeps the two display fields beside its other options. The
// saves can change the copy while the project stays as it was until takeOptions().
OptionsInForce FrmOptions::optionsInForce() const {
    const Project& project = document_.project();
    OptionsInForce options;
    // Assigns the base part alone; the display fields belong to the derived part and follow
    // separately.
    static_cast<ProjectOptions&>(options) = project.options;
    options.displayField1 = project.displayField1;
    options.displayField2 = project.displayField2;
    return options;
}

// The reverse of optionsInForce(). The two must cover the same members, or an option would be read
// and saved but not take effect in the open project.
void FrmOptions::takeOptions(const OptionsInForce& options) {
    Project& project = document_.project();
    project.options = options;
    project.displayField1 = options.displayField1;
    project.displayField2 = options.displayField2;
}

// Each tab is prepared in a step with its own label. The show calls stand outside the steps, so
// once a step returns its tab is shown from whatever the struct then holds.
void FrmOptions::fill() {
    const OptionsInForce options = optionsInForce();
    const Project& project = document_.project();
    reportingStep(QStringLiteral("Prepare_Project_ERR:"), [&] {
        // Reset first, so that an error raised on the next line leaves default content.
        project_ = ProjectTabContent();
        project_ = projectTabContent(project.requireDatabase(), options, document_.session().user.UserName);
    });
    showProjectTab();
    reportingStep(QStringLiteral("Prepare_Floorplans_ERR: "),
                  [&] { floorplans_ = floorplansTabContent(options, document_.floorTabs().captions()); });
    showFloorplansTab();
    reportingStep(QStringLiteral("Prepare_StaffNamePanels_ERR: "), [&] {
        panels_ = staffNamePanelsTabContent(project.requireDatabase(), options, project.visibleTabs);
    });
    showStaffNamePanelsTab();
    reportingStep(QStringLiteral("Displayoptions_ERR: "), [&] { userInfo_ = userInfoTabContent(options); });
    showUserInfoTab();
}

void FrmOptions::showProjectTab() {
    setTicked(chkDuplicatename, project_.duplicateNameWarning);
    setTicked(chkDuplicateExt, project_.duplicateExtWarning);
    setTicked(ChkDisplayToolTips, project_.displayToolTips);
    setTicked(chkLoadlast, project_.loadLastProject);
    setTicked(ChkAutoLogin, project_.autoLogin);
    setItems(CboUserNames, project_.userNames, project_.userIndex);
    CboUserNames->setEnabled(project_.loginEnabled);
    TxtPassword->setEnabled(project_.loginEnabled);
    // Set only when it differs, because setText() moves the cursor to the end.
    if (TxtPassword->text() != project_.password) TxtPassword->setText(project_.password);
}

void FrmOptions::showFloorplansTab() {
    setTicked(ChkZoomEntire, floorplans_.zoomEntire);
    setTicked(ChkZoominOutPercent, floorplans_.zoomByPercent);
    setItems(CboZoomPercent, floorplans_.percents, floorplans_.percentIndex);
    CboZoomPercent->setEnabled(floorplans_.percentEnabled);
    setTicked(ChkMaxZoom, floorplans_.maxZoom100);
    setTicked(chkDisplayEntireonLoad, floorplans_.displayEntireOnLoad);
    setTicked(chkDefaultFloor, floorplans_.defaultFloor);
    setItems(cboFloors, floorplans_.floors, floorplans_.floorIndex);
    cboFloors->setEnabled(floorplans_.floorsEnabled);
    // Holds until the function ends, so a value the box corrects reaches the struct through the
    // read below and not through the handler.
    const QSignalBlocker quiet(SpnLobbySeconds);
    SpnLobbySeconds->setValue(floorplans_.lobbySeconds);
    // A stored number the box cannot show is saved as the box shows it.
    floorplans_.lobbySeconds = SpnLobbySeconds->value();
}

// Runs at filling, after a choice and after each keystroke in the size boxes, so it changes as
// little as it can.
void FrmOptions::showFieldFrame(FieldFrame& controls, const DisplayFieldFrame& content) {
    {
        const QSignalBlocker quiet(controls.fields);
        // The list is refilled only when the number of choices differs. Content with other choices
        // but the same number of them would need a clear before this.
        if (controls.fields->count() != int(content.choices.size())) {
            controls.fields->clear();
            for (const DisplayFieldChoice& choice : content.choices)
                controls.fields->addItem(choice.text, choice.fieldType);
        }
        controls.fields->setCurrentIndex(content.choiceIndex);
    }
    // The casts give the list a single element type; the loop could not be written over mixed
    // label and edit pointers.
    for (QWidget* control : {static_cast<QWidget*>(controls.widthLabel), static_cast<QWidget*>(controls.width),
                             static_cast<QWidget*>(controls.heightLabel), static_cast<QWidget*>(controls.height),
                             static_cast<QWidget*>(controls.sampleLabel), static_cast<QWidget*>(controls.sample)}) {
        control->setVisible(content.sizesVisible);
    }
    // Rewriting an equal text would throw the cursor to the end while the user types in the middle
    // of a number.
    if (controls.width->text() != content.widthText) controls.width->setText(content.widthText);
    if (controls.height->text() != content.heightText) controls.height->setText(content.heightText);
    // The sample sizes are in twips: 1500 by 1800 becomes 100 by 120 pixels at 15 twips to the
    // pixel.
    controls.sample->resize(twipsToPixels(QSize(content.sampleWidth, content.sampleHeight)));
}

void FrmOptions::showStaffNamePanelsTab() {
    showFieldFrame(field1, panels_.field1);
    showFieldFrame(field2, panels_.field2);
    setItems(CboPanelFontSize, panels_.fontSizes, panels_.fontSizeIndex);
    setTicked(chkTransparentBack, panels_.transparentBackground);
}

void FrmOptions::showUserInfoTab() { setItems(cboUserInfoFontSize, userInfo_.fontSizes, userInfo_.fontSizeIndex); }

// One copy of the options passes through the four saves in turn, each adding its tab's changes. It
// is handed to the project after the second, third and fourth, so the Project tab's changes arrive
// together with those of the Floorplans tab.
void FrmOptions::okClicked() {
    Project& project = document_.project();
    UserPermissions& user = document_.session().user;
    OptionsInForce options = optionsInForce();

    const QString projectLabel = QStringLiteral("SaveTab_Project_ERR: ");
    // Declared outside the step so that it can be checked afterwards. Its default holds no
    // refusal, so if the step returns early after an error, the other tabs are still saved.
    ProjectTabSaved projectSaved;
    reportingStep(projectLabel, [&] {
        const LoggedInUser loggedIn{user.UserName, user.Password, user.AutoLoginValue};
        projectSaved = saveProjectTab(settings_, project.requireDatabase(), autoLoginKeyFolder(&settings_), project_,
                                      loggedIn, options);
    });
    if (projectSaved.refusal) {
        // Nothing is saved: the password can be typed again, or the login left.
        tell(*projectSaved.refusal);
        // The page is brought forward before the focus is set, as a field on a hidden page cannot
        // take the keyboard. Index 0 is the Project page, the first one added. The return leaves
        // the project's options untouched and the edits in place.
        Preftab->setCurrentIndex(0);
        TxtPassword->setFocus();
        return;
    }
    reportFailures(projectLabel, projectSaved.failures);

    // The remaining tabs are stored in a section that belongs to this project's path.
    const QString section = ProjectSectionName(project.path);
    reportFailures(QStringLiteral("SaveTab_Floorplans_ERR: "),
                   saveFloorplansTab(settings_, section, floorplans_, options));
    // Must come before the request below, so that the commands are judged by the new limit and not
    // the old one.
    takeOptions(options);
    // Zoom In follows the new limit.
    document_.requestCommandEnabling();

    const StaffNamePanelsTabSaved panelsSaved = saveStaffNamePanelsTab(settings_, section, panels_, options);
    reportFailures(QStringLiteral("SaveTab_StaffNamePanels_ERR: "), panelsSaved.failures);
    // Again handed over first, since the reloads below should find the new display fields and
    // panel settings in the project.
    takeOptions(options);
    // Listing everyone again reads the new fields' values and shows the
    // plan afresh, which a plain reload would do as well.
    if (panelsSaved.refillStaffList) {
        document_.reloadMembers();
    } else if (panelsSaved.reloadFloorplan) {
        document_.requestFloorplanReload();
    }

    reportFailures(QStringLiteral("SaveTab_UserInfo_ERR: "), saveUserInfoTab(settings_, section, userInfo_, options));
    takeOptions(options);
    // Failures reported above do not keep the dialog open; only a refused login does. Deletion
    // waits for the event loop, so this function can still return normally.
    close();
}

// Gives null when no project is open, because the constructor reads the project at once. Otherwise
// the dialog owns its own lifetime, and the pointer is good until it closes.
FrmOptions* showOptionsWindow(ProjectDocument& document, SettingsStore& settings, QWidget* owner) {
    if (!document.isOpen()) return nullptr;
    auto* dialog = new FrmOptions(document, settings, owner);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

}  // namespace tallimar
