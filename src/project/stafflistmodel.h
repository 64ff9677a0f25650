#pragma once

#include <QAbstractListModel>
#include <QString>

#include <vector>

namespace tallimar {

// The entries of the staff list: each a display name and the member's staff
// slot (the entry's item data), kept sorted by name without regard to case,
// plus the selected entry and the list window's caption. The list window
// shows this model; the logic that fills and changes the list works on it
// directly, so it needs no window.
class StaffListModel : public QAbstractListModel {
    Q_OBJECT

public:
    struct Entry {
        QString text;
        int slot = 0;
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    int count() const { return int(entries_.size()); }
    const QString& text(int row) const { return entries_.at(size_t(row)).text; }
    int itemData(int row) const { return entries_.at(size_t(row)).slot; }
    void setText(int row, const QString& text);
    // The row of the entry holding that staff slot, or -1.
    int rowOfSlot(int slot) const;

    // Adds one entry at its sorted place; returns its row.
    int addItem(const QString& text, int slot);
    void removeItem(int row);
    void clear();
    // Replaces every entry at once, sorting them once.
    void setEntries(std::vector<Entry> entries);

    // Members who were no longer found in the company directory, by staff
    // slot (slots beyond the list have not left). Their entries keep their
    // text, which drags, searches and the plan compare, and are shown in grey
    // with leftMark() after the name.
    void setLeftSlots(std::vector<bool> leftBySlot);
    // One member's mark; true when it changed.
    bool setLeft(int slot, bool left);
    bool hasLeft(int slot) const { return slot >= 0 && size_t(slot) < left_.size() && left_[size_t(slot)]; }
    static QString leftMark() { return tr(" (left)"); }

    // The selected row, -1 when none.
    int listIndex() const { return listIndex_; }
    void setListIndex(int row);

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

Q_SIGNALS:
    void listIndexChanged(int row);
    void captionChanged(const QString& caption);
    void enabledChanged(bool enabled);

private:
    std::vector<Entry> entries_;
    std::vector<bool> left_;
    int listIndex_ = -1;
    QString caption_;
    bool enabled_ = false;
};

// The order of the list: names compared without regard to case.
bool staffEntryLess(const QString& a, const QString& b);
// A name folded so that comparing keys unit by unit orders names as
// staffEntryLess does before its tie-break.
QString staffSortKey(const QString& text);

}  // namespace tallimar
