/*
 * Turns the paper, adds pages and looks up their texts. The lookups return pointers into the pages
 * themselves, which adding pages or texts can leave dangling.
 */
#include "platform/PageDocument.h"

#include <algorithm>

void PageDocument::setLandscape(bool on) {
    // Swapping only on a change lets a repeated call leave 29.7 x 21 as it is.
    if (on != landscape())
        paperCm.transpose();
}

Page& PageDocument::addPage() {
    pages_.emplace_back();
    return pages_.back();
}

std::vector<const PageText*> PageDocument::textsInReadingOrder(int index) const {
    std::vector<const PageText*> out;
    for (const PageText& t : page(index).texts)
        out.push_back(&t);
    // Tops are compared exactly: a text at 2.00 cm precedes one at 2.01 cm, even if it stands
    // further right. Texts at the same place keep the order they were added.
    std::stable_sort(out.begin(), out.end(), [](const PageText* a, const PageText* b) {
        if (a->cm.top() != b->cm.top())
            return a->cm.top() < b->cm.top();
        return a->cm.left() < b->cm.left();
    });
    return out;
}

const PageText* PageDocument::find(const QString& text, int* pageIndex) const {
    for (size_t p = 0; p < pages_.size(); ++p)
        for (const PageText& t : pages_[p].texts)
            if (t.text == text) {
                if (pageIndex)
                    *pageIndex = static_cast<int>(p);
                return &t;
            }
    // pageIndex is left untouched here.
    return nullptr;
}
