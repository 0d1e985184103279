#pragma once

#include <QString>

// The text of a question asked before a clearing: the words it always had,
// then the database file the clearing works on, named as the set-up window
// names the database in use, then what else goes that those words leave out.
namespace LossQuestion {

QString text(const QString& words, const QString& dbFile, const QString& alsoGoes = QString());

// The line that names the database file: Database file: "C:\...\Corv.mdb".
QString fileLine(const QString& dbFile);

} // namespace LossQuestion
