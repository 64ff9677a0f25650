#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

namespace tallimar {

enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MessageResult { Ok, Cancel, Yes, No, Retry };

// A file open or save dialog. Filters are pairs of a description and a
// pattern, as in "Tallimar Project |*.TLM".
struct FileDialogRequest {
    QString title;
    QStringList filterDescriptions;
    QStringList filterPatterns;
    int selectedFilter = 0;
    QString fileName;       // proposed name, or the folder to start in
    QString defaultSuffix;  // added to a chosen name that has no suffix, as "tlm"
    bool promptOverwrite = false;
    bool fileMustExist = false;
    bool pathMustExist = false;
};

// Every message box, input box and common dialog of the program goes through
// this one service, so that tests can answer them. The default title of a
// message box is the program's title.
class DialogService {
public:
    virtual ~DialogService() = default;

    virtual MessageResult message(const QString& text, MessageButtons buttons = MessageButtons::Ok,
                                  MessageIcon icon = MessageIcon::None, const QString& title = {}) = 0;
    // The text typed, or an empty text when cancelled.
    virtual QString inputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {}) = 0;
    // A password typed where it cannot be read over a shoulder, or nothing
    // when cancelled. A service that cannot ask gives nothing.
    virtual std::optional<QString> passwordBox(const QString& prompt, const QString& title = {}) {
        (void)prompt;
        (void)title;
        return std::nullopt;
    }
    // The chosen path, or nothing when cancelled.
    virtual std::optional<QString> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileDialogRequest& request) = 0;
    // The printer set-up dialog; false when cancelled.
    virtual bool printerSetup() = 0;
    // The colour chosen, or nothing when cancelled.
    virtual std::optional<QColor> chooseColour(const QColor& initial) = 0;
};

// The program's title, used for message boxes that give none.
inline QString programTitle() { return QStringLiteral("Tallimar"); }

}  // namespace tallimar
