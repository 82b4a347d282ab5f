#include "exercises/exercises_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QShortcut>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "exercises/exercise_wording.h"
#include "exercises/question_sound.h"
#include "exercises/worksheet.h"
#include "notation/note_input.h"
#include "notation/note_names.h"
#include "picture/picture_module.h"
#include "selection/catalogue.h"
#include "selection/selection.h"
#include "shared/context_menus.h"
#include "shared/handler_guard.h"
#include "shared/save_file.h"
#include "shared/wording.h"
#include "sound/sound_control.h"
#include "spelling/spelling.h"
#include "widgets/piano_keyboard.h"

namespace armilo::ui {
namespace {

const QString kScoresKey = QStringLiteral("exercices/derniers-scores");
constexpr int kScoresKept = 10;
constexpr int kKeyboardC = 60;

// The answer pages: typed notes or a chord, a mode heard, a scale found.
enum AnswerPage { kTyped = 0, kHeard = 1, kFound = 2 };

QSettings Settings() { return QSettings(QStringLiteral("armilo"), QStringLiteral("armilo")); }

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A combo box with a label that names it, for the keyboard (its mnemonic) and screen readers.
QComboBox* Choice(QWidget* parent, const QString& objectName, const QStringList& items) {
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->addItems(items);
    return box;
}

// The window is a window of its own to assistive tools, as the main window is, not a pane.
QAccessibleInterface* ExercisesAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("armilo::ui::ExercisesWindow") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

}  // namespace

ExercisesWindow::ExercisesWindow(QWidget* owner, SoundControl* sound)
    : QWidget(owner, Qt::Window), sound_(sound) {
    static const bool accessible = [] {
        QAccessible::installFactory(ExercisesAccessible);
        return true;
    }();
    (void)accessible;
    setObjectName(QStringLiteral("exercisesWindow"));
    setWindowTitle(tr("Exercices"));
    setAccessibleName(tr("Exercices"));

    // -- the series asked for ------------------------------------------------------------
    auto* settings = new QGroupBox(tr("Série"), this);
    QStringList kinds;
    for (const ExerciseKind kind : kExerciseKinds) kinds << ExerciseWording::title(kind);
    kind_ = Choice(settings, QStringLiteral("exerciseKind"), kinds);
    kind_->setCurrentIndex(static_cast<int>(ExerciseKind::Write));
    count_ = new QSpinBox(settings);
    count_->setObjectName(QStringLiteral("exerciseCount"));
    count_->setRange(1, kMaxSeriesCount);
    count_->setValue(10);
    seed_ = new QLineEdit(settings);
    seed_->setObjectName(QStringLiteral("exerciseSeed"));
    seed_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), seed_));
    seed_->setToolTip(tr("La même graine donne la même série ; vide, une graine au hasard"));
    auto* newSeed = new QPushButton(tr("&Nouvelle graine"), settings);
    newSeed->setObjectName(QStringLiteral("exerciseNewSeed"));
    QStringList signs;
    for (int n = 1; n <= kMaxNoteSigns; ++n) signs << ExerciseWording::signs(n);
    signs_ = Choice(settings, QStringLiteral("exerciseSigns"), signs);
    signs_->setCurrentIndex(1);  // « jusqu'à deux signes », for a start
    signs_->setToolTip(tr("Aucune note des modes tirés n'a plus de signes"));
    auto* familyRow = new QHBoxLayout;
    for (int k = 0; k < kFamilyCount; ++k) {
        auto* box = new QCheckBox(Utf8(Families()[static_cast<std::size_t>(k)].name), settings);
        box->setObjectName(QStringLiteral("exerciseFamily%1").arg(k + 1));
        box->setChecked(true);
        // A family without a scale gives nothing to draw.
        box->setVisible(!FamilyScales(k).empty());
        families_[static_cast<std::size_t>(k)] = box;
        familyRow->addWidget(box);
    }
    familyRow->addStretch(1);
    auto* tonicRow = new QHBoxLayout;
    for (int t = 0; t < 7; ++t) {
        auto* box = new QCheckBox(QString::fromStdString(FrenchName({t, 0})), settings);
        box->setObjectName(QStringLiteral("exerciseTonic%1").arg(t + 1));
        box->setChecked(true);
        tonics_[static_cast<std::size_t>(t)] = box;
        tonicRow->addWidget(box);
    }
    tonicRow->addStretch(1);
    among_ =
        Choice(settings, QStringLiteral("exerciseAmong"),
               {tr("parmi les sept modes de la gamme"), tr("parmi tous les modes de la famille")});
    prelude_ = Choice(settings, QStringLiteral("exercisePrelude"),
                      {tr("rien"), tr("un bourdon sur la tonique"), tr("une cadence I IV V I")});
    start_ = new QPushButton(tr("&Commencer"), settings);
    start_->setObjectName(QStringLiteral("exerciseStart"));
    print_ = new QPushButton(tr("&Imprimer la feuille…"), settings);
    print_->setObjectName(QStringLiteral("exercisePrint"));
    print_->setToolTip(
        tr("La série en feuille d'exercices, puis son corrigé, sur papier ou en PDF"));
    print_->setEnabled(false);

    auto* seedRow = new QHBoxLayout;
    seedRow->addWidget(seed_, 1);
    seedRow->addWidget(newSeed);
    auto* form = new QFormLayout(settings);
    form->addRow(tr("&Exercice :"), kind_);
    form->addRow(tr("&Questions :"), count_);
    auto* seedLabel = new QLabel(tr("&Graine :"), settings);
    seedLabel->setBuddy(seed_);
    form->addRow(seedLabel, seedRow);
    form->addRow(tr("&Signes :"), signs_);
    form->addRow(tr("Familles :"), familyRow);
    form->addRow(tr("Toniques :"), tonicRow);
    form->addRow(tr("Ré&ponse :"), among_);
    form->addRow(tr("&Avant le mode :"), prelude_);
    auto* startRow = new QHBoxLayout;
    startRow->addWidget(start_);
    startRow->addWidget(print_);
    startRow->addStretch(1);
    form->addRow(startRow);
    // Named as their labels say, without the colon: a combo box's own name is its current item.
    kind_->setAccessibleName(tr("Exercice"));
    count_->setAccessibleName(tr("Questions"));
    seed_->setAccessibleName(tr("Graine"));
    signs_->setAccessibleName(tr("Signes"));
    among_->setAccessibleName(tr("Réponse parmi"));
    prelude_->setAccessibleName(tr("Avant le mode"));

    // -- the question --------------------------------------------------------------------
    auto* questionBox = new QGroupBox(tr("Question"), this);
    progress_ = new QLabel(questionBox);
    progress_->setObjectName(QStringLiteral("exerciseProgress"));
    question_ = new QLabel(tr("Choisissez un exercice, puis « Commencer »."), questionBox);
    question_->setObjectName(QStringLiteral("exerciseQuestion"));
    question_->setWordWrap(true);
    question_->setTextFormat(Qt::PlainText);
    QFont large = question_->font();
    large.setPointSizeF(large.pointSizeF() * 1.25);
    question_->setFont(large);
    listen_ = new QPushButton(tr("É&couter"), questionBox);
    listen_->setObjectName(QStringLiteral("exerciseListen"));

    answers_ = new QStackedWidget(questionBox);
    auto* typed = new QWidget(answers_);
    answerLine_ = new QLineEdit(typed);
    answerLine_->setObjectName(QStringLiteral("exerciseAnswer"));
    answerLine_->setAccessibleName(tr("Votre réponse"));
    answerLine_->setClearButtonEnabled(true);
    auto* answerLabel = new QLabel(tr("&Votre réponse :"), typed);
    answerLabel->setBuddy(answerLine_);
    keyboard_ = new PianoKeyboard(typed);
    keyboard_->setObjectName(QStringLiteral("exerciseKeyboard"));
    keyboard_->setAccessibleName(tr("Clavier : une touche ajoute sa note"));
    keyboard_->setRange(kKeyboardC, kKeyboardC + 11);
    keyboard_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* typedLayout = new QVBoxLayout(typed);
    typedLayout->setContentsMargins(0, 0, 0, 0);
    auto* lineRow = new QHBoxLayout;
    lineRow->addWidget(answerLabel);
    lineRow->addWidget(answerLine_, 1);
    typedLayout->addLayout(lineRow);
    typedLayout->addWidget(keyboard_);
    answers_->addWidget(typed);

    auto* heard = new QWidget(answers_);
    heardScale_ = Choice(heard, QStringLiteral("exerciseHeardScale"), {});
    heardScale_->setAccessibleName(tr("Gamme"));
    heardMode_ = Choice(heard, QStringLiteral("exerciseHeardMode"), {});
    heardMode_->setAccessibleName(tr("Mode"));
    for (const std::string_view mode : ModeCaptions)
        heardMode_->addItem(tr("mode %1").arg(Utf8(mode)));
    auto* heardForm = new QFormLayout(heard);
    heardForm->addRow(tr("Ga&mme :"), heardScale_);
    heardForm->addRow(tr("M&ode :"), heardMode_);
    answers_->addWidget(heard);

    auto* found = new QWidget(answers_);
    foundScale_ = Choice(found, QStringLiteral("exerciseFoundScale"), {});
    foundScale_->setAccessibleName(tr("Gamme"));
    fillScaleChoices(foundScale_, -1);
    foundMode_ = Choice(found, QStringLiteral("exerciseFoundMode"), {});
    foundMode_->setAccessibleName(tr("Mode"));
    for (const std::string_view mode : ModeCaptions) foundMode_->addItem(Utf8(mode));
    foundTonic_ = Choice(found, QStringLiteral("exerciseFoundTonic"), {});
    foundTonic_->setAccessibleName(tr("Tonique"));
    for (int t = 0; t < 7; ++t) foundTonic_->addItem(QString::fromStdString(FrenchName({t, 0})));
    auto* foundForm = new QFormLayout(found);
    foundForm->addRow(tr("Ga&mme :"), foundScale_);
    foundForm->addRow(tr("M&ode :"), foundMode_);
    foundForm->addRow(tr("&Tonique :"), foundTonic_);
    answers_->addWidget(found);

    check_ = new QPushButton(tr("Va&lider"), questionBox);
    check_->setObjectName(QStringLiteral("exerciseCheck"));
    next_ = new QPushButton(tr("S&uivante"), questionBox);
    next_->setObjectName(QStringLiteral("exerciseNext"));
    feedback_ = new QLabel(questionBox);
    feedback_->setObjectName(QStringLiteral("exerciseFeedback"));
    feedback_->setWordWrap(true);
    feedback_->setTextFormat(Qt::PlainText);
    feedback_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(listen_);
    buttons->addStretch(1);
    buttons->addWidget(check_);
    buttons->addWidget(next_);
    auto* questionLayout = new QVBoxLayout(questionBox);
    questionLayout->addWidget(progress_);
    questionLayout->addWidget(question_);
    questionLayout->addWidget(answers_);
    questionLayout->addLayout(buttons);
    questionLayout->addWidget(feedback_);

    // -- the results ---------------------------------------------------------------------
    auto* results = new QGroupBox(tr("Résultats"), this);
    score_ = new QLabel(results);
    score_->setObjectName(QStringLiteral("exerciseScore"));
    mistakes_ = new QListWidget(results);
    mistakes_->setObjectName(QStringLiteral("exerciseMistakes"));
    mistakes_->setAccessibleName(tr("Erreurs de la série"));
    mistakes_->setWordWrap(true);
    history_ = new QListWidget(results);
    history_->setObjectName(QStringLiteral("exerciseHistory"));
    history_->setAccessibleName(tr("Derniers scores"));
    auto* mistakesLabel = new QLabel(tr("E&rreurs :"), results);
    mistakesLabel->setBuddy(mistakes_);
    auto* historyLabel = new QLabel(tr("&Derniers scores :"), results);
    historyLabel->setBuddy(history_);
    auto* resultsLayout = new QVBoxLayout(results);
    resultsLayout->addWidget(score_);
    resultsLayout->addWidget(mistakesLabel);
    resultsLayout->addWidget(mistakes_, 2);
    resultsLayout->addWidget(historyLabel);
    resultsLayout->addWidget(history_, 1);

    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(settings);
    left->addWidget(questionBox, 1);
    columns->addLayout(left, 3);
    columns->addWidget(results, 2);
    resize(980, 720);

    connect(kind_, &QComboBox::currentIndexChanged, this, &ExercisesWindow::kindChanged);
    connect(newSeed, &QPushButton::clicked, this,
            [this] { seed_->setText(QString::number(QRandomGenerator::global()->generate())); });
    connect(start_, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { start(); }); });
    connect(print_, &QPushButton::clicked, this, &ExercisesWindow::printWorksheet);
    connect(listen_, &QPushButton::clicked, this, &ExercisesWindow::listen);
    connect(check_, &QPushButton::clicked, this, &ExercisesWindow::submit);
    connect(next_, &QPushButton::clicked, this, &ExercisesWindow::next);
    connect(answerLine_, &QLineEdit::returnPressed, this, &ExercisesWindow::submit);
    connect(keyboard_, &PianoKeyboard::keyClicked, this, [this](int midi) {
        QString text = answerLine_->text();
        if (!text.isEmpty() && !text.endsWith(QLatin1Char(' '))) text += QLatin1Char(' ');
        answerLine_->setText(text + QString::fromStdString(FrenchName(KeyNote(midi))));
        answerLine_->setFocus();
    });
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    kindChanged();
    history_->addItems(history());
    check_->setEnabled(false);
    next_->setEnabled(false);
    listen_->setEnabled(false);
    answers_->setEnabled(false);
}

