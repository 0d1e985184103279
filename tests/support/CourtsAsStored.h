#pragma once

#include <QStringList>

class App;

namespace TestSupport {

// The courts window brought up again as the bar brings it (put away, then
// shown), and each court box that does not show what its court's row holds,
// with what it shows; empty when every box shows its row.
QStringList courtsNotAsStored(App& app);

} // namespace TestSupport
