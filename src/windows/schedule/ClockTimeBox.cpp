/*
 * Edits a time of day as minutes since midnight, shown and read as clock text. Unreadable text may
 * be typed, but leaving the box or pressing Return or Enter reports it through refused, while the
 * value stays as it was.
 */
#include "windows/schedule/ClockTimeBox.h"

#include "tournament/store/ClockText.h"

#include <QKeyEvent>
#include <QLineEdit>

ClockTimeBox::ClockTimeBox(QWidget* parent) : QSpinBox(parent) {
    // 23:59 is 23 * 60 + 59 = 1439.
    setRange(0, 1439);
    setSingleStep(15);
    setKeyboardTracking(false);
    setAlignment(Qt::AlignCenter);
}

void ClockTimeBox::showMinutes(int minutes) {
    // Keeps a value set by code from being signalled as a change.
    const QSignalBlocker quiet(this);
    setValue(minutes);
}

QString ClockTimeBox::textFromValue(int value) const {
    return ClockText::hhmm(value);
}

int ClockTimeBox::valueFromText(const QString& text) const {
    return ClockText::parse(text).value_or(value());
}

QValidator::State ClockTimeBox::validate(QString& text, int& /*pos*/) const {
    // Anything may be typed: the text is checked when the typing ends, as
    // in every other box, so that no key typed is lost on the way.
    return ClockText::parse(text) ? QValidator::Acceptable : QValidator::Intermediate;
}

std::optional<QString> ClockTimeBox::unreadableText() const {
    const QString typed = lineEdit()->text();
    if (ClockText::parse(typed))
        return std::nullopt;
    return typed;
}

void ClockTimeBox::focusOutEvent(QFocusEvent* event) {
    // Read before the base class handles the event, since it may replace the typed text with the
    // box's value.
    const std::optional<QString> typed = unreadableText();
    QSpinBox::focusOutEvent(event);
    if (typed)
        emit refused(*typed);
}

void ClockTimeBox::keyPressEvent(QKeyEvent* event) {
    const bool ends = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const std::optional<QString> typed = ends ? unreadableText() : std::nullopt;
    QSpinBox::keyPressEvent(event);
    if (typed)
        emit refused(*typed);
}
