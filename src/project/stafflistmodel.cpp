#include "project/stafflistmodel.h"

#include "platform/displaytext.h"

#include <algorithm>

namespace tallimar {

bool staffEntryLess(const QString& a, const QString& b) {
    const int r = a.compare(b, Qt::CaseInsensitive);
    return r != 0 ? r < 0 : a < b;
}

int StaffListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant StaffListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const Entry& e = entries_[size_t(index.row())];
    if (role == Qt::DisplayRole) return displayText(e.text);
    if (role == Qt::UserRole) return e.slot;
    return {};
}

void StaffListModel::setText(int row, const QString& text) {
    // A changed name may belong elsewhere in the order: take it out and put it back.
    const int slot = itemData(row);
    const bool selected = listIndex_ == row;
    removeItem(row);
    const int newRow = addItem(text, slot);
    if (selected) setListIndex(newRow);
}

int StaffListModel::rowOfSlot(int slot) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].slot == slot) return int(i);
    }
    return -1;
}

int StaffListModel::addItem(const QString& text, int slot) {
    const auto at = std::upper_bound(entries_.begin(), entries_.end(), text,
                                     [](const QString& t, const Entry& e) { return staffEntryLess(t, e.text); });
    const int row = int(at - entries_.begin());
    beginInsertRows(QModelIndex(), row, row);
    entries_.insert(at, Entry{text, slot});
    endInsertRows();
    if (listIndex_ >= row) {
        ++listIndex_;
        Q_EMIT listIndexChanged(listIndex_);
    }
    return row;
}

void StaffListModel::removeItem(int row) {
    if (row < 0 || row >= count()) return;
    beginRemoveRows(QModelIndex(), row, row);
    entries_.erase(entries_.begin() + row);
    endRemoveRows();
    if (listIndex_ == row) {
        listIndex_ = -1;
        Q_EMIT listIndexChanged(-1);
    } else if (listIndex_ > row) {
        --listIndex_;
        Q_EMIT listIndexChanged(listIndex_);
    }
}

void StaffListModel::clear() { setEntries({}); }

void StaffListModel::setEntries(std::vector<Entry> entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return staffEntryLess(a.text, b.text); });
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
    if (listIndex_ != -1) {
        listIndex_ = -1;
        Q_EMIT listIndexChanged(-1);
    }
}

void StaffListModel::setListIndex(int row) {
    if (row < -1 || row >= count()) row = -1;
    listIndex_ = row;
    // Choosing an entry again still counts as a choice, as a click would.
    Q_EMIT listIndexChanged(row);
}

void StaffListModel::setCaption(const QString& caption) {
    caption_ = caption;
    Q_EMIT captionChanged(caption);
}

void StaffListModel::setEnabled(bool enabled) {
    enabled_ = enabled;
    Q_EMIT enabledChanged(enabled);
}

}  // namespace tallimar
