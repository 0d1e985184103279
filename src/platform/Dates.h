#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// Dates and times as the program stores them: dates as day/month/year text
// ("2/02/2012"), times of day on the 12-hour clock ("11:00:00 AM").
namespace Dates {

// Reads a date typed day first ("15/03/2000", "2/2/2012", "15-03-2000") or
// in ISO form ("2000-03-15"); an invalid QDate when it is no real date.
QDate parse(const QString& text);
bool isDate(const QString& text);
// "2/02/2012".
QString format(const QDate& date);

// Reads "11:00:00 AM", "11:00 AM", "14:30:00" or "14:30"; invalid when not a time.
QTime parseTime(const QString& text);
// "11:00:00 AM".
QString formatTime(const QTime& time);

} // namespace Dates
