#include "shell/DirectorInput.h"

#include <QEvent>

namespace DirectorInput {

namespace {
Mark presses = 0;
} // namespace

Mark mark() {
    return presses;
}

bool touchedSince(Mark mark) {
    return presses != mark;
}

void note(const QEvent& event) {
    switch (event.type()) {
    // A wheel turned over a list or a box is the director at work too.
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        ++presses;
        break;
    default:
        break;
    }
}

} // namespace DirectorInput
