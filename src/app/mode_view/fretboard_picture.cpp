#include "mode_view/fretboard_picture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "notation/note_names.h"
#include "widgets/part_button_accessible.h"

namespace armilo::ui {
namespace {

constexpr double kMargin = 6;
constexpr double kNumbersRow = 0.9;  // the row of fret numbers, in string rows
constexpr double kDotOfCell = 0.84;

const QColor kBoard(250, 244, 232);
const QColor kWire(150, 150, 150);
const QColor kString(90, 90, 90);
const QColor kInlay(215, 200, 175);
const QColor kInk(0, 0, 0);
const QColor kRootFill(30, 30, 30);
const QColor kHeardFill(220, 110, 0);
const QColor kStringName(90, 90, 90);

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// The neck for assistive tools: a group of dot buttons, one child a dot, each pressed as a click.
class DotAccessible : public PartButtonAccessible {
  public:
    DotAccessible(FretboardPicture* neck, int index)
        : PartButtonAccessible(neck), neck_(neck), index_(index) {}

    int index() const { return index_; }

  private:
    bool partIsValid() const override {
        return index_ >= 0 && index_ < static_cast<int>(neck_->dots().size());
    }
    QString partText(QAccessible::Text t) const override {
        return t == QAccessible::Name ? neck_->dotName(place()) : QString();
    }
    QRect partRect() const override {
        const FretboardLayout layout = neck_->currentLayout();
        const QPointF c = layout.centre(place());
        return QRectF(c.x() - layout.dot / 2, c.y() - layout.dot / 2, layout.dot, layout.dot)
            .toAlignedRect();
    }
    void press() override { neck_->pressDot(place()); }

    FretPlace place() const { return neck_->dots()[static_cast<std::size_t>(index_)]; }

    FretboardPicture* neck_;  // the owner, which the base watches
    int index_;
};

class NeckAccessible : public QAccessibleWidget {
  public:
    explicit NeckAccessible(FretboardPicture* neck)
        : QAccessibleWidget(neck, QAccessible::Grouping) {}
    ~NeckAccessible() override {
        for (const auto& [index, id] : dots_) QAccessible::deleteAccessibleInterface(id);
    }

    FretboardPicture* neck() const { return static_cast<FretboardPicture*>(widget()); }
    int childCount() const override { return static_cast<int>(neck()->dots().size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        auto found = dots_.find(index);
        if (found == dots_.end()) {
            const QAccessible::Id id =
                QAccessible::registerAccessibleInterface(new DotAccessible(neck(), index));
            found = dots_.emplace(index, id).first;
        }
        return QAccessible::accessibleInterface(found->second);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* dot = dynamic_cast<const DotAccessible*>(child);
        return dot != nullptr && dot->isValid() ? dot->index() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const auto place = neck()->dotAt(neck()->mapFromGlobal(QPoint(x, y)));
        if (!place) return nullptr;
        const auto& dots = neck()->dots();
        const auto at = std::find(dots.begin(), dots.end(), *place);
        return at == dots.end() ? nullptr : child(static_cast<int>(at - dots.begin()));
    }

  private:
    mutable std::map<int, QAccessible::Id> dots_;  // index in dots() -> its registered interface
};

QAccessibleInterface* NeckFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("armilo::ui::FretboardPicture") && object->isWidgetType()) {
        return new NeckAccessible(static_cast<FretboardPicture*>(object));
    }
    return nullptr;
}

}  // namespace

QPointF FretboardLayout::centre(FretPlace place) const {
    return {left + (place.fret + 0.5) * cell, top + place.string * row};
}

double FretboardLayout::fretLineX(int fret) const { return left + (fret + 1) * cell; }

