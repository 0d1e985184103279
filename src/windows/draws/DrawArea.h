#pragma once

#include "tournament/matches/RrEntryMoves.h"
#include "tournament/store/Rows.h"
#include "windows/draws/KnockoutSheetView.h"

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <vector>

class App;
class KnockoutGameSetPanel;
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
// the round-robin sheets side by side. The window's scrolling view holds
// the area, which takes the room the window gives it and is never smaller
// than the sheets it shows, so that the last of eight sheets is reached by
// scrolling where the window is too narrow. The area keeps which knock-out
// event is laid out in the view, so that showing that event again only
// refills it.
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
    // The layout of the knock-out sheet shown (no lines when none).
    const KoSheetGeometry& knockoutGeometry() const;
    // The knock-out sheet's box of an index, null when it has none; and
    // where the box stands in a widget that holds the sheet.
    const KnockoutSheetView::Box* knockoutBox(int index) const;
    QRect knockoutBoxIn(int index, const QWidget* holder) const;
    // Shows boxes of the knock-out sheet in the selection colour, or none.
    void selectKnockoutBoxes(const std::set<int>& indexes);
    void clearKnockoutSelection();
    // Carries a panel on the knock-out sheet, so that it scrolls with it.
    void putOnKnockoutSheet(QWidget* panel);
    // Moves a panel carried on the knock-out sheet to `left` (kept within
    // the sheet), just under the top of the part of the sheet in view, and
    // scrolls it into view.
    void showOnKnockoutSheet(QWidget* panel, int left);
    // The knock-out view takes no mouse or keys while disabled.
    void enableKnockoutView(bool enabled);
    // The panel of the event's titles and games in a set beside the sheet.
    const KnockoutGameSetPanel& knockoutGameSet() const { return *gameSetPanel; }
    // Enables or disables the "Add Partner" and "Delete Partner" buttons of
    // a knock-out sheet of pairs.
    void enablePartnerButtons(bool adding, bool deleting);

    // Lays out, fills and shows side by side the sheets in use of a
    // round-robin event whose round format is `format`; the others are
    // emptied and hidden. The event shown again (read again from the file),
    // a sheet the director showed alone stays alone.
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
    // sheets side by side again. Refused while a score entry keeps the
    // director on its sheet.
    void showSheetOrAll(int sheet);
    // The sheet and position of the round-robin name under a point of the
    // screen; nothing when no name of a shown sheet is there.
    std::optional<RrEntryMoves::Place> nameAt(QPoint globalPos) const;
    // Whether an unfinished round-robin score entry keeps the director on
    // its sheet, having told why (set by the window).
    std::function<bool()> keptOnSheet = [] { return false; };

    // Shows nothing of any draw.
    void clear();
    // Whether any draw is shown.
    bool showsADraw() const;

    QScrollArea* knockoutView = nullptr;
    KnockoutSheetView* knockoutSheet = nullptr;
    KnockoutGameSetPanel* gameSetPanel = nullptr;
    QPushButton* addPartnerButton = nullptr;
    QPushButton* deletePartnerButton = nullptr;
    // The information panel on how to work the sheet's boxes, shown and
    // hidden by its button on the sheet and hidden by its own "EXIT".
    QFrame* knockoutInformation = nullptr;
    QPushButton* hideInformationButton = nullptr;
    QPushButton* printSheetButton = nullptr;
    QPushButton* showInformationButton = nullptr;

    // Handlers of the information buttons: the sheet's button shows the
    // panel or, when its caption offers to hide it, hides it; "EXIT" hides it.
    void onShowInformationClicked();
    void hideInformation();

protected:
    void resizeEvent(QResizeEvent* event) override;

signals:
    // A round-robin sheet's panel was made (on its first use).
    void sheetMade(RoundRobinSheetPanel* sheet);
    // The mouse on the knock-out sheet's boxes (as the sheet tells them).
    void knockoutBoxPressed(int index, Qt::MouseButton button, QPoint globalPos);
    void knockoutBoxDoubleClicked(int index);
    void knockoutBoxDropped(int from, int to);
    // The knock-out sheet's "Print Sheet" was pressed.
    void printSheetClicked();

private:
    // Puts the game-set panel and the partner buttons beside the sheet.
    void placeSidePanels(const KoSheetGeometry& sheet);
    // Fits the sheet to the view after its size changed.
    void fitKnockoutSheet();
    // The area no smaller than the round-robin sheets shown.
    void fitToShownSheets();
    // The sheet alone, whole and in front of the others, its button
    // offering "Show All".
    void showAlone(RoundRobinSheetPanel* shown);
    // The sheet shown alone; 0 when the sheets stand side by side.
    int sheetShownAlone() const;
    // The round-robin event whose sheets were last laid out.
    int laidOutRoundRobinEvent_ = 0;

    App& app_;
    std::function<int()> shownEvent_;
    std::array<RoundRobinSheetPanel*, Rows::RrSheets> sheets_{};
    int laidOutKnockoutEvent_ = 0;
};
