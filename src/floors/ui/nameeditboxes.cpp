#include "floors/ui/nameeditboxes.h"

#include "floors/panellayout.h"
#include "floors/ui/floorplanview.h"
#include "floors/ui/floors.h"
#include "floors/ui/frmfloors.h"
#include "floors/ui/nameediting.h"
#include "platform/messages.h"
#include "platform/twips.h"
#include "project/projectdocument.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <cmath>

namespace tallimar {

namespace {

// Boxes wait here, out of sight, while nothing is edited.
const QRectF ParkedTwips(-2000, 0, 0, 0);

// The pixels a box covers: its text must not be cut, so the width is
// rounded up.
QRect pixelsOf(const QRectF& twips) {
    const QRectF pixels = twipsToPixels(twips);
    return QRect(int(std::lround(pixels.left())), int(std::lround(pixels.top())), int(std::ceil(pixels.width())),
                 int(std::lround(pixels.height())));
}

}  // namespace

NameEditBoxes& NameEditBoxes::of(FrmFloors& form) {
    if (auto* boxes = form.findChild<NameEditBoxes*>(QString(), Qt::FindDirectChildrenOnly)) return *boxes;
    return *new NameEditBoxes(form);
}

NameEditBoxes::NameEditBoxes(FrmFloors& form) : QObject(&form), form_(form) {
    setObjectName(QStringLiteral("NameEditBoxes"));
    for (QLineEdit* box : {form.lastNameBox, form.firstNameBox, form.value1Box, form.value2Box}) {
        // The box lies over the panel like its text, without a frame of its own.
        box->setFrame(false);
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this, box] { typed(box); });
        geometry_[box] = ParkedTwips;
    }
}

const QRectF& NameEditBoxes::geometry(const QLineEdit* box) const {
    static const QRectF none;
    const auto found = geometry_.find(box);
    return found == geometry_.end() ? none : found->second;
}

void NameEditBoxes::setGeometry(QLineEdit* box, const QRectF& twips) {
    geometry_[box] = twips;
    box->setGeometry(pixelsOf(twips));
}

void NameEditBoxes::setWidth(QLineEdit* box, double width) {
    QRectF twips = geometry(box);
    twips.setWidth(width);
    setGeometry(box, twips);
}

void NameEditBoxes::park() {
    for (QLineEdit* box : {form_.lastNameBox, form_.firstNameBox, form_.value1Box, form_.value2Box}) {
        box->hide();
        QRectF twips = geometry(box);
        twips.moveTopLeft(ParkedTwips.topLeft());
        setGeometry(box, twips);
    }
}

void NameEditBoxes::typed(QLineEdit* box) {
    if (filling_ || box->isHidden()) return;
    // A box grows with its text, and the panel with the boxes.
    const double needed = form_.textMeasurer.measure(box->text()).width() * PanelTextWidthAllowance;
    if (needed > geometry(box).width()) setWidth(box, needed);
    editBoxTextChanged(form_);
}

bool NameEditBoxes::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::FocusIn:
            // After the click that gave the focus has placed the cursor.
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
            break;
        case QEvent::FocusOut:
            if (box == form_.lastNameBox || box == form_.firstNameBox) refreshListEntryFromEditBoxes(form_);
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                endNameEditing(form_, form_.document().selection().slot());
                form_.planView->setFocus();
                return true;
            }
            break;
        }
        case QEvent::Hide:
            // Taken away with the plan while still open: what was typed is kept.
            if (box == form_.firstNameBox && !event->spontaneous() && loadIndex_ != 0) {
                saveEditBoxes(form_);
                loadIndex_ = 0;
            }
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tallimar
