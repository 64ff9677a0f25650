/*
 * Builds a fixed-size modal dialog, lists the basic project and the templates in it, and turns the
 * chosen entry into a call that makes and opens a project. The constructor registers the dialog
 * and fills the list, so it is ready when shown. OK runs newProject or newProjectFromTemplate
 * while the dialog is still open, and both buttons end in finish. The document is held by
 * reference and must outlive the dialog.
 */
#include "project/ui/frmnewproject.h"

#include "platform/datafiles.h"
#include "platform/files.h"
#include "platform/formregistry.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "project/newproject.h"
#include "project/projectdocument.h"
#include "project/ui/newproject.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

namespace tallimar {

namespace {

// A sorted list box has always ordered its entries without regard to case,
// so "accounts" comes before "Basic Project".
class TemplateListItem : public QListWidgetItem {
public:
    explicit TemplateListItem(const QString& text) : QListWidgetItem(text) {}

    // QListWidget sorts through this operator. Texts that differ only in case fall back to the
    // case-sensitive order, so "Plan" comes before "plan" whichever was added first.
    bool operator<(const QListWidgetItem& other) const override {
        const int order = text().compare(other.text(), Qt::CaseInsensitive);
        return order != 0 ? order < 0 : text() < other.text();
    }
};

}  // namespace

FrmNewProject::FrmNewProject(ProjectDocument& document, SettingsStore* settings, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      document_(document),
      settings_(settings) {
    setObjectName(QStringLiteral("FrmNewProject"));
    setWindowTitle(tr("New Project"));
    setModal(true);

    Label1 = new QLabel(tr("Select a template from the list"), this);
    Label1->setObjectName(QStringLiteral("Label1"));

    LstTemplates = new QListWidget(this);
    LstTemplates->setObjectName(QStringLiteral("LstTemplates"));
    LstTemplates->setSortingEnabled(true);
    LstTemplates->setSelectionMode(QAbstractItemView::SingleSelection);
    Label1->setBuddy(LstTemplates);

    CmdOK = new QPushButton(tr("&OK"), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdOK->setDefault(true);
    CmdCancel = new QPushButton(tr("&Cancel"), this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0, 1, 2);
    layout->addWidget(LstTemplates, 1, 0, 3, 1);
    layout->addWidget(CmdOK, 1, 1);
    layout->addWidget(CmdCancel, 2, 1);
    // Row 3 holds no button and takes the spare height, which keeps both buttons at the top beside
    // the list.
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(0, 1);
    setFixedSize(twipsToPixels(QSize(5055, 3060)));

    connect(CmdOK, &QPushButton::clicked, this, &FrmNewProject::okClicked);
    connect(CmdCancel, &QPushButton::clicked, this, &FrmNewProject::cancelClicked);

    if (platformServices().forms) platformServices().forms->add(objectName(), this);
    fillTemplateList();
}

FrmNewProject::~FrmNewProject() {
    if (platformServices().forms) platformServices().forms->remove(this);
}

void FrmNewProject::showEvent(QShowEvent* event) {
    // Centred on the screen rather than over the main window.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}

void FrmNewProject::fillTemplateList() {
    LstTemplates->addItem(new TemplateListItem(basicProjectEntry()));
    for (const QString& entry : templateEntries(dataFolders())) LstTemplates->addItem(new TemplateListItem(entry));
    if (LstTemplates->count() > 0) LstTemplates->setCurrentRow(0);
}

void FrmNewProject::okClicked() {
    QListWidgetItem* selected = LstTemplates->currentItem();
    // An item can be current without being selected, for instance after a Ctrl+click on it, so
    // both are checked. The dialog then stays open for another choice.
    if (!selected || !selected->isSelected()) {
        showMessage(tr("Select a template from the list."), MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    const QString entry = selected->text();
    if (entry == basicProjectEntry()) {
        newProject(document_, settings_);
    } else {
        newProjectFromTemplate(document_, settings_, entry);
    }
    // Neither call returns a result, so the dialog is accepted even when the user cancelled the
    // file name or the project could not be made.
    finish(Accepted);
}

void FrmNewProject::cancelClicked() { finish(Rejected); }

void FrmNewProject::finish(int result) {
    done(result);
    // Deletion waits because this runs inside a button's clicked signal. showNewProjectDialog also
    // deletes through a QPointer, which covers Escape and the close box, where finish is not
    // called.
    deleteLater();
}

}  // namespace tallimar
