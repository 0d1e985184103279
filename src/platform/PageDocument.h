#pragma once

#include "platform/FontFamily.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <Qt>
#include <vector>

// A printed report held as pages of placed items: texts, lines, boxes and
// pictures, every place and size in centimetres from the top left corner of
// the paper. One routine paints it to the preview, the printer or a PDF file
// (PagePainter); tests read the items.
struct PageFont {
    qreal points = 10;
    FontFamily family; // Arial unless named
    bool bold = false;
    // The heading style of a report's first line (the club's name).
    bool underline = false;
    // The style of a match already played in an order of play.
    bool strikeOut = false;
};

struct PageText {
    QRectF cm;
    QString text;
    PageFont font;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
};

struct PageLine {
    QPointF from;
    QPointF to;
    qreal widthCm = 0.02;
};

struct PageBox {
    QRectF cm;
    bool border = true;
    qint64 fill = -1; // a stored colour value (0x00BBGGRR), -1 for none
};

// A picture file drawn in a place and at a size (its own, unless made
// smaller to fit a band of the page).
struct PagePicture {
    QRectF cm;
    QString file;
    // Where the printout asked for its top left corner (PageFlow::picture
    // moves it left to stay inside the right margin).
    QPointF asked = {};
};

struct Page {
    std::vector<PageText> texts;
    std::vector<PageLine> lines;
    std::vector<PageBox> boxes;
    std::vector<PagePicture> pictures;
};

class PageDocument {
public:
    // A4 portrait unless told otherwise.
    QSizeF paperCm{21.0, 29.7};

    // Turns the paper: A4 landscape is 29.7 cm wide and 21 cm high.
    void setLandscape(bool landscape);
    bool landscape() const { return paperCm.width() > paperCm.height(); }

    // Two-sided printing, numbered as the printer's duplex modes: one-sided,
    // flipped on the long side ("vertical") or on the short side.
    enum class Duplex { OneSided = 1, LongSide = 2, ShortSide = 3 };
    Duplex duplex = Duplex::OneSided;

    Page& addPage();
    int pageCount() const { return static_cast<int>(pages_.size()); }
    const Page& page(int index) const { return pages_.at(static_cast<size_t>(index)); }
    Page& page(int index) { return pages_.at(static_cast<size_t>(index)); }
    bool isEmpty() const { return pages_.empty(); }

    // The texts of a page from top to bottom, left to right.
    std::vector<const PageText*> textsInReadingOrder(int index) const;
    // The first text equal to `text` on any page; null when none.
    const PageText* find(const QString& text, int* pageIndex = nullptr) const;

private:
    std::vector<Page> pages_;
};
