/*
 * Times two opposite actions in turn, seven runs on one App: the reset of one run clears the marks
 * that the check-in of the next sets again. Each action goes through app.guard, and its result and
 * a look at one player's row are gathered in ok. The times are kept apart and reduced to medians
 * at the end.
 */
#include "DayBench.h"

#include "shell/App.h"
#include "tournament/players/CheckIn.h"
#include "tournament/players/DayReset.h"
#include "tournament/store/Fields.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

DayFigures measureTheDay(const QString& tournamentFile) {
    DayFigures figures;
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Corv.mdb"));
    if (!QFile::copy(tournamentFile, path))
        return figures;
    App app(dir.path());
    app.session.dbFile = path;
    app.session.open();
    Session& s = app.session;
    std::vector<double> checkAll, reset;
    bool ok = true;
    for (int run = 0; run < 7; ++run) {
        app.clock.set(QDateTime(QDate(2026, 12, 14), QTime(9, run, 0)));
        QElapsedTimer t;
        t.start();
        // The guard stands left of &&, so the action still runs and is timed after an earlier
        // failure.
        ok = app.guard(QStringLiteral("Player Check in Click Routine."), [&] {
            CheckIn::checkAllIn(s.players(), s.events(), app.clock.time());
        }) && ok;
        checkAll.push_back(t.nsecsElapsed() / 1e6);
        ok = ok && s.players().holds(s.players().rowCount() - 1, PD::CheckedIn, 1);

        t.restart();
        ok = app.guard(QStringLiteral("Player Command3 Click Routine."), [&] {
            // Runs 0 to 6 pass 14 to 20 December, a different day each time.
            resetForNewDay(s, app.clock.today().addDays(run));
        }) && ok;
        reset.push_back(t.nsecsElapsed() / 1e6);
        ok = ok && s.players().holds(0, PD::CheckedIn, 0);
    }
    figures.checkAllIn = median(checkAll);
    figures.newDayReset = median(reset);
    figures.ok = ok;
    return figures;
}
