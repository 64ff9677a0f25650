/*
 * Gathers the window's actions under their object names in one hash, where several names may lead
 * to the same action. The constructor takes actions first, then toolbar buttons, and finally
 * disables the commands not yet built. Start states are read during that pass, so the index has to
 * be made after the window's actions and buttons and before a project changes them.
 */
#include "app/ui/commandindex.h"

#include "app/commandrules.h"
#include "app/ui/popupmenus.h"
#include "app/ui/toolbarbutton.h"

#include <QAction>
#include <QMenu>
#include <QVariant>
#include <QWidget>

namespace tallimar {

CommandIndex::CommandIndex(QWidget& window) {
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->objectName().isEmpty()) continue;
        commands_.insert(action->objectName(), {action, nullptr, action->isEnabled()});
        // A pop-up entry that shows a menu item's action is another name for it.
        for (const QString& name : action->property(PopupMenus::AlsoNamedProperty).toStringList()) {
            commands_.insert(name, {action, nullptr, action->isEnabled()});
        }
    }
    // A toolbar button is another name for the action it runs.
    for (ToolbarButton* button : window.findChildren<ToolbarButton*>()) {
        // Each button needs its default action by now, as the action's state is read at once.
        QAction* action = button->defaultAction();
        // Indexing adds an entry for a new name; a name already taken in above keeps its entry,
        // which is then pointed at the button's action.
        Command& command = commands_[button->objectName()];
        command.action = action;
        command.enabledAtStart = action->isEnabled();
        command.button = button;
    }
    // Comes last because it looks names up among the finished entries and needs their buttons for
    // the tooltips.
    holdNotYetBuilt();
}

void CommandIndex::holdNotYetBuilt() {
    for (const QString& name : commandsNotYetBuilt()) {
        const auto it = commands_.find(name);
        if (it == commands_.end()) qFatal("The main window has no command named %s", qPrintable(name));
        Command& command = it.value();
        command.notYetBuilt = true;
        command.enabledAtStart = false;
        command.action->setEnabled(false);
        command.action->setToolTip(notAvailableYetTip());
        if (command.button) command.button->setButtonToolTip(notAvailableYetTip());
        // A menu shows its entries' tooltips only when told to.
        for (QObject* shownIn : command.action->associatedObjects()) {
            if (auto* menu = qobject_cast<QMenu*>(shownIn)) menu->setToolTipsVisible(true);
        }
    }
}

// For an unknown name value() returns a default Command, whose action is null.
QAction* CommandIndex::find(const QString& name) const { return commands_.value(name).action; }

bool CommandIndex::isEnabled(const QString& name) const {
    const QAction* action = find(name);
    // An unknown name counts as disabled here, whereas setEnabled stops the program.
    return action && action->isEnabled();
}

void CommandIndex::setEnabled(const QString& name, bool enabled) {
    const auto it = commands_.constFind(name);
    if (it == commands_.constEnd()) qFatal("The main window has no command named %s", qPrintable(name));
    // For an entry marked not yet built, a request for true gives true && !true, so the action is
    // set to disabled.
    it->action->setEnabled(enabled && !it->notYetBuilt);
}

void CommandIndex::restoreStartStates() {
    for (const Command& command : std::as_const(commands_)) command.action->setEnabled(command.enabledAtStart);
}

}  // namespace tallimar
