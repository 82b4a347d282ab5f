// « Exporter en MusicXML… » and « Exporter en LilyPond… » in the real window's report list menu
// and in the mode view: where they show, what they write (as armilo-cli writes the same block and
// spelling) for the block under the mouse and for a selection, LilyPond's verdict on the source,
// and the error box.
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <fstream>
#include <iterator>
#include <sstream>

#include "cli.h"
#include "clicks.h"
#include "files/lilypond.h"
#include "files/musicxml.h"
#include "main_window/gammes_window.h"
#include "mode_view/mode_view.h"
#include "report_list/report_list.h"
#include "score/score_export.h"
#include "selection/catalogue.h"
#include "shared/french_translations.h"
#include "widgets/edit_box.h"
#include "widgets/radio_group.h"
#include "window_clicks.h"
#include "window_fixture.h"

namespace {

const QString kEntry = QStringLiteral("Exporter en MusicXML…");
const QString kLilyPondEntry = QStringLiteral("Exporter en LilyPond…");
const QString kExact = QStringLiteral("Orthographe exacte");
const QString kReadable = QStringLiteral("Lisible (deux signes au plus)");

// A block as the form clicks it and armilo-cli names it.
struct Block {
    const char* tonic;
    const char* mode;
    int family;
    const char* scale;  // its item's caption
};
// Four notes of every mode beyond two signs, and no letter shift that helps: the far notes alone
// are respelled.
constexpr Block kRespelled = {"E", "IV", 4, "66 o45x"};
// Every mode shifted to another first letter; named « Mélode ».
constexpr Block kShifted = {"F", "III", 2, "65 ^3.."};

std::string Contents(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// What armilo-cli writes at `path` for `block` with `options` (« --lilypond », …) after it.
std::string CliFile(const Block& block, const QString& path, std::vector<std::string> options) {
    std::vector<std::string> args = {
        "--tonic",   block.tonic, "--mode",
        block.mode,  "--scale",   block.scale,
        "--summary", "--table",   std::string(armilo::Families()[block.family].name)};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(path.toStdString());
    std::ostringstream out, err;
    if (armilo::cli::run(args, out, err) != 0) qWarning("armilo-cli: %s", err.str().c_str());
    return Contents(path);
}

}  // namespace

Q_DECLARE_METATYPE(Block)

class ScoreExportTest : public QObject, armilo::ui_test::WindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { InstallFrenchTranslations(*qApp); }
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }
    void theEntryStandsBesideTheMidiExport();
    void writesTheBlockUnderTheMouseOrTheSelectionBlockByBlock();
    void eachExportWritesWhatTheCliWrites_data();
    void eachExportWritesWhatTheCliWrites();
    void aRightClickWithNothingSelectedTakesTheWholeBlock();
    void theModeViewsWriteAsTheTable();
    void lilyPondCompilesTheWindowsSource();
    void aFailedWriteShowsTheErrorBox();

  private:
    void press(const char* name) {
        QTest::mouseClick(window_->findChild<QPushButton*>(QString::fromLatin1(name)),
                          Qt::LeftButton);
    }
    armilo::ui::ReportList* list() const {
        return window_->findChild<armilo::ui::ReportList*>(QStringLiteral("ListView1"));
    }
    QStringList listMenu(int row) {
        QMenu* menu = list()->showContextMenu(row, list()->mapToGlobal(QPoint(20, 40)));
        if (menu == nullptr) return {};
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
        menu->close();
        return texts;
    }
    // Runs `trigger` and answers the save dialog it opens with `file` and the kind of file that
    // starts with `kind` (the first if empty), as its Save button does; `onModal` then sees any
    // box that follows. Returns the dialog's title.
    QString answering(const std::function<void()>& trigger, const QString& file,
                      const QString& kind = {}, const std::function<void(QWidget*)>& onModal = {}) {
        QString title;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                title = dialog->windowTitle();
                for (const QString& filter : dialog->nameFilters())
                    if (!kind.isEmpty() && filter.startsWith(kind))
                        dialog->selectNameFilter(filter);
                dialog->selectFile(file);
                static_cast<QDialog*>(dialog)->accept();
            } else if (modal != nullptr && onModal) {
                onModal(modal);
            }
        });
        answer.start(10);
        trigger();
        answer.stop();
        return title;
    }
    // Clicks `entry` in `menu`, closing it.
    static void clickEntry(QMenu* menu, const QString& entry) {
        QAction* found = nullptr;
        for (QAction* action : menu != nullptr ? menu->actions() : QList<QAction*>())
            if (action->text() == entry) found = action;
        if (menu != nullptr) menu->close();
        QVERIFY2(found != nullptr, qPrintable(entry));
        found->trigger();
    }
    // Clicks `entry` of the menu for `row` and answers the dialog; see answering.
    QString exportFrom(int row, const QString& file,
                       const std::function<void(QWidget*)>& onModal = {},
                       const QString& entry = kEntry, const QString& kind = {}) {
        return answering(
            [&] {
                clickEntry(list()->showContextMenu(row, list()->mapToGlobal(QPoint(20, 40))),
                           entry);
            },
            file, kind, onModal);
    }
    // The same from the menu a right click on `row` opens, the press first, as the mouse does.
    void exportByRightClick(int row, const QString& file, const QString& entry) {
        QWidget* viewport = list()->viewport();
        const QPoint at = list()->rowRect(row).center();
        answering(
            [&] {
                QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, at);
                QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
                QApplication::sendEvent(viewport, &event);
                QTest::mouseRelease(viewport, Qt::RightButton, Qt::NoModifier, at);
                QMenu* shown = nullptr;
                for (QMenu* menu : list()->findChildren<QMenu*>())
                    if (menu->isVisible()) shown = menu;
                clickEntry(shown, entry);
            },
            file);
    }
    // Clicks the form as a user makes `block`'s rows.
    void showBlock(const Block& block) {
        using armilo::ui::RadioGroup;
        namespace t = armilo::ui_test;
        const auto text = [](std::string_view s) {
            return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
        };
        t::Pick(t::Find<RadioGroup>(*window_, QStringLiteral("RGtonalite")), text(block.tonic));
        t::Pick(t::Find<RadioGroup>(*window_, QStringLiteral("RGmodalite")), text(block.mode));
        t::ShowSheet(t::Find<QTabWidget>(*window_, QStringLiteral("PCgamma")), block.family);
        t::Pick(t::Find<RadioGroup>(*window_, text(armilo::Families()[block.family].groupName)),
                text(block.scale));
        press("Baffiche");
        press(QStringLiteral("Bdiaton%1").arg(block.family + 1).toLatin1().constData());
    }
    armilo::ui::ModeView* modeView() const { return window_->findChild<armilo::ui::ModeView*>(); }
    // Clicks the mode view's button that reads `text`.
    void pressInView(const QString& text) {
        for (QPushButton* button : modeView()->findChildren<QPushButton*>())
            if (button->text() == text) return button->click();
        QFAIL(qPrintable(text));
    }
    // The tonice block at its defaults, C major from mode I, from the core.
    static std::vector<armilo::SpelledMode> DefaultBlock() {
        armilo::testing::Clicks c;
        c.show();
        return c.modes(0);
    }
};

