#pragma once

#include <QObject>
#include <QProxyStyle>

// Tooltips appear after the pointer has rested 1000 ms, also right after another tooltip was shown.
class TooltipDelayStyle final : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

// Shows a watched control's tooltip just below the control instead of at the pointer. Qt hides it again when
// the pointer leaves the control or a button is pressed.
class TooltipBelow final : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
