#include "search/search_window.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "commands/summary.h"
#include "notation/mode_names.h"
#include "notation/note_input.h"
#include "notation/note_names.h"
#include "report_list/report_list.h"
#include "selection/catalogue.h"
#include "selection/selection.h"
#include "shared/context_menus.h"
#include "shared/family_title.h"
#include "shared/mode_name_text.h"
#include "shared/utf8_text.h"
#include "shared/wording.h"
#include "widgets/edit_box.h"
#include "widgets/piano_keyboard.h"
#include "widgets/table_accessible.h"
#include "widgets/window_accessible.h"

namespace armilo::ui {
namespace {

constexpr int kKeyboardC = 60;  // the octave shown: C4 to B4

QString Joined(const std::array<SpelledNote, 7>& notes, std::string (*name)(SpelledNote),
               const QString& separator) {
    QStringList names;
    for (const SpelledNote& note : notes) names << Text(name(note));
    return names.join(separator);
}

}  // namespace

// The results as rows of six columns: family, scale, mode, tonic, the mode's name and the seven
// notes, named in French; a screen reader hears the notes in words.
class SearchResults : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

    void setResults(std::vector<const ScalePlacement*> results) {
        beginResetModel();
        results_ = std::move(results);
        endResetModel();
    }
    const std::vector<const ScalePlacement*>& results() const { return results_; }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(results_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(kCaptions.size());
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
            section >= columnCount())
            return {};
        return SearchWindow::tr(kCaptions[static_cast<std::size_t>(section)]);
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount()) return {};
        const ScalePlacement& p = *results_[static_cast<std::size_t>(index.row())];
        if (role == Qt::ToolTipRole)
            return armilo::ui::Text(BoxText(p));  // what the form's box will show
        const bool spoken = role == Qt::AccessibleTextRole;
        if (role != Qt::DisplayRole && !spoken) return {};
        if (index.column() == kNotesColumn)
            return spoken ? Joined(p.notes, SpokenFrenchName, QStringLiteral(", "))
                          : Joined(p.notes, FrenchName, QStringLiteral(" "));
        return Text(index.column(), p);
    }

    // Every text a column before the notes can show: family names, scale labels, mode numbers,
    // tonic names, mode names. The columns are sized once from them, not from the rows at each
    // search. The texts but the tonic's do not change with the tonic, so one tonic's placements
    // give them all.
    static QStringList ColumnTexts(int column) {
        QStringList texts;
        for (const ScalePlacement& p : SearchSpace()) {
            const bool firstMode = p.scale == &Catalogue().front() && p.mode == 1;
            if (column == 3 ? firstMode : p.tonic == 1) texts << Text(column, p);
        }
        texts.removeDuplicates();
        return texts;
    }

    static constexpr int kNotesColumn = 5;

  private:
    // Column `column` (before the notes) of result `p`.
    static QString Text(int column, const ScalePlacement& p) {
        using armilo::ui::Text;
        const SpelledNote tonic{p.tonic - 1, 0};
        switch (column) {
            case 0:
                return FamilyTitle(p.scale->family);
            case 1:
                return Text(p.scale->label);
            case 2:
                return Text(ModeCaptions[static_cast<std::size_t>(p.mode - 1)]);
            case 3:
                return Text(FrenchName(tonic));
            case 4:
                return Text(NamesOf(PlacementModePattern(p), ShownNameLanguage()).primary);
            default:
                return {};
        }
    }

    static constexpr std::array<const char*, kNotesColumn + 1> kCaptions = {
        QT_TRANSLATE_NOOP("armilo::ui::SearchWindow", "Famille"),
        QT_TRANSLATE_NOOP("armilo::ui::SearchWindow", "Gamme"),
        QT_TRANSLATE_NOOP("armilo::ui::SearchWindow", "Mode"),
        QT_TRANSLATE_NOOP("armilo::ui::SearchWindow", "Tonique"),
        QT_TRANSLATE_NOOP("armilo::ui::SearchWindow", "Nom"),
        QT_TRANSLATE_NOOP("armilo::ui::SearchWindow", "Notes")};
    std::vector<const ScalePlacement*> results_;
};