void ExercisesWindow::fillScaleChoices(QComboBox* box, int family) {
    box->clear();
    for (const CatalogueScale& scale : Catalogue()) {
        if (family >= 0 && scale.family != family) continue;
        box->addItem(
            QStringLiteral("%1 %2").arg(
                Utf8(Families()[static_cast<std::size_t>(scale.family)].name), Utf8(scale.label)),
            static_cast<int>(&scale - Catalogue().data()));
    }
}

void ExercisesWindow::kindChanged() {
    const bool hear = kind_->currentIndex() == static_cast<int>(ExerciseKind::Hear);
    among_->setEnabled(hear);
    prelude_->setEnabled(hear);
}

SeriesOptions ExercisesWindow::options() const {
    SeriesOptions options;
    options.kind =
        kExerciseKinds[static_cast<std::size_t>(std::clamp(kind_->currentIndex(), 0, 3))];
    options.count = count_->value();
    bool ok = false;
    const qulonglong seed = seed_->text().toULongLong(&ok);
    options.seed = ok && seed <= 0xFFFFFFFFull ? static_cast<std::uint32_t>(seed) : 0;
    options.range.maxSigns = signs_->currentIndex() + 1;
    for (std::size_t k = 0; k < families_.size(); ++k)
        options.range.families[k] = families_[k]->isChecked();
    for (std::size_t t = 0; t < tonics_.size(); ++t)
        options.range.tonics[t] = tonics_[t]->isChecked();
    options.choices = among_->currentIndex() == 1 ? HearChoices::Family : HearChoices::Scale;
    options.prelude = static_cast<HearPrelude>(std::clamp(prelude_->currentIndex(), 0, 2));
    return options;
}

