#pragma once

#include <QtGlobal>

class QEvent;

// The director's hands on the program: every key pressed, mouse button
// pressed and wheel turned is counted as the application object delivers
// it (GuardedApplication::notify). Work the program does by itself (a
// step behind the first frame, a timer) notes the count when it is set
// going and asks, when it runs, whether the director has begun something
// since: from then on it leaves what he sees and works in as it is.
namespace DirectorInput {

using Mark = quint64;

// The count now.
Mark mark();
// Whether a key, a mouse button or the wheel has been pressed or turned
// since the mark was taken.
bool touchedSince(Mark mark);
// Counts the event when it is one of the director's presses or turns.
void note(const QEvent& event);

} // namespace DirectorInput
