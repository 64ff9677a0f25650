#pragma once

#include <QMainWindow>

#include <memory>

class QLabel;
class QMdiArea;
class QTabBar;

namespace tallimar {

class MainMenus;

// The program's frame: menu bar, toolbar area, the workspace that holds the
// floorplan window, and at the bottom the floor tabs and the status line.
// Its commands are routed to the operations that do the work. It unloads
// itself when closed, so it must be made with new.
class FrmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit FrmMain(QWidget* parent = nullptr);
    ~FrmMain() override;

    MainMenus& menus() { return *menus_; }

    QWidget* PicButtonBack = nullptr;  // toolbar background
    QWidget* PicLeft = nullptr;
    QWidget* PicRight = nullptr;
    QMdiArea* Workspace = nullptr;     // holds the floorplan window
    QWidget* PicTabBack = nullptr;     // floor tabs and status line
    QTabBar* TabFloors = nullptr;
    QLabel* LblStatus = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildFrame();
    void routeMenuCommands();

    void MnuOpenProject_Click();
    void MnuPrintSetup_Click();

    std::unique_ptr<MainMenus> menus_;
};

}  // namespace tallimar
