/*
 * Shows the floors in turn and redraws from the document whenever something changes. The floor
 * timer runs showNextFloor, showFloor and redraw in one go, while changes in the document and new
 * sizes pass through redrawSoon, which gathers them into one later redraw. A redraw throws the
 * scene away and builds it anew, so the panels hold no state worth keeping. Closing goes through
 * closeEvent, which asks for a login unless leaving_ is already set.
 */
#include "lobby/ui/lobbywindow.h"

#include "lobby/lobbylayout.h"
#include "lobby/lobbyleaving.h"
#include "lobby/ui/lobbypanelitem.h"
#include "lobby/ui/lobbyview.h"
#include "platform/dialogservice.h"
#include "platform/messages.h"
#include "project/floortabs.h"
#include "project/projectdocument.h"

#include <QCloseEvent>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTime>
#include <QVBoxLayout>

namespace tallimar {

namespace {

const QString LeavingLabel = QStringLiteral("LobbyLeave_ERR: ");

// The lobby's colours: a dark header over a light plan, readable from afar.
const QColor HeaderBack(0x1f, 0x2d, 0x3a);
const QColor HeaderText(0xf4, 0xf4, 0xf0);
const QColor PlanBack(0xf0, 0xf0, 0xec);

QFont lobbyFont(int pixels, QFont::Weight weight) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

bool isDrawing(const QByteArray& format) { return format == "svg" || format == "svgz"; }

// The picture's full size, in the pixels the stored places are measured on.
QSize fullSizeOf(const QString& path) {
    QImageReader reader(path);
    QSize size = reader.size();
    // Some formats do not tell their size without being decoded, so the picture is then read in
    // full. An unreadable file gives a size of 0 by 0, for which fittedPlan returns an empty
    // rectangle.
    if (!size.isValid()) size = reader.read().size();
    return size;
}

}  // namespace

LobbyWindow::LobbyWindow(ProjectDocument& document, DialogService& dialogs, QWidget* owner)
    : QWidget(owner, Qt::Window), document_(document), dialogs_(dialogs) {
    setObjectName(QStringLiteral("LobbyWindow"));
    setWindowTitle(tr("Tallimar Lobby Screen"));
    // An accepted close also deletes the window, so a pointer from showLobbyWindow must not be
    // used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setContextMenuPolicy(Qt::NoContextMenu);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, HeaderBack);
    colours.setColor(QPalette::WindowText, HeaderText);
    setPalette(colours);

    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("LobbyHeader"));
    LblFloorName = new QLabel(header);
    LblFloorName->setObjectName(QStringLiteral("LblFloorName"));
    LblFloorName->setTextFormat(Qt::PlainText);
    LblClock = new QLabel(header);
    LblClock->setObjectName(QStringLiteral("LblClock"));
    LblClock->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* headerLine = new QHBoxLayout(header);
    headerLine->setContentsMargins(24, 8, 24, 8);
    headerLine->addWidget(LblFloorName, 1);
    headerLine->addWidget(LblClock);

