/*
 * Hands the numbered parts of one job to threads that sleep between jobs. A caller publishes the
 * job, raises the round and waits; a woken thread does the part of its own index and counts
 * remaining_ down, the last one waking the caller. This shared state is read and written under
 * mutex_. Fonts are remade on each thread from a description, and a copy is handed out only when
 * its family, style and pixel size agree.
 */
#include "floors/ui/planthreads.h"

#include <QThread>

#include <algorithm>
#include <atomic>

namespace tallimar {

namespace {

constexpr int MostThreads = 8;

std::atomic<int> threadsWanted{0};

}  // namespace

FontForThreads FontForThreads::of(const QFont& font) {
    FontForThreads needed;
    needed.description = font.toString();
    needed.raw = QRawFont::fromFont(font);
    needed.family = needed.raw.familyName();
    needed.style = needed.raw.styleName();
    needed.pixelSize = needed.raw.pixelSize();
    return needed;
}

const ThreadFonts::Made& ThreadFonts::made(const FontForThreads& font) {
    if (const Made* found = made_.find(font.description)) return *found;
    Made copy;
    copy.font.fromString(font.description);
    copy.raw = QRawFont::fromFont(copy.font);
    // A copy that turns out not to match is kept too, so it is not made again at each request.
    return made_.insert(font.description, copy);
}

bool ThreadFonts::same(const Made& made, const FontForThreads& font) const {
    return made.raw.isValid() && made.raw.familyName() == font.family && made.raw.styleName() == font.style &&
           made.raw.pixelSize() == font.pixelSize;
}

QRawFont ThreadFonts::rawCopyOf(const FontForThreads& font) {
    const Made& copy = made(font);
    return same(copy, font) ? copy.raw : QRawFont();
}

bool ThreadFonts::copyOf(const FontForThreads& font, QFont& copy) {
    const Made& found = made(font);
    if (!same(found, font)) return false;
    copy = found.font;
    return true;
}

int PlanThreads::wanted() {
    const int set = threadsWanted.load();
    // With nothing set, 16 cores give 8 threads; a set number is held to 1 to 8 as well.
    return std::clamp(set > 0 ? set : QThread::idealThreadCount(), 1, MostThreads);
}

void PlanThreads::setWanted(int threads) { threadsWanted = std::max(threads, 0); }

PlanThreads::PlanThreads(int count) {
    for (int index = 0; index < count; ++index) threads_.emplace_back([this, index] { work(index); });
}

PlanThreads::~PlanThreads() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void PlanThreads::run(int parts, const std::function<void(int, ThreadFonts&)>& job) {
    std::unique_lock<std::mutex> lock(mutex_);
    job_ = &job;
    // Thread i does only part i, so parts beyond count() are not run.
    parts_ = std::min(parts, count());
    remaining_ = parts_;
    ++round_;
    wake_.notify_all();
    done_.wait(lock, [this] { return remaining_ == 0; });
    job_ = nullptr;
}

void PlanThreads::work(int index) {
    // The thread's fonts live and go on the thread that made them.
    ThreadFonts fonts;
    std::uint64_t seen = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
        if (stopping_) break;
        seen = round_;
        // A thread without a part leaves remaining_ alone, which counts only the parts given out.
        if (index >= parts_) continue;
        // The pointer stays good outside the lock because run() does not return before remaining_
        // is zero.
        const std::function<void(int, ThreadFonts&)>* job = job_;
        lock.unlock();
        (*job)(index, fonts);
        lock.lock();
        if (--remaining_ == 0) done_.notify_one();
    }
}

}  // namespace tallimar