FretboardPicture::FretboardPicture(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(NeckFactory);
        return true;
    }();
    (void)installed;
    setAccessibleName(tr("Manche"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setCursor(Qt::PointingHandCursor);
    tuning_ = ReadTuning(NamedTunings().front().notes).strings;
    rebuild();
}

void FretboardPicture::setMode(const SpelledMode& mode, bool letterNames) {
    mode_ = mode;
    letterNames_ = letterNames;
    heardMidi_ = heardDegree_ = -1;
    rebuild();
}

// The setters leave an unchanged neck alone: the view hands over every choice at each switch.
void FretboardPicture::setTuning(const Tuning& tuning) {
    if (tuning == tuning_) return;
    tuning_ = tuning;
    rebuild();
}

void FretboardPicture::setFrets(int frets) {
    frets = std::clamp(frets, kMinFrets, kMaxFrets);
    if (frets == frets_) return;
    frets_ = frets;
    rebuild();
}

void FretboardPicture::setLabels(FretLabels labels) {
    if (labels == labels_) return;
    labels_ = labels;
    update();
    setAccessibleDescription(spokenStrings());
}

void FretboardPicture::setLeftHanded(bool leftHanded) {
    if (leftHanded == leftHanded_) return;
    leftHanded_ = leftHanded;
    update();
}

void FretboardPicture::setHeard(int midi, int degree) {
    heardMidi_ = midi;
    heardDegree_ = degree;
    update();
}

void FretboardPicture::rebuild() {
    strings_ = mode_.spelled ? ModeFretboard(mode_.notes, tuning_, frets_)
                             : std::vector<FretboardString>();
    dots_.clear();
    for (std::size_t s = 0; s < strings_.size(); ++s) {
        const auto& degrees = strings_[s].degrees;
        for (std::size_t f = 0; f < degrees.size(); ++f) {
            if (degrees[f] != kNoDegree)
                dots_.push_back({static_cast<int>(s), static_cast<int>(f)});
        }
    }
    updateGeometry();
    update();
    setAccessibleDescription(spokenStrings());
}

QString FretboardPicture::labelAt(FretPlace place) const {
    if (place.string < 0 || place.string >= static_cast<int>(strings_.size())) return {};
    const auto& degrees = strings_[static_cast<std::size_t>(place.string)].degrees;
    if (place.fret < 0 || place.fret >= static_cast<int>(degrees.size())) return {};
    return degreeLabel(degrees[static_cast<std::size_t>(place.fret)]);
}

QString FretboardPicture::degreeLabel(int degree) const {
    if (degree < 0 || degree >= 7 || !mode_.spelled) return {};
    const auto d = static_cast<std::size_t>(degree);
    switch (labels_) {
        case FretLabels::Names:
            return Utf8(letterNames_ ? LetterName(mode_.notes[d]) : FrenchName(mode_.notes[d]));
        case FretLabels::Degrees:
            return QString::number(degree + 1);
        case FretLabels::Formula:
            return Utf8(mode_.formulaTexts()[d]).trimmed();  // as the staff writes it
    }
    return {};
}

int FretboardPicture::pitchAt(FretPlace place) const {
    if (place.string < 0 || place.string >= static_cast<int>(strings_.size())) return -1;
    return strings_[static_cast<std::size_t>(place.string)].openPitch + place.fret;
}

std::vector<FretPlace> FretboardPicture::heardPlaces() const {
    std::vector<FretPlace> exact, ofDegree;
    for (std::size_t s = 0; s < strings_.size(); ++s) {
        const auto& string = strings_[s];
        for (std::size_t f = 0; f < string.degrees.size(); ++f) {
            if (string.degrees[f] == kNoDegree) continue;
            const FretPlace place{static_cast<int>(s), static_cast<int>(f)};
            if (heardMidi_ >= 0 && string.openPitch + static_cast<int>(f) == heardMidi_)
                exact.push_back(place);
            if (heardDegree_ >= 0 && string.degrees[f] == heardDegree_) ofDegree.push_back(place);
        }
    }
    return exact.empty() ? ofDegree : exact;
}

QFont FretboardPicture::numbersFont(double row) const {
    QFont numbers = font();
    numbers.setPixelSize(std::max(7, static_cast<int>(row * 0.42)));
    numbers.setBold(false);
    return numbers;
}

QString FretboardPicture::openName(std::size_t string) const {
    if (string >= strings_.size()) return {};
    const PlacedNote open = strings_[string].open;
    return Utf8(letterNames_ ? LetterName(open.note) : FrenchName(open.note)) +
           QString::number(open.octave);
}

FretboardLayout FretboardPicture::layoutFor(QSizeF size) const {
    FretboardLayout layout;
    const double strings = std::max<double>(1, static_cast<double>(strings_.size()));
    layout.row = std::max(1.0, (size.height() - 2 * kMargin) / (strings + kNumbersRow));
    // The open strings' names take what the widest needs, so that « sol2 » never runs into a dot.
    const QFontMetricsF metrics(numbersFont(layout.row));
    double widest = 0;
    for (std::size_t s = 0; s < strings_.size(); ++s)
        widest = std::max(widest, metrics.horizontalAdvance(openName(s)));
    layout.names = widest + 0.3 * layout.row;
    layout.cell = std::max(1.0, (size.width() - 2 * kMargin - layout.names) / (frets_ + 1));
    layout.dot = std::min(layout.cell, layout.row) * kDotOfCell;
    const double boardHeight = layout.row * (strings + kNumbersRow);
    layout.top = (size.height() - boardHeight) / 2 + layout.row / 2;
    layout.numbersY = layout.top + (strings - 0.5) * layout.row + kNumbersRow * layout.row * 0.5;
    // Left-handed, the columns go leftwards from the right edge.
    layout.left = leftHanded_ ? size.width() - kMargin - layout.names : kMargin + layout.names;
    if (leftHanded_) layout.cell = -layout.cell;
    return layout;
}

std::optional<FretPlace> FretboardPicture::dotAt(QPointF point) const {
    const FretboardLayout layout = currentLayout();
    const double radius = layout.dot / 2;
    for (std::size_t s = 0; s < strings_.size(); ++s) {
        for (std::size_t f = 0; f < strings_[s].degrees.size(); ++f) {
            if (strings_[s].degrees[f] == kNoDegree) continue;
            const FretPlace place{static_cast<int>(s), static_cast<int>(f)};
            const QPointF d = point - layout.centre(place);
            if (std::hypot(d.x(), d.y()) <= radius) return place;
        }
    }
    return std::nullopt;
}

void FretboardPicture::paint(QPainter& painter, QSizeF size) const {
    const FretboardLayout layout = layoutFor(size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const int count = static_cast<int>(strings_.size());
    const double firstY = layout.top;
    const double lastY = layout.top + std::max(0, count - 1) * layout.row;
    const double nutX = layout.fretLineX(0);
    const double endX = layout.fretLineX(frets_);
    const QRectF board(QPointF(std::min(nutX, endX), firstY - layout.row / 2),
                       QPointF(std::max(nutX, endX), lastY + layout.row / 2));
    painter.fillRect(board, kBoard);

    // Inlays between the middle strings, then the wires, the nut thicker.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInlay);
    // Between two strings, so that no dot hides the marker: off the middle string when odd.
    const double middle = (firstY + lastY) / 2 - (count % 2 == 1 && count > 1 ? layout.row / 2 : 0);
    const double inlay = std::min(std::abs(layout.cell), layout.row) * 0.3;
    for (int fret = 1; fret <= frets_; ++fret) {
        const int dots = FretMarkerDots(fret);
        const double x = (layout.fretLineX(fret - 1) + layout.fretLineX(fret)) / 2;
        for (int k = 0; k < dots; ++k) {
            const double y = dots == 1 ? middle
                                       : (k == 0 ? firstY + (middle - firstY) / 2
                                                 : middle + (lastY - middle) / 2);
            painter.drawEllipse(QPointF(x, y), inlay / 2, inlay / 2);
        }
    }
    for (int fret = 0; fret <= frets_; ++fret) {
        painter.setPen(QPen(fret == 0 ? kInk : kWire, fret == 0 ? 3.0 : 1.2));
        const double x = layout.fretLineX(fret);
        painter.drawLine(QPointF(x, board.top()), QPointF(x, board.bottom()));
    }
    // Strings, the lower ones thicker, from the open column to the last fret.
    int lowest = 127;
    for (const auto& string : strings_) lowest = std::min(lowest, string.openPitch);
    const double openX = layout.centre({0, 0}).x() - std::copysign(layout.dot / 2, layout.cell);
    for (int s = 0; s < count; ++s) {
        const double y = layout.top + s * layout.row;
        const int above = strings_[static_cast<std::size_t>(s)].openPitch - lowest;
        painter.setPen(QPen(kString, std::max(0.8, 2.6 - above / 12.0)));
        painter.drawLine(QPointF(openX, y), QPointF(endX, y));
    }

    // Fret numbers under the neck, those with a marker in bold; the open strings named before
    // the neck, as the tuning writes them, so that a string with no open dot still says its note.
    QFont numbers = numbersFont(layout.row);
    painter.setFont(numbers);
    painter.setPen(kStringName);
    const double namesLeft = leftHanded_ ? layout.left : layout.left - layout.names;
    for (int s = 0; s < count; ++s) {
        painter.drawText(QRectF(namesLeft, layout.top + s * layout.row - layout.row / 2,
                                layout.names, layout.row),
                         Qt::AlignCenter, openName(static_cast<std::size_t>(s)));
    }
    for (int fret = 0; fret <= frets_; ++fret) {
        numbers.setBold(FretMarkerDots(fret) > 0);
        painter.setFont(numbers);
        painter.setPen(kInk);
        const QPointF c = layout.centre({0, fret});
        const QRectF cell(c.x() - std::abs(layout.cell) / 2, layout.numbersY - layout.row / 2,
                          std::abs(layout.cell), layout.row);
        painter.drawText(cell, Qt::AlignCenter, QString::number(fret));
    }

    // The dots, with their labels shrunk to fit: one font a degree, fitted once.
    const std::vector<FretPlace> heard = heardPlaces();
    std::array<QString, 7> labels;
    std::array<QFont, 7> fonts;
    for (std::size_t d = 0; d < 7; ++d) {
        labels[d] = degreeLabel(static_cast<int>(d));
        QFont& text = fonts[d];
        text = font();
        text.setBold(false);
        text.setPixelSize(std::max(6, static_cast<int>(layout.dot * 0.5)));
        while (QFontMetricsF(text).horizontalAdvance(labels[d]) > layout.dot * 0.92 &&
               text.pixelSize() > 6)
            text.setPixelSize(text.pixelSize() - 1);
    }
    for (int s = 0; s < count; ++s) {
        const auto& degrees = strings_[static_cast<std::size_t>(s)].degrees;
        for (int f = 0; f < static_cast<int>(degrees.size()); ++f) {
            const int degree = degrees[static_cast<std::size_t>(f)];
            if (degree == kNoDegree) continue;
            const FretPlace place{s, f};
            const bool isHeard = std::find(heard.begin(), heard.end(), place) != heard.end();
            const bool root = degree == 0;
            const QColor fill = isHeard ? kHeardFill : root ? kRootFill : QColor(Qt::white);
            const QPointF c = layout.centre(place);
            const QRectF dot(c.x() - layout.dot / 2, c.y() - layout.dot / 2, layout.dot,
                             layout.dot);
            painter.setPen(QPen(kInk, 1.2));
            painter.setBrush(fill);
            painter.drawEllipse(dot);
            painter.setFont(fonts[static_cast<std::size_t>(degree)]);
            painter.setPen(isHeard || root ? QColor(Qt::white) : kInk);
            painter.drawText(dot, Qt::AlignCenter, labels[static_cast<std::size_t>(degree)]);
        }
    }
    painter.restore();
}

QString FretboardPicture::spokenStrings() const {
    if (strings_.empty()) return {};
    QStringList lines;
    lines << tr("Manche de %1 cordes, cases 0 à %2, octaves en notation scientifique (do 4 est "
                "le do central)")
                 .arg(strings_.size())
                 .arg(frets_);
    for (std::size_t s = 0; s < strings_.size(); ++s) {
        const auto& string = strings_[s];
        QStringList notes;
        for (std::size_t f = 0; f < string.degrees.size(); ++f) {
            const int degree = string.degrees[f];
            if (degree == kNoDegree) continue;
            const QString name =
                Utf8(SpokenFrenchName(mode_.notes[static_cast<std::size_t>(degree)]));
            notes << (f == 0 ? tr("%1 à vide").arg(name) : tr("%1 case %2").arg(name).arg(f));
        }
        lines << tr("Corde %1, %2 %3 : %4")
                     .arg(s + 1)
                     .arg(Utf8(SpokenFrenchName(string.open.note)))
                     .arg(string.open.octave)
                     .arg(notes.isEmpty() ? tr("aucune note du mode")
                                          : notes.join(QStringLiteral(", ")));
    }
    return lines.join(QStringLiteral(". ")) + QLatin1Char('.');
}

QString FretboardPicture::dotName(FretPlace place) const {
    if (labelAt(place).isEmpty()) return {};
    const auto& string = strings_[static_cast<std::size_t>(place.string)];
    const int degree = string.degrees[static_cast<std::size_t>(place.fret)];
    const QString name = Utf8(SpokenFrenchName(mode_.notes[static_cast<std::size_t>(degree)]));
    return tr("%1, corde %2, case %3").arg(name).arg(place.string + 1).arg(place.fret);
}

void FretboardPicture::pressDot(FretPlace place) {
    if (labelAt(place).isEmpty()) return;
    emit dotClicked(pitchAt(place));
}

QSize FretboardPicture::sizeHint() const {
    const int strings = std::max<int>(1, static_cast<int>(strings_.size()));
    return QSizeF((frets_ + 1.8) * 44 + 2 * kMargin, (strings + kNumbersRow) * 34 + 2 * kMargin)
        .toSize();
}

QSize FretboardPicture::minimumSizeHint() const {
    const int strings = std::max<int>(1, static_cast<int>(strings_.size()));
    return QSizeF((frets_ + 1.8) * 22 + 2 * kMargin, (strings + kNumbersRow) * 20 + 2 * kMargin)
        .toSize();
}

void FretboardPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, size());
}

void FretboardPicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    if (const auto place = dotAt(event->position())) pressDot(*place);
}

}  // namespace armilo::ui
