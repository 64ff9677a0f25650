/*
 * Asks for a login name and password in a modal dialog and leaves the answer in the document's
 * session; it does not check the password itself. The constructor builds the window, then fills
 * the name list from the permissions table and preselects the last user. OK writes the chosen name
 * and the password to the session in capitals. Every way of cancelling ends in reject, which
 * empties the session's user name, so an empty name after the dialog closes means that nobody
 * logged in.
 */
#include "project/ui/frmlogin.h"

#include "platform/database.h"
#include "platform/formregistry.h"
#include "platform/recordset.h"
#include "platform/services.h"
#include "platform/settingsstore.h"
#include "project/permissionstable.h"
#include "project/projectdocument.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <QApplication>
#include <QMainWindow>
#include <algorithm>

namespace tallimar {

namespace {

// The picture of the program's dialog windows: a padlock, drawn here so the
// window needs no file.
QPixmap padlockPicture() {
    const int size = 32;
    QPixmap picture(size, size);
    // A new QPixmap holds undefined pixels, so it is cleared before anything is drawn.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shackle.
    painter.setPen(QPen(QColor(0x60, 0x60, 0x68), 3.5));
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, so 180 * 16 is the upper half of the
    // ellipse. Its ends lie at (9, 11) and (23, 11), where the two straight sides begin; those run
    // to 15, and the body, drawn later from 14, covers their ends.
    painter.drawArc(QRectF(9, 3, 14, 16), 0, 180 * 16);
    painter.drawLine(QPointF(9, 11), QPointF(9, 15));
    painter.drawLine(QPointF(23, 11), QPointF(23, 15));
    // The body.
    painter.setPen(QPen(QColor(0x80, 0x58, 0x00), 1.2));
    painter.setBrush(QColor(0xE8, 0xB0, 0x20));
    painter.drawRoundedRect(QRectF(5, 14, 22, 16), 2.5, 2.5);
    // The keyhole.
    QPainterPath keyhole;
    keyhole.addEllipse(QPointF(16, 20.5), 2.5, 2.5);
    keyhole.addRect(QRectF(15, 21, 2, 5.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x40, 0x28, 0x00));
    // The circle reaches down to 23 and the slot starts at 21. Merging them into one outline keeps
    // the path's odd-even fill from leaving a hole where they overlap.
    painter.drawPath(keyhole.simplified());
    return picture;
}

// The program's main window, which the dialog is shown over, if it is made.
QWidget* mainWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* main = qobject_cast<QMainWindow*>(window)) return main;
    }
    // With no main window yet, the dialog simply has no parent.
    return nullptr;
}

}  // namespace

