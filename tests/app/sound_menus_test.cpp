// Hearing modes from the real window's context menus, without a sound server: which entries
// show where, and the one French error box when the SoundFont is missing.
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cstdlib>
#include <functional>
#include <memory>

#include <QFileDialog>
#include <fstream>
#include <iterator>

#include "clicks.h"
#include "main_window/gammes_window.h"
#include "report_list/report_list.h"
#include "shared/french_translations.h"
#include "sound/midi_file.h"
#include "sound/sound_control.h"
#include "widgets/edit_box.h"
#include "window_clicks.h"
#include "window_fixture.h"
#include "write_targets.h"

namespace {

QStringList Texts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

// Opens `widget`'s context menu as a right click does, hands it to `use` while it is up, then
// closes it.
void WithContextMenu(QWidget* widget, const std::function<void(QMenu*)>& use) {
    bool used = false;
    QTimer::singleShot(0, widget, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        used = true;
        use(menu);
        if (menu != nullptr) menu->close();
    });
    const QPoint at(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    QVERIFY(used);
}

}  // namespace

class SoundMenusTest : public QObject, armilo::ui_test::WindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { InstallFrenchTranslations(*qApp); }
    void init();
    void cleanup();
    void summaryBoxOffersTheScaleOnceItHoldsASummaryLine();
    void missingSoundFontShowsOneFrenchBoxAndTheWindowGoesOn();
    void reportRowsOfferTheirModeAndTheBlock();
    void exportWritesTheSelectedModesOrTheBlockUnderTheMouse();
    void exportToEveryKindOfTarget();
    void doubleClickPlaysAModesRowOnly();

  private:
    armilo::ui::EditBox* box(int number) const {
        return window_->findChild<armilo::ui::EditBox*>(QStringLiteral("Edit%1").arg(number));
    }
    void press(const char* name) {
        QTest::mouseClick(window_->findChild<QPushButton*>(QString::fromLatin1(name)),
                          Qt::LeftButton);
    }

    armilo::ui::ReportList* list() const {
        return window_->findChild<armilo::ui::ReportList*>(QStringLiteral("ListView1"));
    }
    armilo::ui::SoundControl* sound() const {
        return window_->findChild<armilo::ui::SoundControl*>(QStringLiteral("sound"));
    }
    // The texts of the report list's menu for `row`, with our entries and nothing clicked.
    QStringList listMenu(int row) {
        QMenu* menu = list()->showContextMenu(row, list()->mapToGlobal(QPoint(20, 40)));
        if (menu == nullptr) return {};
        const QStringList texts = Texts(menu);
        menu->close();
        return texts;
    }
    // Triggers `entry` of the list's menu for `row`.
    void clickListEntry(int row, const QString& entry) {
        QMenu* menu = list()->showContextMenu(row, list()->mapToGlobal(QPoint(20, 40)));
        QVERIFY(menu != nullptr);
        QAction* found = nullptr;
        for (QAction* action : menu->actions())
            if (action->text() == entry) found = action;
        QVERIFY2(found != nullptr, qPrintable(entry));
        menu->close();
        found->trigger();
    }
    // The pitches of the tonice default block's modes (C major from mode I), from the core.
    static std::vector<armilo::sound::ModePitches> DefaultBlockModes() {
        armilo::testing::Clicks c;
        c.show();
        return armilo::sound::BlockPitches(c.modes(0));
    }
};

void SoundMenusTest::init() { QVERIFY(openWindow()); }

void SoundMenusTest::cleanup() {
    closeWindow();
    unsetenv("ARMILO_SOUNDFONT");
}

