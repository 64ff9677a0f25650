#include "platform/ui/qtdialogservice.h"

#include "testfolder.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace tallimar;

namespace {

// Runs `act` on the modal dialog as soon as it is shown. A dialog that is
// still up, or up again, after `act` answered it fails the test and is
// cancelled, so that a test binary run as one process never waits on it.
void whenModalShown(const std::function<void(QWidget*)>& act) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        // Once answered, the timer belongs to the dialog and goes with it.
        if (auto* answered = qobject_cast<QDialog*>(timer->parent())) {
            if (answered->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open after it was answered";
                answered->reject();
            }
            return;
        }
        // Only within the dialog's own loop: showing it may let timers run first.
        if (QThread::currentThread()->loopLevel() == 0) return;
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->setParent(modal);
            act(modal);
        }
    });
    timer->start();
}

}  // namespace

TEST(QtDialogServiceTest, MessageBoxCarriesTheProgramTitleButtonsAndIconAndAnswersTheButtonPressed) {
    QtDialogService service;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    whenModalShown([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        icon = box->icon();
        buttons = box->standardButtons();
        defaultButton = box->standardButton(box->defaultButton());
        box->button(QMessageBox::No)->click();
    });
    const MessageResult answer =
        service.message(QStringLiteral("Remove 'Ground'?"), MessageButtons::YesNo, MessageIcon::Question);

    EXPECT_EQ(answer, MessageResult::No);
    EXPECT_EQ(title, QStringLiteral("Tallimar"));
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(defaultButton, QMessageBox::Yes);
}

TEST(QtDialogServiceTest, InputBoxGivesTheTextOrEmptyWhenCancelled) {
    QtDialogService service;
    whenModalShown([](QWidget* w) {
        auto* dialog = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Floorplan Name"));
        EXPECT_EQ(dialog->textValue(), QStringLiteral("Plan"));
        dialog->setTextValue(QStringLiteral("Ground floor"));
        dialog->accept();
    });
    EXPECT_EQ(service.inputBox(QStringLiteral("Type the name of the floorplan."), QStringLiteral("Floorplan Name"),
                               QStringLiteral("Plan")),
              QStringLiteral("Ground floor"));

    whenModalShown([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(service.inputBox(QStringLiteral("Name?"), {}, QStringLiteral("typed")), QString());
}

TEST(QtDialogServiceTest, FileFiltersMatchNamesInAnyCase) {
    FileDialogRequest request;
    request.filterDescriptions = {QStringLiteral("Tallimar Project "), QStringLiteral("MS Access(*.MDB)")};
    request.filterPatterns = {QStringLiteral("*.TLM"), QStringLiteral("*.MDB")};
    EXPECT_EQ(QtDialogService::nameFilters(request), (QStringList{QStringLiteral("Tallimar Project (*.[Tt][Ll][Mm])"),
                                                                  QStringLiteral("MS Access (*.[Mm][Dd][Bb])")}));
}

TEST(QtDialogServiceTest, FileDialogsReturnTheChosenPathOrNothing) {
    TestFolder folder;
    const QString project = folder.writeFile(QStringLiteral("office.tlm"), "x");
    QtDialogService service;
    FileDialogRequest request;
    request.title = QStringLiteral("Open project");
    request.filterDescriptions = {QStringLiteral("Tallimar Project ")};
    request.filterPatterns = {QStringLiteral("*.TLM")};
    request.fileName = folder.path();
    request.fileMustExist = true;

    QString shownTitle;
    whenModalShown([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        shownTitle = dialog->windowTitle();
        // The dialog leaves its name box alone while the box has the keyboard
        // focus, which it gets once the window is activated, some time after
        // it is shown; choosing the file must not depend on which came first.
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
        dialog->selectFile(project);
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(service.openFile(request), std::optional<QString>(project));
    EXPECT_EQ(shownTitle, QStringLiteral("Open project"));

    // An existing file is replaced without asking when no overwrite prompt is wanted.
    request.fileMustExist = false;
    request.fileName = project;
    whenModalShown([](QWidget* w) { qobject_cast<QDialog*>(w)->accept(); });
    EXPECT_EQ(service.saveFile(request), std::optional<QString>(project));

    whenModalShown([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(service.openFile(request), std::nullopt);
}

TEST(QtDialogServiceTest, ASaveDialogAddsTheDefaultSuffixToANameTypedWithoutOne) {
    TestFolder folder;
    QtDialogService service;
    FileDialogRequest request;
    request.title = QStringLiteral("New project");
    request.filterDescriptions = {QStringLiteral("Tallimar Project (*.TLM)")};
    request.filterPatterns = {QStringLiteral("*.TLM")};
    request.fileName = folder.path();
    request.defaultSuffix = QStringLiteral("tlm");
    const struct {
        const char* typed;
        const char* chosen;
    } cases[] = {{"Head Office", "Head Office.tlm"}, {"Plan", "Plan.tlm"}, {"Office.TLM", "Office.TLM"}};
    for (const auto& c : cases) {
        whenModalShown([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            // What the user types into the name box, as typed.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(QLatin1String(c.typed));
            static_cast<QDialog*>(dialog)->accept();
        });
        EXPECT_EQ(service.saveFile(request), std::optional<QString>(folder.filePath(QLatin1String(c.chosen))))
            << c.typed;
    }
}
