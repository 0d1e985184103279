#pragma once

#include <QString>
#include <stdexcept>

// An error of the database layer; its description is shown to the user by the
// error guard, so it is written as a sentence a tournament director can read.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& description) : std::runtime_error(description.toStdString()) {}
    QString description() const { return QString::fromStdString(what()); }
};
