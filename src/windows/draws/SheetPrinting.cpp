/*
 * Gathers what a draw sheet shows into a print description, has it composed and hands the result
 * to the application's printing with a document title. The content is filled afresh from the
 * stored events, entry fees and players at each call, so only geometry, titles and choice of event
 * come from the window. The knock-out route starts from the draw area's signal, while the
 * round-robin route is called with a sheet number. Both return without a message when there is
 * nothing to print.
 */
#include "windows/draws/SheetPrinting.h"

#include "platform/Units.h"
#include "shell/App.h"
#include "tournament/draws/KoSheetFill.h"
#include "tournament/draws/RrSheetFill.h"
#include "tournament/draws/RrSheetStatus.h"
#include "tournament/draws/StatusColours.h"
#include "tournament/players/NamesakeMarks.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/reports/KoSheetPrint.h"
#include "tournament/reports/RrSheetPrint.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/RoundRobinSheetPanel.h"

SheetPrinting::SheetPrinting(App& app, DrawsWindow& window)
    : QObject(&window), app_(app), window_(window) {
    // The sheet is read before it is printed: under the window's guard.
    connect(window_.drawArea, &DrawArea::printSheetClicked, this, [this] {
        app_.guardHandler(QStringLiteral("Draws KoPrint Click Routine."),
                          [&] { printKnockoutSheet(); });
    });
}

void SheetPrinting::printKnockoutSheet() {
    const int event = window_.shownEvent();
    const KoSheetGeometry& geometry = window_.drawArea->knockoutGeometry();
    // The event must be a valid row number, no round-robin event may be on show, and the geometry
    // must have lines, since the fill below works from all three.
    if (event < 1 || event > Rows::MaxEvents || window_.shownRoundRobinEvent() != 0 ||
        geometry.lines == 0)
        return;
    const Session& s = app_.session;
    // The geometry of the screen is used for both the filling and the printing, so each name lands
    // on the line where the window has it.
    KoSheetPrint::Sheet sheet = KoSheetPrint::fromContent(
        geometry,
        fillKoSheet(s.events(), s.entryFees(), event, geometry, NamesakeMarks(s.players())),
        s.entryFees().value(Rows::eventRow(event), EF::EventRoundFormat));
    sheet.clubName = s.settings().clubName();
    sheet.logoPath = app_.logoPath();
    // The boxes in the colour they have on the screen.
    sheet.boxShading = Units::bgrFromColour(Units::colourFromBgr(StatusColours::NormalBack));
    app_.printing.print(KoSheetPrint::compose(sheet), app_.dialogs(),
                        QStringLiteral("Draws KoPrint Click Routine."),
                        QStringLiteral("Draw Sheet - Event %1 %2")
                            .arg(event)
                            .arg(s.entryFees().text(Rows::eventRow(event), EF::EventName)));
}

void SheetPrinting::printRoundRobinSheet(int sheet) {
    const int event = window_.shownRoundRobinEvent();
    // A sheet whose panel was not made gives null here and is not printed; the title and event
    // label below are read from that panel.
    const RoundRobinSheetPanel* panel = window_.drawArea->sheetIfMade(sheet);
    if (event == 0 || !panel)
        return;
    const Session& s = app_.session;
    RrSheetPrint::NamesSheet names;
    // Sheets count from 1 and the array from 0: sheet 3 is read at index 2. The same shift picks
    // its status further down.
    names.content = fillRrSheets(s.events(), s.entryFees(), event, NamesakeMarks(s.players()))
                        .sheets[static_cast<size_t>(sheet - 1)];
    if (!names.content.settings.inUse)
        return;
    names.sheet = sheet;
    names.clubName = s.settings().clubName();
    names.competitionName = s.settings().competitionName();
    names.logoPath = app_.logoPath();
    names.title = panel->titleText();
    names.eventLabel = panel->eventNameText();
    names.format = s.entryFees().value(Rows::eventRow(event), EF::EventRoundFormat);
    // The order of play depends on the state of the matches as well as on the number of entries,
    // so the status is worked out anew from the stored events.
    const RrEventStatus status = rrEventStatus(s.events(), PlayerIndex(s.players()), event);
    names.order = RrSheetPrint::orderOf(names.content.settings.entries,
                                        status.sheets[static_cast<size_t>(sheet - 1)]);
    app_.printing.print(RrSheetPrint::compose(names), app_.dialogs(),
                        QStringLiteral("Draws Cmd Click Routine."),
                        QStringLiteral("Round Robin Sheet - Event %1 %2 - Sheet %3")
                            .arg(event)
                            .arg(s.entryFees().text(Rows::eventRow(event), EF::EventName))
                            .arg(sheet));
}
