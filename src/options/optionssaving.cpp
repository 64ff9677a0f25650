/*
 * Writes the four tabs back to the settings store and brings the options in force into line with
 * them. Each save function sends its values through a Writer, which makes every write a step of
 * its own, so that one failure is recorded and the next value is still tried. The project tab
 * first settles the automatic login against the permissions table, and a refusal there ends the
 * save before anything is written. The staff name panels tab also compares the options before and
 * after, to tell the caller what has to be refilled or reloaded.
 */
#include "options/optionssaving.h"

#include "options/options.h"
#include "platform/conversions.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/settingsstore.h"
#include "project/autologin.h"
#include "project/passwords.h"
#include "project/permissionstable.h"

#include <QCoreApplication>

namespace tallimar {

namespace {

// The word for the store only; the list shows "None", and the field in force keeps an empty table
// name.
const QString NoneStored = QStringLiteral("NONE");

// Serves both an empty choice and a name that the permissions table does not hold.
UserNotice invalidLoginNotice(const QString& name) {
    return {QCoreApplication::translate("OptionsSaving", "The Login Name: '%1' is not valid.\n\n").arg(name),
            MessageIcon::Exclamation, QCoreApplication::translate("OptionsSaving", "Invalid Login Name")};
}

UserNotice wrongPasswordNotice() {
    return {QCoreApplication::translate("OptionsSaving", "The password specified is not correct."),
            MessageIcon::Exclamation, QCoreApplication::translate("OptionsSaving", "Invalid Password")};
}

// Starts from a fresh choice, so a login name already filled in by the caller does not travel with
// the refusal.
AutoLoginChoice refused(UserNotice notice) {
    AutoLoginChoice choice;
    choice.kind = AutoLoginChoice::Kind::Refused;
    choice.refusal = std::move(notice);
    return choice;
}

// Also used below to compare table and column names, where letter case does not matter either.
bool sameLogin(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Binds one section of the store to one list of failures for the length of a save. It holds the
// store by reference, so the store must outlive it.
class Writer {
public:
    Writer(SettingsStore& store, QString section) : store_(store), section_(std::move(section)) {}

    template <class Then>
    bool write(const QString& key, const QString& value, Then&& then) {
        // The follow-up runs inside the same step and after the write. When setValue raises an
        // error it is skipped, so the member keeps the value it had.
        return steps.run([&] {
            store_.setValue(OptionsStore::Application, section_, key, value);
            then();
        });
    }
    bool write(const QString& key, const QString& value) {
        return write(key, value, [] {});
    }
    bool writeBoolean(const QString& key, bool value, bool& member) {
        return write(key, booleanText(value), [&] { member = value; });
    }

    // Open to the save functions, which also run steps of their own in it and move the list out at
    // the end.
    StepFailures steps;

private:
    SettingsStore& store_;
    QString section_;
};

// A whole number as typed into a box or chosen from a list; anything else
// leaves the member as it was.
void setWholeNumber(const QString& text, int& member) {
    if (const auto value = toInt16(text, NumberForm::Plain)) member = *value;
}

void setSingle(const QString& text, float& member) {
    if (const auto value = toSingle(text, NumberForm::Plain)) member = *value;
}

}  // namespace

AutoLoginChoice chooseAutoLogin(Database& db, const QString& keyFolder, const ProjectTabContent& tab,
                                const LoggedInUser& loggedIn, const QString& storedLoginName) {
    AutoLoginChoice choice;
    // An unticked box is settled here, before a name is asked for or the database is opened.
    if (!tab.autoLogin) return choice;
    const QString name = tab.chosenUserName();
    if (name.isEmpty()) return refused(invalidLoginNotice(name));

    enum class Proof { Typed, LoggedIn, Stored, Empty };
    Proof proof = Proof::Empty;
    // The order decides which proof counts. Anything typed comes first, even for the logged-in
    // user, and even if the box has been emptied again, since the flag records the typing and not
    // the text. The stored login is considered only when the name is not the logged-in user's.
    if (tab.passwordTyped)
        proof = Proof::Typed;
    else if (sameLogin(name, loggedIn.userName))
        proof = Proof::LoggedIn;
    else if (sameLogin(name, storedLoginName.trimmed()))
        proof = Proof::Stored;

    choice.loginName = name;
    // The store already holds a value for this name, so the permissions table is not consulted,
    // and saveProjectTab writes the name alone.
    if (proof == Proof::Stored) {
        choice.kind = AutoLoginChoice::Kind::KeepStored;
        return choice;
    }

    auto permissions = db.openRecordset(permissionsTableName(), Database::RecordsetType::Dynaset);
    permissions->findFirst(userNameCriteria(name));
    // The names were read when the tab was filled, so the chosen row may have gone since then.
    if (permissions->noMatch()) return refused(invalidLoginNotice(name));
    const QVariant stored = permissions->value(QStringLiteral("Password"));
    permissions->close();

    bool opens = false;
    switch (proof) {
        case Proof::Typed:
            opens = passwordMatches(stored, tab.password);
            break;
        case Proof::LoggedIn:
            // A user who logged in automatically proved it with the stored
            // value; it must still fit the row, whose password may have changed.
            opens = loggedIn.autoLoginValue.isEmpty()
                        ? passwordMatches(stored, loggedIn.password)
                        : autoLoginValueMatches(keyFolder, loggedIn.autoLoginValue, name, stored);
            break;
        case Proof::Empty:
            // Nothing was typed and no earlier login vouches for the name, so the row has to match
            // an empty password.
            opens = passwordMatches(stored, QString());
            break;
        // Already returned above; the case stands here so that the switch names each kind of
        // proof.
        case Proof::Stored:
            break;
    }
    if (!opens) return refused(wrongPasswordNotice());

    choice.kind = AutoLoginChoice::Kind::Store;
    // Made from the password as the table holds it and not from the typed text, so the result does
    // not depend on which proof opened the row.
    choice.value = autoLoginValue(keyFolder, name, stored);
    return choice;
}

ProjectTabSaved saveProjectTab(SettingsStore& store, Database& db, const QString& keyFolder,
                               const ProjectTabContent& tab, const LoggedInUser& loggedIn, OptionsInForce& options) {
    ProjectTabSaved saved;
    Writer writer(store, OptionsStore::GeneralSection);
    AutoLoginChoice choice;
    // Runs as a step so that a database or store error is recorded instead of ending the save. In
    // that case chosen is false: the check boxes are still written, and the stored login name and
    // value are left untouched.
    const bool chosen = writer.steps.run([&] {
        const QString storedLoginName =
            store.value(OptionsStore::Application, OptionsStore::GeneralSection, GeneralKey::LoginName);
        choice = chooseAutoLogin(db, keyFolder, tab, loggedIn, storedLoginName);
    });
    // Has to come before the first write, so that a refused login leaves both the store and the
    // options as they were.
    if (chosen && choice.kind == AutoLoginChoice::Kind::Refused) {
        saved.refusal = choice.refusal;
        return saved;
    }

    writer.writeBoolean(GeneralKey::LoadLastProject, tab.loadLastProject, options.LoadLastProject);
    writer.writeBoolean(GeneralKey::DuplicateNameWarning, tab.duplicateNameWarning, options.DuplicateNameWarning);
    writer.writeBoolean(GeneralKey::DuplicateExtWarning, tab.duplicateExtWarning, options.DuplicateExtWarning);
    writer.writeBoolean(QStringLiteral("Display Tool Tips"), tab.displayToolTips, options.DisplayToolTips);
    // Has no key of its own among these writes; in the store, the login name and its value stand
    // for it.
    options.AutoLogin = tab.autoLogin;
    if (chosen) {
        switch (choice.kind) {
            case AutoLoginChoice::Kind::Store:
                writer.write(GeneralKey::LoginName, choice.loginName);
                writer.write(GeneralKey::Password, choice.value);
                break;
            case AutoLoginChoice::Kind::KeepStored:
                writer.write(GeneralKey::LoginName, choice.loginName);
                break;
            // A refusal has returned above, so this branch runs for an unticked box and empties
            // both keys, leaving no login name for the next start.
            case AutoLoginChoice::Kind::Off:
            case AutoLoginChoice::Kind::Refused:
                writer.write(GeneralKey::LoginName, QString());
                writer.write(GeneralKey::Password, QString());
                break;
        }
    }
    saved.failures = std::move(writer.steps);
    return saved;
}

StepFailures saveFloorplansTab(SettingsStore& store, const QString& section, const FloorplansTabContent& tab,
                               OptionsInForce& options) {
    Writer writer(store, section);
    writer.writeBoolean(ProjectKey::ZoomEntire, tab.zoomEntire, options.ZoomEntire);
    if (tab.zoomByPercent) {
        const QString percent = tab.percentIndex >= 0 ? tab.percents.value(tab.percentIndex) : QString();
        writer.write(ProjectKey::ZoomPercent, percent, [&] {
            // Cleared first because setWholeNumber leaves the member alone when the text does not
            // convert. With the box ticked but no entry chosen the text is empty, and the percent
            // becomes 0 instead of keeping its old value.
            options.ZoomPercent = 0;
            setWholeNumber(percent, options.ZoomPercent);
        });
    } else {
        // An empty text stands for no percent. The 0 in force matches no entry from 10 to 80, so
        // the percent box comes up unticked the next time the tab is filled.
        writer.write(ProjectKey::ZoomPercent, QString(), [&] { options.ZoomPercent = 0; });
    }
    writer.writeBoolean(ProjectKey::MaxZoom100, tab.maxZoom100, options.MaxZoom100);
    writer.writeBoolean(ProjectKey::DisplayEntireOnLoad, tab.displayEntireOnLoad, options.DisplayEntireOnLoad);
    // A ticked box without a chosen floor is saved like an unticked one, as an empty name.
    const QString floor = tab.defaultFloor && tab.floorIndex >= 0 ? tab.floors.value(tab.floorIndex) : QString();
    writer.write(ProjectKey::DefaultFloorplan, floor, [&] { options.DefaultFloorplan = floor; });
    writer.write(ProjectKey::LobbySeconds, QString::number(tab.lobbySeconds),
                 [&] { options.LobbySeconds = tab.lobbySeconds; });
    // The explicit move is needed because a member of a local object is not moved by a plain
    // return.
    return std::move(writer.steps);
}

StaffNamePanelsTabSaved saveStaffNamePanelsTab(SettingsStore& store, const QString& section,
                                               const StaffNamePanelsTabContent& tab, OptionsInForce& options) {
    // Copied before anything changes, since the members are overwritten along the way and the
    // comparisons at the end need the old values.
    const OptionsInForce before = options;
    Writer writer(store, section);

    // Sets the fields in force directly and not as follow-ups of a write, so they take the new
    // choice even if storing it fails. The column type goes only into the member; no key is
    // written for it.
    auto chosenField = [](const DisplayFieldFrame& frame, DisplayFieldRef& field) {
        const DisplayFieldChoice* choice = frame.chosen();
        const bool none = choice == nullptr || choice->isNone();
        field.TableName = none ? QString() : choice->tableName();
        field.FieldName = none ? QString() : choice->fieldName();
        field.FieldType = none ? 0 : choice->fieldType;
    };
    chosenField(tab.field1, options.displayField1);
    chosenField(tab.field2, options.displayField2);

    const DisplayFieldRef& field1 = options.displayField1;
    const DisplayFieldRef& field2 = options.displayField2;
    // Earlier copies of the program read "NONE" as no first display field,
    // so that word is what it keeps; the second one keeps an empty text.
    writer.write(ProjectKey::OptionalFieldTable, field1.TableName.isEmpty() ? NoneStored : field1.TableName);
    writer.write(ProjectKey::OptionalFieldName, field1.TableName.isEmpty() ? NoneStored : field1.FieldName);
    writer.write(ProjectKey::OptionalFieldTable2, field2.TableName);
    writer.write(ProjectKey::OptionalFieldName2, field2.FieldName);

    // The sizes are written even when the boxes are hidden, which is harmless for a text field
    // because the filling put the sizes in force there. A text that does not convert leaves the
    // size in force unchanged.
    writer.write(ProjectKey::OptionalFieldWidth, tab.field1.widthText,
                 [&] { setWholeNumber(tab.field1.widthText, options.displayField1.PictureWidth); });
    writer.write(ProjectKey::OptionalFieldHeight, tab.field1.heightText,
                 [&] { setWholeNumber(tab.field1.heightText, options.displayField1.PictureHeight); });
    writer.write(ProjectKey::OptionalFieldWidth2, tab.field2.widthText,
                 [&] { setWholeNumber(tab.field2.widthText, options.displayField2.PictureWidth); });
    writer.write(ProjectKey::OptionalFieldHeight2, tab.field2.heightText,
                 [&] { setWholeNumber(tab.field2.heightText, options.displayField2.PictureHeight); });

    // A size in force that the list does not offer stays as it is.
    if (tab.fontSizeIndex >= 0) {
        const QString size = tab.fontSizes.value(tab.fontSizeIndex);
        writer.write(ProjectKey::FontSize, size, [&] { setSingle(size, options.PanelFontSize); });
    }
    writer.writeBoolean(ProjectKey::TransparentBackground, tab.transparentBackground, options.TransparentBackground);

    // Asks whether another column is shown. Sizes and letter case do not count, so they do not
    // cause the staff list to be refilled.
    auto fieldMoved = [](const DisplayFieldRef& a, const DisplayFieldRef& b) {
        return !sameLogin(a.TableName, b.TableName) || !sameLogin(a.FieldName, b.FieldName);
    };
    // Stricter than fieldMoved: a width changed from 1035 to 1200 reloads the floorplan but does
    // not refill the staff list.
    auto fieldChanged = [](const DisplayFieldRef& a, const DisplayFieldRef& b) {
        return a.TableName != b.TableName || a.FieldName != b.FieldName || a.PictureWidth != b.PictureWidth ||
               a.PictureHeight != b.PictureHeight;
    };

    StaffNamePanelsTabSaved saved;
    saved.refillStaffList = fieldMoved(before.displayField1, options.displayField1) ||
                            fieldMoved(before.displayField2, options.displayField2);
    // Must be worked out before the failures are moved out below. A failed write asks for a reload
    // too, even if no option differs.
    saved.reloadFloorplan = !writer.steps.empty() || fieldChanged(before.displayField1, options.displayField1) ||
                            fieldChanged(before.displayField2, options.displayField2) ||
                            before.PanelFontSize != options.PanelFontSize ||
                            before.TransparentBackground != options.TransparentBackground;
    saved.failures = std::move(writer.steps);
    return saved;
}

StepFailures saveUserInfoTab(SettingsStore& store, const QString& section, const UserInfoTabContent& tab,
                             OptionsInForce& options) {
    Writer writer(store, section);
    // Without a chosen entry nothing is written, so a size the list does not offer, such as 8.25,
    // survives the save both in the store and in force.
    if (tab.fontSizeIndex >= 0) {
        const QString size = tab.fontSizes.value(tab.fontSizeIndex);
        writer.write(ProjectKey::UserInfoFontSize, size, [&] { setSingle(size, options.UserInfoFontSize); });
    }
    return std::move(writer.steps);
}

}  // namespace tallimar
