#pragma once

#include <QSpinBox>

#include <optional>

// A time of day kept as minutes since midnight (0 to 1439) and shown as the
// schedule's clock text ("09:00 AM"). A time can be typed as clock text or
// as minutes; the arrows step a quarter of an hour. Any text may be typed;
// the value changes only when typing ends (Enter or leaving the box) or an
// arrow is used; typing that ends on a text that is no time keeps the time
// and says so (refused).
class ClockTimeBox : public QSpinBox {
    Q_OBJECT
public:
    explicit ClockTimeBox(QWidget* parent = nullptr);

    // Shows a time without telling anyone.
    void showMinutes(int minutes);

signals:
    // The typing ended on this text, which is no time: the box shows its
    // time again.
    void refused(const QString& typed);

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& pos) const override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The text typed when it reads as no time; none when it does.
    std::optional<QString> unreadableText() const;
};
