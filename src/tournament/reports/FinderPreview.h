#pragma once

#include "platform/PageDocument.h"

#include <QStringList>
#include <vector>

// The page of the player finder's preview: the players listed with the time
// since their last match, as the finder holds them.
namespace FinderPreview {

inline const QString Heading = QStringLiteral(
    "Players Not Sheduled, Not Playing and Not Finished, Last Match Times in Events Ticked.");

// `rows` are the finder's rows: surname, given name, time (and number).
PageDocument compose(const std::vector<QStringList>& rows);

} // namespace FinderPreview