void ScoreExportTest::theEntryStandsBesideTheMidiExport() {
    QVERIFY(!listMenu(-1).contains(kEntry));
    press("Baffiche");
    press("Bdiaton1");
    for (int row : {0, 1, 13, 14}) {
        const QStringList texts = listMenu(row);
        const qsizetype midi = texts.indexOf(QStringLiteral("Exporter en MIDI…"));
        QVERIFY2(
            midi >= 0 && texts.value(midi + 1) == kEntry && texts.value(midi + 2) == kLilyPondEntry,
            qPrintable(texts.join(',')));
    }
    QVERIFY(!listMenu(-1).contains(kEntry));
}

void ScoreExportTest::writesTheBlockUnderTheMouseOrTheSelectionBlockByBlock() {
    press("Baffiche");
    press("Bdiaton1");
    press("Bdiaton1");
    const std::vector<armilo::SpelledMode> modes = DefaultBlock();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("modes.musicxml"));
    QCOMPARE(exportFrom(20, file), QStringLiteral("Exporter en MusicXML"));
    const std::string heading = "tonice 01 .00. sur C";
    const std::string name = "Tonice n° 01 sur do";
    QCOMPARE(Contents(file),
             armilo::MusicXmlScore(std::vector<armilo::ScoreBlock>{{heading, modes, name}}));
    // Mode VII's formula row, the first block's closing row, the second block's mode I and its
    // formula row: each block's mode under its own heading.
    list()->setCurrentRow(13);
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      list()->rowRect(16).center());
    QCOMPARE(list()->selectedRows(), QList<int>({13, 14, 15, 16}));
    QVERIFY(QFile::remove(file));  // or the dialog would ask whether to replace it
    QCOMPARE(exportFrom(2, file), QStringLiteral("Exporter en MusicXML"));
    QCOMPARE(Contents(file), armilo::MusicXmlScore(std::vector<armilo::ScoreBlock>{
                                 {heading, {modes[6]}, name}, {heading, {modes[0]}, name}}));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({"modes.musicxml"}));
}

