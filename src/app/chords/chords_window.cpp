#include "chords/chords_window.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>
#include <string>
#include <string_view>

#include "files/report_text.h"
#include "notation/note_names.h"
#include "report_list/report_list.h"
#include "shared/context_menus.h"
#include "shared/family_title.h"
#include "shared/mode_name_text.h"
#include "shared/utf8_text.h"
#include "shared/wording.h"
#include "sound/chord_sound.h"
#include "sound/sound_control.h"
#include "widgets/screen_fit.h"
#include "widgets/table_accessible.h"
#include "widgets/window_accessible.h"

namespace armilo::ui {
namespace {

// The list's columns: the degree and the triad's three, then the seventh chord's three.
constexpr int kFirstSeventhColumn = 4;

// The columns' captions, marked for the catalogue; the same French as the core's.
constexpr std::array<const char*, 7> kShownCaptions = {
    QT_TRANSLATE_NOOP("armilo::ui::ChordsWindow", "degré"),
    QT_TRANSLATE_NOOP("armilo::ui::ChordsWindow", "triade"),
    QT_TRANSLATE_NOOP("armilo::ui::ChordsWindow", "notes de la triade"),
    QT_TRANSLATE_NOOP("armilo::ui::ChordsWindow", "nom de la triade"),
    QT_TRANSLATE_NOOP("armilo::ui::ChordsWindow", "septième"),
    QT_TRANSLATE_NOOP("armilo::ui::ChordsWindow", "notes de la septième"),
    QT_TRANSLATE_NOOP("armilo::ui::ChordsWindow", "nom de la septième")};
static_assert(
    [] {
        for (std::size_t i = 0; i < kShownCaptions.size(); ++i) {
            if (std::string_view(kShownCaptions[i]) != kChordCaptions[i]) return false;
        }
        return true;
    }(),
    "the chords window's captions must be the core's");

}  // namespace

ChordsWindow::ChordsWindow(QWidget* window, SoundControl* sound)
    : QWidget(window, Qt::Window), sound_(sound) {
    setObjectName(QStringLiteral("chordsWindow"));
    setWindowTitle(tr("Accords de ce mode"));
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("chordsHeading"));
    table_ = new QTableWidget(7, static_cast<int>(kChordCaptions.size()), this);
    table_->setObjectName(QStringLiteral("chordsTable"));
    QStringList captions;
    for (const char* caption : kShownCaptions) captions << tr(caption);
    table_->setHorizontalHeaderLabels(captions);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setWordWrap(false);
    table_->setAccessibleName(tr("Accords de ce mode"));
    table_->installEventFilter(this);
    heading_->setBuddy(table_);
    heading_->setWordWrap(true);
    setFocusProxy(table_);
    ShowAsWindowToAssistiveTools(this);
    connect(table_, &QTableWidget::cellClicked, this, &ChordsWindow::playAt);
    // A screen reader plays a chord as a click does.
    SetCellActions(table_, {[this](const QModelIndex& index) {
                                return sequenceAt(index.row(), index.column()).empty()
                                           ? QStringList()
                                           : QStringList{tr("Écouter")};
                            },
                            [this](const QModelIndex& index, const QString&) {
                                table_->setCurrentCell(index.row(), index.column());
                                playAt(index.row(), index.column());
                            }});

    auto* closeButton = new QPushButton(tr("Fermer"), this);
    closeButton->setObjectName(QStringLiteral("chordsClose"));
    closeButton->setToolTip(tr("Ferme la liste (Échap)"));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);
}

void ChordsWindow::showMode(const SpelledMode& mode, const QString& heading) {
    chords_ = ModeChords(mode.notes);
    heading_->setText(heading);
    table_->setAccessibleDescription(heading);
    for (int row = 0; row < 7; ++row) {
        const auto cells =
            ChordCells(chords_[static_cast<std::size_t>(row)], ChordSpelling::French);
        for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
            // The names are read; the other cells are the same in every language.
            auto* item = new QTableWidgetItem(
                column == 3   ? ChordNameText(chords_[static_cast<std::size_t>(row)].triad)
                : column == 6 ? ChordNameText(chords_[static_cast<std::size_t>(row)].seventh)
                              : Text(cells[static_cast<std::size_t>(column)]));
            if (!sequenceAt(row, column).empty()) {
                item->setToolTip(column < kFirstSeventhColumn
                                     ? tr("Cliquer pour écouter la triade")
                                     : tr("Cliquer pour écouter l'accord de septième"));
            }
            table_->setItem(row, column, item);
        }
    }
    table_->resizeColumnsToContents();
    table_->setCurrentCell(0, 1);
    // The whole list in view as far as the screen allows; beyond, the table scrolls.
    const QMargins margins = layout()->contentsMargins();
    const int width = table_->horizontalHeader()->length() + 2 * table_->frameWidth() +
                      margins.left() + margins.right();
    const int height = table_->horizontalHeader()->height() + table_->verticalHeader()->length() +
                       2 * table_->frameWidth();
    resize(width, height + layout()->sizeHint().height() - table_->sizeHint().height());
}