SearchWindow::SearchWindow(QWidget* window, ApplyFormChoice apply)
    : QWidget(window, Qt::Window), apply_(std::move(apply)) {
    setObjectName(QStringLiteral("searchWindow"));
    setWindowTitle(tr("Chercher une gamme"));
    ShowAsWindowToAssistiveTools(this);

    auto* label = new QLabel(tr("&Notes ou mode :"), this);
    notes_ = new QLineEdit(this);
    notes_->setObjectName(QStringLiteral("searchNotes"));
    notes_->setPlaceholderText(tr("ré mi♭ fa♯, ou D -E +F, ou dorien"));
    notes_->setToolTip(
        tr("Une à sept notes, séparées par des blancs ou des virgules : noms français (mib, fa##, "
           "ré), lettres majuscules avec # ou b (Eb, F##), ou signes du tableau (-E, xF, E) ; ou "
           "le nom d'un mode, en français ou en anglais (dorien, lydien b7, altered)"));
    notes_->setAccessibleName(tr("Notes cherchées"));
    notes_->setClearButtonEnabled(true);
    // The clear button is the line's one child button; without a name a reader says « bouton ».
    for (QToolButton* clear : notes_->findChildren<QToolButton*>()) {
        clear->setAccessibleName(tr("Effacer les notes"));
        clear->setToolTip(tr("Efface les notes cherchées"));
    }
    label->setBuddy(notes_);

    keyboard_ = new PianoKeyboard(this);
    keyboard_->setObjectName(QStringLiteral("searchKeyboard"));
    keyboard_->setAccessibleName(tr("Clavier : une touche ajoute sa note"));
    keyboard_->setToolTip(tr("Une touche ajoute sa note à la ligne"));
    keyboard_->setRange(kKeyboardC, kKeyboardC + 11);
    keyboard_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* bySpelling = new QRadioButton(tr("Par l'&orthographe"), this);
    bySpelling->setObjectName(QStringLiteral("searchBySpelling"));
    bySpelling->setToolTip(tr("Chaque note écrite telle quelle : lettre et signes"));
    auto* bySound = new QRadioButton(tr("Par le &son"), this);
    bySound->setObjectName(QStringLiteral("searchBySound"));
    bySound->setToolTip(tr("Chaque note pour son seul son : si♯ trouve les do"));
    matchBy_ = new QButtonGroup(this);
    matchBy_->addButton(bySpelling, 0);
    matchBy_->addButton(bySound, 1);
    bySpelling->setChecked(true);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("searchStatus"));
    status_->setWordWrap(true);
    status_->setTextFormat(Qt::PlainText);
    // Room for a refusal's two lines, so the table does not jump as the user types.
    status_->setMinimumHeight(2 * status_->fontMetrics().lineSpacing());

    model_ = new SearchResults(this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("searchResults"));
    table_->setAccessibleName(tr("Gammes trouvées"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAlternatingRowColors(true);
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->horizontalHeader()->setSectionResizeMode(SearchResults::kNotesColumn,
                                                     QHeaderView::Stretch);
    sizeColumns();

    auto* line = new QHBoxLayout;
    line->addWidget(label);
    line->addWidget(notes_, 1);
    auto* switches = new QHBoxLayout;
    switches->addWidget(bySpelling);
    switches->addWidget(bySound);
    switches->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(line);
    layout->addWidget(keyboard_);
    layout->addLayout(switches);
    layout->addWidget(status_);
    layout->addWidget(table_, 1);
    resize(600, 620);

    connect(notes_, &QLineEdit::textChanged, this, &SearchWindow::search);
    connect(keyboard_, &PianoKeyboard::keyClicked, this,
            [this](int midi) { addNote(KeyNote(midi)); });
    connect(notes_, &QLineEdit::returnPressed, this, &SearchWindow::applyCurrent);
    connect(matchBy_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) search();
    });
    // A screen reader applies a result as Return does.
    SetCellActions(table_,
                   {[](const QModelIndex&) { return QStringList{SearchWindow::tr("Appliquer")}; },
                    [this](const QModelIndex& index, const QString&) {
                        table_->setCurrentIndex(index);
                        applyResult(index.row());
                    }});
    // Return on a row and a double click both activate it.
    connect(table_, &QAbstractItemView::activated, this,
            [this](const QModelIndex& index) { applyResult(index.row()); });
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    search();
}

void SearchWindow::sizeColumns() {
    // As wide as the widest text a column can hold and its caption, measured as the view
    // measures a cell; sizing to the rows at every search would measure up to a thousand rows
    // on each keystroke.
    QStyleOptionViewItem option;
    option.initFrom(table_);
    option.font = table_->font();
    option.fontMetrics = QFontMetrics(option.font);
    option.features = QStyleOptionViewItem::HasDisplay;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    const int grid = table_->showGrid() ? 1 : 0;
    QHeaderView* header = table_->horizontalHeader();
    for (int column = 0; column < SearchResults::kNotesColumn; ++column) {
        int width = header->sectionSizeHint(column);
        for (const QString& text : SearchResults::ColumnTexts(column)) {
            option.text = text;
            width = std::max(
                width, table_->style()
                               ->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), table_)
                               .width() +
                           grid);
        }
        header->setSectionResizeMode(column, QHeaderView::Interactive);
        header->resizeSection(column, width);
    }
}

void SearchWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) sizeColumns();
}

const std::vector<const ScalePlacement*>& SearchWindow::results() const {
    return model_->results();
}

void SearchWindow::setNotes(const std::vector<SpelledNote>& notes) {
    QStringList names;
    for (const SpelledNote& note : notes) names << Text(FrenchName(note));
    notes_->setText(names.join(QLatin1Char(' ')));
}

void SearchWindow::focusNotes() {
    notes_->setFocus(Qt::OtherFocusReason);
    notes_->selectAll();
}

void SearchWindow::setBySound(bool bySound) { matchBy_->button(bySound ? 1 : 0)->setChecked(true); }