void ScoreExportTest::eachExportWritesWhatTheCliWrites_data() {
    QTest::addColumn<Block>("block");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("options");
    const QStringList exact = {"--musicxml"};
    const QStringList readable = {"--spelling", "lisible", "--musicxml"};
    const QStringList lilyPond = {"--lilypond"};
    QTest::newRow("respelled, exact") << kRespelled << kEntry << kExact << exact;
    QTest::newRow("respelled, readable") << kRespelled << kEntry << kReadable << readable;
    QTest::newRow("respelled, LilyPond") << kRespelled << kLilyPondEntry << QString() << lilyPond;
    QTest::newRow("shifted, readable") << kShifted << kEntry << kReadable << readable;
    QTest::newRow("shifted, LilyPond") << kShifted << kLilyPondEntry << QString() << lilyPond;
}

void ScoreExportTest::eachExportWritesWhatTheCliWrites() {
    QFETCH(Block, block);
    QFETCH(QString, entry);
    QFETCH(QString, kind);
    QFETCH(QStringList, options);
    showBlock(block);
    QTemporaryDir folder;
    const QString suffix = entry == kEntry ? QStringLiteral("musicxml") : QStringLiteral("ly");
    const QString file = folder.filePath(QStringLiteral("window.") + suffix);
    exportFrom(0, file, {}, entry, kind);
    std::vector<std::string> cliOptions;
    for (const QString& option : options) cliOptions.push_back(option.toStdString());
    const std::string cli =
        CliFile(block, folder.filePath(QStringLiteral("cli.") + suffix), cliOptions);
    QVERIFY(cli.size() > 1000);
    QCOMPARE(Contents(file), cli);
}

void ScoreExportTest::aRightClickWithNothingSelectedTakesTheWholeBlock() {
    showBlock(kShifted);
    QTemporaryDir folder;
    const std::string wholeBlock = CliFile(kShifted, folder.filePath("cli.ly"), {"--lilypond"});
    const QString file = folder.filePath(QStringLiteral("modes.ly"));
    // Mode V's row: the click selects it, as lists do, and the export still takes the block;
    // so does a second right click, on a selection the user never made.
    for (int time = 0; time < 2; ++time) {
        exportByRightClick(4, file, kLilyPondEntry);
        QCOMPARE(list()->selectedRows(), QList<int>({4}));
        QCOMPARE(Contents(file), wholeBlock);
        QVERIFY(QFile::remove(file));
    }
    // Once chosen, the selection is what it takes, and a right click outside it takes its row.
    const std::vector<armilo::ScoreBlock> table =
        window_->findChild<armilo::ui::ScoreExport*>(QStringLiteral("score"))->blocksToExport(0);
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->rowRect(4).center());
    exportByRightClick(4, file, kLilyPondEntry);
    armilo::ScoreBlock modeV = table.front();
    modeV.modes = {table.front().modes[2]};
    QCOMPARE(Contents(file), armilo::LilyPondScore(std::vector{modeV}));
    QVERIFY(QFile::remove(file));
    exportByRightClick(6, file, kLilyPondEntry);
    QCOMPARE(list()->selectedRows(), QList<int>({6}));
    modeV.modes = {table.front().modes[3]};
    QCOMPARE(Contents(file), armilo::LilyPondScore(std::vector{modeV}));
}

