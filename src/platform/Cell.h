#pragma once

#include <QString>
#include <QVariant>

// A stored cell is a variant: no value, text, or a number. These helpers are
// the one place where cells are tested and compared, so that "1" and 1 are the
// same flag and both a null and an empty text count as empty.
namespace Cell {

// True when the cell holds no value or the empty text. The digit 0 is not empty.
bool isEmpty(const QVariant& v);

// The cell as text: numbers in their plain decimal form, empty as "".
QString text(const QVariant& v);

// True when the cell reads as a number (a number, or text that parses as one).
bool isNumber(const QVariant& v);

// The cell as a number; `fallback` when it is empty or not a number.
double toNumber(const QVariant& v, double fallback = 0.0);

// The cell as a whole number (rounded); `fallback` when empty or not a number.
int toInt(const QVariant& v, int fallback = 0);

// Text-or-number equality: two numbers (or numeric texts) compare by value,
// anything else compares as exact text. Two empty cells are equal.
bool same(const QVariant& a, const QVariant& b);

// Parses a number the way the program reads typed numbers: optional sign,
// digits with at most one decimal point, optional exponent; surrounding
// blanks allowed. Returns false for anything else (including "").
bool parseNumber(const QString& s, double* out);

// Parses a number as typed into a box: optional sign, digits with at most one
// decimal point, surrounding blanks allowed; no exponent.
bool parsePlainNumber(const QString& s, double* out);

} // namespace Cell