    scene_ = new QGraphicsScene(this);
    scene_->setBackgroundBrush(PlanBack);
    view_ = new LobbyView(scene_, this);
    view_->setObjectName(QStringLiteral("LobbyPlan"));
    view_->setBackgroundBrush(PlanBack);
    // Nobody at a lobby screen points at anything.
    view_->viewport()->setCursor(Qt::BlankCursor);
    connect(view_, &LobbyView::resized, this, &LobbyWindow::redrawSoon);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header);
    column->addWidget(view_, 1);

    floorTimer_.setObjectName(QStringLiteral("LobbyFloorTimer"));
    // The timer is not started here: showFloor, called at the end of the constructor, sets its
    // interval and starts it.
    connect(&floorTimer_, &QTimer::timeout, this, &LobbyWindow::showNextFloor);
    // The clock looks every second, so that it turns with the minute.
    clockTimer_.setInterval(1000);
    connect(&clockTimer_, &QTimer::timeout, this, &LobbyWindow::showClock);
    clockTimer_.start();
    showClock();

    // Whatever changes a member or a floor, here or in another copy, is
    // shown with the next redraw; several changes at once redraw once.
    for (auto signal : {&ProjectDocument::membersReloaded, &ProjectDocument::membersNarrowed,
                        &ProjectDocument::floorsChanged, &ProjectDocument::floorplanReloadRequested}) {
        connect(&document_, signal, this, &LobbyWindow::redrawSoon);
    }
    for (auto signal : {&ProjectDocument::memberAdded, &ProjectDocument::memberChanged, &ProjectDocument::memberMoved,
                        &ProjectDocument::memberRemoved, &ProjectDocument::memberChangedElsewhere,
                        &ProjectDocument::memberPlaceRestored, &ProjectDocument::memberPictureChanged}) {
        // The slot number is dropped, since a redraw builds the panels of the whole floor again.
        connect(&document_, signal, this, [this](int) { redrawSoon(); });
    }
    connect(&document_, &ProjectDocument::floorPictureReplaced, this, [this](const QString&) {
        // Pictures are kept by path, and a replaced picture may have the same path; without this
        // the old one would be shown.
        forgetPictures();
        redrawSoon();
    });
    connect(&document_.floorTabs(), &FloorTabs::changed, this, &LobbyWindow::redrawSoon);
    connect(&document_, &ProjectDocument::projectClosed, this, &LobbyWindow::projectClosed);

    // The floor the desk shows first is shown first here too.
    const int floors = document_.floorTabs().count();
    // The desk's selection comes first, then the default floor of the options, then the first
    // floor. With 3 floors, a selection of -1 and a default of 5, floor 0 is shown.
    int first = document_.floorTabs().selected();
    if (first < 0 || first >= floors) first = document_.project().options.DefaultFloorIndex;
    if (first < 0 || first >= floors) first = 0;
    showFloor(floors > 0 ? first : -1);
}

LobbyWindow::~LobbyWindow() = default;

QString LobbyWindow::shownFloorName() const {
    const QStringList& captions = document_.floorTabs().captions();
    return shownFloor_ >= 0 && shownFloor_ < captions.size() ? captions.at(shownFloor_) : QString();
}

int LobbyWindow::secondsPerFloor() const { return lobbySecondsOrDefault(document_.project().options.LobbySeconds); }

// The scene is the one place that holds the panels. The pointers returned are good until the next
// redraw, which deletes the items.
std::vector<const LobbyPanelItem*> LobbyWindow::panels() const {
    std::vector<const LobbyPanelItem*> found;
    for (const QGraphicsItem* item : scene_->items(Qt::AscendingOrder)) {
        // The type number tells panels from the plan's pixmap and the notice, which makes the
        // static cast valid.
        if (item->type() == LobbyPanelItem::Type) found.push_back(static_cast<const LobbyPanelItem*>(item));
    }
    return found;
}

const LobbyPanelItem* LobbyWindow::panelOf(int slot) const {
    for (const LobbyPanelItem* panel : panels()) {
        if (panel->slot() == slot) return panel;
    }
    return nullptr;
}

void LobbyWindow::showNextFloor() { showFloor(nextLobbyFloor(shownFloor_, document_.floorTabs().count())); }

void LobbyWindow::showFloor(int position) {
    // The position is taken unchecked; redraw brings it into range.
    shownFloor_ = position;
    // The options may have changed since the last floor; the next one follows them.
    floorTimer_.start(secondsPerFloor() * 1000);
    redraw();
}

void LobbyWindow::redrawSoon() {
    // The flag lets one queued call stand for a burst of changes: ten changed members in a row
    // cost a single redraw.
    if (redrawPending_) return;
    redrawPending_ = true;
    QMetaObject::invokeMethod(this, &LobbyWindow::redraw, Qt::QueuedConnection);
}

