/*
 * Shows the design buttons and turns their clicks into signals; nothing here changes the form or
 * the project itself. Each of the six field buttons carries its column type as a property.
 * setKindButton makes the matching button bold and boldKind reads the type back from the bold
 * font, so the current kind is held in the buttons' look and in no separate field.
 */
#include "userinfo/ui/frmtoolbox.h"

#include "platform/fielddef.h"
#include "platform/twips.h"
#include "userinfo/ui/fieldpictures.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tallimar {

namespace {

// Written by kindButton and read by setKindButton and boldKind. A property read under a different
// name would come back as 0 and match the wrong type or none.
const char* const KindProperty = "columnType";

}  // namespace

FrmToolbox::FrmToolbox(QWidget* owner, bool showToolTips)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      showToolTips_(showToolTips) {
    setObjectName(QStringLiteral("FrmToolbox"));
    setWindowTitle(tr("Form Designer"));
    // Closing deletes the toolbox, so whoever keeps a pointer needs one that notices, such as the
    // QPointer in FormDesigner.
    setAttribute(Qt::WA_DeleteOnClose);

    Label2 = new QLabel(tr("Click button to add field"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignCenter);

    CmdTextbox = kindButton("CmdTextbox", tr("Text"), tr("Click to add a Text field to the form"), FieldType::Text);
    cmdCheckbox =
        kindButton("cmdCheckbox", tr("Check"), tr("Click to add a Checkbox field to the form"), FieldType::YesNo);
    cmdPicture =
        kindButton("cmdPicture", tr("Picture"), tr("Click to add a Picture field to the form"), FieldType::Binary);
    cmdNumber = kindButton("cmdNumber", tr("Number"), tr("Click to add a Number field to the form"), FieldType::Single);
    cmdDate = kindButton("cmdDate", tr("Date"), tr("Click to add a Date field to the form"), FieldType::DateTime);
    CmdMemo = kindButton("CmdMemo", tr("Memo"), tr("Click to add a Memo field to the form"), FieldType::Memo);
    // The text button also answers the other mouse buttons.
    CmdTextbox->installEventFilter(this);

    CmdDeletefield = new QPushButton(tr("Delete Field"), this);
    CmdDeletefield->setObjectName(QStringLiteral("CmdDeletefield"));
    // Stays off until setDeleteFieldEnabled(true) is called.
    CmdDeletefield->setEnabled(false);
    CmdDeletefield->setAutoDefault(false);
    if (showToolTips_) CmdDeletefield->setToolTip(tr("Deletes selected field"));
    connect(CmdDeletefield, &QPushButton::clicked, this, &FrmToolbox::deleteFieldRequested);

    cmdAddTab = new QToolButton(this);
    cmdAddTab->setObjectName(QStringLiteral("cmdAddTab"));
    cmdAddTab->setText(tr("AddTab"));
    if (showToolTips_) cmdAddTab->setToolTip(tr("Adds a new tab to the form"));
    connect(cmdAddTab, &QToolButton::clicked, this, &FrmToolbox::addTabRequested);
    cmdDeleteTab = new QToolButton(this);
    cmdDeleteTab->setObjectName(QStringLiteral("cmdDeleteTab"));
    cmdDeleteTab->setText(tr("Delete Tab"));
    if (showToolTips_) cmdDeleteTab->setToolTip(tr("Deletes the currently displayed tab"));
    connect(cmdDeleteTab, &QToolButton::clicked, this, &FrmToolbox::deleteTabRequested);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(Label2);
    auto* kinds = new QGridLayout;
    kinds->setSpacing(4);
    const QToolButton* order[] = {CmdTextbox, cmdCheckbox, cmdPicture, cmdNumber, cmdDate, CmdMemo};
    // Fills two columns row by row: cmdNumber, at i = 3, goes to row 3 / 2 = 1 and column 3 % 2 =
    // 1.
    for (int i = 0; i < 6; ++i) kinds->addWidget(const_cast<QToolButton*>(order[i]), i / 2, i % 2);
    layout->addLayout(kinds);
    layout->addWidget(CmdDeletefield);
    auto* tabs = new QGridLayout;
    tabs->setSpacing(4);
    tabs->addWidget(cmdAddTab, 0, 0);
    tabs->addWidget(cmdDeleteTab, 0, 1);
    layout->addLayout(tabs);
    layout->addStretch();

    for (QToolButton* button :
         {CmdTextbox, cmdCheckbox, cmdPicture, cmdNumber, cmdDate, CmdMemo, cmdAddTab, cmdDeleteTab}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        button->setMinimumHeight(twipsToPixels(450));
        // The Tab key can reach the buttons, but a click does not move the focus to them.
        button->setFocusPolicy(Qt::TabFocus);
    }
    // Comes after the layout is filled, because sizeHint() is computed from it. The design size is
    // a minimum that larger captions or fonts can exceed.
    resize(twipsToPixels(QSize(2145, 4125)).expandedTo(sizeHint()));
}

// Makes one field button, owned by the toolbox. The column type is stored twice for different
// uses: as a property for the bold mark, and copied into the lambda for the signal. showToolTips_
// must already be set, which the constructor's initializer list ensures.
QToolButton* FrmToolbox::kindButton(const char* name, const QString& caption, const QString& tip, int columnType) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromUtf8(name));
    button->setText(caption);
    button->setProperty(KindProperty, columnType);
    button->setIcon(fieldKindIcon(columnType));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    if (showToolTips_) button->setToolTip(tip);
    connect(button, &QToolButton::clicked, this, [this, columnType] { Q_EMIT addFieldRequested(columnType); });
    return button;
}

// Goes through all six buttons, so the one that was bold before becomes plain in the same pass. A
// type that none of them carries leaves all six plain, and boldKind then gives 0.
void FrmToolbox::setKindButton(int columnType) {
    for (QToolButton* button : {CmdTextbox, cmdCheckbox, cmdPicture, cmdNumber, cmdDate, CmdMemo}) {
        QFont look = button->font();
        look.setBold(button->property(KindProperty).toInt() == columnType);
        button->setFont(look);
    }
}

// Returns the type of the first bold button, in the order listed, or 0 when none is bold.
int FrmToolbox::boldKind() const {
    for (const QToolButton* button : {CmdTextbox, cmdCheckbox, cmdPicture, cmdNumber, cmdDate, CmdMemo}) {
        if (button->font().bold()) return button->property(KindProperty).toInt();
    }
    return 0;
}

void FrmToolbox::setDeleteFieldEnabled(bool enabled) { CmdDeletefield->setEnabled(enabled); }

void FrmToolbox::closeEvent(QCloseEvent* event) {
    // A close that comes while the window is already hidden sends no signal; only closing it on
    // screen counts as the user's doing.
    event->accept();
    // Told before the window goes, so design mode ends with it.
    if (isVisible()) Q_EMIT closedByUser();
}

// QToolButton reports clicks of the left button only, so releases of the others are turned into
// the same request here. Left releases pass through untouched, or one click would add two fields.
bool FrmToolbox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == CmdTextbox && event->type() == QEvent::MouseButtonRelease && isEnabled()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The button keeps receiving the mouse while it is held down, so a release can lie outside
        // it; moving off before letting go cancels, as with an ordinary click.
        if (mouse->button() != Qt::LeftButton && CmdTextbox->rect().contains(mouse->position().toPoint())) {
            Q_EMIT addFieldRequested(FieldType::Text);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tallimar
