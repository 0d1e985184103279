#include "shell/NavBar.h"

#include "shell/App.h"
#include "shell/Help.h"
#include "shell/Windows.h"
#include "ui/FormLayout.h"
#include "ui/OverlayPanel.h"
#include "ui/WidgetColours.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

using FormLayout::place;
using FormLayout::tw;

namespace {
struct ButtonDesign {
    int index;
    const char* caption;
    int left;
};
// In the order they stand on the bar, left to right.
constexpr ButtonDesign kButtons[] = {
    {0, "Player && Entry", 0},
    {2, "Draws   Results", 2640},
    {6, "Schedule Matches", 5280},
    {1, "Player && Event Reports", 7920},
    {3, "Times && Match Reports", 10560},
    {4, "Courts Layout", 13200},
    {5, "Setup", 15840},
    {7, "HELP", 18480},
};
constexpr int ButtonHeightTwips = 375;
constexpr int LineTopTwips = 420;
constexpr int LineHeightTwips = 45;

int designWidth(int index) {
    return index == NavBar::HelpButton ? 1665 : 2640;
}

// Every bar alive, to find a window's wherever it stands.
std::vector<NavBar*>& bars() {
    static std::vector<NavBar*> all;
    return all;
}
} // namespace

NavBar::NavBar(const Windows& windows, QWidget* window) : QWidget(window), owner_(window) {
    bars().push_back(this);
    if (window)
        window->installEventFilter(this);
    place(this, 0, 0, WidthTwips, HeightTwips);
    for (const ButtonDesign& d : kButtons) {
        auto* b = new QPushButton(QString::fromLatin1(d.caption), this);
        place(b, d.left, 0, designWidth(d.index), ButtonHeightTwips);
        // Tab and Shift+Tab reach the bar, a click does not, so that Enter
        // or Space typed for the window's own controls never changes window.
        b->setFocusPolicy(Qt::TabFocus);
        b->setEnabled(d.index == HelpButton || windows.has(static_cast<WinId>(d.index)));
        const int index = d.index;
        connect(b, &QPushButton::clicked, this, [this, index] { onButtonClicked(index); });
        buttons[static_cast<size_t>(d.index)] = b;

        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::NoFrame);
        line->setAutoFillBackground(true);
        WidgetColours::setBackColour(line, 0x000000FF);
        place(line, d.left, LineTopTwips, designWidth(d.index), LineHeightTwips);
        line->hide();
        lines[static_cast<size_t>(d.index)] = line;
    }
}

NavBar::~NavBar() {
    std::erase(bars(), this);
}

void NavBar::setOwnButton(WinId own, OwnButton press) {
    own_ = static_cast<int>(own);
    ownPress_ = press;
}

void NavBar::onButtonClicked(int index) {
    // The window's own button, where it does nothing, leaves every panel as
    // it is.
    if (index == own_ && ownPress_ == OwnButton::DoesNothing)
        return;
    // No window is left behind an open panel: a button but HELP closes each
    // panel that holds the window as Escape closes it, or is refused, with a
    // box that says why, by one that holds what the director typed.
    if (index != HelpButton && owner_ && !OverlayPanel::closeForBar(owner_))
        return;
    emit pressed(index);
}

NavBar* NavBar::of(const QWidget* window) {
    if (!window)
        return nullptr;
    for (NavBar* bar : bars())
        if (bar->owner_ == window)
            return bar;
    return nullptr;
}

NavBar* NavBar::holding(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (auto* bar = qobject_cast<NavBar*>(w))
            return bar;
    return nullptr;
}

std::array<NavBar::Place, 8> NavBar::placesAt(int width, int* rowCount) const {
    std::array<Place, 8> places{};
    // The design's places where the width holds them.
    if (width >= tw(WidthTwips)) {
        for (const ButtonDesign& d : kButtons)
            places[static_cast<size_t>(d.index)] = {tw(d.left), 0,
                                                    tw(d.left + designWidth(d.index)) - tw(d.left)};
        if (rowCount)
            *rowCount = 1;
        return places;
    }
    // Else as few rows as hold every caption, the buttons in their order, a
    // row's share of the width given as the design shares it, and no
    // button narrower than its caption needs.
    constexpr int count = static_cast<int>(std::size(kButtons));
    const auto need = [this](const ButtonDesign& d) {
        return buttons[static_cast<size_t>(d.index)]->sizeHint().width();
    };
    int rows = 1;
    for (; rows < count; ++rows) {
        const int perRow = (count + rows - 1) / rows;
        bool fits = true;
        for (int first = 0; first < count && fits; first += perRow) {
            int needed = 0;
            for (int k = first; k < std::min(count, first + perRow); ++k)
                needed += need(kButtons[k]);
            fits = needed <= width;
        }
        if (fits)
            break;
    }
    const int perRow = (count + rows - 1) / rows;
    for (int first = 0, row = 0; first < count; first += perRow, ++row) {
        const int last = std::min(count, first + perRow);
        int needed = 0;
        int designed = 0;
        for (int k = first; k < last; ++k) {
            needed += need(kButtons[k]);
            designed += designWidth(kButtons[k].index);
        }
        const int spare = std::max(0, width - needed);
        int left = 0;
        int before = 0;
        for (int k = first; k < last; ++k) {
            // The spare width shared as the design shares the bar: the row's
            // last button ends at the bar's right edge.
            const int upTo = before + designWidth(kButtons[k].index);
            const int share = spare * upTo / designed - spare * before / designed;
            const int buttonWidth = need(kButtons[k]) + share;
            places[static_cast<size_t>(kButtons[k].index)] = {left, tw(HeightTwips) * row,
                                                              buttonWidth};
            left += buttonWidth;
            before = upTo;
        }
    }
    if (rowCount)
        *rowCount = rows;
    return places;
}

