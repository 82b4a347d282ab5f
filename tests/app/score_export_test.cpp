// « Exporter en MusicXML… » in the real window's report list menu: where it shows, what it
// writes for the block under the mouse and for a selection across two blocks, and the error box.
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <fstream>
#include <iterator>

#include "clicks.h"
#include "files/musicxml.h"
#include "main_window/gammes_window.h"
#include "program/french_translations.h"
#include "report_list/report_list.h"
#include "window_fixture.h"

namespace {

const QString kEntry = QStringLiteral("Exporter en MusicXML…");

}  // namespace

class ScoreExportTest : public QObject, armilo::ui_test::WindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { InstallFrenchTranslations(*qApp); }
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }
    void theEntryStandsBesideTheMidiExport();
    void writesTheBlockUnderTheMouseOrTheSelectionBlockByBlock();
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
    // Clicks our entry for `row` and answers the dialog with `file`, as its Save button does;
    // `onModal` then sees any box that follows. Returns the dialog's title.
    QString exportFrom(int row, const QString& file,
                       const std::function<void(QWidget*)>& onModal = {}) {
        QString title;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                title = dialog->windowTitle();
                dialog->selectFile(file);
                static_cast<QDialog*>(dialog)->accept();
            } else if (modal != nullptr && onModal) {
                onModal(modal);
            }
        });
        answer.start(10);
        QMenu* menu = list()->showContextMenu(row, list()->mapToGlobal(QPoint(20, 40)));
        QAction* found = nullptr;
        for (QAction* action : menu != nullptr ? menu->actions() : QList<QAction*>())
            if (action->text() == kEntry) found = action;
        if (menu != nullptr) menu->close();
        if (found != nullptr) found->trigger();
        answer.stop();
        return title;
    }
    // The tonice block at its defaults, C major from mode I, from the core.
    static std::vector<armilo::SpelledMode> DefaultBlock() {
        armilo::testing::Clicks c;
        c.show();
        return c.modes(0);
    }
    static std::string Contents(const QString& path) {
        std::ifstream in(path.toStdString(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

void ScoreExportTest::theEntryStandsBesideTheMidiExport() {
    QVERIFY(!listMenu(-1).contains(kEntry));
    press("Baffiche");
    press("Bdiaton1");
    for (int row : {0, 1, 13, 14}) {
        const QStringList texts = listMenu(row);
        const qsizetype midi = texts.indexOf(QStringLiteral("Exporter en MIDI…"));
        QVERIFY2(midi >= 0 && texts.value(midi + 1) == kEntry, qPrintable(texts.join(',')));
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
