/*
 * Builds a fixed legend in the constructor: a table of colour pairs is walked once, and each entry
 * becomes a boxed sample label with its meaning to the right. The colours come from the
 * ScheduleColours constants, so a sample follows a change made there, while the meanings are plain
 * text that must be kept in step by hand.
 */
#include "windows/schedule/ColourTab.h"

#include "tournament/schedule/ScheduleColours.h"
#include "ui/FormLayout.h"
#include "ui/WidgetColours.h"

#include <QLabel>

using namespace FormLayout;

ColourTab::ColourTab(QWidget* parent) : QWidget(parent) {
    // The order here is the order on the tab from top to bottom. Both texts are read as Latin-1,
    // so other characters would come out wrong.
    const struct {
        qint64 back;
        qint64 text;
        const char* sample;
        const char* meaning;
    } colours[] = {
        {ScheduleColours::CellBack, ScheduleColours::CellText, "E01-R1-M01",
         "A match of the schedule."},
        {ScheduleColours::Mark, ScheduleColours::CellText, "E01-R1-M01",
         "A match of the event, sheet or player chosen to highlight."},
        {ScheduleColours::MarkFlood, ScheduleColours::CellText, "E01-R2-M01",
         "A later match a highlighted player may play."},
        {ScheduleColours::CellBack, ScheduleColours::ClashText, "E01-R1-M01",
         "A match whose players play another match in the same time slot."},
        {ScheduleColours::ClashBack, ScheduleColours::CellText, "E01-R2-M01",
         "A match that waits for the result of an earlier match."},
        {ScheduleColours::ConflictBack, ScheduleColours::CellText, "E01-R2-M01",
         "The matches that stopped a match being moved."},
        {ScheduleColours::SavedBack, ScheduleColours::CellBack, "Saved Schedule",
         "A saved schedule is shown: only its match times can be changed."},
    };
    heading(this, QStringLiteral("Colour Information"), 240, 120, 9000, 420, 12);
    int top = 720;
    for (const auto& c : colours) {
        auto* sample = new QLabel(QString::fromLatin1(c.sample), this);
        sample->setAutoFillBackground(true);
        sample->setAlignment(Qt::AlignCenter);
        sample->setFrameShape(QFrame::Box);
        WidgetColours::setColours(sample, c.back, c.text);
        // The test is on the colour, not on the entry: a further entry with ClashText would turn
        // bold too.
        if (c.text == ScheduleColours::ClashText) {
            QFont bold = sample->font();
            bold.setBold(true);
            sample->setFont(bold);
        }
        place(sample, 240, top, 1750, 315);
        auto* meaning = new QLabel(QString::fromLatin1(c.meaning), this);
        place(meaning, 2160, top, 12000, 315);
        // Rows are 315 high and 480 apart; the seventh and last starts at 720 + 6 * 480 = 3600.
        top += 480;
    }
}