int NavBar::heightForWidth(int width) const {
    int rows = 1;
    placesAt(width, &rows);
    return tw(HeightTwips) * rows;
}

void NavBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOutButtons();
}

void NavBar::layOutButtons() {
    const std::array<Place, 8> places = placesAt(width());
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Place& p = places[i];
        buttons[i]->setGeometry(p.left, p.top, p.width, tw(ButtonHeightTwips));
        lines[i]->setGeometry(p.left, p.top + tw(LineTopTwips), p.width, tw(LineHeightTwips));
    }
}

bool NavBar::focusNextPrevChild(bool next) {
    return OverlayPanel::tab(this, next) || QWidget::focusNextPrevChild(next);
}

void NavBar::keyPressEvent(QKeyEvent* event) {
    // A button outside a dialog answers Space alone: here Enter presses it
    // too, as in the window.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && button &&
        isAncestorOf(button) && button->isVisible() && button->isEnabled()) {
        event->accept();
        button->click();
        return;
    }
    // Standing outside its window, the bar hands the window the keys its
    // buttons leave (Escape for a panel open in it), as its own controls
    // do; what the window leaves goes no further.
    if (owner_ && owner_ != parentWidget()) {
        QCoreApplication::sendEvent(owner_, event);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void NavBar::showLine(int index) {
    lineShown_ = index;
    for (QFrame* l : lines)
        l->hide();
    if (!givingWay_)
        lines[static_cast<size_t>(index)]->show();
}

void NavBar::giveWay(bool away) {
    if (away == givingWay_)
        return;
    givingWay_ = away;
    for (QPushButton* b : buttons)
        b->setVisible(!away);
    for (size_t i = 0; i < lines.size(); ++i)
        lines[i]->setVisible(!away && static_cast<int>(i) == lineShown_);
    emit wayGiven();
}

int NavBar::band() const {
    return tw(bandTwips_);
}

QShortcut* NavBar::addWindowShortcut(const QKeySequence& key) {
    auto* shortcut = new QShortcut(key, this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    shortcut->setEnabled(parentWidget() != owner_);
    return shortcut;
}

bool NavBar::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange)
        for (QShortcut* s : findChildren<QShortcut*>(QString(), Qt::FindDirectChildrenOnly))
            s->setEnabled(parentWidget() != owner_);
    return QWidget::event(event);
}

bool NavBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == owner_ && event->type() == QEvent::EnabledChange && owner_ != parentWidget())
        setEnabled(owner_->isEnabled());
    return QWidget::eventFilter(watched, event);
}

void NavBar::colour(int index, qint64 current, qint64 others) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        const bool own = static_cast<int>(i) == index;
        QPushButton* b = buttons[i];
        // A button in its colour already is left alone while setting it
        // again would change nothing: before it is polished, or once its
        // lettering has been reset (setButtonColour).
        if (WidgetColours::backColour(b) == (own ? current : others) &&
            (restyled_[i] || !b->testAttribute(Qt::WA_WState_Polished)))
            continue;
        setButtonColour(i, others);
        if (own)
            setButtonColour(i, current);
    }
}

void NavBar::setButtonColour(size_t i, qint64 colour) {
    QPushButton* b = buttons[i];
    // Qt re-polishes a polished button whose style sheet is set again, and
    // the button then letters in the application's font instead of its
    // window's; a style sheet set again after that leaves the lettering
    // as it is.
    if (WidgetColours::backColour(b) != -1 && b->testAttribute(Qt::WA_WState_Polished))
        restyled_[i] = true;
    WidgetColours::setBackColour(b, colour);
}

namespace Navigation {

void act(App& app, WinId from, int index) {
    Windows& windows = app.windows();
    // The courts window goes out of sight at every press; it is kept, and
    // shown again with its boxes brought up to date while its layout stands.
    windows.park(WinId::Courts);
    if (index == NavBar::HelpButton)
        openHelp(app);
    else
        windows.enter(static_cast<WinId>(index), from);
}

} // namespace Navigation
