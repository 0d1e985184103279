#pragma once

#include <QString>
#include <cstdint>

// The name of a typeface as a page item carries it: the place of the name
// among the names used so far, four bytes in place of a text in each of the
// many texts of a long report. Made from and read as the name itself.
class FontFamily {
public:
    FontFamily() = default;
    FontFamily(const QString& name);
    FontFamily(const char* name) : FontFamily(QString::fromUtf8(name)) {}

    QString name() const;
    operator QString() const { return name(); }

    friend bool operator==(FontFamily a, FontFamily b) { return a.place_ == b.place_; }
    friend bool operator!=(FontFamily a, FontFamily b) { return a.place_ != b.place_; }

private:
    // 0 is Arial, the face of every report.
    std::uint32_t place_ = 0;
};
