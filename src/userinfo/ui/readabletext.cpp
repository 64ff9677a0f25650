/*
 * Recomputes colours when a widget's palette changes. keepTextReadable hands its calculation to
 * refitOnPaletteChange, which runs it once and leaves a PaletteFitter on the widget to repeat it.
 * shownBackground supplies the colour the text must be readable on.
 */
#include "userinfo/ui/readabletext.h"

#include "platform/contrast.h"

#include <QEvent>
#include <QWidget>

namespace tallimar {

namespace {

class PaletteFitter : public QObject {
public:
    // Parented to the widget, the fitter needs no other owner and is deleted along with it.
    PaletteFitter(QWidget* widget, std::function<void()> fit) : QObject(widget), fit_(std::move(fit)) {
        widget->installEventFilter(this);
    }

    void run() {
        // Setting the palette in fit raises another change, which needs no second fit.
        if (fitting_) return;
        fitting_ = true;
        fit_();
        fitting_ = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) run();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> fit_;
    bool fitting_ = false;
};

}  // namespace

void refitOnPaletteChange(QWidget* widget, std::function<void()> fit) {
    auto* fitter = new PaletteFitter(widget, std::move(fit));
    fitter->run();
}

QColor shownBackground(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        // A window counts even without autoFillBackground, so the climb ends there at the latest;
        // an unfilled label in a filled panel gets the panel's colour.
        if (w->autoFillBackground() || w->isWindow()) return w->palette().color(w->backgroundRole());
    }
    return widget->palette().color(QPalette::Window);
}

void keepTextReadable(QWidget* widget, QPalette::ColorRole preferred) {
    refitOnPaletteChange(widget, [widget, preferred] {
        QPalette colours = widget->palette();
        const QColor background = shownBackground(widget);
        bool changed = false;
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const QColor text = readableOn(colours.color(group, preferred), background);
            // Groups that already match are skipped; when all three do, setPalette is not called
            // and no further palette change is raised.
            if (colours.color(group, QPalette::WindowText) == text) continue;
            colours.setColor(group, QPalette::WindowText, text);
            changed = true;
        }
        if (changed) widget->setPalette(colours);
    });
}

}  // namespace tallimar
