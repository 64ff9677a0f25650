#pragma once

#include <QObject>
#include <QRectF>

#include <map>

class QLineEdit;

namespace tallimar {

class FrmFloors;

// The floorplan window's four edit boxes while a name is edited on the
// plan: their place and size in twips of the plan (the boxes themselves
// cover whole pixels), the staff record they were filled from, and the
// boxes' own events: a box selects all its text when it receives the focus,
// a name box that loses it refreshes the staff list entry, every change
// lays the panel out again, Enter ends editing, and boxes taken away with
// the plan (a zoom step, another floor) save what was typed.
class NameEditBoxes : public QObject {
    Q_OBJECT

public:
    // The boxes of a floorplan window, made on first use.
    static NameEditBoxes& of(FrmFloors& form);

    const QRectF& geometry(const QLineEdit* box) const;
    void setGeometry(QLineEdit* box, const QRectF& twips);
    void setWidth(QLineEdit* box, double width);
    // Hides the boxes and puts them back out of sight.
    void park();

    // The LoadIndex of the record the boxes hold, 0 when none.
    int loadIndex() const { return loadIndex_; }
    void setLoadIndex(int loadIndex) { loadIndex_ = loadIndex; }
    // While the program itself fills the boxes, their changes are not typing.
    void setFilling(bool filling) { filling_ = filling; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit NameEditBoxes(FrmFloors& form);
    void typed(QLineEdit* box);

    FrmFloors& form_;
    std::map<const QLineEdit*, QRectF> geometry_;
    int loadIndex_ = 0;
    bool filling_ = false;
};

}  // namespace tallimar
