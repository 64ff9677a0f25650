#pragma once

#include <QString>
#include <QVariant>

namespace tallimar {

class SettingsStore;

// The automatic login. What the settings store keeps for it (the "Password"
// key of the general section) is no password and no digest: anyone who can
// read a project file can read its digests, so a digest must never open a
// project. It is a message authentication code over the login name and that
// user's stored Password value, keyed with a random key that only this
// account can read, kept in a file of its own in the user's configuration
// folder. The project file alone does not yield it, it is good for one login
// name only, and it stops opening the project once the user's password
// changes (the stored digest changes with it).

// The folder the program keeps the key in: the settings store's own, in the
// user's configuration folder ("" without a store).
QString autoLoginKeyFolder(const SettingsStore* settings);
// The file that holds the key in a configuration folder.
QString autoLoginKeyPath(const QString& keyFolder);

// True when the text has the form of a value made by autoLoginValue.
bool isAutoLoginValue(const QString& text);

// The value the settings store keeps for the automatic login of that login
// name, whose row in "Permissions" holds storedPassword (null is the empty
// password). Makes the key, readable by this user only, when there is none
// yet; raises an engine error when the folder cannot hold it.
QString autoLoginValue(const QString& keyFolder, const QString& loginName, const QVariant& storedPassword);

// True when value is what autoLoginValue gives for that login name and
// stored password with the key in keyFolder. Login names compare without
// regard to case. False, never an error, when there is no usable key: a key
// file that others may read, or that is not the user's own, opens nothing.
bool autoLoginValueMatches(const QString& keyFolder, const QString& value, const QString& loginName,
                           const QVariant& storedPassword);

}  // namespace tallimar