FrmLogin::FrmLogin(ProjectDocument& document, SettingsStore* settings, QWidget* parent)
    : QDialog(parent ? parent : mainWindow(),
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      document_(document),
      settings_(settings) {
    setObjectName(QStringLiteral("FrmLogin"));
    setModal(true);
    setWindowTitle(tr("Tallimar Login (%1)").arg(QFileInfo(document_.project().path).fileName()));

    Label1 = new QLabel(tr("Type your Login name and Password for this project."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(padlockPicture());
    Image1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    Label2 = new QLabel(tr("&User name:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    cboLoginName = new QComboBox(this);
    cboLoginName->setObjectName(QStringLiteral("cboLoginName"));
    // Only names from the permissions table can be picked, none typed freely.
    cboLoginName->setEditable(false);
    cboLoginName->setMinimumContentsLength(20);
    // As buddies, the labels pass their Alt shortcuts on to the fields beside them.
    Label2->setBuddy(cboLoginName);

    Label3 = new QLabel(tr("&Password:"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    TxtPassword = new QLineEdit(this);
    TxtPassword->setObjectName(QStringLiteral("TxtPassword"));
    TxtPassword->setEchoMode(QLineEdit::Password);
    // 42 is the character code of the asterisk shown for each typed character.
    TxtPassword->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    Label3->setBuddy(TxtPassword);

    CmdOK = new QPushButton(tr("OK"), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    // Enter in either field reaches the dialog, which clicks its default button.
    CmdOK->setDefault(true);
    CmdCancel = new QPushButton(tr("Cancel"), this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    // Otherwise Cancel would become the default button on getting the focus, and Enter would click
    // it instead of OK.
    CmdCancel->setAutoDefault(false);

    auto* fields = new QGridLayout;
    fields->addWidget(Label2, 0, 0);
    fields->addWidget(cboLoginName, 0, 1);
    fields->addWidget(Label3, 1, 0);
    fields->addWidget(TxtPassword, 1, 1);

    auto* text = new QVBoxLayout;
    text->addWidget(Label1);
    text->addSpacing(8);
    text->addLayout(fields);
    text->addStretch(1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(CmdOK);
    buttons->addWidget(CmdCancel);
    buttons->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Image1, 0, Qt::AlignTop);
    layout->addLayout(text, 1);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    connect(CmdOK, &QPushButton::clicked, this, &FrmLogin::okClicked);
    connect(CmdCancel, &QPushButton::clicked, this, &FrmLogin::cancelClicked);

    // The size is fixed while the name list is still empty, so the width follows the 20-character
    // minimum set above and not the longest name.
    setFixedSize(sizeHint());
    // Centres the window in the part of the screen free of taskbars. With a free area of 1920 by
    // 1040 at the origin and a window of 400 by 200, (959, 519) less (199, 99) puts the corner at
    // (760, 420).
    if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());

    if (platformServices().forms) platformServices().forms->add(objectName(), this);
    fillLoginNames();
    // A preselected user needs to type only the password, so the cursor starts there.
    if (cboLoginName->currentIndex() >= 0)
        TxtPassword->setFocus();
    else
        cboLoginName->setFocus();
}

FrmLogin::~FrmLogin() {
    if (platformServices().forms) platformServices().forms->remove(this);
}

void FrmLogin::fillLoginNames() {
    if (!document_.project().database) throw objectInvalidError();
    auto permissions =
        document_.project().database->openRecordset(permissionsTableName(), Database::RecordsetType::Dynaset);
    QStringList names;
    // An empty table leaves the list empty, so no name can be selected.
    if (permissions->recordCount() > 0) {
        permissions->moveFirst();
        while (!permissions->eof()) {
            const QVariant name = permissions->value(QStringLiteral("UserName"));
            // Rows without a user name are left out, as there would be nothing to choose.
            if (!name.isNull()) names.push_back(name.toString());
            permissions->moveNext();
        }
    }
    permissions->close();

    // The list is sorted as a sorted list box sorts: without regard to case.
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    cboLoginName->clear();
    cboLoginName->addItems(names);

    const QString lastUser = settings_ ? settings_->value(QStringLiteral("TALLIMAR"), QStringLiteral("General"),
                                                          QStringLiteral("UserID"), QStringLiteral("Default"))
                                       : QStringLiteral("Default");
    // Without an equal entry nothing is selected, and OK then counts as Cancel.
    cboLoginName->setCurrentIndex(cboLoginName->findText(lastUser, Qt::MatchFixedString));
}

void FrmLogin::okClicked() {
    UserPermissions& user = document_.session().user;
    // The name is stored in capitals whatever its case in the list, so code comparing it with the
    // table must allow for that.
    user.UserName = cboLoginName->currentIndex() >= 0 ? cboLoginName->currentText().toUpper() : QString();
    user.Password = TxtPassword->text().toUpper();
    user.AutoLoginValue.clear();
    accept();
}

// Goes through the override below, so the session is cleared here too.
void FrmLogin::cancelClicked() { reject(); }

void FrmLogin::reject() {
    // Escape and the window's close button cancel as the Cancel button does.
    document_.session().user.UserName.clear();
    document_.session().user.AutoLoginValue.clear();
    // Called last, so whoever reacts to the dialog closing already finds the session's user name
    // empty.
    QDialog::reject();
}

}  // namespace tallimar
