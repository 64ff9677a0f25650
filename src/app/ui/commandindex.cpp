#include "app/ui/commandindex.h"

#include "app/commandrules.h"
#include "app/ui/toolbarbutton.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace tallimar {

namespace {

bool objectEnabled(const QObject* object) {
    if (const auto* action = qobject_cast<const QAction*>(object)) return action->isEnabled();
    if (const auto* widget = qobject_cast<const QWidget*>(object)) return widget->isEnabled();
    return false;
}

void setObjectEnabled(QObject* object, bool enabled) {
    if (auto* action = qobject_cast<QAction*>(object)) {
        action->setEnabled(enabled);
    } else if (auto* widget = qobject_cast<QWidget*>(object)) {
        widget->setEnabled(enabled);
    }
}

}  // namespace

CommandIndex::CommandIndex(QWidget& window) {
    for (QAction* action : window.findChildren<QAction*>()) {
        if (!action->objectName().isEmpty()) commands_.insert(action->objectName(), {action, action->isEnabled()});
    }
    for (ToolbarButton* button : window.findChildren<ToolbarButton*>()) {
        commands_.insert(button->objectName(), {button, button->isEnabled()});
    }
    holdNotYetBuilt();
}

void CommandIndex::holdNotYetBuilt() {
    for (const QString& name : commandsNotYetBuilt()) {
        const auto it = commands_.find(name);
        if (it == commands_.end()) qFatal("The main window has no command named %s", qPrintable(name));
        Command& command = it.value();
        command.notYetBuilt = true;
        command.enabledAtStart = false;
        setObjectEnabled(command.object, false);
        if (auto* action = qobject_cast<QAction*>(command.object)) {
            action->setToolTip(notAvailableYetTip());
            // A menu shows its entries' tooltips only when told to.
            for (QObject* shownIn : action->associatedObjects()) {
                if (auto* menu = qobject_cast<QMenu*>(shownIn)) menu->setToolTipsVisible(true);
            }
        } else if (auto* widget = qobject_cast<QWidget*>(command.object)) {
            widget->setToolTip(notAvailableYetTip());
        }
    }
}

QObject* CommandIndex::find(const QString& name) const { return commands_.value(name).object; }

bool CommandIndex::isEnabled(const QString& name) const { return objectEnabled(find(name)); }

void CommandIndex::setEnabled(const QString& name, bool enabled) {
    QObject* object = find(name);
    if (!object) qFatal("The main window has no command named %s", qPrintable(name));
    setObjectEnabled(object, enabled && !commands_.value(name).notYetBuilt);
}

void CommandIndex::restoreStartStates() {
    for (const Command& command : std::as_const(commands_)) setObjectEnabled(command.object, command.enabledAtStart);
}

}  // namespace tallimar