void ScoreExportTest::theModeViewsWriteAsTheTable() {
    showBlock(kShifted);
    QTemporaryDir folder;
    // « Voir ce mode » on mode IV, and the table with that mode selected.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->rowRect(2).center());
    const QString fromTable = folder.filePath(QStringLiteral("table.ly"));
    exportFrom(2, fromTable, {}, kLilyPondEntry);
    clickEntry(list()->showContextMenu(2, list()->mapToGlobal(QPoint(20, 40))),
               QStringLiteral("Voir ce mode"));
    QVERIFY(modeView() != nullptr);
    const QString fromView = folder.filePath(QStringLiteral("view.ly"));
    answering([&] { pressInView(kLilyPondEntry); }, fromView);
    QVERIFY(Contents(fromTable).find("Mélode n° 65 sur fa") != std::string::npos);
    QCOMPARE(Contents(fromView), Contents(fromTable));
    // « Voir la gamme » on the summary box, the block's first mode, III on F.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->rowRect(0).center());
    const QString tableFirst = folder.filePath(QStringLiteral("table.musicxml"));
    exportFrom(0, tableFirst, {}, kEntry, kReadable);
    auto* box = window_->findChild<armilo::ui::EditBox*>(QStringLiteral("Edit3"));
    QTimer::singleShot(0, box, [] {
        clickEntry(qobject_cast<QMenu*>(QApplication::activePopupWidget()),
                   QStringLiteral("Voir la gamme"));
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &event);
    const QString scaleView = folder.filePath(QStringLiteral("scale.musicxml"));
    answering([&] { pressInView(kEntry); }, scaleView, kReadable);
    QVERIFY(Contents(tableFirst).find("orthographe adaptée") != std::string::npos);
    QCOMPARE(Contents(scaleView), Contents(tableFirst));
}

void ScoreExportTest::lilyPondCompilesTheWindowsSource() {
#ifndef ARMILO_LILYPOND
    QSKIP("lilypond was not found when the build was configured");
#else
    showBlock(kRespelled);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("respelled.ly"));
    exportFrom(0, file, {}, kLilyPondEntry);
    QProcess lilyPond;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), folder.path());
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), folder.filePath(QStringLiteral("cache")));
    lilyPond.setProcessEnvironment(environment);
    lilyPond.setWorkingDirectory(folder.path());
    lilyPond.setProcessChannelMode(QProcess::MergedChannels);
    lilyPond.start(QStringLiteral(ARMILO_LILYPOND),
                   {QStringLiteral("--png"), QStringLiteral("-dresolution=110"),
                    QStringLiteral("-o"), QStringLiteral("respelled"), file});
    QVERIFY(lilyPond.waitForFinished(100000));
    const QString output = QString::fromUtf8(lilyPond.readAll());
    QCOMPARE(lilyPond.exitCode(), 0);
    static const QRegularExpression warned(QStringLiteral("warning|error|avertissement|erreur"),
                                           QRegularExpression::CaseInsensitiveOption);
    QVERIFY2(!output.contains(warned), qPrintable(output));
    const QString picture = folder.filePath(QStringLiteral("respelled.png"));
    QVERIFY(QFile::exists(picture));
    if (const QString artefacts = qEnvironmentVariable("ARMILO_ARTEFACTS"); !artefacts.isEmpty()) {
        QDir().mkpath(artefacts);
        QFile::remove(artefacts + QStringLiteral("/window-respelled-ly.png"));
        QFile::copy(picture, artefacts + QStringLiteral("/window-respelled-ly.png"));
    }
#endif
}

void ScoreExportTest::aFailedWriteShowsTheErrorBox() {
    press("Baffiche");
    press("Bdiaton1");
    // A link into a folder that does not exist: the dialog takes the name, the writer cannot.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("modes.musicxml"));
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("none/modes.musicxml")), file));
    QStringList boxes;
    exportFrom(0, file, [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box != nullptr);
        boxes << box->text();
        QCOMPARE(box->icon(), QMessageBox::Critical);
        box->button(QMessageBox::Ok)->click();
    });
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].contains(QStringLiteral("n'existe pas")), qPrintable(boxes[0]));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::System),
             QStringList({"modes.musicxml"}));  // the link alone, nothing beside it
    QCOMPARE(list()->rowCount(), 15);
}

QTEST_MAIN(ScoreExportTest)
#include "score_export_test.moc"
