#pragma once

#include "userinfo/fieldlayout.h"
#include "userinfo/formfieldsstate.h"
#include "userinfo/recordbinding.h"
#include "userinfo/ui/captionfield.h"
#include "userinfo/ui/controlarray.h"
#include "userinfo/ui/fieldcheckbox.h"
#include "userinfo/ui/fieldlineedit.h"
#include "userinfo/ui/memofield.h"
#include "userinfo/ui/picturefield.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace tallimar {

class FormDesigner;
class ProjectDocument;
class TabStrip;

// The information form: one staff member at a time, one tab at a time. Each
// time a tab is shown the form reads the columns of the tab's table and the
// rows of its field-definitions table and makes one caption and one input
// control per column, bound by name to the record binding, which stands on
// the member's row. What the user types is written into the row whenever the
// row is left (another member, another tab, design mode, closing) through
// binding.saveRecord(), which also raises the validation step.
//
// It registers as "FrmUserInfo", unloads itself when closed and must be made
// with new (LoadUserForm does).
class FrmUserInfo : public QWidget {
    Q_OBJECT

public:
    // The form shows and edits the members of the document's project.
    explicit FrmUserInfo(ProjectDocument& document, QWidget* owner = nullptr);
    ~FrmUserInfo() override;

    ProjectDocument& document() const { return document_; }

    QLabel* userNameLabel = nullptr;
    QCheckBox* ChkDesignMode = nullptr;
    QPushButton* CmdHistory = nullptr;  // the member's moves, read only
    TabStrip* tabStrip = nullptr;
    QWidget* PicFieldsBack = nullptr;  // the field area; all fields lie inside it
    RecordBinding binding;
    ControlArray<FieldLineEdit> textFields{"txtField"};
    ControlArray<MemoField> memoFields{"Memfield"};
    ControlArray<FieldLineEdit> numberFields{"Numfield"};
    ControlArray<FieldLineEdit> dateFields{"DatField"};
    ControlArray<QToolButton> dateButtons{"cmdDate"};
    ControlArray<FieldCheckBox> checkboxFields{"chkField"};
    ControlArray<PictureField> pictureFields{"ImgField"};
    ControlArray<CaptionField> captionFields{"LblField"};
    QToolButton* addPictureButton = nullptr;
    QToolButton* removePictureButton = nullptr;
    QLabel* captionMeasure = nullptr;  // measures caption texts
    FormDesigner* designer = nullptr;  // design mode: the toolbox, the changes, the mouse

    // Control indexes of LastName, FirstName and Extension once the General
    // tab has been loaded; they keep their values on other tabs.
    int lastNameIndex = 0;
    int firstNameIndex = 0;
    int extensionIndex = 0;

    // The columns of the loaded tab and the field last clicked.
    FormFieldsState formFields;

    // Makes the field controls of a table ("GENERAL" is the staff table);
    // with rebind the binding is pointed at the table afresh. False when the
    // table is gone or memory ran out.
    bool makeFields(const QString& tableName, bool rebind);
    void removeFields();
    void prepareFields();
    // Stands the binding on the member's row, making it when the member has
    // none in this tab's table yet, and shows his name. False when the
    // shown record could not be left or the member is gone.
    bool showMember(int loadIndex);
    // Shows another tab for the selected member.
    void showTab(const QString& tabName);
    // Rebuilds the tab strip from the project's visible tabs; a name that is not blank
    // selects that tab.
    void buildTabs(const QString& tabName);

    void makeCaption(const QString& name, int type, int left, int top, int index);
    // Stored width and height of -1 mean none is stored.
    void makeTextField(const QString& name, int left, int top, int width, int height, int index, int size);
    void makeMemoField(const QString& name, int left, int top, int width, int height, int index);
    void makeNumberField(const QString& name, int left, int top, int width, int height, int index);
    void makeDateField(const QString& name, int left, int top, int width, int height, int index);
    void makeCheckboxField(const QString& name, int left, int top, int index);
    void makePictureField(const QString& name, int left, int top, int width, int height, int index);

    // Saves the shown record now (for example before a picture is read into
    // it), telling the user why it could not be; the result says whether the
    // record may be left.
    RecordBinding::SaveResult saveRecord(int action = BindingAction::Update);
    // True while the controls have the design look (the "Form Designer" box is checked).
    bool designLook() const;
    // True while the form designer's toolbox is open.
    bool designModeHolds() const;
    // True while the field controls are being taken down.
    bool removingFields() const { return removingFields_; }
    // The caption of the selected tab ("General" for the staff table).
    QString selectedTabCaption() const;
    // The LoadIndex of the member shown, 0 when none.
    int shownLoadIndex() const { return shownLoadIndex_; }
    // Closed, and deleted once control returns to the event loop.
    bool isUnloaded() const { return unloaded_; }
    // The input control of the column at that index (of its kind), or null.
    QWidget* fieldControl(int index) const;
    // Opens the date picker for date field i on the field's date and writes
    // the picked date into it; a picker escaped or closed changes nothing.
    void pickDate(int index);

Q_SIGNALS:
    // A double click on picture field i, or the add-picture button over it.
    void addPictureRequested(int index);
    // The remove-picture button over picture field i, after the field was cleared.
    void pictureRemoved(int index);
    // The right mouse button released on picture field i in view mode.
    void picturePopupRequested(int index, const QPoint& globalPosition);
    // The "Form Designer" box was switched by the user (the fields already
    // have their new look).
    void designModeSwitched(bool on);
    // The mouse went down on a field's input control or caption (type 99),
    // after the selection in formFields was set.
    void fieldMousePressed(QWidget* control, int index, int type);
    // The right mouse button on the bare field area or a tab in design mode.
    void designerPopupRequested(const QPoint& globalPosition);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the window as its close control does, saving first.
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void applyLayout();
    void designModeClicked(bool checked);
    void tabChosen(int index);
    void selectTabQuietly(int index);
    int tabIndexOfTable(const QString& tableName) const;
    void applyFieldLook(QWidget* control, FieldKind kind, const QString& name);
    void watch(QWidget* control, int index, int type);
    void showPictureButtons(int index);
    void hidePictureButtons();
    int captionWidthTwips(int index) const;
    QRect placed(QWidget* control, const QRect& twips);

    ProjectDocument& document_;
    QFont fieldFont_;
    int shownLoadIndex_ = 0;
    bool unloaded_ = false;
    int shownTab_ = -1;
    bool rebuildingTabs_ = false;
    bool removingFields_ = false;
};

}  // namespace tallimar
