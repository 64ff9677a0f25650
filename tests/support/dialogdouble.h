#pragma once

#include "platform/dialogservice.h"

#include <QColor>
#include <QString>

#include <deque>
#include <optional>
#include <vector>

namespace tallimar {

// Stands in for every dialog of the program in tests. A test queues the
// dialogs it expects, in the order they will appear, with the answer for
// each; the double records every dialog shown and answers from the queue.
// A dialog that does not match the next expectation (other kind, or a text
// that does not contain the expected text) fails the running test with the
// dialog's text and is answered as if cancelled (a message box with its
// first button). Fixtures call verifyAllConsumed() at the end of each test,
// which fails for every expectation left in the queue.
//
//     dialogs.expectMessage("Remove 'Ground'?", MessageResult::Yes);
//     dialogs.expectInput("Second floor");
//     dialogs.expectOpenFile(folder.filePath("plan.png"));
//     ... run the code ...
//     EXPECT_EQ(dialogs.shown().front().title, "Remove Floorplan");
class DialogDouble : public DialogService {
public:
    enum class Kind { Message, Input, OpenFile, SaveFile, PrinterSetup, Colour, Password };

    // One dialog as it was shown.
    struct Shown {
        Kind kind = Kind::Message;
        QString text;   // message text or input prompt
        QString title;  // as passed: "" when the caller gave none
        MessageIcon icon = MessageIcon::None;
        MessageButtons buttons = MessageButtons::Ok;
        QString defaultText;        // input boxes
        FileDialogRequest request;  // file dialogs
        QColor initialColour;       // colour dialogs
    };

    // A message box whose text contains textOrSubstring ("" matches any text).
    void expectMessage(const QString& textOrSubstring, MessageResult answer = MessageResult::Ok);
    // An input box whose prompt contains promptSubstring, answered with the
    // text typed; "" is what a cancelled input box returns.
    void expectInput(const QString& answer, const QString& promptSubstring = {});
    // A password box whose prompt contains promptSubstring: the password
    // typed, or nothing for cancel.
    void expectPassword(const std::optional<QString>& answer, const QString& promptSubstring = {});
    // File dialogs: the path chosen, or nothing for cancel.
    void expectOpenFile(const std::optional<QString>& path);
    void expectSaveFile(const std::optional<QString>& path);
    void expectPrinterSetup(bool accepted);
    void expectColour(const std::optional<QColor>& colour);

    // Everything shown so far, in order.
    const std::vector<Shown>& shown() const { return shown_; }
    // The texts of the message boxes shown so far.
    std::vector<QString> messageTexts() const;
    // Fails the running test for each expectation never met, then forgets them.
    void verifyAllConsumed();
    // Forgets what was shown and what is expected.
    void clear();

    MessageResult message(const QString& text, MessageButtons buttons = MessageButtons::Ok,
                          MessageIcon icon = MessageIcon::None, const QString& title = {}) override;
    QString inputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {}) override;
    std::optional<QString> passwordBox(const QString& prompt, const QString& title = {}) override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    bool printerSetup() override;
    std::optional<QColor> chooseColour(const QColor& initial) override;

private:
    struct Expected {
        Kind kind = Kind::Message;
        QString match;
        MessageResult messageAnswer = MessageResult::Ok;
        QString inputAnswer;
        std::optional<QString> fileAnswer;
        bool printerAnswer = false;
        std::optional<QColor> colourAnswer;
    };
    // Records the dialog and takes the expectation it meets off the queue;
    // false (and a test failure) when it meets none.
    bool take(const Shown& dialog, Expected& met);

    std::deque<Expected> expected_;
    std::vector<Shown> shown_;
};

}  // namespace tallimar
