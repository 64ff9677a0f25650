#pragma once

class QMainWindow;

namespace tallimar {

class SettingsStore;

// The main window's place, size and state, with the places, sizes and
// docked or floating state of its docks (found by their object names), kept
// per machine in the settings store between runs. Without a store (null)
// nothing is kept.

// Puts the main window and its docks back as they were at the last exit;
// false, leaving them as they are, when nothing was kept yet.
bool restoreWindowPlaces(QMainWindow& window, SettingsStore* settings);
// Keeps the main window's and its docks' places for the next start.
void saveWindowPlaces(const QMainWindow& window, SettingsStore* settings);

}  // namespace tallimar
