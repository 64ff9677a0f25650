#pragma once

#include "platform/engineerror.h"
#include "platform/usernotice.h"

#include <QRect>
#include <QString>

#include <vector>

namespace tallimar {

class Database;
class Session;

// The structural changes of the form designer on the fields of one tab: each
// changes the tab's table and its field-definition rows together in one
// transaction, so a change the engine refuses leaves the project as it was.
// The tab is named by its table ("GENERAL" in any case is the staff table).
// Failures are raised as engine errors; a table another copy of the program
// is using is raised as TableLocked, whatever the engine called it. Every
// change needs the right to modify fields and tabs: without it the change is
// refused with MissingRight (project/missingright.h) before anything is
// touched, whichever window or command asked for it.
class FieldDesign {
public:
    // A field the floorplan shows under every name: it cannot be deleted.
    struct ColumnRef {
        QString table;
        QString field;
    };

    // The name a new field of a column type gets in the table: the kind's
    // prefix and the smallest free number, "" when none is free.
    static QString uniqueFieldName(Database& db, const QString& table, int columnType);

    // Adds a field of a column type at the end of the table. It has no
    // definition rows (a stale row of that name is removed), so the form
    // shows it in the top-left corner until it is moved. The result is the
    // new column's name, or "" when no name was free (nothing is changed).
    static QString addField(Database& db, const Session& rights, const QString& table, int columnType);
    static UserNotice noFreeNameNotice();
    static UserNotice addFieldFailureNotice(const EngineError& error);

    // Why a field cannot be deleted, checked before the user is asked.
    enum class DeleteRefusal { None, CoreField, DisplayField };
    static DeleteRefusal deleteRefusal(const QString& table, const QString& field,
                                       const std::vector<ColumnRef>& displayFields);
    static UserNotice deleteRefusalNotice(DeleteRefusal refusal, const QString& field);
    static UserNotice deleteConfirmation();
    // Drops the column with its values and its two definition rows.
    static void deleteField(Database& db, const Session& rights, const QString& table, const QString& field);
    static UserNotice deleteFieldFailureNotice(const EngineError& error);

    // Renaming a field by typing over its caption.
    enum class RenameOutcome {
        Renamed,
        Unchanged,    // the same name in another case, or a core field: nothing to do
        InvalidName,  // blank, or one of ! ` [ ] ' . |
        TooLong,
        AlreadyExists,  // another column has the name
        TableInUse,     // another copy of the program is using the table
        NoRight,        // the user may not modify fields: notice is the refusal, without a title
        Failed          // any other failure of the engine
    };
    struct RenameResult {
        RenameOutcome outcome = RenameOutcome::Unchanged;
        QString captionText;  // what the caption shows afterwards: the new name or the old one
        UserNotice notice;    // empty when there is nothing to tell
    };
    // Checks the new name (trimmed) and renames the column and its two
    // definition rows together; on any refusal nothing changes and the
    // caption gets the old name back.
    static RenameResult changeFieldName(Database& db, const Session& rights, const QString& table,
                                        const QString& oldName, const QString& newName);

    // Stores where a field or caption stands: the definition row named name,
    // added when missing. A checkbox (kind code 1) stores no width and height.
    // Measures beyond what the 16-bit columns hold are stored at the nearest
    // value they hold.
    static void saveFieldLocation(Database& db, const Session& rights, const QString& table, const QString& name,
                                  const QRect& place, int kindCode);
    // What a release of a dragged field stores: the field's row and its
    // caption's row (caption text + "_L", code 99), together.
    static void saveFieldAndCaption(Database& db, const Session& rights, const QString& table, const QString& field,
                                    const QRect& fieldPlace, int kindCode, const QString& captionText,
                                    const QRect& captionPlace);
    static UserNotice saveLocationFailureNotice(const EngineError& error);

    // The engine's refusal to change a table another copy has open, as the
    // field changes report it; other errors are returned as they are.
    static EngineError asTableLocked(const EngineError& error);
};

}  // namespace tallimar
