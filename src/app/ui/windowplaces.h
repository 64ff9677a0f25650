#pragma once

class QMainWindow;

namespace tallimar {

// The main window's place, size and state, with the places, sizes and
// docked or floating state of its docks (found by their object names), kept
// per machine in the settings store between runs.

// Puts the main window and its docks back as they were at the last exit;
// false, leaving them as they are, when nothing was kept yet.
bool restoreWindowPlaces(QMainWindow& window);
// Keeps the main window's and its docks' places for the next start.
void saveWindowPlaces(const QMainWindow& window);

}  // namespace tallimar
