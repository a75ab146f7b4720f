#pragma once

#include <QString>

// Where the program keeps its two files (the preset names and the last folders used). The folder it was started
// from, when it can write there: kept together with the program, for portable use, as always. Otherwise the
// user's data folder, made when missing: on Windows "%APPDATA%\Slotmark", elsewhere "$XDG_DATA_HOME/slotmark"
// (~/.local/share/slotmark), the folder the desktop menu entry starts the program in. An installed program (one
// with kInstalledMarker in `programFolder`, the folder of its executable) always uses the user's data folder:
// the player's files never go into the program's folder, which an uninstall removes.
struct DataFolder {
    QString path;
    bool fallback = false; // the start folder could not be written
    bool firstUse = false; // the data folder holds neither file yet: the user is told where the files are kept
};
DataFolder chooseDataFolder(const QString& startFolder, const QString& programFolder);

// The file the Windows installer puts beside the program it installs.
inline const QString kInstalledMarker = QStringLiteral("slotmark-installed.txt");

// The user's data folder for the program's files.
QString userDataFolder();
