#include "widgets/piano_keyboard.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <array>
#include <map>

#include "notation/note_names.h"
#include "widgets/part_button_accessible.h"

namespace armilo::ui {
namespace {

// The white key each pitch class stands on or right of, and whether it is black.
constexpr std::array<int, 12> kWhiteIndex = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
constexpr std::array<bool, 12> kBlack = {false, true,  false, true,  false, false,
                                         true,  false, true,  false, true,  false};
// The note each key is named after when no mark is on it: sharps for the black keys.
constexpr std::array<SpelledNote, 12> kKeyNote = {{{0, 0},
                                                   {0, 1},
                                                   {1, 0},
                                                   {1, 1},
                                                   {2, 0},
                                                   {3, 0},
                                                   {3, 1},
                                                   {4, 0},
                                                   {4, 1},
                                                   {5, 0},
                                                   {5, 1},
                                                   {6, 0}}};

constexpr double kBlackWidth = 0.6;    // of a white key's width
constexpr double kBlackHeight = 0.62;  // of the keys' height

int WhiteOrdinal(int midi) {
    return midi / 12 * 7 + kWhiteIndex[static_cast<std::size_t>(midi % 12)];
}

const QColor kMarkWhite(140, 190, 250);
const QColor kMarkBlack(40, 100, 190);
const QColor kHeard(250, 150, 40);

class KeyAccessible;

// The keyboard for assistive tools: a group of key buttons, one child a key.
class KeyboardAccessible : public QAccessibleWidget {
  public:
    explicit KeyboardAccessible(PianoKeyboard* keyboard)
        : QAccessibleWidget(keyboard, QAccessible::Grouping) {}
    ~KeyboardAccessible() override;

    PianoKeyboard* keyboard() const { return static_cast<PianoKeyboard*>(widget()); }
    int childCount() const override { return keyboard()->highest() - keyboard()->lowest() + 1; }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override {
        const int midi = keyboard()->keyAt(keyboard()->mapFromGlobal(QPoint(x, y)));
        return midi < 0 ? nullptr : child(midi - keyboard()->lowest());
    }
    QAccessibleInterface* focusChild() const override {
        return keyboard()->hasFocus() ? child(keyboard()->currentKey() - keyboard()->lowest())
                                      : nullptr;
    }

  private:
    mutable std::map<int, QAccessible::Id> keys_;  // MIDI number -> its registered interface
};

class KeyAccessible : public PartButtonAccessible {
  public:
    KeyAccessible(PianoKeyboard* keyboard, int midi)
        : PartButtonAccessible(keyboard), keyboard_(keyboard), midi_(midi) {}

    int midi() const { return midi_; }

  private:
    bool partIsValid() const override {
        return midi_ >= keyboard_->lowest() && midi_ <= keyboard_->highest();
    }
    QString partText(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return keyboard_->keyName(midi_);
        if (t == QAccessible::Description) return keyboard_->keyDescription(midi_);
        return {};
    }
    QRect partRect() const override { return keyboard_->keyRect(midi_).toAlignedRect(); }
    void press() override { keyboard_->pressKey(midi_); }
    bool partFocusable() const override { return true; }
    bool partFocused() const override {
        return keyboard_->hasFocus() && keyboard_->currentKey() == midi_;
    }

    PianoKeyboard* keyboard_;  // the owner, which the base watches
    int midi_;
};

KeyboardAccessible::~KeyboardAccessible() {
    for (const auto& [midi, id] : keys_) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* KeyboardAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    const int midi = keyboard()->lowest() + index;
    auto found = keys_.find(midi);
    if (found == keys_.end()) {
        const QAccessible::Id id =
            QAccessible::registerAccessibleInterface(new KeyAccessible(keyboard(), midi));
        found = keys_.emplace(midi, id).first;
    }
    return QAccessible::accessibleInterface(found->second);
}

int KeyboardAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* key = dynamic_cast<const KeyAccessible*>(child);
    if (key == nullptr || !key->isValid()) return -1;
    return key->midi() - keyboard()->lowest();
}

QAccessibleInterface* KeyboardFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("armilo::ui::PianoKeyboard") && object->isWidgetType()) {
        return new KeyboardAccessible(static_cast<PianoKeyboard*>(object));
    }
    return nullptr;
}

}  // namespace

