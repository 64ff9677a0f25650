#include "app/ui/frmmain.h"

#include "app/programstate.h"
#include "app/ui/mainmenus.h"
#include "options/options.h"
#include "platform/dialogservice.h"
#include "platform/formregistry.h"
#include "platform/messages.h"
#include "platform/twips.h"
#include "project/ui/project.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QTabBar>
#include <QVBoxLayout>

namespace tallimar {

namespace {

constexpr int ToolbarHeightTwips = 915;
constexpr int TabAreaHeightTwips = 735;
constexpr int LeftMarginTwips = 96;
constexpr int RightMarginTwips = 100;
constexpr int TabStripWidthShortfallTwips = 110;

QWidget* panel(QWidget* parent, const char* name) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(QString::fromUtf8(name));
    widget->setAutoFillBackground(true);
    return widget;
}

}  // namespace

FrmMain::FrmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("FrmMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tallimar"));
    menus_ = std::make_unique<MainMenus>(*this);
    buildFrame();
    routeMenuCommands();
    state().showStatus = [status = QPointer<QLabel>(LblStatus)](const QString& text) {
        if (status) status->setText(text);
    };
    if (state().forms) state().forms->add(objectName(), this);
}

FrmMain::~FrmMain() {
    state().showStatus = nullptr;
    if (state().forms) state().forms->remove(this);
}

void FrmMain::buildFrame() {
    auto* frame = new QWidget(this);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    PicButtonBack = panel(frame, "PicButtonBack");
    PicButtonBack->setFixedHeight(twipsToPixels(ToolbarHeightTwips));
    column->addWidget(PicButtonBack);

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    PicLeft = panel(frame, "PicLeft");
    PicLeft->setFixedWidth(twipsToPixels(LeftMarginTwips));
    Workspace = new QMdiArea(frame);
    Workspace->setObjectName(QStringLiteral("Workspace"));
    PicRight = panel(frame, "PicRight");
    PicRight->setFixedWidth(twipsToPixels(RightMarginTwips));
    middle->addWidget(PicLeft);
    middle->addWidget(Workspace, 1);
    middle->addWidget(PicRight);
    column->addLayout(middle, 1);

    // The tabs and the status line are placed by hand, as they overlap.
    PicTabBack = panel(frame, "PicTabBack");
    PicTabBack->setFixedHeight(twipsToPixels(TabAreaHeightTwips));
    column->addWidget(PicTabBack);

    TabFloors = new QTabBar(PicTabBack);
    TabFloors->setObjectName(QStringLiteral("TabFloors"));
    TabFloors->setShape(QTabBar::RoundedSouth);
    TabFloors->setGeometry(twipsToPixels(QRect(0, -60, 9000, 450)));
    TabFloors->hide();

    LblStatus = new QLabel(PicTabBack);
    LblStatus->setObjectName(QStringLiteral("LblStatus"));
    QPalette blueText = LblStatus->palette();
    blueText.setColor(QPalette::WindowText, QColor(0, 0, 255));
    LblStatus->setPalette(blueText);
    LblStatus->setGeometry(twipsToPixels(QRect(45, 435, 5670, 255)));

    setCentralWidget(frame);
}

void FrmMain::routeMenuCommands() {
    MainMenus& m = *menus_;
    connect(m.MnuOpenProject, &QAction::triggered, this, &FrmMain::MnuOpenProject_Click);
    connect(m.MnuPrintSetup, &QAction::triggered, this, &FrmMain::MnuPrintSetup_Click);
    connect(m.MnuExit, &QAction::triggered, this, &QWidget::close);
}

void FrmMain::MnuOpenProject_Click() { OpenProject(QString()); }

void FrmMain::MnuPrintSetup_Click() {
    // A cancelled dialog is no failure; the printer simply stays as it was.
    reportingStep(QStringLiteral("MnuPrintSetup_ERR: "), [] {
        if (state().dialogs) state().dialogs->printerSetup();
    });
}

void FrmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    TabFloors->resize(width() - twipsToPixels(TabStripWidthShortfallTwips), TabFloors->height());
}

void FrmMain::closeEvent(QCloseEvent* event) {
    SaveLastProject();
    setglobalSetting();
    for (const char* name : {"FrmUserInfo", "FrmStaffList", "FrmFloors"}) {
        QObject* form = state().forms ? state().forms->find(QString::fromUtf8(name)) : nullptr;
        if (auto* window = qobject_cast<QWidget*>(form)) window->close();
    }
    event->accept();
    QCoreApplication::quit();
}

}  // namespace tallimar
