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

// Digits typed into a date box fill its mask "__/__/____": a slash goes in
// after the day's two digits and the month's two as soon as a digit
// follows ("20032027" becomes "20/03/2027"), and a slash typed there stays.
// Text with anything else, more than eight digits, or a slash in another
// place ("1/3/2000") is left as typed. `cursor`, when given, is a position
// in the text and is moved with the digits before it.
QString fillDateMask(const QString& typed, int* cursor = nullptr);

// Reads "11:00:00 AM", "11:00 AM", "14:30:00" or "14:30"; invalid when not a time.
QTime parseTime(const QString& text);
// "11:00:00 AM".
QString formatTime(const QTime& time);

} // namespace Dates
