#pragma once

#include <QString>

// What a rule of the entries has to tell the user: the window shows it as a
// message box with this title, text and buttons. Lines are separated by "\n".
struct Notice {
    // A plain message, or a warning the user may cancel.
    enum class Buttons { Ok, OkCancel };

    QString title;
    QString text;
    Buttons buttons = Buttons::Ok;
    // A longer account shown in the box's details, to be scrolled; "" when
    // none.
    QString details = {};
};
