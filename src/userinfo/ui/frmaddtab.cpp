/*
 * Collects a tab name and a template and has TabDesign make the tab. The constructor builds the
 * controls and fills the list; addClicked reads both inputs, checks them against the database's
 * table names and then runs the change. The result goes back through addedTab_, which is set only
 * once addTab has returned without an exception, so it still reads empty after a failure or a
 * cancel.
 */
#include "userinfo/ui/frmaddtab.h"

#include "platform/busycursor.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "platform/twips.h"
#include "project/missingright.h"
#include "userinfo/tabdesign.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace tallimar {

namespace {

// An empty notice shows nothing, so a result can be passed on without testing it first.
void tell(const UserNotice& notice) {
    if (!notice.isEmpty()) showMessage(notice.text, notice.buttons, notice.icon, notice.title);
}

}  // namespace

// db and rights are kept as references and must outlive the window; the path is copied.
FrmAddTab::FrmAddTab(Database& db, const Session& rights, const QString& templatesPath, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      db_(db),
      rights_(rights),
      templatesPath_(templatesPath) {
    setObjectName(QStringLiteral("FrmAddTab"));
    setWindowTitle(tr("Add Tab"));
    setModal(true);

    auto* nameLabel = new QLabel(tr("Tab Name:"), this);
    txtTabName = new QLineEdit(this);
    txtTabName->setObjectName(QStringLiteral("txtTabName"));
    nameLabel->setBuddy(txtTabName);
    txtTabName->installEventFilter(this);
    auto* templateLabel = new QLabel(tr("Template:"), this);
    LstTemplate = new QListWidget(this);
    LstTemplate->setObjectName(QStringLiteral("LstTemplate"));
    templateLabel->setBuddy(LstTemplate);
    // A template suggests its own name.
    connect(LstTemplate, &QListWidget::itemClicked, this,
            [this](const QListWidgetItem* item) { txtTabName->setText(item->text()); });

    CmdOK = new QPushButton(tr("&Add"), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdOK->setDefault(true);
    CmdCancel = new QPushButton(tr("&Cancel"), this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    connect(CmdOK, &QPushButton::clicked, this, &FrmAddTab::addClicked);
    connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(nameLabel, 0, 0);
    layout->addWidget(txtTabName, 0, 1);
    layout->addWidget(templateLabel, 1, 0, Qt::AlignTop);
    layout->addWidget(LstTemplate, 1, 1);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(CmdOK, QDialogButtonBox::AcceptRole);
    buttons->addButton(CmdCancel, QDialogButtonBox::RejectRole);
    layout->addWidget(buttons, 2, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);
    setTabOrder(txtTabName, LstTemplate);
    setTabOrder(LstTemplate, CmdOK);
    setTabOrder(CmdOK, CmdCancel);

    // The design size is only a minimum: where the layout asks for more, as with longer translated
    // captions, that dimension grows. This has to come before the centring below, which uses the
    // final size.
    resize(twipsToPixels(QSize(4440, 2595)).expandedTo(sizeHint()));
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
        // rect().center() is half the window's own size, so the difference is its top-left corner.
        // With a screen centre of (960, 540) and a 400 by 200 window it is (960 - 199, 540 - 99) =
        // (761, 441).
        move(screen->availableGeometry().center() - rect().center());
    }
    listTabTemplates();
    txtTabName->setFocus(Qt::OtherFocusReason);
}

void FrmAddTab::listTabTemplates() {
    const TabDesign::TemplateList list = TabDesign::listTabTemplates(templatesPath_);
    LstTemplate->addItems(list.entries);
    // Preselects the first entry. This is not a click, so itemClicked stays quiet and the name box
    // remains empty.
    LstTemplate->setCurrentRow(0);
    if (list.failure) showStandardError(QStringLiteral("ListTabTemplates_ERR: "), *list.failure);
}

void FrmAddTab::addClicked() {
    const QString typed = txtTabName->text();
    const int row = LstTemplate->currentRow();
    // A row can be current without being selected, for example after a Ctrl+click on it, so both
    // are asked.
    const bool templateSelected = row >= 0 && LstTemplate->item(row)->isSelected();
    QStringList tables;
    reportingStep(QStringLiteral("AddTab_ERR: "), [&] { tables = db_.tableNames(); });
    const TabDesign::NameProblem problem = TabDesign::checkNewTab(typed, templateSelected, tables);
    if (problem != TabDesign::NameProblem::None) {
        tell(TabDesign::nameProblemNotice(problem, typed));
        return;
    }
    // The check above saw the text as typed; from here on the outer spaces are gone, so " Skills "
    // is added as "Skills".
    const QString name = typed.trimmed();
    // Row 0 is passed as an empty template name instead of its caption; other rows pass their
    // text.
    const QString templateName = row == 0 ? QString() : LstTemplate->item(row)->text();
    try {
        // Lives only inside the try block, so it is destroyed before a handler shows its message.
        BusyCursor busy;
        TabDesign::addTab(db_, rights_, name, templatesPath_, templateName);
        addedTab_ = name;
    } catch (const MissingRight& e) {
        tell(missingRightNotice(e, windowTitle()));
    } catch (const EngineError& e) {
        tell(TabDesign::addTabFailureNotice(e));
    } catch (...) {
        showStandardError(QStringLiteral("AddTab_ERR: "), std::current_exception());
    }
    accept();
}

bool FrmAddTab::eventFilter(QObject* watched, QEvent* event) {
    // Whatever gives the name box the focus selects its whole text, so
    // typing replaces it.
    if (watched == txtTabName && event->type() == QEvent::FocusIn) {
        // Delayed until the current event is done: when a mouse press brought the focus, the press
        // itself would otherwise place the cursor and drop the selection. The box as context
        // cancels the call if it is destroyed first.
        QTimer::singleShot(0, txtTabName, [box = txtTabName] { box->selectAll(); });
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tallimar
