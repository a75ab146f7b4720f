#pragma once

#include "formats/result.h"
#include "store/orderedstringmap.h"

#include <QDateTime>
#include <QString>

// One of the tool's JSON files. A relative path is taken in the working directory, which never changes while the
// program runs; it is made absolute once so every message says where the file is.
class JsonMapFile {
  public:
    explicit JsonMapFile(const QString& path);

    enum class State { Absent, Loaded, Unusable };
    struct Loaded {
        State state = State::Absent;
        OrderedStringMap map; // only for Loaded
        QString reason;       // only for Unusable: names the file and what is wrong with it
    };

    // Absent when there is no regular file of that name (none, or a directory).
    Loaded load() const;

    // Replaces the file atomically with the map. A file there that cannot be read as such a map (a hand edit
    // gone wrong) is first kept beside it under a new name, so it is never lost.
    Status save(const OrderedStringMap& map) const;

  private:
    Status keepUnusableFile() const;
    // Size and time of the file as this program last read it whole or wrote it: while they match, the file is
    // known to be usable and need not be read again before the next write.
    void rememberKnownGood() const;
    bool isKnownGood() const;

    QString m_path;
    mutable qint64 m_knownSize = -1;
    mutable QDateTime m_knownModified;
};
