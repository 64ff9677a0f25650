#pragma once

#include "print/badge.h"

#include <QWidget>

namespace tallimar {

class ProjectDocument;

// The badge on screen, as it will print: a window of the badge's size that
// closes when it is clicked, and with the project.
class FrmPrintBadge : public QWidget {
    Q_OBJECT

public:
    FrmPrintBadge(ProjectDocument& document, BadgeLayout layout, QWidget* parent = nullptr);

    const BadgeLayout& layout() const { return layout_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    BadgeLayout layout_;
};

}  // namespace tallimar
