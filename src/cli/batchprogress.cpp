/*
 * Draws progress by rewriting one terminal line after a carriage return. Whether anything is drawn
 * is settled at construction and ends with finish(), which the destructor also calls.
 */
#include "cli/batchprogress.h"

#include <unistd.h>

namespace tallimar::batch {

namespace {

constexpr int BarWidth = 40;

}  // namespace

BatchProgress::BatchProgress(const QString& caption, long long total, std::FILE* stream)
    : caption_(caption), stream_(stream) {
    // The stream is tested before fileno, which must not get a null pointer.
    active_ = total >= LongWork && stream_ && isatty(fileno(stream_)) == 1;
}

BatchProgress::~BatchProgress() { finish(); }

bool BatchProgress::show(long long done, long long total) {
    if (!active_ || total <= 0) return true;
    // Capped at 100. For 450 of 1200 steps this gives 37, and 37 * 40 / 100 fills 14 of the 40
    // marks. An unchanged percentage is not drawn again.
    const int percent = int(std::min<long long>(100, done * 100 / total));
    if (percent == shownPercent_) return true;
    shownPercent_ = percent;
    const int filled = percent * BarWidth / 100;
    const QByteArray bar = QByteArray(filled, '#') + QByteArray(BarWidth - filled, ' ');
    std::fprintf(stream_, "\r%s [%s] %3d%%", caption_.toLocal8Bit().constData(), bar.constData(), percent);
    std::fflush(stream_);
    return true;
}

bool BatchProgress::showCount(long long done) {
    if (!active_) return true;
    std::fprintf(stream_, "\r%s: %lld", caption_.toLocal8Bit().constData(), done);
    std::fflush(stream_);
    return true;
}

void BatchProgress::finish() {
    if (!active_) return;
    // The bar's line is cleared so the next message starts on a clean line.
    std::fprintf(stream_, "\r%*s\r", BarWidth + 16 + int(caption_.size()), "");
    std::fflush(stream_);
    // Makes a second call, such as the destructor's, do nothing.
    active_ = false;
}

}  // namespace tallimar::batch
