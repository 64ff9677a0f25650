#pragma once

#include "project/staffrecords.h"

#include <QByteArray>
#include <QString>
#include <QUndoCommand>

#include <stdexcept>
#include <vector>

namespace tallimar {

class ProjectDocument;

// Raised when a change cannot be taken back or done again because another
// copy of the program changed the member since; the text names what changed.
class ChangeRefused : public std::runtime_error {
public:
    explicit ChangeRefused(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// One change a user made, as the document's undo stack keeps it. The stack
// only keeps the order: the document reverts or reapplies a change first,
// through its own operations (the rights, the locks, the storing), and moves
// the stack only when that worked, so that a refused or locked undo stays
// where it was.
class DocumentChange : public QUndoCommand {
public:
    explicit DocumentChange(const QString& text) { setText(text); }
    void undo() override {}
    void redo() override {}

    // Each raises ChangeRefused or the EngineError that stopped it, leaving
    // the change where it was; false when the user has no right to it.
    virtual bool revert(ProjectDocument& document) = 0;
    virtual bool reapply(ProjectDocument& document) = 0;
};

// A stored place: the floor and the place as the staff row holds them.
struct StoredPlace {
    QString floor;
    double x = 0;
    double y = 0;

    bool sameAs(const StoredPlace& other) const;
};

// A member moved from one place to another (dragged, sent to the list,
// moved by the keyboard).
class MoveChange : public DocumentChange {
public:
    MoveChange(int loadIndex, const QString& name, const StoredPlace& before, const StoredPlace& after);
    bool revert(ProjectDocument& document) override;
    bool reapply(ProjectDocument& document) override;

private:
    bool placeAt(ProjectDocument& document, const StoredPlace& expected, const StoredPlace& place);

    int loadIndex_;
    QString name_;
    StoredPlace before_;
    StoredPlace after_;
};

// A member added or deleted. Taking back an addition deletes him (what was
// typed for him since kept for a redo); taking back a deletion puts back
// every row and picture he had, under a new LoadIndex when his was given to
// someone else since.
class MemberChange : public DocumentChange {
public:
    enum class Kind { Added, Deleted };
    MemberChange(Kind kind, int loadIndex, const QString& name, MemberRows rows);
    bool revert(ProjectDocument& document) override;
    bool reapply(ProjectDocument& document) override;

private:
    bool remove(ProjectDocument& document);
    bool restore(ProjectDocument& document);

    Kind kind_;
    int loadIndex_;
    QString name_;
    MemberRows rows_;
};

// A floorplan added or removed: its row in "Floorplans" goes or comes back,
// with the picture a server project keeps in it.
class FloorChange : public DocumentChange {
public:
    enum class Kind { Added, Removed };
    FloorChange(Kind kind, const QString& name, const QString& storedPath, QByteArray picture = {});
    bool revert(ProjectDocument& document) override;
    bool reapply(ProjectDocument& document) override;

private:
    bool toggle(ProjectDocument& document, bool add);

    Kind kind_;
    QString name_;
    QString storedPath_;
    QByteArray picture_;
};

// One member's stored place before and after a change of many places.
struct PlaceShift {
    int loadIndex = 0;
    double oldX = 0;
    double oldY = 0;
    double newX = 0;
    double newY = 0;
};

// A floorplan's picture replaced, with the places of everyone on it scaled
// to the new picture's size or kept: one undo takes it all back.
class FloorPictureChange : public DocumentChange {
public:
    FloorPictureChange(const QString& floor, const QString& oldPath, const QString& newPath,
                       std::vector<PlaceShift> shifts, QByteArray oldPicture = {}, QByteArray newPicture = {});
    bool revert(ProjectDocument& document) override;
    bool reapply(ProjectDocument& document) override;

private:
    QString floor_;
    QString oldPath_;
    QString newPath_;
    // A server project's picture bytes before and after, empty for a file's.
    QByteArray oldPicture_;
    QByteArray newPicture_;
    std::vector<PlaceShift> shifts_;
};

// A member's names as his staff row stores them.
struct StoredNames {
    QString lastName;
    QString firstName;

    // "Smith, Anna", as his list entry shows him.
    QString shown() const;
};

// A member renamed (typed on his panel): his last and first name before and
// after.
class RenameChange : public DocumentChange {
public:
    RenameChange(int loadIndex, const StoredNames& before, const StoredNames& after);
    bool revert(ProjectDocument& document) override;
    bool reapply(ProjectDocument& document) override;

private:
    bool nameAs(ProjectDocument& document, const StoredNames& expected, const StoredNames& names);

    int loadIndex_;
    StoredNames before_;
    StoredNames after_;
};

}  // namespace tallimar
