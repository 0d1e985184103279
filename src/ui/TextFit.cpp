#include "ui/TextFit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPaintDevice>
#include <algorithm>
#include <optional>
#include <vector>

namespace TextFit {

namespace {

// A little room for the rounding of measured widths.
constexpr qreal Slack = 0.5;

QFontMetricsF metricsOf(const QFont& font, QPaintDevice* device) {
    return device ? QFontMetricsF(font, device) : QFontMetricsF(font);
}

// The sizes tried: the text's own, then a step smaller each time, ending at
// the floor.
std::vector<qreal> sizesFrom(qreal points) {
    std::vector<qreal> sizes{points};
    for (qreal p = points - StepPoints; p > FloorPoints + 1e-9; p -= StepPoints)
        sizes.push_back(p);
    if (points > FloorPoints)
        sizes.push_back(FloorPoints);
    return sizes;
}

qreal widest(const QStringList& lines, const QFontMetricsF& m) {
    qreal w = 0;
    for (const QString& line : lines)
        w = std::max(w, m.horizontalAdvance(line));
    return w;
}

// The lines broken between words so that each is at most `width` wide; a
// word wider than that on its own leaves nothing.
std::optional<QStringList> wrapped(const QStringList& lines, const QFontMetricsF& m, qreal width) {
    QStringList out;
    for (const QString& line : lines) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The blanks a line begins with stay before its first word.
        qsizetype lead = 0;
        while (lead < line.size() && line[lead] == QLatin1Char(' '))
            ++lead;
        QString current = line.left(lead);
        for (const QString& word : words) {
            if (m.horizontalAdvance(word) > width + Slack)
                return std::nullopt;
            const QString longer =
                current.trimmed().isEmpty() ? current + word : current + QLatin1Char(' ') + word;
            if (m.horizontalAdvance(longer) <= width + Slack) {
                current = longer;
            } else {
                if (!current.trimmed().isEmpty())
                    out << current;
                current = word;
            }
        }
        out << current;
    }
    return out;
}

} // namespace

QFont fontAt(const QFont& font, qreal points, qreal dpi) {
    QFont f(font);
    f.setPixelSize(std::max(1, qRound(points / 72.0 * dpi)));
    return f;
}

qreal lineHeight(qreal points, qreal dpi) {
    return points * 1.2 / 72.0 * dpi;
}

Fitted fit(const QString& text, const QFont& font, qreal points, qreal dpi, const QSizeF& box,
           QPaintDevice* device) {
    const QStringList own = text.split(QLatin1Char('\n'));
    // A box of no width shows nothing whatever its size.
    if (box.width() <= 0)
        return {points, own, false, false, false, QSizeF()};
    auto heightOf = [&](qsizetype lines, qreal p) { return lines * lineHeight(p, dpi); };
    // A text of one line keeps the height its box was laid out with.
    auto fitsHigh = [&](qsizetype lines, qreal p) {
        return lines <= 1 || heightOf(lines, p) <= box.height() + Slack;
    };
    const std::vector<qreal> sizes = sizesFrom(points);
    for (const qreal p : sizes) {
        const QFontMetricsF m = metricsOf(fontAt(font, p, dpi), device);
        const qreal w = widest(own, m);
        if (w <= box.width() + Slack && fitsHigh(own.size(), p))
            return {p, own, p < points, false, false, QSizeF(w, heightOf(own.size(), p))};
    }
    for (const qreal p : sizes) {
        const QFontMetricsF m = metricsOf(fontAt(font, p, dpi), device);
        const std::optional<QStringList> lines = wrapped(own, m, box.width());
        if (lines && heightOf(lines->size(), p) <= box.height() + Slack)
            return {p,    *lines, p < points,
                    true, false,  QSizeF(widest(*lines, m), heightOf(lines->size(), p))};
    }
    // Nothing fits: each line is cut at the floor.
    const qreal p = sizes.back();
    const QFontMetricsF m = metricsOf(fontAt(font, p, dpi), device);
    QStringList cut;
    for (const QString& line : own)
        cut << m.elidedText(line, Qt::ElideRight, box.width());
    return {p, cut, p < points, false, true, QSizeF(widest(cut, m), heightOf(cut.size(), p))};
}

void showFitted(QLabel* label, const QString& text) {
    // The designed font, noted once: the fitted fonts given since are
    // smaller ones of it.
    static constexpr const char* Designed = "designedFont";
    if (!label->property(Designed).isValid()) {
        label->ensurePolished();
        label->setProperty(Designed, label->font());
    }
    const QFont font = label->property(Designed).value<QFont>();
    const qreal dpi = label->logicalDpiY();
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const Fitted fitted = fit(text, font, points, dpi, room.size());
    label->setFont(fitted.shrunk ? fontAt(font, fitted.points, dpi) : font);
    label->setText(fitted.lines.join(QLatin1Char('\n')));
    label->setToolTip(fitted.cut ? text : QString());
}

} // namespace TextFit
