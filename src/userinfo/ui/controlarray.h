#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <map>
#include <vector>

namespace tallimar {

// Like controls of one kind addressed by index, as the information form
// keeps its fields: element i belongs to the column at position i of the
// bound table. Each element carries the object name "<array>(<index>)".
template <class Control>
class ControlArray {
public:
    explicit ControlArray(const char* name) : name_(QString::fromUtf8(name)) {}

    const QString& name() const { return name_; }
    // The element at that index, or null when it is not loaded.
    Control* operator()(int index) const {
        const auto it = items_.find(index);
        return it == items_.end() ? nullptr : it->second.data();
    }
    bool loaded(int index) const { return (*this)(index) != nullptr; }

    // Takes a new control as the element at that index.
    Control* load(int index, Control* control) {
        unload(index);
        control->setObjectName(name_ + QLatin1Char('(') + QString::number(index) + QLatin1Char(')'));
        items_[index] = control;
        return control;
    }
    // Destroys the element. It is hidden and renamed at once and deleted
    // when control returns to the event loop, so an element may be unloaded
    // from inside one of its own events.
    void unload(int index) {
        const auto it = items_.find(index);
        if (it == items_.end()) return;
        if (Control* control = it->second.data()) {
            control->hide();
            control->setObjectName(QString());
            control->deleteLater();
        }
        items_.erase(it);
    }
    std::vector<int> indexes() const {
        std::vector<int> result;
        for (const auto& [index, control] : items_) {
            if (control) result.push_back(index);
        }
        return result;
    }

private:
    QString name_;
    std::map<int, QPointer<Control>> items_;
};

}  // namespace tallimar
