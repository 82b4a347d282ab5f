// Hearing modes from the window: entries of the summary boxes' and the report list's context
// menus, a double click on a mode's row, Escape to stop. The synthesiser loads on the first play,
// on the player's own thread, so neither the start-up nor a click waits for it.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "sound/pitch.h"

namespace armilo::sound {
class Player;
struct SoundError;
}  // namespace armilo::sound

namespace armilo::ui {

class ContextMenus;
class ReportList;

class SoundControl : public QObject {
    Q_OBJECT

  public:
    SoundControl(QWidget* window, ReportList* list, ContextMenus* menus);
    ~SoundControl() override;

    // Cuts what plays and plays `modes`, one after the other; returns at once.
    void play(const std::vector<sound::ModePitches>& modes);
    // Cuts what plays and plays `notes` (one note, say); returns at once.
    void playNotes(std::vector<sound::TimedNote> notes);
    void stop();
    // Asks for a file name, then writes `modes` there as a MIDI file.
    void exportMidi(const std::vector<sound::ModePitches>& modes);
    // Writes `modes` to `path` as a MIDI file; on failure shows the error box and returns false.
    bool exportMidiTo(const QString& path, const std::vector<sound::ModePitches>& modes);

    // The mode of a report row: its own when it starts a mode, the one above for its formula row.
    std::optional<sound::ModePitches> modeOfRow(int row) const;
    // The modes of the selected rows, or else of the block that `row` belongs to.
    std::vector<sound::ModePitches> modesToExport(int row) const;

    // Called on the player's thread each time a play's first note-on reached the synthesiser.
    void setStartedHook(std::function<void()> hook);

  signals:
    // A play's first note reached the synthesiser; sent on the window's thread.
    void playStarted();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showError(const QString& message);

    QWidget* window_;
    QPointer<QWidget> asker_;  // the window the last play was asked from: its error box's parent
    ReportList* list_;
    bool errorShowing_ = false;
    std::mutex hookMutex_;
    std::function<void()> startedHook_;
    std::unique_ptr<sound::Player> player_;  // made on the first play
};

}  // namespace armilo::ui