void SearchWindow::addNote(SpelledNote note) {
    QString text = notes_->text();
    if (!text.isEmpty() && !text.endsWith(QLatin1Char(' '))) text += QLatin1Char(' ');
    notes_->setText(text + Text(FrenchName(note)));
}

void SearchWindow::search() {
    const std::string typed = notes_->text().toStdString();
    // A mode's name, whole, or else notes.
    const bool byName = !PatternsNamed(typed).empty();
    const NoteList list = byName ? NoteList{} : ParseNoteList(typed);
    std::vector<const ScalePlacement*> found;
    if (byName) {
        found = FindScalesNamed(typed);
    } else if (list.ok()) {
        const MatchBy by = matchBy_->checkedId() == 1 ? MatchBy::Sound : MatchBy::Spelling;
        found = FindScales(list.notes, by);
    }
    // The keys of the notes typed, each named as typed.
    std::vector<PianoKeyboard::Mark> marks;
    for (const SpelledNote& note : list.notes) {
        marks.push_back(
            {kKeyboardC + PitchClass(note), Text(FrenchName(note)), Text(SpokenFrenchName(note))});
    }
    keyboard_->setMarks(std::move(marks));
    model_->setResults(std::move(found));
    const int count = model_->rowCount();
    if (notes_->text().trimmed().isEmpty()) {
        status_->setText(tr("Tapez une à sept notes, ou cliquez-les au clavier."));
    } else if (byName) {
        status_->setText(tr("Le mode « %1 » : %2 gammes, modes et toniques ; Entrée "
                            "ou un double clic en affiche un dans la fenêtre.")
                             .arg(notes_->text().trimmed())
                             .arg(count));
        table_->setCurrentIndex(model_->index(0, 0));
    } else if (!list.ok()) {
        QString message = NoteListText(list);
        if (!message.isEmpty()) message[0] = message[0].toUpper();
        QStringList near;
        for (const std::string& name : NearestNames(typed, 3)) {
            near << tr("« %1 »").arg(Text(name));
        }
        status_->setText(message + tr(". Ou un mode : ") + near.join(QStringLiteral(", ")) +
                         QStringLiteral("…"));
    } else if (count == 0) {
        status_->setText(
            tr("Aucune gamme du catalogue n'a ces notes, sur aucune tonique ni aucun mode."));
    } else {
        status_->setText(count == 1 ? tr("1 gamme trouvée ; Entrée ou un double "
                                         "clic l'affiche dans la fenêtre.")
                                    : tr("%1 gammes trouvées ; Entrée ou un double "
                                         "clic en affiche une dans la fenêtre.")
                                          .arg(count));
        table_->setCurrentIndex(model_->index(0, 0));
    }
    // A screen reader on the table hears how many it holds, or why it is empty.
    table_->setAccessibleDescription(status_->text());
}

void SearchWindow::applyCurrent() {
    const QModelIndex current = table_->currentIndex();
    applyResult(current.isValid() ? current.row() : 0);
}

void SearchWindow::applyResult(int row) {
    const auto& results = model_->results();
    if (row < 0 || row >= static_cast<int>(results.size())) return;
    const ScalePlacement& p = *results[static_cast<std::size_t>(row)];
    if (apply_) apply_({p.tonic - 1, p.mode - 1, p.scale->family, ItemIndexOf(*p.scale)});
}

SearchControl::SearchControl(QWidget* window, ReportList* list, ContextMenus* menus,
                             ApplyFormChoice apply)
    : QObject(window), window_(window), list_(list), apply_(std::move(apply)) {
    setObjectName(QStringLiteral("search"));
    auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), window);
    key->setObjectName(QStringLiteral("searchKey"));
    connect(key, &QShortcut::activated, this, &SearchControl::open);
    using Offer = ContextMenus::Offer;
    using Target = ContextMenus::Target;
    // Always on offer: on the notes of the row's mode or the box's summary line, when there are.
    menus->add(menus::MenuEntryId::SearchFromRow, this, [this](const Target& target) {
        std::vector<SpelledNote> notes;
        const ModeInBlock mode = list_->modeOfRow(target.row);
        if (mode.mode != nullptr && mode.mode->spelled)
            notes.assign(mode.mode->notes.begin(), mode.mode->notes.end());
        return Offer{[this, notes] { openOn(notes); }};
    });
    menus->add(menus::MenuEntryId::SearchFromBox, this, [this](const Target& target) {
        std::vector<SpelledNote> notes;
        if (target.box != nullptr) {
            if (const auto line = SummaryLineNotes(target.box->text().toStdString()))
                notes.assign(line->begin(), line->end());
        }
        return Offer{[this, notes] { openOn(notes); }};
    });
}

SearchWindow* SearchControl::open() {
    if (search_ == nullptr) search_ = new SearchWindow(window_, apply_);
    search_->show();
    search_->raise();
    search_->activateWindow();
    search_->focusNotes();
    return search_;
}

SearchWindow* SearchControl::openOn(const std::vector<SpelledNote>& notes) {
    SearchWindow* window = open();
    if (!notes.empty()) window->setNotes(notes);
    return window;
}

}  // namespace armilo::ui
