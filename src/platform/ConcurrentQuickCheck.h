#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <future>
#include <optional>

struct sqlite3;

// SQLite's quick check of a file, run on a connection and a thread of its
// own while the caller goes on reading the file: the file's pages are
// checked at no cost to the opening. The caller asks for the outcome before
// it writes anything, so a damaged file is still refused unchanged.
class ConcurrentQuickCheck {
public:
    // What else to check on the same connection once the pages hold
    // together: what is wrong, or nothing.
    using MoreChecks = std::function<std::optional<QString>(sqlite3*)>;

    explicit ConcurrentQuickCheck(const QString& path, MoreChecks more = {});
    // Waits for the check when nobody asked for its outcome.
    ~ConcurrentQuickCheck();
    ConcurrentQuickCheck(const ConcurrentQuickCheck&) = delete;
    ConcurrentQuickCheck& operator=(const ConcurrentQuickCheck&) = delete;

    // Waits for the check: nothing when the pages hold together, else what
    // is wrong (SQLite's last line, or why the file could not be read).
    std::optional<QString> problem();
    // Waits for the check: the header of the file checked (FileHeader), read
    // under the read lock the checks ran under; empty when it could not be
    // read. A file with the same header now is the file checked.
    QByteArray header();

    struct Outcome {
        std::optional<QString> problem;
        QByteArray header;
    };

private:
    const Outcome& outcome();

    std::future<Outcome> outcome_;
    bool asked_ = false;
    Outcome result_;
};
