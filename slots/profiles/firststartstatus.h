#pragma once

#include "slots/profiles/profilefinder.h"

#include <QString>

// What the status line says at the very first start (no profile remembered yet), from what the finder found:
// the one profile and where to open it, the profiles when there are several, or where Slotmark looked when it
// found none. `home` is shown as "~" in the places.
QString firstStartStatus(const ProfileSearch& search, const QString& home);
