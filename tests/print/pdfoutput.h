#pragma once

#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace tallimar::testing {

// A PDF file to print into: Letter pages with half-inch margins at a
// printer's resolution, so positions on the page are known.
constexpr double PdfMarginPoints = 36;
inline std::unique_ptr<QPdfWriter> letterPdf(const QString& path,
                                             QPageLayout::Orientation orientation = QPageLayout::Portrait) {
    auto writer = std::make_unique<QPdfWriter>(path);
    writer->setResolution(1200);
    writer->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), orientation,
                                      QMarginsF(PdfMarginPoints, PdfMarginPoints, PdfMarginPoints, PdfMarginPoints),
                                      QPageLayout::Point));
    return writer;
}

// One word of the PDF's text with its box, in twips from the top-left
// corner of the printable area.
struct PdfWord {
    int page = 0;  // from 1
    QString text;
    double left = 0, top = 0, right = 0, bottom = 0;
};

struct PdfText {
    std::vector<PdfWord> words;
    int pages = 0;

    std::vector<PdfWord> onPage(int page) const {
        std::vector<PdfWord> found;
        for (const PdfWord& w : words)
            if (w.page == page) found.push_back(w);
        return found;
    }
    std::vector<PdfWord> named(const QString& text) const {
        std::vector<PdfWord> found;
        for (const PdfWord& w : words)
            if (w.text == text) found.push_back(w);
        return found;
    }
    bool has(const QString& text) const { return !named(text).empty(); }
};

// The words of a PDF as pdftotext finds them.
inline PdfText readPdfText(const QString& path) {
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    tool.waitForFinished(60000);
    const QString xhtml = QString::fromUtf8(tool.readAllStandardOutput());
    PdfText text;
    static const QRegularExpression tag(QStringLiteral(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    auto it = tag.globalMatch(xhtml);
    auto twips = [](const QString& points) { return (points.toDouble() - PdfMarginPoints) * 20; };
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.captured(0) == QStringLiteral("<page ")) {
            ++text.pages;
            continue;
        }
        QString word = m.captured(5);
        word.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        text.words.push_back(
            {text.pages, word, twips(m.captured(1)), twips(m.captured(2)), twips(m.captured(3)), twips(m.captured(4))});
    }
    return text;
}

// The names of the fonts a PDF uses, as pdffonts lists them.
inline QStringList readPdfFonts(const QString& path) {
    QProcess tool;
    tool.start(QStringLiteral("pdffonts"), {path});
    tool.waitForFinished(60000);
    QStringList names;
    const QStringList lines = QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n');
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QString name = lines[i].section(u' ', 0, 0, QString::SectionSkipEmpty);
        if (!name.isEmpty()) names << name.section(u'+', -1);
    }
    return names;
}

}  // namespace tallimar::testing
