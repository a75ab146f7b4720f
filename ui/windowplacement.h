#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class QTimer;
class QWidget;

// Where the main window stands and how big it is, as remembered across starts: its normal geometry (the frame
// left out), and whether it was maximized. Written as "x,y,width,height", with ",maximized" after it.
struct Placement {
    QRect normal;
    bool maximized = false;

    QString text() const;
    // None for a text that is not such a placement.
    static std::optional<Placement> fromText(const QString& text);
};

// Remembers the window's place and size once the player has finished moving or resizing it (a short quiet time
// after the last move or resize, then one write), never at exit; and puts a new window where the last one was.
// What the system does to the window as it is shown (a window manager placing it) settles first and is not
// written.
class WindowPlacement final : public QObject {
    Q_OBJECT
  public:
    static constexpr int kQuietMilliseconds = 500;

    // Watches `window`; `save` writes the placement's text where the next start finds it, or gives false when it
    // cannot be written now (another write of the same file is under way): then it is tried again later.
    WindowPlacement(QWidget* window, std::function<bool(const QString&)> save);

    // Before the window is shown: gives it the remembered size, place and maximized state; a place that is on
    // none of today's screens is not used (the system places the window), and the size is kept within the
    // window's minimum and the screen. Without a usable remembered placement, the window gets `firstSize`.
    void restore(const QString& remembered, const QSize& firstSize);

    // The first start's size: the window at its smallest, widened until `list` is `listWidth` wide, and a little
    // higher than wide is usual for a list; within the screen.
    static QSize firstSize(QWidget* window, QWidget* list, int listWidth);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void saveNow();
    Placement current() const;

    QWidget* m_window;
    std::function<bool(const QString&)> m_save;
    QTimer* m_quiet;
    QString m_saved;        // what the file holds, as far as this window knows
    bool m_shown = false;   // the window was shown
    bool m_settled = false; // the system has placed the shown window; what moves it now is the player
};
