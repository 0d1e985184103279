#pragma once

#include <QSpinBox>

// A time of day kept as minutes since midnight (0 to 1439) and shown as the
// schedule's clock text ("09:00 AM"). A time can be typed as clock text or
// as minutes; the arrows step a quarter of an hour. The value changes only
// when typing ends (Enter or leaving the box) or an arrow is used.
class ClockTimeBox : public QSpinBox {
    Q_OBJECT
public:
    explicit ClockTimeBox(QWidget* parent = nullptr);

    // Shows a time without telling anyone.
    void showMinutes(int minutes);

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& pos) const override;
};
