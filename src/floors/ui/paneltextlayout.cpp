#include "floors/ui/paneltextlayout.h"

#include "floors/ui/recentlyused.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tallimar {

namespace {

constexpr int CenteredText = Qt::AlignCenter | Qt::TextExpandTabs;
// A zoom step changes the font of every panel; the layouts of the sizes
// stepped through last are kept, so stepping back shapes nothing again.
constexpr size_t KeptFonts = 3;

bool drawnByPainter(const QString& text) {
    return text.contains(QLatin1Char('\t')) || text.contains(QLatin1Char('\r'));
}

using LayoutsOfTexts = QHash<QString, std::shared_ptr<const PanelTextLayout>>;

RecentlyUsed<QFont, LayoutsOfTexts>& keptLayouts() {
    static RecentlyUsed<QFont, LayoutsOfTexts> kept(KeptFonts);
    // Fonts go with the application; the layouts go before them.
    static const bool cleared = [] {
        qAddPostRoutine([] { keptLayouts().clear(); });
        return true;
    }();
    (void)cleared;
    return kept;
}

}  // namespace

PanelTextLayout::PanelTextLayout(const QString& text, const QFont& font)
    : text_(text), font_(font), drawnByPainter_(drawnByPainter(text)) {
    const QFontMetricsF metrics(font);
    if (drawnByPainter_) {
        size_ = metrics.boundingRect(QRectF(), CenteredText, text).size();
        return;
    }
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout_.setText(lines);
    layout_.setFont(font);
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    layout_.setTextOption(option);
    layout_.setCacheEnabled(true);
    // Lines start on whole pixels, one font leading apart.
    const qreal leading = metrics.leading();
    qreal height = -leading;
    qreal width = 0;
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(0);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
    }
    layout_.endLayout();
    size_ = QSizeF(width, height);
}

std::shared_ptr<const PanelTextLayout> PanelTextLayout::shared(const QString& text, const QFont& font) {
    RecentlyUsed<QFont, LayoutsOfTexts>& kept = keptLayouts();
    LayoutsOfTexts* forFont = kept.find(font);
    if (!forFont) forFont = &kept.insert(font, {});
    std::shared_ptr<const PanelTextLayout>& layout = (*forFont)[text];
    if (!layout) layout = std::make_shared<const PanelTextLayout>(text, font);
    return layout;
}

void PanelTextLayout::draw(QPainter& painter, const QRectF& rect) const {
    if (drawnByPainter_) {
        painter.setFont(font_);
        painter.drawText(rect, CenteredText, text_);
        return;
    }
    const qreal top = rect.top() + (rect.height() - size_.height()) / 2;
    if (!lines_) {
        std::vector<Line> lines;
        lines.reserve(size_t(layout_.lineCount()));
        for (int i = 0; i < layout_.lineCount(); ++i) {
            const QTextLine line = layout_.lineAt(i);
            lines.push_back({line.glyphRuns(), line.horizontalAdvance()});
        }
        lines_ = std::move(lines);
    }
    for (const Line& line : *lines_) {
        const QPointF at(rect.left() + (rect.width() - line.advance) / 2, top);
        for (const QGlyphRun& glyphs : line.glyphs) painter.drawGlyphRun(at, glyphs);
    }
}

}  // namespace tallimar
