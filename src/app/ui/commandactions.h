#pragma once

#include "app/commandid.h"

#include <array>

class QAction;
class QWidget;

namespace tallimar {

// The main window's commands, one action each, made once for the window
// and shown by the menu bar, the toolbar and the pop-up menus alike. Each
// action keeps the enabled state it had before any project was open, so
// that state can be restored. This is the one place that enables and
// disables them. Commands whose operation is not built yet are disabled
// here for good and say so in their tooltip.
class CommandActions {
public:
    // Makes every command's action, owned by the window, with its name,
    // caption, shortcut and state before any project.
    explicit CommandActions(QWidget& window);

    QAction* action(CommandId command) const { return commands_[index(command)].action; }
    bool isEnabled(CommandId command) const;
    void setEnabled(CommandId command, bool enabled);
    // Every command back to its state before any project was open.
    void restoreStartStates();

private:
    struct Command {
        QAction* action = nullptr;
        bool enabledAtStart = false;
    };
    static constexpr int index(CommandId command) { return int(command); }
    std::array<Command, CommandCount> commands_;
};

}  // namespace tallimar
