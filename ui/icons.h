#pragma once

#include <QIcon>

// The program's own artwork, embedded as resources (":/icons/"), each with an @2x variant for high-DPI screens.
namespace icons {
QIcon windowIcon(); // 32 x 32 first, then 16 x 16
// "open", "reload", "tools", "changexname", "about" (24 px); "save", "saveas", "import", "restore" (22 px).
QIcon named(const QString& stem);
} // namespace icons
