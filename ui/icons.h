#pragma once

#include <QIcon>

// The program's own artwork, embedded as resources (":/icons/"), each with an @2x variant for high-DPI screens.
namespace icons {
QIcon windowIcon(); // 32 x 32 first, then 16 x 16
QIcon open();
QIcon reload();
QIcon tools();
QIcon changeXname();
QIcon about();
QIcon save();
QIcon saveAs();
QIcon import();
} // namespace icons
