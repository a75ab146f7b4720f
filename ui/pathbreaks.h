#pragma once

#include <QString>

// A text with the paths in it made to wrap at their separators only: a zero-width space after each "\" or "/" of
// a word that holds one, and a word joiner after a root ("/", "~/", "C:\", "\\") and between a drive's colon and
// its separator. So a long path breaks as "C:\Users\rick\" / "Documents\..." and never as "C:" / "\Users\...".
// The first call also keeps these invisible characters out of what is copied to the clipboard, so a path copied
// from a box or the message bar is the path.
QString withPathBreaks(const QString& text);

// `text` without the characters withPathBreaks() put in.
QString withoutPathBreaks(QString text);
