#include "tournament/reports/FinderPreview.h"

#include "platform/PageFlow.h"

namespace FinderPreview {

PageDocument compose(const std::vector<QStringList>& rows) {
    PageDocument doc;
    PageFlow flow(doc);
    PageFont heading;
    heading.points = 8;
    heading.bold = true;
    flow.paragraph(Heading, heading);
    flow.paragraph(QString(), heading);
    std::vector<QStringList> table;
    table.push_back(
        {QStringLiteral("Surname"), QStringLiteral("Given Name"), QStringLiteral("Time Hrs Min")});
    for (const QStringList& r : rows)
        table.push_back(r.mid(0, 3));
    PageFont body;
    flow.table({{3.0}, {3.0}, {3.0}}, table, body, true);
    return doc;
}

} // namespace FinderPreview
