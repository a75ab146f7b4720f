#pragma once

#include <QLabel>

// The status line: one line of plain text at the bottom of the window that never widens it. A message longer than
// the window is wide ends in "…", and its whole text shows as the line's tooltip; text() is always the whole text.
class StatusLine final : public QLabel {
    Q_OBJECT
  public:
    explicit StatusLine(const QString& text, QWidget* parent = nullptr);

    // Sets the text and repaints the whole line: QLabel repaints only its contents rectangle, and the accent of a
    // capital ("Ö") reaches above it, into the margin, where it would stay.
    void setText(const QString& text);

    // True when `text` shows whole at the line's width now.
    bool fits(const QString& text) const;

    // The text as drawn: the whole text, or its start and "…" when it does not fit.
    QString shownText() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};
