#pragma once

#include <QString>

#include <stdexcept>

namespace tallimar {

// Error numbers the program branches on. They keep the numbers users and
// callers of the record engine have always seen, so handlers can test them.
namespace EngineErrorCode {
constexpr int OutOfMemory = 7;
constexpr int UpdateWithoutEdit = 3020;  // Update or CancelUpdate without AddNew or Edit
constexpr int NoCurrentRecord = 3021;
constexpr int CannotFindFile = 3024;
constexpr int ReadOnly = 3027;
constexpr int OperationNotSupported = 3044;
constexpr int DiskOrNetworkError = 3043;
constexpr int FileInUse = 3045;
constexpr int Damaged = 3049;         // a part of the file cannot be read: the file is damaged
constexpr int ProjectBusy = 3050;     // other copies kept the file busy for as long as an opening waits
constexpr int CannotOpenFile = 3051;  // held exclusively, no permission or read-only
constexpr int UnknownField = 3070;    // a name in criteria that is no column
constexpr int TableNotFound = 3078;
constexpr int InvalidBookmark = 3159;
constexpr int TooSmallForData = 3163;
constexpr int RecordDeleted = 3167;
constexpr int FieldAlreadyExists = 3191;
constexpr int ChangedByAnotherUser = 3197;
constexpr int DatabaseAlreadyExists = 3204;
constexpr int TableInUse = 3211;
constexpr int CouldNotLockTable = 3212;
constexpr int RecordLocked = 3260;
constexpr int TableLocked = 3262;
constexpr int FieldDefinitionMissing = 3264;  // a field without a name, or a table without fields
constexpr int ItemNotFound = 3265;
constexpr int ZeroLengthString = 3315;
constexpr int UnrecognizedFormat = 3343;
constexpr int NumericOverflow = 3349;
constexpr int ObjectInvalid = 3420;  // a connection or recordset closed or never opened
constexpr int TypeConversion = 3421;
constexpr int ActionCancelled = 3426;
constexpr int CriteriaTypeMismatch = 3464;
constexpr int SyntaxInCriteria = 3077;
constexpr int CriteriaTooComplex = 3360;  // nested or grouped past what can be evaluated
constexpr int TableAlreadyExists = 3010;
constexpr int EngineCannotStart = 3633;
constexpr int DiskFull = 3035;
constexpr int Unexpected = 3000;
}  // namespace EngineErrorCode

// Error numbers for failures that are not the record engine's but are shown
// the same way.
namespace ProgramErrorCode {
constexpr int InvalidCall = 5;                // "Invalid procedure call or argument"
constexpr int ObjectCannotBeLoaded = 524;     // a control of a window that is gone
constexpr int ObjectNotSet = 91;              // "Object variable or With block variable not set"
constexpr int Internal = 51;                  // any other failure of the program itself
constexpr int OutOfMemoryUnexpected = 50003;  // the other number out of memory is reported with
}  // namespace ProgramErrorCode

// A failure of the record engine or of an operation that reports like one:
// a number the callers can branch on and a description fit to be shown.
class EngineError : public std::runtime_error {
public:
    EngineError(int number, const QString& description);

    int number() const { return number_; }
    const QString& description() const { return description_; }

private:
    int number_;
    QString description_;
};

// Raised when the program cannot go on at all, as when the record engine
// cannot start. Nothing in between reports it: the window layer tells the
// user the message and the program ends with the exit status.
class ProgramEnding : public std::runtime_error {
public:
    explicit ProgramEnding(const QString& message, int exitStatus = 1);

    const QString& message() const { return message_; }
    int exitStatus() const { return exitStatus_; }

private:
    QString message_;
    int exitStatus_;
};

// The ending for an engine that cannot start, with the hint users are given.
ProgramEnding engineCannotStartEnding(const EngineError& error);

// The failure of using a connection or recordset that is closed or was
// never opened.
EngineError objectInvalidError();

// True for the failures of reading a damaged part of a file.
bool isDamageError(const EngineError& error);

// The text of the standard error message: the operation's label, the number
// with one leading blank when it is not negative, then the description.
QString standardErrorText(const QString& label, int number, const QString& description);
QString standardErrorText(const QString& label, const EngineError& error);

// Numbers joined into messages and captions carry one leading blank when not
// negative, where a minus sign would otherwise stand.
QString numberText(qint64 number);

}  // namespace tallimar