PianoKeyboard::PianoKeyboard(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(KeyboardFactory);
        return true;
    }();
    (void)installed;
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Clavier"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

PianoKeyboard::~PianoKeyboard() = default;

bool PianoKeyboard::IsBlackKey(int midi) {
    return midi >= 0 && kBlack[static_cast<std::size_t>(midi % 12)];
}

void PianoKeyboard::setRange(int lowest, int highest) {
    lowest = std::clamp(std::min(lowest, highest), 0, 127);
    highest = std::clamp(std::max(lowest, highest), 0, 127);
    lowest_ = lowest - lowest % 12;
    highest_ = std::min(127, highest - highest % 12 + 11);
    rangeChanged();
}

void PianoKeyboard::setMarks(std::vector<Mark> marks) {
    marks.erase(std::remove_if(marks.begin(), marks.end(),
                               [](const Mark& m) { return m.midi < 0 || m.midi > 127; }),
                marks.end());
    marks_ = std::move(marks);
    highlighted_ = -1;
    if (!marks_.empty()) {
        const auto [low, high] =
            std::minmax_element(marks_.begin(), marks_.end(),
                                [](const Mark& a, const Mark& b) { return a.midi < b.midi; });
        setRange(std::min(lowest_, low->midi), std::max(highest_, high->midi));
        setCurrentKey(marks_.front().midi);
    } else {
        rangeChanged();
    }
    QStringList names;
    for (const Mark& mark : marks_) names << (mark.spoken.isEmpty() ? mark.label : mark.spoken);
    setAccessibleDescription(names.join(QStringLiteral(", ")));
}

void PianoKeyboard::setHighlighted(int markIndex) {
    highlighted_ = markIndex >= 0 && markIndex < static_cast<int>(marks_.size()) ? markIndex : -1;
    update();
}

void PianoKeyboard::setCurrentKey(int midi) {
    const int key = std::clamp(midi, lowest_, highest_);
    if (key == current_) return;
    current_ = key;
    update();
    if (hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(current_ - lowest_);
        QAccessible::updateAccessibility(&event);
    }
}

void PianoKeyboard::rangeChanged() {
    current_ = std::clamp(current_, lowest_, highest_);
    updateGeometry();
    update();
}

int PianoKeyboard::whiteKeyCount() const {
    return WhiteOrdinal(highest_) - WhiteOrdinal(lowest_) + 1;
}

double PianoKeyboard::labelHeight() const { return fontMetrics().height() + 4; }

double PianoKeyboard::whiteWidth() const { return keysArea().width() / whiteKeyCount(); }

QRectF PianoKeyboard::keysArea() const {
    const double label = labelHeight();
    return QRectF(1, label, width() - 2, std::max(10.0, height() - 2 * label - 1));
}

QRectF PianoKeyboard::keyRect(int midi) const {
    if (midi < lowest_ || midi > highest_) return {};
    const QRectF area = keysArea();
    const double w = whiteWidth();
    const double x = area.left() + (WhiteOrdinal(midi) - WhiteOrdinal(lowest_)) * w;
    if (!IsBlackKey(midi)) return QRectF(x, area.top(), w, area.height());
    const double bw = w * kBlackWidth;
    return QRectF(x + w - bw / 2, area.top(), bw, area.height() * kBlackHeight);
}

int PianoKeyboard::keyAt(QPointF point) const {
    for (int midi = lowest_; midi <= highest_; ++midi) {
        if (IsBlackKey(midi) && keyRect(midi).contains(point)) return midi;
    }
    for (int midi = lowest_; midi <= highest_; ++midi) {
        if (!IsBlackKey(midi) && keyRect(midi).contains(point)) return midi;
    }
    return -1;
}

std::vector<int> PianoKeyboard::marksOn(int midi) const {
    std::vector<int> found;
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        if (marks_[i].midi == midi) found.push_back(static_cast<int>(i));
    }
    return found;
}

SpelledNote KeyNote(int midi) {
    return kKeyNote[static_cast<std::size_t>(((midi % 12) + 12) % 12)];
}

QString PianoKeyboard::keyName(int midi) const {
    QStringList names;
    for (int i : marksOn(midi)) {
        const Mark& mark = marks_[static_cast<std::size_t>(i)];
        names << (mark.spoken.isEmpty() ? mark.label : mark.spoken);
    }
    if (names.isEmpty() && midi >= 0 && midi <= 127) {
        names << QString::fromStdString(SpokenFrenchName(KeyNote(midi))) + QLatin1Char(' ') +
                     QString::number(midi / 12 - 1);
    }
    return names.join(QStringLiteral(", "));
}

