#pragma once

#include <QString>
#include <functional>

class Dialogs;
class QLineEdit;

// The boxes where a date is typed. Digits typed alone fill the mask
// "__/__/____" the empty box shows ("20032027" reads "20/03/2027"). A date
// is stored when the user presses Enter or leaves the box, and only when it
// is a real one, day/month/year with a four-digit year ("15/03/2000"); an
// empty box clears the date.
namespace DateBox {

// Empty, or a real date typed day/month/year.
bool isAcceptable(const QString& text);

// The typing fills the mask as it goes. When the user ends the editing of
// the box (Enter, or leaving it): a date (or nothing) is handed to `store`;
// anything else is refused, with a message, and the box gets back the date
// stored (`stored()`), as it is, selected (RefusedValue).
void storeOnLeave(QLineEdit* box, Dialogs& dialogs, std::function<QString()> stored,
                  std::function<void(const QString&)> store);

} // namespace DateBox
