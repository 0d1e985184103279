#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

class Dialogs;
class PageDocument;
class QUrl;

// The one way a printout leaves the program: every printout that is not
// previewed first, and the previews' print buttons, send their page document
// through here. Where the desktop has a default printer the pages go to it;
// where it has none they become a PDF file, painted by the same routine as
// the printer's pages, in the printouts folder.
class Printing {
public:
    Printing();

    // Whether the desktop has a default printer. Tests replace it.
    std::function<bool()> printerInstalled;
    // Sends the pages to the default printer; throws when the job fails.
    // Tests replace it.
    std::function<void(const PageDocument&)> sendPages;
    // Opens a saved file in the desktop's program for it (the run's own
    // opener, which tests replace).
    std::function<bool(const QUrl&)> openFile;
    // The time a file is named after (the run's clock).
    std::function<QDateTime()> now;

    // Where PDF files go: the first of these folders that can be made and
    // written. By default the documents folder's "Corvane" folder, then the
    // home folder; tests point both into their temporary folder.
    QString pdfFolder;
    QString pdfFallbackFolder;

    // Prints the document; `name` says what it holds ("Draw Sheet - Event 1
    // Mens Singles") and names its PDF file. A printout that cannot be
    // printed is told once, in the "Application Error" box with the error's
    // description and the routine's text; one that cannot be saved as a PDF
    // file is told naming the file. True when the pages went to the printer
    // or into a PDF file.
    bool print(const PageDocument& document, Dialogs& dialogs, const QString& routine,
               const QString& name);
    // Builds the document and prints it: a failure of either is told once,
    // as above.
    bool print(const std::function<PageDocument()>& build, Dialogs& dialogs, const QString& routine,
               const QString& name);

    // The PDF file the last printout became; "" when it went to the printer
    // or nowhere.
    const QString& lastPdfFile() const { return lastPdfFile_; }

    // The title of the box that tells a PDF file could not be written.
    static const QString NotSavedTitle;
    // The title of the box that tells, once a run, where the PDF files go.
    static const QString NoPrinterTitle;

private:
    bool savePdf(const PageDocument& document, Dialogs& dialogs, const QString& name);
    // The folder the files go to, made when first needed; "" when none of
    // the folders can be written.
    QString writableFolder() const;
    // A file in the folder named after the printout and the time, with a
    // number added when the name is taken.
    QString freeFileName(const QString& folder, const QString& name) const;

    QString lastPdfFile_;
    // Whether this run has told where the PDF files go.
    bool toldPdfFolder_ = false;
};
