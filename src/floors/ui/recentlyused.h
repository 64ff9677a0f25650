#pragma once

#include <algorithm>
#include <cstddef>
#include <list>
#include <utility>

namespace tallimar {

// The few values used last, each under its key, the one used last first.
// When a value is kept beyond the number allowed, the one used longest ago
// goes. Keys are compared one by one, which is quickest for so few.
template <typename Key, typename Value>
class RecentlyUsed {
public:
    explicit RecentlyUsed(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

    std::size_t size() const { return entries_.size(); }

    // The value kept under a key, now the one used last, or null.
    Value* find(const Key& key) {
        const auto found =
            std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
        if (found == entries_.end()) return nullptr;
        if (found != entries_.begin()) entries_.splice(entries_.begin(), entries_, found);
        return &entries_.front().second;
    }

    // Keeps a value under a key, in place of any kept there, as the one used
    // last.
    Value& insert(Key key, Value value) {
        erase(key);
        if (entries_.size() >= capacity_) entries_.pop_back();
        entries_.emplace_front(std::move(key), std::move(value));
        return entries_.front().second;
    }

    void erase(const Key& key) {
        entries_.remove_if([&](const Entry& e) { return e.first == key; });
    }

    template <typename Predicate>
    void eraseIf(Predicate predicate) {
        entries_.remove_if([&](const Entry& e) { return predicate(e.first, e.second); });
    }

    // Lets go of the values used longer ago, from the first one after the
    // one used last that `keep` refuses; `keep` sees them in turn from the
    // one used last.
    template <typename Keep>
    void keepWhile(Keep keep) {
        auto it = entries_.begin();
        if (it == entries_.end()) return;
        keep(it->second);
        for (++it; it != entries_.end(); ++it) {
            if (!keep(it->second)) break;
        }
        entries_.erase(it, entries_.end());
    }

    void clear() { entries_.clear(); }

private:
    using Entry = std::pair<Key, Value>;

    std::size_t capacity_;
    std::list<Entry> entries_;
};

}  // namespace tallimar
