#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// How a view learns that what it shows changed: it keeps the change stamps
// (Table::changeStamp) of the tables, or of the fields, it shows, as they
// stood when it last read them, and when the director arrives at it, it
// reads again only when one of them differs now. No writer needs to know
// which views show what it wrote.
class ReadStamps {
public:
    using Stamps = std::vector<quint64>;

    // `now` gives the stamps of what the view shows as they stand. It may
    // read a table that waits to be read (Table::changeStamp does), and so
    // throw DbError: ask under a guard.
    explicit ReadStamps(std::function<Stamps()> now) : now_(std::move(now)) {}

    // Whether what the view shows may have changed since it was last read:
    // always before the first reading, and after forget().
    bool changed() const { return !read_ || now_() != *read_; }
    // What the view shows has just been read.
    void markRead() { read_ = now_(); }
    // Whether it was read since it was made or forgotten.
    bool wasRead() const { return read_.has_value(); }
    // What the view shows is to be read again at the next arrival (a
    // reading that failed).
    void forget() { read_.reset(); }

private:
    std::function<Stamps()> now_;
    std::optional<Stamps> read_;
};
