#pragma once

#include "platform/usernotice.h"
#include "userinfo/fieldresize.h"
#include "userinfo/ui/frmtoolbox.h"

#include <QObject>
#include <QPalette>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>

class QWidget;

namespace tallimar {

class EngineError;
class FrmUserInfo;
class ProjectDocument;

// Design mode of the information form: the toolbox, the structural changes
// (adding, renaming and deleting fields, adding and deleting tabs), and
// arranging fields with the mouse (selection, dragging, the eight anchors),
// each arrangement stored as the mouse button is released. Design mode holds
// while the toolbox is open, and the document says so to every window.
class FormDesigner : public QObject {
    Q_OBJECT

public:
    FormDesigner(FrmUserInfo& form, ProjectDocument& document);
    ~FormDesigner() override;

    // Whether the toolbox is open.
    bool active() const { return toolbox_ != nullptr; }
    FrmToolbox* toolbox() const { return toolbox_; }
    void openToolbox();
    // Closes the toolbox from the program (the form's box, the form closing).
    void closeToolbox();

    // The mouse, the keys and the focus on a field or caption of the form
    // while design mode holds; true when the event was the designer's.
    bool fieldEvent(QObject* watched, int index, int type, QEvent* event);

    void addField(int columnType);
    // The field selected, or "Select a field to delete." when none is.
    void deleteSelectedField();
    void deleteField(const QString& name);
    // Opens the "Add Tab" window over the form.
    void showAddTab();
    void deleteTab();

    // The templates file the "Add Tab" window offers, "" for none.
    const QString& templatesPath() const { return templatesPath_; }
    void setTemplatesPath(const QString& path) { templatesPath_ = path; }

    // Anchor 1 to 8.
    QWidget* anchor(int number) const;
    void hideAnchors();
    // The form made its fields afresh: nothing is selected any more.
    void forgetSelection();
    // A caption being typed over is renamed now, as if it lost the focus.
    void commitTyping();

Q_SIGNALS:
    void toolboxClosedByUser();
    // The right mouse button on the bare field area or on a tab.
    void popupRequested(const QPoint& globalPosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* selectedControl() const;
    bool isCurrentControl(QObject* watched, int index) const;
    void highlight(int index);
    void unHighlight();
    void placeAnchors(QWidget* control, bool store);
    bool anchorEvent(int number, QEvent* event);
    void followWithDateButton(int index, const QRect& fieldTwips);
    void captionFocusLost(int index);
    // Binds a field control to its column's new name.
    static void rebind(QWidget* control, const QString& column);
    // Makes the shown tab's fields afresh on the binding, the member kept.
    void reloadFields();
    void detachBinding();
    // Shows a refusal for want of the right under the form's title.
    void tellMissingRight(const EngineError& refusal) const;
    // Runs one change of the form's design; a refusal for want of the right,
    // an engine failure (in the words failureNotice gives) or anything else
    // (under label) is told. True when the change was made.
    bool runDesignChange(const QString& label, const std::function<void()>& change,
                         UserNotice (*failureNotice)(const EngineError&)) const;
    // Whether the user may change the form; tells him when not.
    bool mayChangeForm() const;
    void saveLocation(const QString& name, const QRect& place, int kindCode);
    void saveFieldAndCaption(int index, int type);
    void tabAdded(const QString& name);
    void rebuildTabs(const QString& selectTab);

    FrmUserInfo& form_;
    ProjectDocument& document_;
    QPointer<FrmToolbox> toolbox_;
    QString templatesPath_;
    std::array<QWidget*, FieldResize::AnchorCount> anchors_{};
    FieldResize::AnchorPlaces anchorPlaces_{};
    // The press that a move or release belongs to.
    QPointer<QObject> pressed_;
    int pulledAnchor_ = 0;
    QPointF mouseDown_;    // twips in the pressed control
    QPointF labelOffset_;  // field's top-left minus caption's top-left
    bool checkedBefore_ = false;
    bool reloading_ = false;
    // The looks a highlight replaced.
    QPalette captionLook_;
    QPalette fieldLook_;
    bool fieldFilled_ = false;
};

// The designer of the information form given while design mode holds, or
// null (also without a form).
FormDesigner* shownFormDesigner(FrmUserInfo* form);

}  // namespace tallimar
