#pragma once

namespace tallimar {

// Shows the hourglass pointer for as long as it lives, so that every way out
// of a long operation, a failure included, restores the normal pointer.
// Without a graphical application (command-line tools, some tests) it does
// nothing.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    // Restores the normal pointer before the end of the scope.
    void restore();

private:
    bool active_ = false;
};

}  // namespace tallimar
