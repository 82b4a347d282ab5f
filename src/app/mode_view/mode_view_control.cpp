#include "mode_view/mode_view_control.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <algorithm>

#include "commands/summary.h"
#include "common/conversion_error.h"
#include "notation/staff.h"
#include "report_list/report_list.h"
#include "score/score_export.h"
#include "selection/catalogue.h"
#include "selection/selection.h"
#include "shared/context_menus.h"
#include "shared/family_title.h"
#include "sound/sound_control.h"
#include "widgets/edit_box.h"

namespace armilo::ui {

ModeViewControl::ModeViewControl(QWidget* window, ReportList* list, SoundControl* sound,
                                 ContextMenus* menus)
    : QObject(window), window_(window), list_(list), sound_(sound) {
    setObjectName(QStringLiteral("modeViewControl"));
    using Offer = ContextMenus::Offer;
    using Target = ContextMenus::Target;
    menus->add(menus::MenuEntryId::ViewMode, this,
               [this](const Target& target) -> std::optional<Offer> {
                   auto subject = subjectOfRow(target.row);
                   if (!subject) return std::nullopt;
                   return Offer{[this, s = std::move(*subject)] { open(s); }};
               });
    // Once the box holds a summary line.
    menus->add(menus::MenuEntryId::ViewScale, this,
               [this](const Target& target) -> std::optional<Offer> {
                   if (target.box == nullptr) return std::nullopt;
                   const QString text = target.box->text();
                   const auto notes = SummaryLineNotes(text.toStdString());
                   if (!notes) return std::nullopt;
                   return Offer{[this, s = SubjectOfSummary(text, *notes)] { open(s); }};
               });
    list_->installEventFilter(this);
}

std::optional<ModeViewSubject> ModeViewControl::subjectOfRow(int row) const {
    const ModeInBlock shown = list_->modeOfRow(row);
    if (shown.mode == nullptr || !shown.mode->spelled) return std::nullopt;
    const ReportBlockSource source = list_->blockOf(row).source;
    ModeViewSubject subject;
    subject.heading =
        QStringLiteral("%1 n° %2").arg(FamilyTitle(source.family), source.label.left(2)).trimmed();
    subject.score = ScoreBlockOf(source);
    if (source.modes) {
        subject.modes = *source.modes;
        subject.index = shown.index;
    } else {
        subject.modes = {*shown.mode};
    }
    return subject;
}

ModeViewSubject ModeViewControl::SubjectOfSummary(const QString& boxText,
                                                  const std::array<SpelledNote, 7>& notes) {
    // The box may have been edited: what it says of its family and mode is read when it is
    // there, and the title does without it otherwise.
    SpelledMode mode;
    mode.spelled = true;
    mode.notes = notes;
    mode.formulaSigns = DegreeSignsOf(notes);
    static const QRegularExpression family(QStringLiteral(R"(^\s*(\w+)\s+n°\s*(\d+))"));
    static const QRegularExpression modeName(QStringLiteral(R"(\(\s*([IV]+)\s*\))"));
    ModeViewSubject subject;
    if (const auto match = family.match(boxText); match.hasMatch()) {
        subject.heading = match.captured(1) + QStringLiteral(" n° ") + match.captured(2);
    } else {
        subject.heading = tr("Gamme");
    }
    if (const auto match = modeName.match(boxText); match.hasMatch()) {
        mode.name = match.captured(1).toStdString();
    }
    // Its score is headed as the table heads the block of this scale, from the family and label
    // as the summary wrote them and its first note, the tonic; the mode named as its row.
    const std::string line = boxText.toStdString();
    for (int f = 0; f < kFamilyCount; ++f) {
        const std::string_view prefix = FamilyPrefixes[static_cast<std::size_t>(f)];
        if (!line.starts_with(prefix)) continue;
        const std::string_view label = std::string_view(line).substr(prefix.size()).substr(0, 7);
        const auto scales = FamilyScales(f);
        if (std::none_of(scales.begin(), scales.end(),
                         [label](const CatalogueScale& scale) { return scale.label == label; }))
            continue;
        subject.score = NamedBlock(f, label, CharAt(LetterOrder, notes[0].letter + 1));
        const auto number = std::find(ModeCaptions.begin(), ModeCaptions.end(), mode.name);
        if (number == ModeCaptions.end()) continue;
        mode.number = static_cast<int>(number - ModeCaptions.begin()) + 1;
        try {
            mode.formode = FormodeTexts(label)[static_cast<std::size_t>(mode.number - 1)];
        } catch (const ConversionError&) {
            // The table cannot show this scale's modes either: no formode to name it by.
        }
    }
    subject.modes = {mode};
    return subject;
}

void ModeViewControl::open(ModeViewSubject subject) {
    if (view_ == nullptr) view_ = new ModeView(window_, sound_);
    view_->showSubject(std::move(subject));
}

bool ModeViewControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            modifiers == Qt::NoModifier) {
            const int row = list_->currentRow();
            if (list_->modeOfRow(row).modeRow == row) {
                if (auto subject = subjectOfRow(row)) {
                    open(std::move(*subject));
                    return true;
                }
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace armilo::ui
