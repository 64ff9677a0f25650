#pragma once

#include "userinfo/calendarmonth.h"

#include <QDialog>

#include <array>

class QFrame;
class QLabel;
class QToolButton;

namespace tallimar {

// The date picker: a small blocking window with a month grid. It opens on
// the date it is given, marked, or on today when it has none; the four
// buttons go a year or a month back or on, wrapping between 1980 and 2200.
// From the keyboard the arrows move a day or a week, Page Up and Page Down a
// month (with Ctrl a year) and Enter picks the marked day.
// A click on a day, Enter or a click on the window's background accepts it
// and the caller reads iYear, iMonth and iDay, which hold the date the
// picker shows; Escape and the close control reject it, and the caller
// keeps the date it had.
class frmCalendar : public QDialog {
    Q_OBJECT

public:
    // A start date outside the picker's years opens it on today.
    explicit frmCalendar(QWidget* parent = nullptr, const QDate& start = QDate());

    int iYear = CalendarFirstYear;
    int iMonth = 1;
    int iDay = 1;

    CalendarDate date() const { return {iYear, iMonth, iDay}; }
    // The length of the shown month.
    int DaysInMonth() const;
    // Lays out the day grid of the shown month.
    void ShowMonth();
    // Shows day label k as chosen or plain.
    void MarkDay(int k, bool on);
    // A step of button i (0 "<<", 1 "<", 2 ">", 3 ">>").
    void btnView_Click(int i);
    // A click on day label k: picks day k + 1 and closes.
    void lblDay_Click(int k);

    std::array<QToolButton*, 4> btnView{};
    QLabel* lblDate = nullptr;
    std::array<QLabel*, 7> lblDOW{};
    QFrame* rule = nullptr;
    std::array<QLabel*, 31> lblDay{};

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void goTo(const CalendarDate& next);
    void showDate();
    void fitHeight();
};

}  // namespace tallimar
