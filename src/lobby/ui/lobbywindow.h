#pragma once

#include <QHash>
#include <QImage>
#include <QRectF>
#include <QTimer>
#include <QWidget>

#include <vector>

class QCloseEvent;
class QGraphicsScene;
class QKeyEvent;
class QLabel;

namespace tallimar {

class DialogService;
class LobbyPanelItem;
class LobbyView;
class ProjectDocument;

// The lobby screen: the project's floorplans full screen for people passing
// by, each floor in turn for the seconds the options give, its name large
// in a header beside a clock, with a large panel for every member on it.
// It shows only: no menu, no pop-up, no drag, no key changes anything.
// Escape, or closing the window, asks for the login of a user who may
// change options; anyone else's login, or none, keeps the screen. Members
// moved, added, renamed or deleted anywhere (also by other copies, which
// the document follows) show at once; it closes when the project closes.
class LobbyWindow : public QWidget {
    Q_OBJECT

public:
    LobbyWindow(ProjectDocument& document, DialogService& dialogs, QWidget* owner = nullptr);
    ~LobbyWindow() override;

    // The floor tab position shown, -1 for none, and its name.
    int shownFloor() const { return shownFloor_; }
    QString shownFloorName() const;
    int secondsPerFloor() const;
    // The panels on the plan shown, and where they are in the view.
    std::vector<const LobbyPanelItem*> panels() const;
    const LobbyPanelItem* panelOf(int slot) const;
    LobbyView* view() const { return view_; }
    QLabel* floorNameLabel() const { return LblFloorName; }
    QLabel* clockLabel() const { return LblClock; }
    // The plan's picture as fitted into the view, in the view's pixels.
    const QRectF& planRect() const { return plan_; }

public Q_SLOTS:
    // The floor after the one shown, the first after the last; the timer
    // calls it.
    void showNextFloor();
    void showFloor(int position);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Asks for a login that may take the screen down; true when given.
    bool leavingAllowed();
    void redrawSoon();
    void redraw();
    void showClock();
    void projectClosed();
    QImage fittedPicture(const QString& path, const QSize& size);
    void forgetPictures();

    ProjectDocument& document_;
    DialogService& dialogs_;
    QLabel* LblFloorName = nullptr;
    QLabel* LblClock = nullptr;
    QGraphicsScene* scene_ = nullptr;
    LobbyView* view_ = nullptr;
    QTimer floorTimer_;
    QTimer clockTimer_;
    int shownFloor_ = -1;
    QRectF plan_;
    bool redrawPending_ = false;
    bool leaving_ = false;
    bool asking_ = false;
    // The plans' pictures at the size shown, by path, so that showing the
    // floors in turn reads no file again.
    QHash<QString, QImage> pictures_;
    QSize picturesSize_;
};

// Shows the lobby screen over the document's open project, full screen,
// taking every key and mouse click of the program while it is shown.
LobbyWindow* showLobbyWindow(ProjectDocument& document, DialogService& dialogs, QWidget* owner = nullptr);

}  // namespace tallimar