void ExercisesWindow::setOptions(const SeriesOptions& options) {
    kind_->setCurrentIndex(static_cast<int>(options.kind));
    count_->setValue(options.count);
    seed_->setText(QString::number(options.seed));
    signs_->setCurrentIndex(std::clamp(options.range.maxSigns, 1, kMaxNoteSigns) - 1);
    for (std::size_t k = 0; k < families_.size(); ++k)
        families_[k]->setChecked(options.range.families[k]);
    for (std::size_t t = 0; t < tonics_.size(); ++t)
        tonics_[t]->setChecked(options.range.tonics[t]);
    among_->setCurrentIndex(options.choices == HearChoices::Family ? 1 : 0);
    prelude_->setCurrentIndex(static_cast<int>(options.prelude));
}

void ExercisesWindow::start() {
    bool ok = false;
    const qulonglong typed = seed_->text().toULongLong(&ok);
    if (!ok || typed > 0xFFFFFFFFull)
        seed_->setText(QString::number(QRandomGenerator::global()->generate()));
    drawn_ = options();
    series_ = DrawSeries(drawn_);
    current_ = -1;
    right_ = 0;
    mistakeLines_.clear();
    mistakes_->clear();
    score_->clear();
    print_->setEnabled(!series_.empty());
    if (series_.empty()) {
        question_->setText(
            tr("Aucun mode de ces familles et de ces toniques n'a si peu de signes : "
               "cochez d'autres familles ou toniques, ou permettez plus de signes."));
        progress_->clear();
        feedback_->clear();
        answers_->setEnabled(false);
        check_->setEnabled(false);
        next_->setEnabled(false);
        listen_->setEnabled(false);
        return;
    }
    next();
}

