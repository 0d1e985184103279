#pragma once

#include <QDate>
#include <QString>
#include <algorithm>
#include <iterator>

class Table;

// The age shown for a player and the fee sums of the player window.
namespace AgeAndFees {

// The time from the date of birth to the cut-off date as elapsed years,
// months and days, "yy:mm:dd" (more digits for a century or more). A birth
// after the cut-off gives the same with a leading "-".
QString elapsedAge(const QDate& birth, const QDate& cutoff);

// The fee of an event; an event whose fee was never typed, or whose fee is
// not a number, costs 0.
double eventFee(const Table& entryFees, int event);

// The entry fee of the events a player's slots hold: each event's fee once,
// however many slots hold it (a repeat is one entry); 0 is no event.
template <typename Events> double entriesFee(const Table& entryFees, const Events& events) {
    double sum = 0;
    for (auto at = std::begin(events); at != std::end(events); ++at)
        if (*at != 0 && std::find(std::begin(events), at, *at) == at)
            sum += eventFee(entryFees, *at);
    return sum;
}

// Rounds to cents, an exact half cent to the even cent.
double roundCents(double amount);

// What a player owes, worked out as the player window shows it: the entry
// and extra fees less the amount paid, each taken to the cent as its box
// shows it, the result rounded to cents. The fees list reads the stored
// amount owing, so it is kept to this everywhere it is written.
double owing(double entries, double extras, double paid);
// The same from a player's stored fees; an amount that is not a number
// counts 0.
double owingOf(const Table& players, int row);

// An amount as the fee boxes show it: "32.50".
QString amountText(double amount);

// Reads an amount typed into a fee box: empty text, "." and a lone sign are 0
// while typing; false for anything that is not a number.
bool readAmount(const QString& text, double* out);

// Whether an amount is in whole cents, as the fee boxes take it: no more
// than two figures after the decimal point.
bool inWholeCents(double amount);

// "Fees Total = $ " and the entry and extra fees of every player, "###0.00".
QString feesTotalText(const Table& players);

} // namespace AgeAndFees
