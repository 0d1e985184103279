#pragma once

#include "platform/Dialogs.h"

#include <QString>

// What a rule of the entries has to tell the user: the window shows it as a
// message box with this title, text and buttons. Lines are separated by "\n".
struct Notice {
    QString title;
    QString text;
    Dialogs::Buttons buttons = Dialogs::Buttons::Ok;
};
