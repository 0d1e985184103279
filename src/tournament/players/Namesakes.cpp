#include "tournament/players/Namesakes.h"

#include "tournament/store/Fields.h"
#include "tournament/store/StoredCodes.h"

#include <QHash>

namespace Namesakes {

namespace {

// The name as names are compared: surname and given name, each without the
// blanks around it and case-folded, a tab between them. A name all in ASCII
// (most are) is folded here, in one pass and one allocation.
QString nameKey(const Person& p) {
    const QStringView surname = QStringView(p.surname).trimmed();
    const QStringView given = QStringView(p.given).trimmed();
    QString key(surname.size() + 1 + given.size(), Qt::Uninitialized);
    QChar* out = key.data();
    bool ascii = true;
    auto fold = [&](QStringView text) {
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            ascii = ascii && u < 0x80;
            *out++ = u >= u'A' && u <= u'Z' ? QChar(char16_t(u + (u'a' - u'A'))) : c;
        }
    };
    fold(surname);
    *out++ = QLatin1Char('\t');
    fold(given);
    if (ascii)
        return key;
    return surname.toString().toCaseFolded() + QLatin1Char('\t') + given.toString().toCaseFolded();
}

// FNV-1a over the UTF-16 units of a name's key (nameKey()).
constexpr quint64 HashStart = 14695981039346656037ULL;
constexpr quint64 HashPrime = 1099511628211ULL;

void hashUnit(quint64& h, char16_t unit) {
    h = (h ^ (unit & 0xFF)) * HashPrime;
    h = (h ^ (unit >> 8)) * HashPrime;
}

bool isAsciiSpace(char16_t u) {
    return u == u' ' || (u >= u'\t' && u <= u'\r');
}

// Hashes a part of an all-ASCII name as nameKey() folds it; false (nothing
// hashed) when the part holds any other character.
template <typename Units> bool hashAscii(quint64& h, Units units) {
    qsizetype begin = 0;
    qsizetype end = units.size();
    for (qsizetype i = 0; i < end; ++i)
        if (units[i].unicode() >= 0x80)
            return false;
    while (begin < end && isAsciiSpace(units[begin].unicode()))
        ++begin;
    while (end > begin && isAsciiSpace(units[end - 1].unicode()))
        --end;
    for (qsizetype i = begin; i < end; ++i) {
        const auto u = units[i].unicode();
        hashUnit(h, u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u);
    }
    return true;
}

bool hashAscii(quint64& h, const Table::RowCells::TextView& text) {
    if (!text.utf8.isEmpty()) {
        // A byte of 0x80 or more starts a character outside ASCII.
        const QByteArrayView bytes(text.utf8.data(), text.utf8.size());
        return hashAscii(h, QLatin1StringView(bytes));
    }
    return hashAscii(h, text.utf16);
}

QString clubOf(const Person& p) {
    const QString club = p.club.trimmed();
    return club == StoredCodes::NoListEntry ? QString() : club;
}

} // namespace

std::vector<QString> marks(const std::vector<Person>& list) {
    std::vector<QString> out(list.size());
    // How many listed people have each name.
    std::vector<QString> keys;
    keys.reserve(list.size());
    QHash<QString, int> byName;
    byName.reserve(static_cast<qsizetype>(list.size()));
    for (const Person& p : list) {
        keys.push_back(nameKey(p));
        ++byName[keys.back()];
    }
    // Only namesakes are marked: how many of them have each name with each
    // club.
    std::vector<size_t> namesakes;
    QHash<QString, int> byNameAndClub;
    for (size_t i = 0; i < list.size(); ++i) {
        if (byName.value(keys[i]) < 2)
            continue;
        namesakes.push_back(i);
        ++byNameAndClub[keys[i] + QLatin1Char('\t') + clubOf(list[i]).toCaseFolded()];
    }
    for (size_t i : namesakes) {
        const Person& p = list[i];
        const QString club = clubOf(p);
        const bool clubTells = !club.isEmpty() && byNameAndClub.value(keys[i] + QLatin1Char('\t') +
                                                                      club.toCaseFolded()) == 1;
        out[i] =
            clubTells ? QStringLiteral("(%1)").arg(club) : QStringLiteral("(No. %1)").arg(p.number);
    }
    return out;
}

Person personOf(const Table::RowCells& cells) {
    // The given name, or the initial when the given name is empty, as the
    // lists show it (PlayerRecords::secondColumn).
    QString given = cells.text(1);
    if (given.isEmpty())
        given = cells.text(2);
    return {cells.text(0), given, cells.text(3), cells.toInt(4)};
}

quint64 nameHash(const Table::RowCells& cells) {
    quint64 h = HashStart;
    if (hashAscii(h, cells.textView(0))) {
        hashUnit(h, u'\t');
        // The given name, or the initial when it is empty (personOf()).
        Table::RowCells::TextView given = cells.textView(1);
        if (given.utf16.isEmpty() && given.utf8.isEmpty())
            given = cells.textView(2);
        if (hashAscii(h, given))
            return h;
    }
    // A name with other characters: its key made in full.
    h = HashStart;
    for (const QChar c : nameKey(personOf(cells)))
        hashUnit(h, c.unicode());
    return h;
}

QString withMark(const QString& text, const QString& mark) {
    return mark.isEmpty() ? text : text + QLatin1Char(' ') + mark;
}

} // namespace Namesakes