void ExercisesWindow::showQuestion() {
    const Question& q = series_[static_cast<std::size_t>(current_)];
    answered_ = false;
    progress_->setText(tr("Question %1 sur %2 · graine %3 · score %4")
                           .arg(current_ + 1)
                           .arg(series_.size())
                           .arg(drawn_.seed)
                           .arg(right_));
    question_->setText(ExerciseWording::question(q));
    question_->setAccessibleName(question_->text());
    feedback_->clear();
    answers_->setEnabled(true);
    check_->setEnabled(true);
    next_->setEnabled(false);
    // A mode heard, or seven notes that may be heard; the other answers sound once given.
    listen_->setEnabled(q.kind == ExerciseKind::Hear || q.kind == ExerciseKind::Find);
    switch (q.kind) {
        case ExerciseKind::Write:
        case ExerciseKind::Chord:
            answers_->setCurrentIndex(kTyped);
            answerLine_->clear();
            answerLine_->setPlaceholderText(
                q.kind == ExerciseKind::Write
                    ? tr("ré mi♭ fa…, ou D Eb F…, ou D -E F…")
                    : tr("ses notes, ou son nom : mi♭ sol si♭, Eb, mi♭ parfait majeur"));
            answerLine_->setFocus();
            break;
        case ExerciseKind::Hear:
            answers_->setCurrentIndex(kHeard);
            fillScaleChoices(heardScale_,
                             q.choices == HearChoices::Family ? q.placement->scale->family : -1);
            if (q.choices == HearChoices::Scale) {
                const int index = heardScale_->findData(
                    static_cast<int>(q.placement->scale - Catalogue().data()));
                heardScale_->setCurrentIndex(index);
            }
            heardScale_->setEnabled(q.choices == HearChoices::Family);
            heardMode_->setCurrentIndex(0);
            heardMode_->setFocus();
            listen();
            break;
        case ExerciseKind::Find:
            answers_->setCurrentIndex(kFound);
            foundScale_->setCurrentIndex(0);
            foundMode_->setCurrentIndex(0);
            foundTonic_->setCurrentIndex(0);
            foundScale_->setFocus();
            break;
    }
}

