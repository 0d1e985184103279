#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

// The keyboard of a panel shown over a window's controls: the panel takes it
// when it opens, on its first control (or itself, a list shown as a panel),
// from the control the user works in, and gives it back there when it
// closes. Hiding a panel that holds the
// keyboard would otherwise hand it on to the next control in line, one the
// panel may cover or one of another window.
class PanelKeyboard {
public:
    explicit PanelKeyboard(QWidget& panel) : panel_(panel) {}

    // Notes the control that has the keyboard in the window holding the
    // panel, outside the panel, and gives the keyboard to `first` or, when
    // null, to the panel's first control that takes it. The keyboard is
    // left where it is when it is in another window. The frame's own focus
    // is asked, which a message box just closed has not yet given back.
    void take(QWidget* first = nullptr);
    // Only notes the control the user works in, the keyboard left there.
    void note();
    // When the keyboard is in the panel: back to the control noted or, when
    // that one cannot take it now, to `fallback` (when given). Called before
    // the panel hides.
    void giveBack(QWidget* fallback = nullptr);

    // The control noted; null when none or gone.
    QWidget* opener() const { return before_; }

    // The first control of `panel` that Tab reaches and that can take the
    // keyboard now, passing over those `passOver` names; null when none.
    static QWidget* firstControl(QWidget& panel,
                                 const std::function<bool(QWidget*)>& passOver = {});
    // Whether the widget can be given the keyboard now.
    static bool canTake(const QWidget* w);

private:
    // The control that has the keyboard in the panel's window; null when
    // the keyboard is in another window.
    QWidget* focusInWindow() const;
    // Whether the widget is the panel or lies in it.
    bool inPanel(const QWidget* w) const;

    QWidget& panel_;
    QPointer<QWidget> before_;
};