void LobbyWindow::redraw() {
    // Cleared at the start, so that a later change can queue a new redraw. When showFloor calls
    // directly while a redraw is queued, the queued one still runs and draws the same floor again.
    redrawPending_ = false;
    scene_->clear();
    const QRectF area(view_->viewport()->rect());
    scene_->setSceneRect(area);
    // Emptied before the early returns below, so that planRect reports no plan when none is shown.
    plan_ = QRectF();

    const int floors = document_.floorTabs().count();
    // A floor taken away meanwhile leaves the one now at its place, or the first.
    if (floors > 0 && (shownFloor_ < 0 || shownFloor_ >= floors)) shownFloor_ = 0;
    if (floors == 0) shownFloor_ = -1;
    if (shownFloor_ < 0) {
        LblFloorName->setText(tr("No floorplans"));
        return;
    }
    const QString floor = shownFloorName();
    LblFloorName->setText(floor);

    const QString path = document_.project().floorPaths.value(shownFloor_);
    // A missing path, an unreadable file and a view too small for the margins end alike: plan_ is
    // empty or the picture null, and the notice is shown.
    const QSize full = path.isEmpty() ? QSize() : fullSizeOf(path);
    plan_ = fittedPlan(QSizeF(full), area.adjusted(8, 8, -8, -8));
    const QImage picture = plan_.isEmpty() ? QImage() : fittedPicture(path, plan_.size().toSize());
    if (picture.isNull()) {
        auto* notice = scene_->addSimpleText(tr("Can't display floorplan."),
                                             lobbyFont(lobbyPanelFontPixels(height()), QFont::Normal));
        notice->setPos(area.center() - notice->boundingRect().center());
        // The size may have been readable although the picture was not, so plan_ can hold a
        // rectangle here that nothing fills.
        plan_ = QRectF();
        return;
    }
    auto* plan = scene_->addPixmap(QPixmap::fromImage(picture));
    plan->setPos(plan_.topLeft());
    plan->setTransformationMode(Qt::SmoothTransformation);

    // A picture 4000 pixels wide shown 1000 wide gives 0.25. The width cannot be 0 here, as plan_
    // would then be empty and the notice shown.
    const double scale = plan_.width() / full.width();
    const float deskPoints = document_.project().options.PanelFontSize;
    // A desk size of 1 or less counts as 9, the same fallback loadOptions applies.
    const QFont font =
        lobbyFont(lobbyPanelFontPixelsOnPlan(height(), scale, deskPoints > 1 ? deskPoints : 9), QFont::DemiBold);
    // The two lists run in step: panels[i] and places[i] belong to one member, so spreading must
    // keep the order. Panels are built first because their measured size decides their place, and
    // join the scene, which then owns them, once the places are final.
    std::vector<LobbyPanelItem*> panels;
    std::vector<QRectF> places;
    for (const LobbyName& name : lobbyNames(document_.project(), document_.staffList(), floor)) {
        panels.push_back(new LobbyPanelItem(name.slot, name.caption, font));
        places.push_back(lobbyPanelRect(name.place, panels.back()->panelSize(), QSizeF(full), plan_));
    }
    spreadLobbyPanels(places, plan_);
    for (size_t i = 0; i < panels.size(); ++i) {
        panels[i]->setPos(places[i].topLeft());
        scene_->addItem(panels[i]);
    }
}

