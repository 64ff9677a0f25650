#pragma once

#include <QHash>
#include <QString>

#include <vector>

class QAction;
class QWidget;

namespace tallimar {

class ToolbarButton;

// The main window's commands by name, each an action: its menu items, pop-up
// menu entries and toolbar buttons (a button's name leads to the action it
// shares with the menu), each with the enabled state it had before any
// project was open, so that state can be restored. This is the one place
// that enables and disables them. Commands whose operation is not built yet
// are disabled here for good and say so in their tooltip.
class CommandIndex {
public:
    // Takes in every named action and toolbar button the window holds now.
    explicit CommandIndex(QWidget& window);

    // The action of that name, or null. Names are exact.
    QAction* find(const QString& name) const;
    bool isEnabled(const QString& name) const;
    // A name the window does not have is a fault of the program, not of the
    // user, and stops it. A command not built yet stays disabled.
    void setEnabled(const QString& name, bool enabled);
    // Every command back to its state before any project was open.
    void restoreStartStates();
    // The names, in no particular order.
    QList<QString> names() const { return commands_.keys(); }

private:
    struct Command {
        QAction* action = nullptr;
        ToolbarButton* button = nullptr;
        bool enabledAtStart = false;
        bool notYetBuilt = false;
    };
    void holdNotYetBuilt();
    QHash<QString, Command> commands_;
};

}  // namespace tallimar
