#include "app/ui/commandindex.h"

#include "app/ui/toolbarbutton.h"

#include <QAction>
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
}

QObject* CommandIndex::find(const QString& name) const { return commands_.value(name).object; }

bool CommandIndex::isEnabled(const QString& name) const { return objectEnabled(find(name)); }

void CommandIndex::setEnabled(const QString& name, bool enabled) {
    QObject* object = find(name);
    if (!object) qFatal("The main window has no command named %s", qPrintable(name));
    setObjectEnabled(object, enabled);
}

void CommandIndex::restoreStartStates() {
    for (const Command& command : std::as_const(commands_)) setObjectEnabled(command.object, command.enabledAtStart);
}

}  // namespace tallimar