void SoundMenusTest::summaryBoxOffersTheScaleOnceItHoldsASummaryLine() {
    const std::unique_ptr<QMenu> standard(box(1)->createStandardContextMenu());
    // The box's own entries, then the search's and the exercises', set apart.
    const QStringList standardTexts =
        Texts(standard.get()) +
        QStringList({"|", QStringLiteral("Chercher une gamme…"), QStringLiteral("Exercices…")});
    QVERIFY(standardTexts.contains(QStringLiteral("Cop&ier\tCtrl+C")));

    // Before a summary the box holds its start text: its own menu alone.
    WithContextMenu(box(1), [&](QMenu* menu) {
        QVERIFY(menu != nullptr);
        QCOMPARE(Texts(menu), standardTexts);
    });
    press("Baffiche");
    QCOMPARE(box(1)->text(), QStringLiteral("Tonice  n° 01 .00. ( I )  C D E F G A B"));
    WithContextMenu(box(1), [&](QMenu* menu) {
        QVERIFY(menu != nullptr);
        QCOMPARE(Texts(menu), QStringList({QStringLiteral("Écouter la gamme"),
                                           QStringLiteral("Voir la gamme"), "|"}) +
                                  standardTexts);
    });
    // Shift+F10 opens the same menu from the keyboard, as the Menu key does.
    QStringList byKey;
    QTimer::singleShot(0, box(1), [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            byKey = Texts(menu);
            menu->close();
        }
    });
    box(1)->setFocus();
    QTest::keyClick(box(1), Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(byKey.mid(0, 2),
             QStringList({QStringLiteral("Écouter la gamme"), QStringLiteral("Voir la gamme")}));
    // A box the summary did not write, and a box typed into, hold no scale to hear.
    WithContextMenu(box(2), [&](QMenu* menu) { QCOMPARE(Texts(menu), standardTexts); });
    box(1)->setText(QStringLiteral("Tonice  n° 01 .00. ( I )  C D E F G"));
    WithContextMenu(box(1), [&](QMenu* menu) { QCOMPARE(Texts(menu), standardTexts); });
}

void SoundMenusTest::missingSoundFontShowsOneFrenchBoxAndTheWindowGoesOn() {
    const QString missing = QDir(QDir::tempPath()).filePath(QStringLiteral("armilo-none.sf2"));
    setenv("ARMILO_SOUNDFONT", missing.toLocal8Bit().constData(), 1);
    press("Baffiche");
    QList<QString> boxes;
    QTimer answer;  // answers each box as soon as it shows
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (shown == nullptr) return;
        boxes << shown->text();
        QCOMPARE(shown->icon(), QMessageBox::Critical);
        QTest::mouseClick(shown->button(QMessageBox::Ok), Qt::LeftButton);
    });
    answer.start(10);
    // One box a play; the next play looks again, as the user may have installed the package.
    for (int plays = 1; plays <= 2; ++plays) {
        WithContextMenu(box(1), [](QMenu* menu) {
            QVERIFY(menu != nullptr);
            menu->actions().first()->trigger();
        });
        QTRY_COMPARE(boxes.size(), plays);
    }
    QTest::qWait(100);
    QCOMPARE(boxes.size(), 2);
    QVERIFY2(boxes[0].contains(missing), qPrintable(boxes[0]));
    QVERIFY2(boxes[0].contains(QStringLiteral("ARMILO_SOUNDFONT")), qPrintable(boxes[0]));
    QVERIFY2(boxes[0].contains(QStringLiteral("paquet Debian timgm6mb-soundfont")),
             qPrintable(boxes[0]));
    // The window goes on: clicks still work.
    press("Bdiaton1");
    QTRY_VERIFY(window_->isVisible());
    QCOMPARE(box(1)->text(), QStringLiteral("Tonice  n° 01 .00. ( I )  C D E F G A B"));
}

void SoundMenusTest::reportRowsOfferTheirModeAndTheBlock() {
    press("Baffiche");
    press("Bdiaton1");
    QCOMPARE(list()->rowCount(), 15);
    const QString listen = QStringLiteral("Écouter ce mode");
    const QString exportMidi = QStringLiteral("Exporter en MIDI…");
    // A mode's row and its formula row: the mode and the block, after the list's own entries;
    // the closing row: the block.
    for (int row : {0, 1, 12, 13}) {
        const QStringList texts = listMenu(row);
        QVERIFY2(texts.size() >= 4, qPrintable(QString::number(row)));
        // Other features' entries follow, each set apart; the search's comes last. The view's
        // comes just before the sound's.
        const qsizetype at = texts.indexOf(listen);
        QVERIFY2(at > 1, qPrintable(QString::number(row)));
        QCOMPARE(texts.mid(at - 2, 4),
                 QStringList({"|", QStringLiteral("Voir ce mode"), listen, exportMidi}));
        QCOMPARE(texts.mid(texts.size() - 2), QStringList({QStringLiteral("Chercher une gamme…"),
                                                           QStringLiteral("Exercices…")}));
    }
    QVERIFY(!listMenu(14).contains(listen));
    QVERIFY(listMenu(14).contains(exportMidi));
    QVERIFY(!listMenu(-1).contains(listen));
    QVERIFY(!listMenu(-1).contains(exportMidi));
    // The formula row gives the mode above it: mode II crosses from B to C.
    const auto modes = DefaultBlockModes();
    QCOMPARE(sound()->modeOfRow(2), std::optional(modes[1]));
    QCOMPARE(sound()->modeOfRow(3), std::optional(modes[1]));
    QCOMPARE(modes[1], (armilo::sound::ModePitches{62, 64, 65, 67, 69, 71, 72, 74}));
    QCOMPARE(sound()->modeOfRow(14), std::nullopt);
}

