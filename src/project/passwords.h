#pragma once

#include <QString>
#include <QVariant>

#include <cstddef>

namespace tallimar {

// Login passwords. A password is compared in its normalised form (blanks
// trimmed at both ends, letters upper-cased) and stored only as a salted
// argon2id digest of that form, whose text carries its own salt and cost.

// The form in which a password is compared and digested.
QString normalisedPassword(const QString& password);

// A fresh salted digest of the normalised password, in the self-describing
// "$argon2id$..." text form. Costs what setPasswordHashLimits last set.
QString passwordDigest(const QString& password);

// True when the text is a stored digest rather than a clear-text password.
bool isDigest(const QString& text);

// Whether an entered password matches the stored value of a login's row.
// A null or empty stored value is the empty password. A stored value that is
// no digest (a project from before digests) is compared as normalised clear
// text, in constant time. Whatever is entered is a password: a digest copied
// out of a project file is checked as a password like any other text, so it
// opens nothing.
bool passwordMatches(const QVariant& stored, const QString& entered);

// The work and memory a new digest costs. The program keeps the interactive
// cost; tests lower it to the minimum. Digests made at any cost verify, as
// each one records its own.
void setPasswordHashLimits(unsigned long long opsLimit, std::size_t memLimit);
void useInteractivePasswordHashLimits();
void useMinimumPasswordHashLimits();

}  // namespace tallimar
