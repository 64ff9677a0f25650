/*
 * Shows a month with 31 day labels that are made once and reused, and keeps the chosen date in
 * iYear, iMonth and iDay. ShowMonth places, hides and frames the labels for the month, while
 * MarkDay only colours one of them. A step by button or arrow key unmarks the old day, changes the
 * date, redraws and then marks the new day. The unmarking has to come first, because the old label
 * is found through iDay.
 */
#include "userinfo/ui/frmcalendar.h"

#include "platform/contrast.h"
#include "platform/dates.h"
#include "platform/twips.h"
#include "userinfo/fieldlayout.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

namespace tallimar {

namespace {

// The grid's Saturday column reaches 4035 twips; the window is made just
// wide enough to show it whole, with the margin the left side has.
constexpr int ClientWidth = 4110;
// The 2520 twips include the window frame, so its allowance is taken off to get the client height.
constexpr int DesignClientHeight = 2520 - FormFrameAllowance.height();
constexpr QSize DayLabelSize{375, 255};

// Sunday comes first, in the order of WeekdayColumnLefts. The macro only marks the texts for
// translation; tr() in the constructor looks them up, which works only while the context here
// matches the class name.
const char* const WeekdayHeads[7] = {
    QT_TRANSLATE_NOOP("tallimar::frmCalendar", "Sun"), QT_TRANSLATE_NOOP("tallimar::frmCalendar", "Mon"),
    QT_TRANSLATE_NOOP("tallimar::frmCalendar", "Tue"), QT_TRANSLATE_NOOP("tallimar::frmCalendar", "Wed"),
    QT_TRANSLATE_NOOP("tallimar::frmCalendar", "Thu"), QT_TRANSLATE_NOOP("tallimar::frmCalendar", "Fri"),
    QT_TRANSLATE_NOOP("tallimar::frmCalendar", "Sat")};

}  // namespace

frmCalendar::frmCalendar(QWidget* parent, const QDate& start)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmCalendar"));
    setWindowTitle(QString());
    setModal(true);

    // Index i ties the caption, position and tip together and is also the step that btnView_Click
    // casts to CalendarStep, so the order of these arrays cannot change alone.
    static const char* const captions[4] = {"<<", "<", ">", ">>"};
    static const int lefts[4] = {180, 480, 3360, 3660};
    static const char* const tips[4] = {QT_TRANSLATE_NOOP("tallimar::frmCalendar", "Previous year"),
                                        QT_TRANSLATE_NOOP("tallimar::frmCalendar", "Previous month"),
                                        QT_TRANSLATE_NOOP("tallimar::frmCalendar", "Next month"),
                                        QT_TRANSLATE_NOOP("tallimar::frmCalendar", "Next year")};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QToolButton(this);
        button->setText(QString::fromUtf8(captions[i]));
        button->setObjectName(QStringLiteral("btnView(%1)").arg(i));
        button->setGeometry(twipsToPixels(QRect(lefts[i], 60, 315, 255)));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // Without focus on the buttons, the arrow keys and Enter keep reaching the dialog's
        // keyPressEvent.
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolTip(tr(tips[i]));
        connect(button, &QToolButton::clicked, this, [this, i] { btnView_Click(i); });
        btnView[size_t(i)] = button;
    }

    QFont bold = font();
    bold.setBold(true);
    lblDate = new QLabel(this);
    lblDate->setObjectName(QStringLiteral("lblDate"));
    lblDate->setFont(bold);
    lblDate->setAlignment(Qt::AlignCenter);
    lblDate->setGeometry(twipsToPixels(QRect(840, 120, 2475, 255)));

    for (int c = 0; c < 7; ++c) {
        auto* head = new QLabel(tr(WeekdayHeads[c]), this);
        head->setObjectName(QStringLiteral("lblDOW(%1)").arg(c));
        head->setFont(bold);
        head->setAlignment(Qt::AlignCenter);
        // Centred over its column like the design's head, but wide enough
        // for the bold abbreviation in any font.
        head->setGeometry(twipsToPixels(QRect(WeekdayColumnLefts[size_t(c)] - 90, 480, 375 + 180, 195)));
        lblDOW[size_t(c)] = head;
    }

    rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Frame1"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(twipsToPixels(QRect(60, 660, 3975, 75)));

    // The day labels, each made from the first one's design.
    for (int k = 0; k < 31; ++k) {
        auto* day = new QLabel(this);
        day->setObjectName(QStringLiteral("lblDay(%1)").arg(k));
        day->setAlignment(Qt::AlignCenter);
        day->resize(twipsToPixels(DayLabelSize));
        day->setCursor(Qt::PointingHandCursor);
        // QLabel has no click signal, so presses on the days are picked up in eventFilter.
        day->installEventFilter(this);
        lblDay[size_t(k)] = day;
        MarkDay(k, false);
    }

    const QDate opening = isCalendarDate(start) ? start : today();
    iDay = opening.day();
    iMonth = opening.month();
    iYear = opening.year();
    showDate();
    ShowMonth();
    // The field's own date is marked, so the keyboard starts from it.
    if (isCalendarDate(start)) MarkDay(iDay - 1, true);
}

int frmCalendar::DaysInMonth() const { return daysInMonth(iYear, iMonth); }

void frmCalendar::showDate() { lblDate->setText(calendarHeading(date())); }

