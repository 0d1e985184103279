/*
 * Makes sheets of address labels from the players table. labels() collects one text for each
 * listed player, place() and pageOf() turn a text's index into a spot and a page, and print()
 * joins the two. The index counts the texts and not the table's rows, so players who are passed
 * over leave no gap on the sheet. anyoneListed() shares its test with labels(), so the two agree
 * on whether there is something to print.
 */
#include "tournament/reports/MailingLabels.h"

#include "platform/Cell.h"
#include "platform/ReportPage.h"
#include "platform/Table.h"
#include "tournament/store/Fields.h"
#include "tournament/store/StoredCodes.h"

#include <QImage>
#include <QStringList>

namespace MailingLabels {

namespace {

// The room of the logo in a label: its left part, a little in from the
// edges, the picture kept in its proportions.
QRectF logoRect(const QRectF& label, const QSize& image) {
    // The logo gets the 2 cm that print() keeps clear of text, less the pad on both sides: a room
    // of 1.7 by 2.24 cm. A change to the 2.0 here must follow in print().
    const qreal pad = 0.15;
    const QRectF room(label.left() + pad, label.top() + pad, 2.0 - 2 * pad,
                      label.height() - 2 * pad);
    // Also keeps the divisions below from dividing by zero.
    if (image.isEmpty())
        return room;
    // The smaller ratio makes the picture fit both ways. An image of 400 by 200 gets 1.7 / 400 =
    // 0.00425 and becomes 1.7 by 0.85 cm, at the room's left edge and centred in its height.
    const qreal scale = std::min(room.width() / image.width(), room.height() / image.height());
    const QSizeF size(image.width() * scale, image.height() * scale);
    return QRectF(QPointF(room.left(), room.center().y() - size.height() / 2), size);
}

// A state or country as the label prints it: nothing for the lists' "no
// entry" item.
QString chosenItem(const QString& text) {
    return text == StoredCodes::NoListEntry ? QString() : text;
}

// A player on the mailing list: a surname and the list's mark 1.
bool onMailingList(const Table& players, int row) {
    return !players.text(row, PD::PlayersSurnameName).isEmpty() &&
           Cell::same(players.value(row, PD::MailingList), 1);
}

} // namespace

bool anyoneListed(const Table& players) {
    for (int r = 0; r < players.rowCount(); ++r)
        if (onMailingList(players, r))
            return true;
    return false;
}

std::vector<QString> labels(const Table& players, bool addCountry) {
    std::vector<QString> out;
    for (int r = 0; r < players.rowCount(); ++r) {
        if (!onMailingList(players, r))
            continue;
        const QString surname = players.text(r, PD::PlayersSurnameName);
        const QString given = players.text(r, PD::PlayersChristianName);
        QStringList lines;
        lines << (given.isEmpty() ? players.text(r, PD::PlayersInitial) : given) +
                     QLatin1Char(' ') + surname;
        QString address = players.text(r, PD::PlayersAddress1);
        const QString address2 = players.text(r, PD::PlayersAddress2);
        if (!address2.isEmpty())
            address += QStringLiteral(", ") + address2;
        // The address line goes in even when empty, as does the post code line below, while an
        // empty town or country takes no line.
        lines << address;
        const QString town = players.text(r, PD::PlayersTown);
        if (!town.isEmpty())
            lines << town;
        const QString state = chosenItem(players.text(r, PD::PlayersState));
        const QString postCode = players.text(r, PD::PlayersPostCode);
        if (state.isEmpty())
            lines << postCode;
        else
            lines << state + QStringLiteral("  ") + postCode;
        const QString country = chosenItem(players.text(r, PD::PlayersCountry));
        if (addCountry && !country.isEmpty())
            lines << country;
        out.push_back(lines.join(QLatin1Char('\n')));
    }
    return out;
}

QRectF place(int index) {
    // Index 34 is number 4 on its page: column 1, row 1, so its corner is at 6.9 cm across and
    // 2.15 + 2.54 = 4.69 cm down.
    const int onPage = index % PerPage;
    return QRectF((onPage % Columns) * WidthCm, TopCm + (onPage / Columns) * HeightCm, WidthCm,
                  HeightCm);
}

int pageOf(int index) {
    return index / PerPage;
}

PageDocument print(const Table& players, const Options& options) {
    PageDocument doc;
    // Added before the texts are known, so that an empty mailing list still gives a document of
    // one page.
    doc.addPage();
    const std::vector<QString> texts = labels(players, options.addCountry);
    // The image is loaded for its size alone. A file that can't be read gives an empty size, and
    // the labels are then laid out as if no logo was chosen.
    const QSize image = options.logoPath.isEmpty() ? QSize() : QImage(options.logoPath).size();
    const bool logo = !options.logoPath.isEmpty() && !image.isEmpty();
    const qreal offset = logo ? 2.0 : 1.0;
    // A size of zero or less becomes 10 points, not the 6 that Options starts with.
    PageFont font = ReportPage::font(options.points > 0 ? options.points : 10);
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
        // Label 30 is the first on page 1 (counted from 0); with one page in the document the loop
        // adds the second before it is used.
        while (doc.pageCount() <= pageOf(i))
            doc.addPage();
        Page& page = doc.page(pageOf(i));
        const QRectF label = place(i);
        if (logo)
            page.pictures.push_back({logoRect(label, image), options.logoPath});
        page.texts.push_back(
            {QRectF(label.left() + offset, label.top(), label.width() - offset, label.height()),
             texts[static_cast<size_t>(i)], font, Qt::AlignLeft | Qt::AlignVCenter});
    }
    return doc;
}

} // namespace MailingLabels
