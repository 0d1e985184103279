#pragma once

#include <QFrame>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace TestSupport {

// A control put out of the director's reach while it lives, and back in
// reach when it ends: greyed, its holder greyed, or wholly under a panel laid
// over it in its window while it kept the keyboard (what only a key can meet
// there: a press lands on the panel).
class OutOfReach {
public:
    enum class How { Greyed, HolderGreyed, Covered };

    OutOfReach(QWidget* control, How how) {
        if (how == How::Covered) {
            QWidget* window = control->window();
            cover_ = new QFrame(window);
            cover_->setAutoFillBackground(true);
            cover_->setGeometry(QRect(control->mapTo(window, QPoint(0, 0)), control->size())
                                    .adjusted(-4, -4, 4, 4));
            cover_->show();
            cover_->raise();
            return;
        }
        greyed_ = how == How::Greyed ? control : control->parentWidget();
        greyed_->setEnabled(false);
    }
    ~OutOfReach() { end(); }
    OutOfReach(const OutOfReach&) = delete;
    OutOfReach& operator=(const OutOfReach&) = delete;

    // Back in reach.
    void end() {
        if (greyed_)
            greyed_->setEnabled(true);
        greyed_ = nullptr;
        delete cover_;
    }

    static const char* name(How how) {
        return how == How::Greyed         ? "greyed"
               : how == How::HolderGreyed ? "its holder greyed"
                                          : "covered";
    }

private:
    QPointer<QWidget> greyed_;
    QPointer<QFrame> cover_;
};

} // namespace TestSupport
