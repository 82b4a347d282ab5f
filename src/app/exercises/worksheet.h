// A series on paper: the worksheet (each question with an empty staff and blanks to fill, the
// seed in every page's footer), then on pages of its own the answer key with the notes on
// staves. Drawn with QPainter on any page size; the picture module prints it or makes the PDF.
#pragma once

#include <QSizeF>
#include <QString>
#include <vector>

#include "exercises/exercise.h"

class QPainter;

namespace armilo::ui {

// A text as the pages print it: « fa𝄪 » as « fa♯♯ ».
QString PrintedText(const QString& text);

class Worksheet {
  public:
    Worksheet(std::vector<Question> series, const SeriesOptions& options);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    // Draws page `index` (0-based) scaled to `page`, in the painter's units.
    void drawPage(QPainter& painter, QSizeF page, int index) const;
    QString title() const;
    // The command that prints the same series: « armilo-cli --exercise ecrire --count 10 … ».
    QString command() const;

  private:
    struct Page {
        bool key = false;
        std::vector<int> questions;  // indices into the series
    };

    std::vector<Question> series_;
    SeriesOptions options_;
    std::vector<Page> pages_;
};

}  // namespace armilo::ui