// Label k stands for day k + 1, so label 0 is the 1st and label 30 the 31st. Labels the month does
// not need are hidden, not deleted. iYear and iMonth must already hold the month to show.
void frmCalendar::ShowMonth() {
    const auto cells = monthGrid(iYear, iMonth);
    const QDate now = today();
    for (int k = 0; k < 31; ++k) {
        QLabel* day = lblDay[size_t(k)];
        day->setText(QString::number(k + 1));
        day->move(twipsToPixels(QPoint(cells[size_t(k)].left, cells[size_t(k)].top)));
        day->setVisible(cells[size_t(k)].visible);
        const bool isToday = iYear == now.year() && iMonth == now.month() && k + 1 == now.day();
        // Today is shown by a frame and the chosen day by colours, so one day can carry both. The
        // frame is also cleared explicitly, since the same label may have been today in the month
        // shown before.
        day->setFrameStyle(isToday ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    }
    fitHeight();
    // Lets the new layout appear at once. Other events can be handled here as well, so the date
    // fields must be set before ShowMonth is called.
    QCoreApplication::processEvents();
}

void frmCalendar::fitHeight() {
    // A month that starts late in the week needs a sixth row, which lies
    // below the window's design height: the window grows to show it.
    const int rows = monthGridRows(iYear, iMonth);
    // The last row starts rows - 1 steps below the first: with six rows that is FirstDayRowTop + 5
    // * DayRowStep, followed by the label's 255 twips and a margin of 120.
    const int bottom = FirstDayRowTop + (rows - 1) * DayRowStep + DayLabelSize.height() + 120;
    // The larger height wins, so a month with few rows returns to the design height after a taller
    // one. A fixed size also stops the user from resizing the window.
    setFixedSize(twipsToPixels(QSize(ClientWidth, std::max(DesignClientHeight, bottom))));
}

// Changes only the look of one label, neither iDay nor another label's mark, so callers must
// unmark the previous day themselves. An index outside 0 to 30 is ignored.
void frmCalendar::MarkDay(int k, bool on) {
    if (k < 0 || k > 30) return;
    QLabel* day = lblDay[size_t(k)];
    // The theme's selection colours for the chosen day, its text colour for
    // the others, each readable on what it stands on.
    const QPalette& theme = palette();
    QPalette colours = day->palette();
    // All three groups are set, so the chosen day stays visible when the window is inactive.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor back = on ? theme.color(group, QPalette::Highlight) : theme.color(group, QPalette::Window);
        const QColor text =
            on ? theme.color(group, QPalette::HighlightedText) : theme.color(group, QPalette::WindowText);
        colours.setColor(group, QPalette::Window, back);
        colours.setColor(group, QPalette::WindowText, readableOn(text, back));
    }
    day->setPalette(colours);
    // Only a marked day paints its background; a plain one lets the window show through.
    day->setAutoFillBackground(on);
}

void frmCalendar::btnView_Click(int i) {
    MarkDay(iDay - 1, false);
    const CalendarDate next = stepCalendar(date(), CalendarStep(i));
    iYear = next.year;
    iMonth = next.month;
    // The day is taken from the result as well, because the new month may be too short for the old
    // one, as when stepping from the 31st into a 30-day month.
    iDay = next.day;
    showDate();
    ShowMonth();
    MarkDay(iDay - 1, true);
}

void frmCalendar::goTo(const CalendarDate& next) {
    MarkDay(iDay - 1, false);
    // Compared before the fields are overwritten. Going from the 10th to the 17th keeps the grid
    // as it is; going from 31 January to 1 February lays it out again.
    const bool otherMonth = next.year != iYear || next.month != iMonth;
    iYear = next.year;
    iMonth = next.month;
    iDay = next.day;
    showDate();
    if (otherMonth) ShowMonth();
    MarkDay(iDay - 1, true);
}

void frmCalendar::keyPressEvent(QKeyEvent* event) {
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
        case Qt::Key_Left:
            goTo(moveCalendarDays(date(), -1));
            break;
        case Qt::Key_Right:
            goTo(moveCalendarDays(date(), 1));
            break;
        case Qt::Key_Up:
            goTo(moveCalendarDays(date(), -7));
            break;
        case Qt::Key_Down:
            goTo(moveCalendarDays(date(), 7));
            break;
        case Qt::Key_PageUp:
            // Buttons 0 and 3 step by a year, 1 and 2 by a month, so the keys share the buttons'
            // path.
            btnView_Click(ctrl ? 0 : 1);
            break;
        case Qt::Key_PageDown:
            btnView_Click(ctrl ? 3 : 2);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            lblDay_Click(iDay - 1);
            break;
        default:
            QDialog::keyPressEvent(event);
            // Leaves before the accept below, so that QDialog alone decides about other keys, such
            // as Escape, which rejects the dialog.
            return;
    }
    event->accept();
}

// With iDay at 10 and k at 14, label 9 is unmarked, label 14 is marked and iDay becomes 15.
// Clicking the day already chosen works too, because the mark is set after the unmarking.
void frmCalendar::lblDay_Click(int k) {
    MarkDay(iDay - 1, false);
    MarkDay(k, true);
    iDay = k + 1;
    showDate();
    accept();
}

// Presses on the heading and the weekday names also arrive here, since those labels leave the
// mouse to their parent. Presses on days do not: eventFilter keeps them.
void frmCalendar::mousePressEvent(QMouseEvent* event) {
    // A click on the background ends the picker with the date it shows.
    if (event->button() == Qt::LeftButton) {
        accept();
        return;
    }
    QDialog::mousePressEvent(event);
}

bool frmCalendar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        for (int k = 0; k < 31; ++k) {
            if (watched == lblDay[size_t(k)]) {
                if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) lblDay_Click(k);
                // Consumed for each mouse button. A left press passed on would reach
                // mousePressEvent and accept the dialog a second time; a right press on a day
                // simply does nothing.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tallimar