QString PianoKeyboard::keyDescription(int midi) const {
    QString text = IsBlackKey(midi) ? tr("touche noire") : tr("touche blanche");
    const auto on = marksOn(midi);
    if (!on.empty()) {
        QStringList numbers;
        for (int i : on) numbers << QString::number(i + 1);
        text += tr(", marquée : note %1 sur %2").arg(numbers.join(tr(" et "))).arg(marks_.size());
    }
    return text;
}

void PianoKeyboard::pressKey(int midi) {
    if (midi < lowest_ || midi > highest_) return;
    setCurrentKey(midi);
    emit keyClicked(midi);
}

QSize PianoKeyboard::sizeHint() const {
    const int label = static_cast<int>(labelHeight());
    return {whiteKeyCount() * 30 + 2, 2 * label + 120};
}

QSize PianoKeyboard::minimumSizeHint() const {
    const int label = static_cast<int>(labelHeight());
    return {whiteKeyCount() * 18 + 2, 2 * label + 70};
}

void PianoKeyboard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen outline(QColor(60, 60, 60), 1);
    const auto fillOf = [&](int midi) -> QColor {
        const auto on = marksOn(midi);
        if (std::find(on.begin(), on.end(), highlighted_) != on.end() && highlighted_ >= 0) {
            return kHeard;
        }
        if (!on.empty()) return IsBlackKey(midi) ? kMarkBlack : kMarkWhite;
        return IsBlackKey(midi) ? QColor(20, 20, 20) : QColor(Qt::white);
    };
    const auto numbersOn = [&](int midi) {
        QStringList numbers;
        for (int i : marksOn(midi)) numbers << QString::number(i + 1);
        return numbers.join(QLatin1Char(','));
    };
    const auto labelsOn = [&](int midi) {
        QStringList labels;
        for (int i : marksOn(midi)) labels << marks_[static_cast<std::size_t>(i)].label;
        return labels.join(QStringLiteral(" / "));
    };
    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.85);

    for (int pass = 0; pass < 2; ++pass) {
        const bool black = pass == 1;
        for (int midi = lowest_; midi <= highest_; ++midi) {
            if (IsBlackKey(midi) != black) continue;
            const QRectF key = keyRect(midi);
            painter.setPen(outline);
            painter.setBrush(fillOf(midi));
            painter.drawRect(key);
            const QString numbers = numbersOn(midi);
            if (!numbers.isEmpty()) {
                // The mark's place in the order, at the foot of its key.
                painter.setFont(small);
                painter.setPen(black ? Qt::white : Qt::black);
                painter.drawText(key.adjusted(0, 0, 0, -3), Qt::AlignHCenter | Qt::AlignBottom,
                                 numbers);
                painter.setFont(font());
                painter.setPen(palette().color(QPalette::WindowText));
                const QRectF area = keysArea();
                const double w = whiteWidth() * 2;
                const QRectF label =
                    black ? QRectF(key.center().x() - w / 2, 0, w, area.top())
                          : QRectF(key.center().x() - w / 2, area.bottom(), w, labelHeight());
                painter.drawText(label, Qt::AlignCenter, labelsOn(midi));
            }
        }
    }
    if (hasFocus()) {
        QPen focus(palette().color(QPalette::Highlight), 2, Qt::DashLine);
        painter.setPen(focus);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(keyRect(current_).adjusted(2, 2, -2, -2));
    }
}

void PianoKeyboard::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const int midi = keyAt(event->position());
    if (midi >= 0) pressKey(midi);
}

void PianoKeyboard::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
            setCurrentKey(current_ - 1);
            break;
        case Qt::Key_Right:
            setCurrentKey(current_ + 1);
            break;
        case Qt::Key_Home:
            setCurrentKey(lowest_);
            break;
        case Qt::Key_End:
            setCurrentKey(highest_);
            break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            pressKey(current_);
            break;
        default:
            return QWidget::keyPressEvent(event);
    }
    event->accept();
}

void PianoKeyboard::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void PianoKeyboard::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace armilo::ui
