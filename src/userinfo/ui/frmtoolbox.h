#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;

namespace tallimar {

// The form designer's toolbox: a small tool window over the information form
// whose buttons add a field of each kind, delete the selected field, and add
// or delete a tab. It only asks; the information form's designer does the
// work. Closing it by its window control ends design mode (closedByUser).
class FrmToolbox : public QWidget {
    Q_OBJECT

public:
    // With showToolTips false the buttons carry no tooltips.
    FrmToolbox(QWidget* owner, bool showToolTips);

    // Shows the button of that column type in bold and every other kind
    // button normal; 0 (or any other code) makes none bold.
    void setKindButton(int columnType);
    // The kind button shown bold, 0 when none.
    int boldKind() const;
    // Deleting needs a selected field.
    void setDeleteFieldEnabled(bool enabled);

    QLabel* Label2 = nullptr;
    QToolButton* CmdTextbox = nullptr;
    QToolButton* cmdCheckbox = nullptr;
    QToolButton* cmdPicture = nullptr;
    QToolButton* cmdNumber = nullptr;
    QToolButton* cmdDate = nullptr;
    QToolButton* CmdMemo = nullptr;
    QPushButton* CmdDeletefield = nullptr;
    QToolButton* cmdAddTab = nullptr;
    QToolButton* cmdDeleteTab = nullptr;

Q_SIGNALS:
    void addFieldRequested(int columnType);
    void deleteFieldRequested();
    void addTabRequested();
    void deleteTabRequested();
    // The user closed the window by its window control.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* kindButton(const char* name, const QString& caption, const QString& tip, int columnType);

    bool showToolTips_ = true;
};

}  // namespace tallimar
