#pragma once

#include "floors/ui/recentlyused.h"

#include <QFont>
#include <QRawFont>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tallimar {

// A font of the plan as another thread needs it: how that thread makes its
// own copy (a font is used on the thread that made it), and what the copy
// must be to stand in for the font here.
struct FontForThreads {
    static FontForThreads of(const QFont& font);

    QString description;
    QRawFont raw;
    QString family;
    QString style;
    qreal pixelSize = 0;
};

// The copies one thread made of the plan's fonts, of the sizes used last.
class ThreadFonts {
public:
    // The thread's copy, or an invalid font when its copy is not the same.
    QRawFont rawCopyOf(const FontForThreads& font);
    // The same as a font to lay texts out in; false when it is not the same.
    bool copyOf(const FontForThreads& font, QFont& copy);

private:
    struct Made {
        QFont font;
        QRawFont raw;
    };
    const Made& made(const FontForThreads& font);
    bool same(const Made& made, const FontForThreads& font) const;

    RecentlyUsed<QString, Made> made_{8};
};

// The threads that draw and lay out parts of a plan of many panels, kept
// while the plan is: part i is always done by thread i, with the copies of
// the fonts that thread made (copies made anew would lose the glyphs drawn
// already).
class PlanThreads {
public:
    // How many threads a plan uses: as many as the machine has cores, up to
    // a few, unless set (1 for the calling thread only).
    static int wanted();
    static void setWanted(int threads);

    explicit PlanThreads(int count);
    ~PlanThreads();
    PlanThreads(const PlanThreads&) = delete;
    PlanThreads& operator=(const PlanThreads&) = delete;

    int count() const { return int(threads_.size()); }

    // Runs `job` for parts 0 to `parts` - 1, each on its thread, and
    // returns once all are done.
    void run(int parts, const std::function<void(int, ThreadFonts&)>& job);

private:
    void work(int index);

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int, ThreadFonts&)>* job_ = nullptr;
    int parts_ = 0;
    int remaining_ = 0;
    std::uint64_t round_ = 0;
    bool stopping_ = false;
};

}  // namespace tallimar