QImage LobbyWindow::fittedPicture(const QString& path, const QSize& size) {
    // The path alone is the key, so pictures of another size must go first, or one would be
    // returned at the wrong size.
    if (size != picturesSize_) {
        pictures_.clear();
        picturesSize_ = size;
    }
    const auto kept = pictures_.constFind(path);
    if (kept != pictures_.constEnd()) return *kept;
    QImageReader reader(path);
    QImage picture;
    if (isDrawing(reader.format())) {
        // A drawing is drawn at the size shown, so its lines stay sharp.
        reader.setScaledSize(size);
        picture = reader.read();
    } else {
        picture = reader.read();
        // The proportions can be ignored because the size comes from fittedPlan, which kept them;
        // only the rounding to whole pixels differs.
        if (!picture.isNull()) picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // A failed read is not kept, so the file is tried again at the next redraw.
    if (!picture.isNull()) pictures_.insert(path, picture);
    return picture;
}

void LobbyWindow::forgetPictures() { pictures_.clear(); }

void LobbyWindow::showClock() { LblClock->setText(QTime::currentTime().toString(QStringLiteral("hh:mm"))); }

void LobbyWindow::projectClosed() {
    // Set before close(), so that closeEvent lets the window go without asking for a login of a
    // project that is closed.
    leaving_ = true;
    close();
}

bool LobbyWindow::leavingAllowed() {
    // A second request to close while the dialogs are open is refused instead of asking twice.
    // Without an open project there is no login to judge.
    if (asking_ || !document_.isOpen()) return false;
    asking_ = true;
    // Resets asking_ on every way out, early returns and exceptions included; a flag left set
    // would refuse each later attempt.
    struct Done {
        bool& asking;
        ~Done() { asking = false; }
    } done{asking_};
    const QString title = tr("Leave Lobby Screen");
    const QString userName =
        dialogs_.inputBox(tr("To leave the lobby screen, type the login name of a user who may change options."), title)
            .trimmed();
    if (userName.isEmpty()) return false;
    const std::optional<QString> password = dialogs_.passwordBox(tr("Password of %1:").arg(userName), title);
    // An absent answer ends the attempt, but an empty password is an answer and goes on to be
    // judged.
    if (!password) return false;
    // Starts as a refusal, so that nothing but a completed judgement can allow leaving.
    LobbyLeaving verdict = LobbyLeaving::NotAllowed;
    // When the judging step fails, for instance because the permissions cannot be read, the screen
    // stays up.
    if (!reportingStep(LeavingLabel, [&] {
            verdict = judgeLobbyLeaving(document_.project().requireDatabase(), userName, *password);
        })) {
        return false;
    }
    if (verdict == LobbyLeaving::Allowed) return true;
    showMessage(lobbyLeavingRefusedText(verdict, userName), MessageButtons::Ok, MessageIcon::Exclamation,
                lobbyLeavingRefusedTitle(verdict));
    return false;
}

void LobbyWindow::keyPressEvent(QKeyEvent* event) {
    event->accept();
    // Escape merely requests the close; closeEvent decides whether it happens.
    if (event->key() == Qt::Key_Escape) close();
}

bool LobbyWindow::event(QEvent* event) {
    // Claiming every key before the shortcuts see it keeps the commands of
    // any window behind from running while the lobby has the keyboard.
    if (event->type() == QEvent::ShortcutOverride) {
        // Qt then delivers the key as an ordinary key press, so Escape still reaches
        // keyPressEvent.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

// Tab finds no next widget, so the focus stays on the window.
bool LobbyWindow::focusNextPrevChild(bool) { return false; }

void LobbyWindow::closeEvent(QCloseEvent* event) {
    // leaving_ is tested first, so a close already granted or forced by the project brings up no
    // dialog.
    if (!leaving_ && !leavingAllowed()) {
        event->ignore();
        return;
    }
    leaving_ = true;
    // The deletion comes later, from the event loop; stopped timers cannot fire on the closed
    // window in between.
    floorTimer_.stop();
    clockTimer_.stop();
    event->accept();
}

void LobbyWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LblFloorName->setFont(lobbyFont(lobbyHeaderFontPixels(height()), QFont::Bold));
    // Four fifths in whole numbers: a floor name of 77 pixels gives a clock of 61.
    LblClock->setFont(lobbyFont(lobbyHeaderFontPixels(height()) * 4 / 5, QFont::Normal));
    // The header's new height gives the view its size now, not after the
    // plan was laid out for the old one.
    if (layout()) layout()->activate();
    // The names' size follows the window's height even where the view keeps its size.
    redrawSoon();
}

LobbyWindow* showLobbyWindow(ProjectDocument& document, DialogService& dialogs, QWidget* owner) {
    // Modality has to be set before the window is shown, since Qt does not apply a change to a
    // visible window.
    auto* lobby = new LobbyWindow(document, dialogs, owner);
    // While it is shown no other window of the program takes a key or a click.
    lobby->setWindowModality(Qt::ApplicationModal);
    // A lobby's computer often runs no window manager to honour "full
    // screen", so the window also takes the whole screen itself.
    if (QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
        lobby->setGeometry(screen->geometry());
    }
    lobby->showFullScreen();
    lobby->raise();
    lobby->activateWindow();
    // The window itself needs the focus, as the view takes none and Escape is handled in the
    // window's keyPressEvent.
    lobby->setFocus();
    return lobby;
}

}  // namespace tallimar