void SoundMenusTest::exportWritesTheSelectedModesOrTheBlockUnderTheMouse() {
    press("Baffiche");
    press("Bdiaton1");
    press("Bdiaton1");  // a second block: the one under the mouse is taken, not both
    const auto modes = DefaultBlockModes();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("modes.mid"));
    const auto exportFrom = [&](int row) {
        QString title;
        QTimer answer;  // answers the file dialog as soon as it shows, as its Save button does
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            title = dialog->windowTitle();
            QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));  // the French one
            dialog->selectFile(file);
            static_cast<QDialog*>(dialog)->accept();
        });
        answer.start(10);
        clickListEntry(row, QStringLiteral("Exporter en MIDI…"));
        answer.stop();
        if (title != QStringLiteral("Exporter en MIDI"))
            return std::string("no dialog: ") + title.toStdString();
        std::ifstream in(file.toStdString(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const auto bytes = [](std::vector<armilo::sound::ModePitches> chosen) {
        return armilo::sound::MidiFileBytes(armilo::sound::ModeSequence(chosen));
    };
    QCOMPARE(exportFrom(20), bytes(modes));
    // Rows 3 to 6: the formula row of mode II, both rows of mode III, mode IV's row.
    list()->setCurrentRow(3);
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      list()->rowRect(6).center());
    QCOMPARE(list()->selectedRows(), QList<int>({3, 4, 5, 6}));
    QVERIFY(QFile::remove(file));  // or the dialog would ask whether to replace it
    QCOMPARE(exportFrom(20), bytes({modes[1], modes[2], modes[3]}));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({"modes.mid"}));
}

// The export given a file name of every kind: written without a word, or one French error box
// naming the file; no device node or FIFO replaced, nothing left over.
void SoundMenusTest::exportToEveryKindOfTarget() {
    using armilo::testing::WriteOutcome;
    press("Baffiche");
    press("Bdiaton1");
    const auto modes = DefaultBlockModes();
    const std::string bytes = armilo::sound::MidiFileBytes(armilo::sound::ModeSequence(modes));
    for (const auto kind : armilo::testing::AllTargetKinds()) {
        const QByteArray name = armilo::testing::NameOf(kind);
        armilo::testing::TempFolder folder;
        armilo::testing::WriteTarget target(kind, folder.path);
        if (!target.skipReason().empty()) continue;
        const QString path = QString::fromStdString(target.path());
        QStringList boxes;
        bool written = false;
        armilo::ui_test::AnswerModals([&] { written = sound()->exportMidiTo(path, modes); },
                                      [&](QWidget& modal) {
                                          auto* shown = qobject_cast<QMessageBox*>(&modal);
                                          QVERIFY(shown != nullptr);
                                          QCOMPARE(shown->icon(), QMessageBox::Critical);
                                          boxes << shown->text();
                                          shown->accept();
                                      });
        QVERIFY2(written == (target.expected() == WriteOutcome::Written), name);
        QCOMPARE(boxes.size(), written ? 0 : 1);
        if (!written) {
            QVERIFY2(boxes[0].startsWith(QStringLiteral("Impossible d'écrire")) &&
                         boxes[0].contains(path) && boxes[0].endsWith('.'),
                     qPrintable(boxes[0]));
        }
        for (const std::string& problem : target.problemsAfter(bytes))
            QFAIL(qPrintable(name + ": " + QByteArray::fromStdString(problem)));
    }
}

void SoundMenusTest::doubleClickPlaysAModesRowOnly() {
    setenv("ARMILO_SOUNDFONT", "/nonexistent/none.sf2", 1);
    press("Baffiche");
    press("Bdiaton1");
    int boxes = 0;
    QTimer answer;  // a play that fails shows its box: that is how a play is seen here
    connect(&answer, &QTimer::timeout, this, [&] {
        if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++boxes;
            shown->accept();
        }
    });
    answer.start(10);
    for (int row : {1, 14}) {  // a formula row, the closing row
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, list()->rowRect(row).center());
    }
    QTest::qWait(300);
    QCOMPARE(boxes, 0);
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, list()->rowRect(2).center());
    QTRY_COMPARE(boxes, 1);
}

QTEST_MAIN(SoundMenusTest)
#include "sound_menus_test.moc"
