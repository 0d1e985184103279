#pragma once

#include <QString>
#include <functional>

class Dialogs;
class PageDocument;

// The one way a printout goes straight to the printer: every printout that
// is not previewed first, and the preview frame's print button, send their
// page document through here.
class Printing {
public:
    Printing();

    // Sends the pages to the system's default printer; throws when there is
    // no printer or the job fails. Tests replace it.
    std::function<void(const PageDocument&)> sendPages;

    // Prints the document. A printout that cannot be printed is told once,
    // in the "Application Error" box with the error's description and the
    // routine's text; true only when the pages went to the printer.
    bool print(const PageDocument& document, Dialogs& dialogs, const QString& routine) const;
    // Builds the document and prints it: a failure of either is told once,
    // as above.
    bool print(const std::function<PageDocument()>& build, Dialogs& dialogs,
               const QString& routine) const;
};
