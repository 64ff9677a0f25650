/*
 * Stands in for the program's dialogs in tests. A test queues the dialogs it expects, with their
 * answers, in the order they should appear; each dialog call then records what was shown and
 * passes through take, which compares it with the front of the queue. A mismatch fails the test
 * but still returns an answer, so the code under test runs on. At the end verifyAllConsumed
 * reports expectations that were never met.
 */
#include "dialogdouble.h"

#include <gtest/gtest.h>

namespace tallimar {

namespace {

const char* kindName(DialogDouble::Kind kind) {
    switch (kind) {
        case DialogDouble::Kind::Message:
            return "message box";
        case DialogDouble::Kind::Input:
            return "input box";
        case DialogDouble::Kind::OpenFile:
            return "open dialog";
        case DialogDouble::Kind::SaveFile:
            return "save dialog";
        case DialogDouble::Kind::PrinterSetup:
            return "printer set-up dialog";
        case DialogDouble::Kind::Colour:
            return "colour dialog";
        case DialogDouble::Kind::Password:
            return "password box";
    }
    return "dialog";
}

std::string describe(DialogDouble::Kind kind, const QString& text) {
    std::string s = kindName(kind);
    if (!text.isEmpty()) s += " \"" + text.toStdString() + "\"";
    return s;
}

// The answer to a message nobody expected. It has to be a button the box really offers, so that
// the caller follows one of its ordinary branches.
MessageResult firstButton(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::YesNo:
        case MessageButtons::YesNoCancel:
            return MessageResult::Yes;
        case MessageButtons::RetryCancel:
            return MessageResult::Retry;
        default:
            return MessageResult::Ok;
    }
}

}  // namespace

// The text may be any part of the message, compared with regard to case.
void DialogDouble::expectMessage(const QString& textOrSubstring, MessageResult answer) {
    Expected e;
    e.kind = Kind::Message;
    e.match = textOrSubstring;
    e.messageAnswer = answer;
    expected_.push_back(e);
}

void DialogDouble::expectInput(const QString& answer, const QString& promptSubstring) {
    Expected e;
    e.kind = Kind::Input;
    e.match = promptSubstring;
    e.inputAnswer = answer;
    expected_.push_back(e);
}

// The answer travels in fileAnswer, the optional text shared with the file dialogs; nullopt
// reaches the caller as no password given.
void DialogDouble::expectPassword(const std::optional<QString>& answer, const QString& promptSubstring) {
    Expected e;
    e.kind = Kind::Password;
    e.match = promptSubstring;
    e.fileAnswer = answer;
    expected_.push_back(e);
}

// No match text is set, so whichever open dialog comes next meets this, whatever its title.
void DialogDouble::expectOpenFile(const std::optional<QString>& path) {
    Expected e;
    e.kind = Kind::OpenFile;
    e.fileAnswer = path;
    expected_.push_back(e);
}

void DialogDouble::expectSaveFile(const std::optional<QString>& path) {
    Expected e;
    e.kind = Kind::SaveFile;
    e.fileAnswer = path;
    expected_.push_back(e);
}

void DialogDouble::expectPrinterSetup(bool accepted) {
    Expected e;
    e.kind = Kind::PrinterSetup;
    e.printerAnswer = accepted;
    expected_.push_back(e);
}

void DialogDouble::expectColour(const std::optional<QColor>& colour) {
    Expected e;
    e.kind = Kind::Colour;
    e.colourAnswer = colour;
    expected_.push_back(e);
}

// Includes messages that were not expected, since each dialog is recorded before it is checked.
std::vector<QString> DialogDouble::messageTexts() const {
    std::vector<QString> texts;
    for (const Shown& s : shown_) {
        if (s.kind == Kind::Message) texts.push_back(s.text);
    }
    return texts;
}

void DialogDouble::verifyAllConsumed() {
    for (const Expected& e : expected_) {
        ADD_FAILURE() << "Expected " << describe(e.kind, e.match) << " was never shown";
    }
    // Emptied after reporting, so a second call does not report the same expectations again.
    expected_.clear();
}

// Drops open expectations without a failure, unlike verifyAllConsumed.
void DialogDouble::clear() {
    expected_.clear();
    shown_.clear();
}

// Only the front of the queue is compared, so the order of dialogs is part of the test. Fills met
// and returns true on a match; otherwise met keeps its defaults and the caller must use its own
// fallback.
bool DialogDouble::take(const Shown& dialog, Expected& met) {
    shown_.push_back(dialog);
    if (expected_.empty()) {
        ADD_FAILURE() << "Unexpected " << describe(dialog.kind, dialog.text);
        return false;
    }
    const Expected& next = expected_.front();
    // A mismatch leaves the expectation in the queue. If an input box is expected and a message
    // appears first, the message fails the test, but the input box can still get its answer
    // afterwards.
    if (next.kind != dialog.kind || !dialog.text.contains(next.match)) {
        ADD_FAILURE() << "Unexpected " << describe(dialog.kind, dialog.text) << " while expecting "
                      << describe(next.kind, next.match);
        return false;
    }
    // Copied before the pop, which destroys the element that next refers to.
    met = next;
    expected_.pop_front();
    return true;
}

MessageResult DialogDouble::message(const QString& text, MessageButtons buttons, MessageIcon icon,
                                    const QString& title) {
    Shown s;
    s.kind = Kind::Message;
    s.text = text;
    s.title = title;
    s.icon = icon;
    s.buttons = buttons;
    Expected met;
    const bool ok = take(s, met);
    return ok ? met.messageAnswer : firstButton(buttons);
}

QString DialogDouble::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    Shown s;
    s.kind = Kind::Input;
    s.text = prompt;
    s.title = title;
    s.defaultText = defaultText;
    Expected met;
    const bool ok = take(s, met);
    // An unexpected input box gives a null string, while unexpected password, file and colour
    // dialogs give nullopt.
    return ok ? met.inputAnswer : QString();
}

std::optional<QString> DialogDouble::passwordBox(const QString& prompt, const QString& title) {
    Shown s;
    s.kind = Kind::Password;
    s.text = prompt;
    s.title = title;
    Expected met;
    const bool ok = take(s, met);
    return ok ? met.fileAnswer : std::nullopt;
}

std::optional<QString> DialogDouble::openFile(const FileDialogRequest& request) {
    Shown s;
    s.kind = Kind::OpenFile;
    // The title is recorded for the test to inspect but takes no part in matching, as s.text stays
    // unset.
    s.title = request.title;
    s.request = request;
    Expected met;
    const bool ok = take(s, met);
    return ok ? met.fileAnswer : std::nullopt;
}

std::optional<QString> DialogDouble::saveFile(const FileDialogRequest& request) {
    Shown s;
    s.kind = Kind::SaveFile;
    s.title = request.title;
    s.request = request;
    Expected met;
    const bool ok = take(s, met);
    return ok ? met.fileAnswer : std::nullopt;
}

bool DialogDouble::printerSetup() {
    Shown s;
    s.kind = Kind::PrinterSetup;
    Expected met;
    const bool ok = take(s, met);
    // An unexpected set-up dialog counts as not accepted.
    return ok ? met.printerAnswer : false;
}

std::optional<QColor> DialogDouble::chooseColour(const QColor& initial) {
    Shown s;
    s.kind = Kind::Colour;
    // Keeps the colour the caller proposed, so a test can check what the dialog would have started
    // with.
    s.initialColour = initial;
    Expected met;
    const bool ok = take(s, met);
    return ok ? met.colourAnswer : std::nullopt;
}

}  // namespace tallimar
