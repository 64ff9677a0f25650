#pragma once

#include "userinfo/calendarmonth.h"

#include <QDialog>

#include <array>

class QFrame;
class QLabel;
class QToolButton;

namespace tallimar {

// The date picker: a small blocking window with a month grid. It opens on
// today; the four buttons go a year or a month back or on, wrapping between
// 1980 and 2200; a click on a day, on the window's background or its close
// control ends it, and the caller reads iYear, iMonth and iDay, which hold
// the date the picker shows.
class frmCalendar : public QDialog {
    Q_OBJECT

public:
    explicit frmCalendar(QWidget* parent = nullptr);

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
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showDate();
    void fitHeight();
};

}  // namespace tallimar
