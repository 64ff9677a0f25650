#pragma once

#include <QObject>
#include <QStringList>

namespace tallimar {

// The floor tabs along the bottom of the main window: their captions, the
// selected tab and whether the strip is shown. The main window shows this
// state; the logic that builds the tabs and the staff list that asks whether
// a member is placed read it without a window.
class FloorTabs : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const QStringList& captions() const { return captions_; }
    int count() const { return int(captions_.size()); }
    void clear();
    void addTab(const QString& caption);

    // Selected tab position, -1 when none.
    int selected() const { return selected_; }
    void setSelected(int position);
    QString selectedCaption() const;

    bool visible() const { return visible_; }
    void setVisible(bool visible);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

Q_SIGNALS:
    void changed();

private:
    QStringList captions_;
    int selected_ = -1;
    bool visible_ = false;
    bool enabled_ = true;
};

}  // namespace tallimar
