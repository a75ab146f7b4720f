#pragma once

#include <QString>

#include <optional>

// On X11/Wayland systems: a one-line explanation when there is no display to open a window on.
std::optional<QString> missingDisplayMessage();

// Builds the window and runs until it is closed.
int runSlotmark(int& argc, char** argv);
