#pragma once

#include <QHash>
#include <QString>

// The game's 30 stock presets, fingerprint to stock name. Never changed, never written to a file.
const QHash<QString, QString>& vanillaPresets();
