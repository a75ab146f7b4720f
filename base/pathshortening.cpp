#include "base/pathshortening.h"

#include "base/winpath.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QString shortenPath(const QString& path, int threshold, QChar separator) {
    // Characters, not UTF-16 units: a character outside the Basic Multilingual Plane counts once.
    if (QStringView(path).toUcs4().size() < threshold)
        return path;
    // Windows takes "/" and "\" alike; elsewhere "\" is a character of a name.
    const auto isSeparator = [separator](QChar c) {
        return separator == u'\\' ? winpath::isSeparator(c) : c == separator;
    };
    const QString drive = winpath::drive(path);
    QString rest = path.mid(drive.size());
    QStringList last; // last component first
    for (int i = 0; i < 3; ++i) {
        qsizetype cut = rest.size();
        while (cut > 0 && !isSeparator(rest[cut - 1]))
            --cut;
        last.append(rest.mid(cut));
        rest.truncate(cut > 0 ? cut - 1 : 0);
        while (!rest.isEmpty() && isSeparator(rest.back()))
            rest.chop(1);
    }
    return drive + separator + u"..."_s + separator + last[2] + separator + last[1] + separator + last[0];
}

QString displayPath(const QString& path, int threshold) {
    return shortenPath(nativePath(path), threshold);
}
