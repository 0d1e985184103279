#include "tournament/players/Namesakes.h"

#include "platform/Table.h"
#include "tournament/players/PlayerRecords.h"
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

Person personOf(const Table& players, int row) {
    return {players.text(row, PD::PlayersSurnameName), PlayerRecords::secondColumn(players, row),
            players.text(row, PD::ClubBelongsTo), players.toInt(row, PD::PlayerNumber)};
}

QString withMark(const QString& text, const QString& mark) {
    return mark.isEmpty() ? text : text + QLatin1Char(' ') + mark;
}

} // namespace Namesakes
