#pragma once

#include "tournament/matches/RrEntryMoves.h"

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class App;
class KnockoutGameSetPanel;
class KnockoutSheetView;
class QFrame;
class QPushButton;
class QScrollArea;
class RoundRobinSheetPanel;
struct KoSheetContent;
struct KoSheetGeometry;
struct KoSheetStatus;
struct RrEventContent;
struct RrEventStatus;

// The area under the draws window's top panels where the shown event's
// draw stands: the scrolling view of a knock-out sheet, or the panels of
// the round-robin sheets side by side. The area keeps which knock-out event
// is laid out in the view, so that showing that event again only refills it.
class DrawArea : public QWidget {
    Q_OBJECT
public:
    DrawArea(App& app, std::function<int()> shownEvent, QWidget* parent);

    // The knock-out event laid out in the view, 0 when none.
    int laidOutKnockoutEvent() const { return laidOutKnockoutEvent_; }
    void recordKnockoutLayout(int event) { laidOutKnockoutEvent_ = event; }
    // The next knock-out event shown is laid out anew, also the same one.
    void forgetKnockoutLayout() { laidOutKnockoutEvent_ = 0; }

    void showKnockoutView();
    void hideKnockoutView();
    bool knockoutViewShown() const;

    // Lays out a knock-out sheet in the view, with the game-set panel in its
    // top right corner and, for pairs, the partner buttons under it.
    void layOutKnockoutSheet(const KoSheetGeometry& sheet, bool partnerButtons);
    // No knock-out sheet in the view.
    void clearKnockoutSheet();
    // What the sheet's boxes, labels and game-set panel show.
    void showKnockoutContent(const KoSheetContent& content);
    // The boxes' colours.
    void showKnockoutStatus(const KoSheetStatus& status);

    // Lays out, fills and shows side by side the sheets in use of a
    // round-robin event whose round format is `format`; the others are
    // emptied and hidden.
    void showRoundRobinDraw(int event, const QString& eventName, const QVariant& format,
                            const RrEventContent& content);
    // The names, scores and totals of the sheets in use, written again where
    // they stand.
    void showRoundRobinContent(const RrEventContent& content);
    // The colours and matches to play of the sheets in use, and their locks.
    void showRoundRobinStatus(const RrEventStatus& status);
    // Locks the names of the sheets under way and frees the others in use.
    void lockRoundRobinSheets(const RrEventStatus& status);

    // Round-robin sheet s (1 to 8), made on first use.
    RoundRobinSheetPanel* sheet(int s);
    // The sheet panels made so far (null where not yet made).
    RoundRobinSheetPanel* sheetIfMade(int s) const;
    void hideSheets();
    // Shows the sheets in use side by side, 2700 twips apart when all eight
    // are in use, else 2850, each over the one before.
    void showSheets(const std::vector<int>& sheetsInUse);
    // The sheets shown, in order.
    std::vector<int> shownSheets() const;
    // What a sheet's "Show Sheet" button does, and what the all-events board
    // calls to open a sheet: the sheet alone, whole and in front of the
    // others (its button then offers "Show All"), or, from "Show All", the
    // sheets side by side again. Refused with "No Score" while a score entry
    // is unfinished.
    void showSheetOrAll(int sheet);
    // The sheet and position of the round-robin name under a point of the
    // screen; nothing when no name of a shown sheet is there.
    std::optional<RrEntryMoves::Place> nameAt(QPoint globalPos) const;
    // Whether a round-robin score entry is unfinished (set by the window).
    std::function<bool()> scoreEntryPending = [] { return false; };

    // Shows nothing of any draw.
    void clear();
    // Whether any draw is shown.
    bool showsADraw() const;

    QScrollArea* knockoutView = nullptr;
    KnockoutSheetView* knockoutSheet = nullptr;
    KnockoutGameSetPanel* gameSetPanel = nullptr;
    QPushButton* addPartnerButton = nullptr;
    QPushButton* deletePartnerButton = nullptr;
    QFrame* knockoutInformation = nullptr;
    QPushButton* printSheetButton = nullptr;
    QPushButton* showInformationButton = nullptr;

signals:
    // A round-robin sheet's panel was made (on its first use).
    void sheetMade(RoundRobinSheetPanel* sheet);

private:
    // Puts the game-set panel and the partner buttons beside the sheet.
    void placeSidePanels(const KoSheetGeometry& sheet);
    // Fits the sheet to the view after its size changed.
    void fitKnockoutSheet();

    App& app_;
    std::function<int()> shownEvent_;
    std::array<RoundRobinSheetPanel*, 8> sheets_{};
    int laidOutKnockoutEvent_ = 0;
};
