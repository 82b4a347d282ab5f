/*
 * Holds the row of choices for how a mode is shown: keyboard or neck, and for the neck its tuning,
 * fret count, dot labels and hand. The constructor builds the widgets, restores the stored choices
 * and only then connects the signals, so from there each change is stored by remember() and
 * announced by changed(). Tuning text takes a stricter path through setTuningText(), which
 * replaces the tuning in use only when ReadTuning() accepts the text. The owner pulls the result
 * with applyTo() and fretboard().
 */
#include "mode_view/instrument_choice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpinBox>

namespace armilo::ui {
namespace {

// These strings are the names under which the choices lie in the user's settings, so changing one
// makes the stored choice unfindable and its default apply again.
const QString kInstrumentKey = QStringLiteral("vue-du-mode/instrument");
const QString kTuningKey = QStringLiteral("vue-du-mode/accordage");
const QString kFretsKey = QStringLiteral("vue-du-mode/cases");
const QString kLabelsKey = QStringLiteral("vue-du-mode/etiquettes");
const QString kLeftHandedKey = QStringLiteral("vue-du-mode/gaucher");

QSettings Settings() { return QSettings(QStringLiteral("armilo"), QStringLiteral("armilo")); }

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Why a typed tuning was refused, in French.
QString ProblemText(const TuningReading& reading) {
    const QString word = QStringLiteral("« %1 »").arg(QString::fromStdString(reading.word));
    switch (reading.problem) {
        case TuningProblem::Empty:
            return InstrumentChoice::tr(
                "Aucune note : un accordage est un nom de la liste ou "
                "les notes des cordes à vide avec leur octave (E2 A2 D3).");
        case TuningProblem::UnreadableNote:
            return InstrumentChoice::tr(
                       "%1 n'est ni un accordage de la liste ni une note avec son "
                       "octave (E2, -B1, mib2, ré3).")
                .arg(word);
        // Both arguments go into one arg() call, so a typed word that itself holds a « %2 » is not
        // filled in again. For the word A the example reads A2.
        case TuningProblem::NoOctave:
            // The example is one argument: "%12" would read as the twelfth.
            return InstrumentChoice::tr(
                       "La note %1 n'a pas d'octave : %2, par exemple (octaves "
                       "scientifiques, C4 est le do central).")
                .arg(word, QString::fromStdString(reading.word + "2"));
        case TuningProblem::TooHigh:
            return InstrumentChoice::tr("%1 est trop aiguë pour une corde à vide (au plus G7).")
                .arg(word);
        case TuningProblem::TooManyStrings:
            return InstrumentChoice::tr("%1 cordes : au plus %2.")
                .arg(QString::fromStdString(reading.word))
                .arg(kMaxStrings);
        case TuningProblem::None:
            break;
    }
    return {};
}

}  // namespace

InstrumentChoice::InstrumentChoice(QWidget* parent) : QWidget(parent) {
    instrument_ = new QComboBox(this);
    instrument_->addItem(tr("Clavier"));
    instrument_->addItem(tr("Manche"));
    instrument_->setAccessibleName(tr("Instrument"));
    instrument_->setToolTip(
        tr("Montre le mode sur un clavier ou sur le manche d'un instrument à "
           "cordes"));

    neck_ = new QWidget(this);
    tuningBox_ = new QComboBox(neck_);
    tuningBox_->setEditable(true);
    // A typed tuning is not added to the list, which stays as NamedTunings() gives it.
    tuningBox_->setInsertPolicy(QComboBox::NoInsert);
    for (const NamedTuning& tuning : NamedTunings()) {
        tuningBox_->addItem(Utf8(tuning.name));
        tuningBox_->setItemData(tuningBox_->count() - 1, Utf8(tuning.notes), Qt::ToolTipRole);
    }
    tuningBox_->setMinimumContentsLength(14);
    tuningBox_->setAccessibleName(tr("Accordage"));
    tuningBox_->setToolTip(
        tr("Un accordage de la liste, ou les cordes à vide avec leur octave, "
           "dans l'ordre voulu : « D2 A2 D3 G3 A3 D4 », « ré2 la2 ré3 … » "
           "(octaves scientifiques : do4 est le do central, do3 en "
           "numérotation française)"));
    fretsBox_ = new QSpinBox(neck_);
    fretsBox_->setRange(kMinFrets, kMaxFrets);
    fretsBox_->setAccessibleName(tr("Nombre de cases"));
    fretsBox_->setToolTip(tr("Les cases de 0 (corde à vide) à ce nombre"));
    labelsBox_ = new QComboBox(neck_);
    labelsBox_->addItem(tr("Noms"));
    labelsBox_->addItem(tr("Degrés"));
    labelsBox_->addItem(tr("Formule"));
    labelsBox_->setAccessibleName(tr("Étiquettes des notes"));
    labelsBox_->setToolTip(
        tr("Ce que dit chaque point : le nom de la note, son degré ou sa "
           "formule"));
    leftHandedBox_ = new QCheckBox(tr("Gaucher"), neck_);
    leftHandedBox_->setToolTip(tr("Le sillet à droite, comme un gaucher voit son manche"));

    auto* neckLayout = new QHBoxLayout(neck_);
    neckLayout->setContentsMargins(0, 0, 0, 0);
    auto* tuningLabel = new QLabel(tr("Accordage :"), neck_);
    tuningLabel->setBuddy(tuningBox_);
    auto* fretsLabel = new QLabel(tr("Cases :"), neck_);
    fretsLabel->setBuddy(fretsBox_);
    neckLayout->addWidget(tuningLabel);
    neckLayout->addWidget(tuningBox_, 1);
    neckLayout->addWidget(fretsLabel);
    neckLayout->addWidget(fretsBox_);
    neckLayout->addWidget(labelsBox_);
    neckLayout->addWidget(leftHandedBox_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* instrumentLabel = new QLabel(tr("Instrument :"), this);
    instrumentLabel->setBuddy(instrument_);
    layout->addWidget(instrumentLabel);
    layout->addWidget(instrument_);
    layout->addWidget(neck_, 1);
    layout->addStretch(0);

    // What was chosen last time; a remembered tuning that no longer reads falls back to the guitar.
    const QSettings settings = Settings();
    // Any stored text other than « manche », or none at all, selects the keyboard.
    instrument_->setCurrentIndex(
        settings.value(kInstrumentKey).toString() == QStringLiteral("manche") ? 1 : 0);
    // The spin box bounds a stored count to its range itself, while the label index has to be
    // clamped by hand: a stored 7 becomes 2, a stored -1 becomes 0.
    fretsBox_->setValue(settings.value(kFretsKey, kDefaultFrets).toInt());
    labelsBox_->setCurrentIndex(std::clamp(settings.value(kLabelsKey, 0).toInt(), 0, 2));
    leftHandedBox_->setChecked(settings.value(kLeftHandedKey, false).toBool());
    // The tuning is restored last because setTuningText() calls remember(), which writes every
    // choice: run earlier, it would store the widgets' initial values over the choices not yet
    // read. The fallback call also removes the refusal marks the first call left.
    if (!setTuningText(settings.value(kTuningKey).toString())) {
        setTuningText(Utf8(NamedTunings().front().name));
    }
    neckShown();

    connect(instrument_, &QComboBox::currentIndexChanged, this, [this] {
        neckShown();
        remember();
        emit changed();
    });
    // This signal comes from the user's pick and not from setCurrentIndex(), so the writes
    // setTuningText() makes to the box do not lead back into it.
    connect(tuningBox_, &QComboBox::activated, this,
            [this](int index) { setTuningText(tuningBox_->itemText(index)); });
    // Comes on Enter and when the field loses focus, often with nothing altered; setTuningText()
    // then finds the same tuning and stays silent.
    connect(tuningBox_->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { setTuningText(tuningBox_->currentText()); });
    connect(fretsBox_, &QSpinBox::valueChanged, this, [this] {
        remember();
        emit changed();
    });
    connect(labelsBox_, &QComboBox::currentIndexChanged, this, [this] {
        remember();
        emit changed();
    });
    connect(leftHandedBox_, &QCheckBox::toggled, this, [this] {
        remember();
        emit changed();
    });
}

bool InstrumentChoice::fretboard() const { return instrument_->currentIndex() == 1; }

void InstrumentChoice::setFretboard(bool fretboard) { instrument_->setCurrentIndex(fretboard); }

QString InstrumentChoice::tuningText() const { return tuningText_; }

bool InstrumentChoice::setTuningText(const QString& text) {
    const TuningReading reading = ReadTuning(text.toStdString());
    // On refusal tuning_ and tuningText_ keep the last tuning that was read, while the box keeps
    // the refused text in red for correction, so the two may differ.
    if (!reading.ok()) {
        problem_ = ProblemText(reading);
        tuningBox_->lineEdit()->setStyleSheet(QStringLiteral("color: #b00000"));
        tuningBox_->lineEdit()->setToolTip(problem_);
        tuningBox_->setAccessibleDescription(problem_);
        return false;
    }
    problem_.clear();
    tuningBox_->lineEdit()->setStyleSheet(QString());
    tuningBox_->lineEdit()->setToolTip(QString());
    tuningBox_->setAccessibleDescription(QString());
    // Text and strings both count: typing the notes of a named tuning leaves the strings equal but
    // changes the text, which is what remember() stores, so it is still a change.
    const bool same = reading.strings == tuning_ && text.trimmed() == tuningText_;
    tuning_ = reading.strings;
    tuningText_ = text.trimmed();
    if (tuningBox_->currentText() != tuningText_) {
        const QSignalBlocker quiet(tuningBox_);
        // MatchFixedString ignores letter case, so a name that differs from a listed one only in
        // case selects that entry; other text, such as notes, goes into the edit field as it is.
        const int named = tuningBox_->findText(tuningText_, Qt::MatchFixedString);
        if (named >= 0) {
            tuningBox_->setCurrentIndex(named);
        } else {
            tuningBox_->setEditText(tuningText_);
        }
    }
    if (!same) {
        remember();
        emit changed();
    }
    return true;
}

int InstrumentChoice::frets() const { return fretsBox_->value(); }

void InstrumentChoice::setFrets(int frets) { fretsBox_->setValue(frets); }

// The box's entries must stand in the order of the FretLabels values, since index and value are
// cast into each other here and in setLabels().
FretLabels InstrumentChoice::labels() const {
    return static_cast<FretLabels>(labelsBox_->currentIndex());
}

void InstrumentChoice::setLabels(FretLabels labels) {
    labelsBox_->setCurrentIndex(static_cast<int>(labels));
}

bool InstrumentChoice::leftHanded() const { return leftHandedBox_->isChecked(); }

void InstrumentChoice::setLeftHanded(bool leftHanded) { leftHandedBox_->setChecked(leftHanded); }

// Passes the neck's settings whichever instrument is selected; whether the neck is shown at all is
// left to the caller, through fretboard().
void InstrumentChoice::applyTo(FretboardPicture* picture) const {
    picture->setTuning(tuning_);
    picture->setFrets(frets());
    picture->setLabels(labels());
    picture->setLeftHanded(leftHanded());
}

void InstrumentChoice::remember() {
    QSettings settings = Settings();
    settings.setValue(kInstrumentKey,
                      fretboard() ? QStringLiteral("manche") : QStringLiteral("clavier"));
    if (!tuningText_.isEmpty()) settings.setValue(kTuningKey, tuningText_);
    settings.setValue(kFretsKey, frets());
    settings.setValue(kLabelsKey, labelsBox_->currentIndex());
    settings.setValue(kLeftHandedKey, leftHanded());
}

void InstrumentChoice::neckShown() { neck_->setVisible(fretboard()); }

}  // namespace armilo::ui