void ExercisesWindow::submit() {
    if (current_ < 0 || current_ >= static_cast<int>(series_.size()) || answered_) return;
    const Question& q = series_[static_cast<std::size_t>(current_)];
    Verdict verdict;
    switch (q.kind) {
        case ExerciseKind::Write: {
            const std::string text = answerLine_->text().toStdString();
            const NoteList list = ParseNoteList(text);
            if (!list.ok()) {
                QString message = NoteListText(list);
                if (!message.isEmpty()) message[0] = message[0].toUpper();
                feedback_->setText(message + QLatin1Char('.'));
                return;
            }
            verdict = CheckWrittenMode(q, list.notes);
            break;
        }
        case ExerciseKind::Chord:
            // The chord's name as the window words it is read too ("E♭ major triad").
            verdict = CheckChordText(q, answerLine_->text().toStdString(),
                                     [](const Chord& c) { return ChordNameText(c).toStdString(); });
            if (verdict.reason == Mistake::Unreadable) {
                feedback_->setText(
                    tr("Réponse illisible : tapez les notes de l'accord (mi♭ sol "
                       "si♭) ou son nom (Eb, mi♭ parfait majeur)."));
                return;
            }
            break;
        case ExerciseKind::Hear: {
            const int scale = heardScale_->currentData().toInt();
            if (scale < 0 || scale >= static_cast<int>(Catalogue().size())) return;
            verdict = CheckHeardMode(q, Catalogue()[static_cast<std::size_t>(scale)],
                                     heardMode_->currentIndex() + 1);
            break;
        }
        case ExerciseKind::Find: {
            const int scale = foundScale_->currentData().toInt();
            if (scale < 0 || scale >= static_cast<int>(Catalogue().size())) return;
            verdict =
                CheckFoundScale(q, Catalogue()[static_cast<std::size_t>(scale)],
                                foundMode_->currentIndex() + 1, foundTonic_->currentIndex() + 1);
            break;
        }
    }
    record(verdict);
}

void ExercisesWindow::record(const Verdict& verdict) {
    const Question& q = series_[static_cast<std::size_t>(current_)];
    answered_ = true;
    const QString answer = ExerciseWording::answer(q);
    if (verdict.right()) {
        ++right_;
        feedback_->setText(tr("Juste ! %1").arg(answer));
    } else {
        const QString why = ExerciseWording::mistake(verdict);
        feedback_->setText(tr("Faux : %1. La réponse : %2").arg(why, answer));
        mistakeLines_ << tr("%1. %2 — %3. La réponse : %4")
                             .arg(current_ + 1)
                             .arg(ExerciseWording::question(q), why, answer);
        mistakes_->addItem(mistakeLines_.back());
    }
    feedback_->setAccessibleName(feedback_->text());
    answers_->setEnabled(false);
    check_->setEnabled(false);
    listen_->setEnabled(true);
    next_->setEnabled(true);
    next_->setText(current_ + 1 < static_cast<int>(series_.size()) ? tr("S&uivante")
                                                                   : tr("&Terminer"));
    next_->setFocus();
    listen();
}

