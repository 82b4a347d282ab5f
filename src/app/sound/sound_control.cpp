#include "sound/sound_control.h"

#include <QApplication>
#include <QKeyEvent>

#include "commands/summary.h"
#include "report_list/report_list.h"
#include "shared/context_menus.h"
#include "shared/handler_guard.h"
#include "shared/save_file.h"
#include "shared/utf8_text.h"
#include "shared/wording.h"
#include "sound/midi_file.h"
#include "sound/synth/player.h"
#include "widgets/edit_box.h"

namespace armilo::ui {

SoundControl::SoundControl(QWidget* window, ReportList* list, ContextMenus* menus)
    : QObject(window), window_(window), list_(list) {
    setObjectName(QStringLiteral("sound"));
    using Offer = ContextMenus::Offer;
    using Target = ContextMenus::Target;
    using enum menus::MenuEntryId;
    menus->add(ListenMode, this, [this](const Target& target) -> std::optional<Offer> {
        const auto mode = modeOfRow(target.row);
        if (!mode) return std::nullopt;
        return Offer{[this, m = *mode] { play({m}); }};
    });
    menus->add(ExportMidi, this, [this](const Target& target) -> std::optional<Offer> {
        std::vector<sound::ModePitches> modes = modesToExport(target.row);
        if (modes.empty()) return std::nullopt;
        return Offer{[this, modes = std::move(modes)] { exportMidi(modes); }};
    });
    // Once the box holds a summary line: the scale it shows.
    menus->add(ListenScale, this, [this](const Target& target) -> std::optional<Offer> {
        if (target.box == nullptr) return std::nullopt;
        const auto notes = SummaryLineNotes(target.box->text().toStdString());
        const auto mode = notes ? sound::ModeNotes(*notes) : std::nullopt;
        if (!mode) return std::nullopt;
        return Offer{[this, m = *mode] { play({m}); }};
    });
    // A double click plays a mode from its own row, not from its formula row.
    connect(list_, &ReportList::rowDoubleClicked, this, [this](int row) {
        if (list_->modeOfRow(row).modeRow != row) return;
        if (const auto mode = modeOfRow(row)) play({*mode});
    });
    // Escape that nothing in the window took stops the sound; the window's dialogs keep theirs.
    window_->installEventFilter(this);
}

SoundControl::~SoundControl() = default;

void SoundControl::setStartedHook(std::function<void()> hook) {
    const std::lock_guard lock(hookMutex_);
    startedHook_ = std::move(hook);
}

void SoundControl::play(const std::vector<sound::ModePitches>& modes) {
    if (modes.empty()) return;
    playNotes(sound::ModeSequence(modes));
}

void SoundControl::playNotes(std::vector<sound::TimedNote> notes) {
    if (notes.empty()) return;
    asker_ = QApplication::activeWindow();
    if (!player_) {
        sound::Player::Listener listener;
        listener.started = [this] {
            {
                const std::lock_guard lock(hookMutex_);
                if (startedHook_) startedHook_();
            }
            QMetaObject::invokeMethod(
                this, [this] { emit playStarted(); }, Qt::QueuedConnection);
        };
        // The player's thread hands the message to the window's thread; `this` outlives the
        // player, which joins its thread when destroyed.
        listener.failed = [this](const sound::SoundError& error) {
            QMetaObject::invokeMethod(
                this, [this, error] { showError(SoundErrorText(error)); }, Qt::QueuedConnection);
        };
        player_ = std::make_unique<sound::Player>(std::move(listener));
    }
    player_->play(std::move(notes));
}

void SoundControl::stop() {
    if (player_) player_->stop();
}

void SoundControl::showError(const QString& message) {
    // Plays asked for while the box is up fail for the same reason: one box is enough.
    if (errorShowing_) return;
    errorShowing_ = true;
    // Over the window the play was asked from, which gets the focus back once the box closes
    // (a window manager would give it to the box's parent, the main window by default).
    const QPointer<QWidget> asker = asker_ != nullptr ? asker_.data() : window_;
    ShowErrorBox(asker, message);
    if (asker != nullptr && asker->isVisible()) asker->activateWindow();
    errorShowing_ = false;
}

std::optional<sound::ModePitches> SoundControl::modeOfRow(int row) const {
    const ModeInBlock mode = list_->modeOfRow(row);
    if (mode.mode == nullptr || !mode.mode->spelled) return std::nullopt;
    return sound::ModeNotes(mode.mode->notes);
}

std::vector<sound::ModePitches> SoundControl::modesToExport(int row) const {
    std::vector<sound::ModePitches> modes;
    const QList<int> rows = list_->rowsToExport(row);
    // A mode's two rows both selected give it once.
    int lastModeRow = -1;
    for (int r : rows) {
        const ModeInBlock mode = list_->modeOfRow(r);
        if (mode.mode == nullptr || !mode.mode->spelled || mode.modeRow == lastModeRow) continue;
        lastModeRow = mode.modeRow;
        if (auto pitches = sound::ModeNotes(mode.mode->notes)) modes.push_back(*pitches);
    }
    return modes;
}

void SoundControl::exportMidi(const std::vector<sound::ModePitches>& modes) {
    if (modes.empty()) return;
    const auto choice =
        AskFileToSave(window_, tr("Exporter en MIDI"), QStringLiteral("modes.mid"),
                      {{tr("Fichiers MIDI"), {QStringLiteral("mid"), QStringLiteral("midi")}}});
    if (choice) exportMidiTo(choice->path, modes);
}

bool SoundControl::exportMidiTo(const QString& path, const std::vector<sound::ModePitches>& modes) {
    return SaveFile(window_, path, sound::MidiFileBytes(sound::ModeSequence(modes)));
}

bool SoundControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        stop();
        return false;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace armilo::ui
