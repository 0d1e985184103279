#pragma once

#include <QString>

// The text a box of the courts window carries on itself while the window is
// loaded: characters 1 to 3 say where it comes from ("OLD": built from its
// row at the load; "NEW": filled during this editing of the layout), 4 to 6
// the court in three digits ("000": a text box, no court), 7 to 26 the box's
// text (court boxes carry "Blank").
namespace CourtBoxTag {

struct Parts {
    QString head;
    QString court;
    QString text;
};

constexpr int TextLength = 20;

QString make(const QString& head, const QString& court, const QString& text);
// Cuts a tag into its three parts; the text is at most 20 characters.
Parts parse(const QString& tag);
// True for the heads "OLD" and "NEW", which a save treats alike.
bool isBox(const Parts& parts);

// A court number in three digits: 5 gives "005", 100 "100".
QString threeDigits(int court);
// The court a stored or tagged court number names: 1 to 100, else 0 (a text
// box, no box, or anything that is not a court number).
int courtOf(const QString& court);

} // namespace CourtBoxTag