QString ChordsWindow::heading() const { return heading_->text(); }

std::vector<sound::TimedNote> ChordsWindow::sequenceAt(int row, int column) const {
    if (row < 0 || row >= 7 || column < 0 || column >= static_cast<int>(kChordCaptions.size()))
        return {};
    const DegreeChords& degree = chords_[static_cast<std::size_t>(row)];
    const Chord& chord = column < kFirstSeventhColumn ? degree.triad : degree.seventh;
    const auto pitches = sound::ChordPitches(chord);
    return pitches ? sound::ChordSequence(*pitches) : std::vector<sound::TimedNote>();
}

void ChordsWindow::playAt(int row, int column) {
    std::vector<sound::TimedNote> notes = sequenceAt(row, column);
    if (sound_ != nullptr && !notes.empty()) sound_->playNotes(std::move(notes));
}

void ChordsWindow::copyList() {
    const std::vector<std::string> captions(kChordCaptions.begin(), kChordCaptions.end());
    std::vector<std::vector<std::string>> rows;
    for (int row = 0; row < table_->rowCount(); ++row) {
        std::vector<std::string>& cells = rows.emplace_back();
        for (int column = 0; column < table_->columnCount(); ++column) {
            const QTableWidgetItem* item = table_->item(row, column);
            cells.push_back(item != nullptr ? item->text().toStdString() : std::string());
        }
    }
    auto* mime = new QMimeData;
    mime->setText(Text(CellsTsv(captions, rows)));
    mime->setHtml(Text(CellsHtml(captions, rows)));
    QGuiApplication::clipboard()->setMimeData(mime);
}

bool ChordsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy)) {
            copyList();
            return true;
        }
        // The table would take Escape for itself.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            close();
            return true;
        }
        if (key->modifiers() == Qt::NoModifier &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
             key->key() == Qt::Key_Space)) {
            playAt(table_->currentRow(), table_->currentColumn());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

ChordsControl::ChordsControl(QWidget* window, ReportList* list, ContextMenus* menus)
    : QObject(window), window_(window), list_(list) {
    setObjectName(QStringLiteral("chords"));
    menus->add(menus::MenuEntryId::ModeChords, this,
               [this](const ContextMenus::Target& target) -> std::optional<ContextMenus::Offer> {
                   const ModeInBlock mode = list_->modeOfRow(target.row);
                   if (mode.mode == nullptr || !mode.mode->spelled) return std::nullopt;
                   return ContextMenus::Offer{[this, row = target.row] { openForRow(row); }};
               });
}

void ChordsControl::openForRow(int row) {
    const ModeInBlock mode = list_->modeOfRow(row);
    if (mode.mode == nullptr || !mode.mode->spelled) return;
    const ReportBlockSource& source = list_->blockOf(row).source;
    QString heading = tr("Mode %1").arg(Text(mode.mode->name));
    if (const QString name = ModeName(mode.mode->notes); !name.isEmpty()) {
        heading += QStringLiteral(" (%1)").arg(name);
    }
    if (const QString family = FamilyTitle(source.family); !family.isEmpty()) {
        heading += tr(" de %1 %2").arg(family, source.label);
    }
    QStringList notes;
    for (const SpelledNote& note : mode.mode->notes) notes << Text(FrenchName(note));
    heading += tr(" : ") + notes.join(QLatin1Char(' '));
    if (chordsWindow_ == nullptr) chordsWindow_ = new ChordsWindow(window_, sound_);
    chordsWindow_->showMode(*mode.mode, heading);
    chordsWindow_->show();
    KeepOnScreen(chordsWindow_);
    chordsWindow_->raise();
    chordsWindow_->activateWindow();
}

}  // namespace armilo::ui