void ExercisesWindow::next() {
    if (series_.empty()) return;
    if (current_ >= 0 && !answered_) return;
    if (current_ + 1 >= static_cast<int>(series_.size())) {
        if (current_ >= 0) finish();
        return;
    }
    ++current_;
    showQuestion();
}

void ExercisesWindow::finish() {
    const QString line =
        tr("%1 : %2 sur %3 · graine %4 · %5")
            .arg(ExerciseWording::title(drawn_.kind))
            .arg(right_)
            .arg(series_.size())
            .arg(drawn_.seed)
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    score_->setText(tr("Score : %1 sur %2").arg(right_).arg(series_.size()));
    score_->setAccessibleName(score_->text());
    progress_->setText(tr("Série terminée · graine %1").arg(drawn_.seed));
    question_->setText(mistakeLines_.isEmpty() ? tr("Tout juste !")
                       : mistakeLines_.size() == 1
                           ? tr("Une erreur : voir la liste.")
                           : tr("%1 erreurs : voir la liste.").arg(mistakeLines_.size()));
    next_->setEnabled(false);
    listen_->setEnabled(false);
    QStringList kept = history();
    kept.prepend(line);
    while (kept.size() > kScoresKept) kept.removeLast();
    Settings().setValue(kScoresKey, kept);
    history_->clear();
    history_->addItems(kept);
    start_->setFocus();
    current_ = static_cast<int>(series_.size());
}

QStringList ExercisesWindow::history() const { return Settings().value(kScoresKey).toStringList(); }

QString ExercisesWindow::feedback() const { return feedback_->text(); }

void ExercisesWindow::listen() {
    if (sound_ == nullptr || current_ < 0 || current_ >= static_cast<int>(series_.size())) return;
    Question q = series_[static_cast<std::size_t>(current_)];
    // Once answered, the right answer: the first scale found for Find.
    if (answered_ && q.kind == ExerciseKind::Find) {
        const auto found = FindAnswers(q);
        if (!found.empty()) {
            q.kind = ExerciseKind::Write;
            q.placement = found.front();
        }
    }
    std::vector<sound::TimedNote> notes = QuestionSound(q);
    if (!notes.empty()) sound_->playNotes(std::move(notes));
}

QByteArray ExercisesWindow::worksheetPdf(QString* error) const {
    const PictureModuleApi* module = PictureModule(error);
    if (module == nullptr || series_.empty()) return {};
    const Worksheet sheet(series_, drawn_);
    return module->pdfPages(sheet.title(), sheet.pageCount(),
                            [&sheet](QPainter& painter, QSizeF size, int page) {
                                sheet.drawPage(painter, size, page);
                            });
}

void ExercisesWindow::printWorksheet() {
    if (series_.empty()) return;
    QString error;
    const PictureModuleApi* module = PictureModule(&error);
    if (module == nullptr) return ShowErrorBox(this, error);
    const Worksheet sheet(series_, drawn_);
    const PrintOutcome outcome =
        module->printPages(this, tr("Imprimer la feuille"), sheet.title(), sheet.pageCount(),
                           [&sheet](QPainter& painter, QSizeF size, int page) {
                               sheet.drawPage(painter, size, page);
                           });
    if (outcome.pdfPath.isEmpty()) return;
    SaveFile(this, outcome.pdfPath,
             std::string_view(outcome.pdfBytes.constData(),
                              static_cast<std::size_t>(outcome.pdfBytes.size())));
}

ExercisesControl::ExercisesControl(QWidget* window, SoundControl* sound, ContextMenus* menus)
    : QObject(window), owner_(window), sound_(sound) {
    setObjectName(QStringLiteral("exercises"));
    auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), window);
    key->setObjectName(QStringLiteral("exercisesKey"));
    connect(key, &QShortcut::activated, this, &ExercisesControl::open);
    const auto offer = [this](const ContextMenus::Target&) {
        return std::optional<ContextMenus::Offer>(
            ContextMenus::Offer{[this] { open(); }, true, QKeySequence(Qt::CTRL | Qt::Key_E)});
    };
    menus->add(menus::MenuEntryId::ExercisesFromRow, this, offer);
    menus->add(menus::MenuEntryId::ExercisesFromBox, this, offer);
}

ExercisesWindow* ExercisesControl::open() {
    if (window_ == nullptr) window_ = new ExercisesWindow(owner_, sound_);
    window_->show();
    window_->raise();
    window_->activateWindow();
    return window_;
}

}  // namespace armilo::ui
