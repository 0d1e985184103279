#include "platform/FontFamily.h"

#include <QMutex>
#include <QMutexLocker>
#include <deque>

namespace {

const QString& arial() {
    static const QString name = QStringLiteral("Arial");
    return name;
}

// Every name given a place, in the order they came; a place once given
// keeps its name. Arial has place 0 without being looked up.
struct Names {
    QMutex mutex;
    std::deque<QString> names{arial()};
};

Names& names() {
    static Names all;
    return all;
}

} // namespace

FontFamily::FontFamily(const QString& name) {
    if (name == arial())
        return;
    Names& all = names();
    const QMutexLocker lock(&all.mutex);
    for (size_t i = 1; i < all.names.size(); ++i)
        if (all.names[i] == name) {
            place_ = static_cast<std::uint32_t>(i);
            return;
        }
    place_ = static_cast<std::uint32_t>(all.names.size());
    all.names.push_back(name);
}

QString FontFamily::name() const {
    if (place_ == 0)
        return arial();
    Names& all = names();
    const QMutexLocker lock(&all.mutex);
    return all.names[place_];
}
