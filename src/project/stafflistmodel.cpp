#include "project/stafflistmodel.h"

#include "platform/displaytext.h"

#include <QBrush>
#include <QColor>

#include <algorithm>

namespace tallimar {

bool staffEntryLess(const QString& a, const QString& b) {
    const int r = a.compare(b, Qt::CaseInsensitive);
    return r != 0 ? r < 0 : a < b;
}

QString staffSortKey(const QString& text) {
    // Folded one code point at a time, as the comparison without regard to
    // case folds them, so that keys compared unit by unit order alike; a
    // surrogate without its partner stays as it is.
    QString key(text.size(), Qt::Uninitialized);
    QChar* out = key.data();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        // Letters of ASCII fold to their small letter, the rest stays: most
        // names are all ASCII, and this spares the table of every letter.
        if (c.unicode() < 0x80) {
            const char16_t u = c.unicode();
            *out++ = QChar(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u);
            continue;
        }
        if (c.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            const char32_t folded = QChar::toCaseFolded(QChar::surrogateToUcs4(c, text.at(i + 1)));
            *out++ = QChar(QChar::highSurrogate(folded));
            *out++ = QChar(QChar::lowSurrogate(folded));
            ++i;
        } else {
            *out++ = c.toCaseFolded();
        }
    }
    return key;
}

int StaffListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant StaffListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const Entry& e = entries_[size_t(index.row())];
    if (role == Qt::DisplayRole) return hasLeft(e.slot) ? displayText(e.text) + leftMark() : displayText(e.text);
    if (role == Qt::UserRole) return e.slot;
    if (role == Qt::ForegroundRole && hasLeft(e.slot)) return QBrush(QColor(128, 128, 128));
    return {};
}

bool StaffListModel::setLeft(int slot, bool left) {
    if (slot < 0 || hasLeft(slot) == left) return false;
    if (left_.size() <= size_t(slot)) left_.resize(size_t(slot) + 1, false);
    left_[size_t(slot)] = left;
    const int row = rowOfSlot(slot);
    if (row >= 0) Q_EMIT dataChanged(index(row), index(row), {Qt::DisplayRole, Qt::ForegroundRole});
    return true;
}

void StaffListModel::setLeftSlots(std::vector<bool> leftBySlot) {
    if (leftBySlot == left_) return;
    left_ = std::move(leftBySlot);
    if (count() > 0) Q_EMIT dataChanged(index(0), index(count() - 1), {Qt::DisplayRole, Qt::ForegroundRole});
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

void StaffListModel::clear() {
    left_.clear();
    setEntries({});
}

void StaffListModel::setEntries(std::vector<Entry> entries) {
    // Each name is folded once, not at each of the many comparisons of a sort.
    struct Keyed {
        QString key;
        size_t index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) keyed.push_back({staffSortKey(entries[i].text), i});
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        const int r = QtPrivate::compareStrings(a.key, b.key, Qt::CaseSensitive);
        return r != 0 ? r < 0 : entries[a.index].text < entries[b.index].text;
    });
    std::vector<Entry> sorted;
    sorted.reserve(entries.size());
    for (const Keyed& k : keyed) sorted.push_back(std::move(entries[k.index]));
    beginResetModel();
    entries_ = std::move(sorted);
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
