// The report list of the real window as a table: select, copy, the context menu, clear and
// save, compared with what armilo-cli prints for the same clicks.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QtTest>
#include <functional>
#include <memory>
#include <sstream>

#include "cli.h"
#include "main_window/gammes_window.h"
#include "report_list/report_list.h"
#include "report_list/report_list_actions.h"
#include "shared/french_translations.h"
#include "widgets/edit_box.h"
#include "widgets/radio_group.h"
#include "window_clicks.h"
#include "window_fixture.h"

using armilo::ui::EditBox;
using armilo::ui::RadioGroup;
using armilo::ui::ReportList;
using namespace armilo::ui_test;

namespace {

// The entry of `menu` named `text`; other code adds entries of its own to the list's menu.
QAction* EntryOf(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions())
        if (action->text() == text) return action;
    qFatal("no menu entry %s", qPrintable(text));
}

// What armilo-cli prints for `args`.
QString Cli(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = armilo::cli::run(args, out, err);
    if (status != 0) qWarning("armilo-cli: %s", err.str().c_str());
    return QString::fromStdString(out.str());
}

// The clicks of the tests below, as armilo-cli spells them.
const std::vector<std::string> kRoad = {"--tonic", "D",         "--mode",  "III",   "--scale",
                                        "02 -2..", "--summary", "--table", "tonale"};

std::vector<std::string> With(std::vector<std::string> args,
                              std::initializer_list<const char*> more) {
    for (const char* arg : more) args.emplace_back(arg);
    return args;
}

// One CSV record per line, cells unquoted as RFC 4180 says.
QList<QStringList> ParseCsv(const QString& text) {
    QList<QStringList> records;
    QStringList record;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            record << cell, cell.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            record << cell, cell.clear();
            records << record, record.clear();
            ++i;
        } else {
            cell += c;
        }
    }
    return records;
}

QList<QStringList> ParseTsv(const QString& text) {
    QList<QStringList> records;
    QStringList lines = text.split('\n');
    if (lines.last().isEmpty()) lines.removeLast();
    for (const QString& line : lines) records << line.split('\t');
    return records;
}

// Sets or clears the immutable flag of a folder, which even root cannot write into.
bool SetImmutable(const QString& folder, bool on) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

}  // namespace

class ReportListActionsTest : public QObject, armilo::ui_test::WindowFixture {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void selectedRowsCopyAsTheCliPrintsThem();
    void copyWritesEveryCharacterAsUtf8();
    void menuEntriesFollowTheList_data();
    void menuEntriesFollowTheList();
    void clearingEmptiesOnlyTheList();
    void saveWritesEveryRowBySuffix_data();
    void saveWritesEveryRowBySuffix();
    void failedSaveKeepsTheEarlierFile_data();
    void failedSaveKeepsTheEarlierFile();

  private:
    template <class T>
    T* control(const char* name) const {
        return &Find<T>(*window_, QString::fromLatin1(name));
    }
    ReportList* list() const { return control<ReportList>("ListView1"); }
    void pick(const char* groupName, const QString& caption);
    void press(const char* name) { Press(*control<QPushButton>(name)); }
    // The clicks of kRoad.
    void road();
    void clickRow(int row, Qt::KeyboardModifiers modifiers = {}) {
        list()->scrollToRow(row);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, modifiers,
                          list()->rowRect(row).center());
    }
    // The context menu from the keyboard, its entries without their shortcuts.
    QMenu* openMenu();
    QString boxesAndState() const;
};

void ReportListActionsTest::init() { QVERIFY(openWindow()); }

void ReportListActionsTest::cleanup() { closeWindow(); }

void ReportListActionsTest::pick(const char* groupName, const QString& caption) {
    Pick(*control<RadioGroup>(groupName), caption);
}

void ReportListActionsTest::road() {
    pick("RGtonalite", "D");
    pick("RGmodalite", "III");
    ShowSheet(*control<QTabWidget>("PCgamma"), 1);
    pick("RGatone", "02 -2..");
    press("Baffiche");
    press("Bdiaton2");
}

QMenu* ReportListActionsTest::openMenu() {
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_F10, Qt::ShiftModifier);
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible()) return menu;
    return nullptr;
}

QString ReportListActionsTest::boxesAndState() const {
    QStringList parts;
    for (int k = 1; k <= 7; ++k)
        parts << control<EditBox>(QByteArray("Edit" + QByteArray::number(k)).constData())->text();
    const armilo::CalculatorState& s = window_->state();
    parts << QString::number(s.CurrentMode) << QString::number(s.ChosenMode)
          << QString::number(s.TonicIndex) << QString::number(s.FamilyCursor)
          << QString::fromStdString(s.TonicName);
    for (const auto* texts :
         {&s.ModeNames, &s.NoteLetters, &s.ScaleLabels, &s.StepPatterns, &s.DisplayLetters})
        for (const std::string& text : *texts) parts << QString::fromStdString(text);
    for (int mark : s.FamilyMarks) parts << QString::number(mark);
    for (const auto& notes : s.SpelledNotes)
        for (const std::string& note : notes) parts << QString::fromStdString(note);
    for (const auto& family : s.DegreeFormulas)
        for (const auto& formula : family)
            for (const std::string& text : formula) parts << QString::fromStdString(text);
    return parts.join('|');
}

void ReportListActionsTest::selectedRowsCopyAsTheCliPrintsThem() {
    road();
    press("Bdiaton2");
    QCOMPARE(list()->rowCount(), 30);
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString twoBlocks = Cli(With(kRoad, {"--table", "tonale", "--tsv", "--header"}));
    const QStringList cliLines = twoBlocks.split('\n');  // header, 30 rows, ""

    // One whole block by click and Shift+click: exactly the CLI's text for one press.
    clickRow(0);
    clickRow(14, Qt::ShiftModifier);
    QTest::keyClick(list(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), Cli(With(kRoad, {"--tsv", "--header"})));

    // Scattered rows, by Ctrl+click and the arrows: in row order, whatever the order of clicks.
    clickRow(4);
    QTest::keyClick(list(), Qt::Key_Up, Qt::ShiftModifier);  // 3..4
    clickRow(29, Qt::ControlModifier);                       // the closing row: ten empty cells
    clickRow(20, Qt::ControlModifier);
    QCOMPARE(list()->selectedRows(), (QList<int>{3, 4, 20, 29}));
    QTest::keyClick(list(), Qt::Key_C, Qt::ControlModifier);
    const QStringList expected = {cliLines[0],  cliLines[4],  cliLines[5],
                                  cliLines[21], cliLines[30], ""};
    QCOMPARE(clipboard->text(), expected.join('\n'));
    QCOMPARE(clipboard->text().split('\n')[4].count('\t'), 9);

    // Everything, by Ctrl+A; the HTML gives a word processor one cell per cell.
    QTest::keyClick(list(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(list(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), twoBlocks);
    const QMimeData* data = clipboard->mimeData();
    QVERIFY(data->hasHtml());
    QTextDocument document;
    document.setHtml(data->html());
    QTextTable* table = nullptr;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (table == nullptr) table = qobject_cast<QTextTable*>(frame);
    QVERIFY(table != nullptr);
    QCOMPARE(table->rows(), 31);
    QCOMPARE(table->columns(), 10);
    const auto cellText = [&](int r, int c) {
        const QTextTableCell cell = table->cellAt(r, c);
        QTextCursor from = cell.firstCursorPosition();
        from.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return from.selectedText();
    };
    QCOMPARE(cellText(0, 1), QString("modegré"));
    for (int r = 0; r < 30; ++r)
        for (int c = 0; c < 10; ++c) QCOMPARE(cellText(r + 1, c), list()->cell(r, c));

    // The copy holds the rows it took, written only when asked for: rows appended later are not
    // in it, and a clear of the list leaves it whole.
    QVERIFY(data->formats().contains("application/x-gnumeric"));
    press("Bdiaton2");
    list()->clear();
    QCOMPARE(clipboard->text(), twoBlocks);
    // Gnumeric's form holds one text cell for every text.
    int texts = 0;
    for (const QString& line : twoBlocks.split('\n', Qt::SkipEmptyParts))
        for (const QString& cell : line.split('\t')) texts += cell.isEmpty() ? 0 : 1;
    QCOMPARE(data->data("application/x-gnumeric").count("ValueType=\"60\""), texts);

    // Nothing selected: the clipboard keeps what it held.
    clickRow(0, Qt::ControlModifier);
    list()->clearSelection();
    clipboard->setText("kept");
    QTest::keyClick(list(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QString("kept"));
}

// The copy reads the list's own store: a character outside the first plane is one character, and
// a lone surrogate (no text the program makes, but the list takes any) becomes U+FFFD.
void ReportListActionsTest::copyWritesEveryCharacterAsUtf8() {
    const QString lone(QChar(0xD800));
    list()->appendRows({{QString::fromUtf8("é\U0001D12A"), lone + "a", "b" + lone}});
    list()->selectAll();
    QTest::keyClick(list(), Qt::Key_C, Qt::ControlModifier);
    const QByteArray tsv = QGuiApplication::clipboard()->mimeData()->data("text/plain");
    QCOMPARE(tsv.split('\n').value(1), QByteArray("\t\xC3\xA9\xF0\x9D\x84\xAA\t\xEF\xBF\xBD"
                                                  "a\tb\xEF\xBF\xBD\t\t\t\t\t\t"));
}

void ReportListActionsTest::menuEntriesFollowTheList_data() {
    QTest::addColumn<bool>("withRows");
    QTest::addColumn<bool>("withSelection");
    QTest::addColumn<QList<bool>>("enabled");
    QTest::newRow("empty list") << false << false
                                << QList<bool>{false, false, false, false, true, true};
    QTest::newRow("rows, none selected")
        << true << false
        << QList<bool>{false, true, true, true, true, true, true, true, true, true, true, true};
    QTest::newRow("a row selected")
        << true << true
        << QList<bool>{true, true, true, true, true, true, true, true, true, true, true, true};
}

void ReportListActionsTest::menuEntriesFollowTheList() {
    QFETCH(bool, withRows);
    QFETCH(bool, withSelection);
    QFETCH(QList<bool>, enabled);
    if (withRows) road();
    if (withSelection) clickRow(2);
    QMenu* menu = openMenu();
    QVERIFY(menu != nullptr);
    QStringList texts;
    QList<bool> states;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        texts << action->text();
        states << action->isEnabled();
    }
    QStringList expected{"Copier", "Tout sélectionner", "Enregistrer le tableau sous…",
                         "Effacer le tableau"};
    // The current row is a mode's: its chords, its view, the sound entries and the score export
    // follow.
    if (withRows)
        expected << "Accords de ce mode"
                 << "Voir ce mode"
                 << "Écouter ce mode"
                 << "Exporter en MIDI…"
                 << "Exporter en MusicXML…"
                 << "Exporter en LilyPond…";
    expected << "Chercher une gamme…"
             << "Exercices…";  // last, with or without rows
    QCOMPARE(texts, expected);
    QCOMPARE(states, enabled);
    if (withRows) {
        menu->actions()[1]->trigger();  // « Tout sélectionner »
        QCOMPARE(list()->selection().count(), list()->rowCount());
    }
    menu->close();
}

void ReportListActionsTest::clearingEmptiesOnlyTheList() {
    road();
    clickRow(3);
    const QString before = boxesAndState();
    const QString firstRow = list()->subItems(0).join('|');
    const auto clearAnswering = [&](QMessageBox::StandardButton answer) {
        QString question;
        AnswerModals([&] { EntryOf(openMenu(), "Effacer le tableau")->trigger(); },
                     [&](QWidget& modal) {
                         auto* box = qobject_cast<QMessageBox*>(&modal);
                         QVERIFY(box != nullptr);
                         question = box->text();
                         QCOMPARE(box->button(QMessageBox::Yes)->text().remove('&'),
                                  QString("Oui"));
                         QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
                         box->button(answer)->click();
                     });
        return question;
    };

    QCOMPARE(clearAnswering(QMessageBox::No), QString("Effacer les 15 lignes du tableau ?"));
    QCOMPARE(list()->rowCount(), 15);
    clearAnswering(QMessageBox::Yes);
    QCOMPARE(list()->rowCount(), 0);
    QVERIFY(list()->selection().isEmpty());
    QCOMPARE(boxesAndState(), before);

    // The next block starts an empty list again, under the same headers.
    press("Bdiaton2");
    QCOMPARE(list()->rowCount(), 15);
    QCOMPARE(list()->subItems(0).join('|'), firstRow);
    QCOMPARE(list()->verticalScrollBar()->value(), 0);
    QCOMPARE(list()->columnCaption(1), QString("modegré"));
}

void ReportListActionsTest::saveWritesEveryRowBySuffix_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("saved");  // the dialog adds the filter's suffix to a bare name
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("wide");  // one more row, with more sub-items than the list has columns
    QTest::newRow("csv") << "modes.csv"
                         << "modes.csv"
                         << "csv" << false;
    QTest::newRow("tsv") << "modes.tsv"
                         << "modes.tsv"
                         << "tsv" << false;
    QTest::newRow("TSV, capitals") << "MODES.TSV"
                                   << "MODES.TSV"
                                   << "tsv" << false;
    QTest::newRow("tab") << "modes.tab"
                         << "modes.tab"
                         << "tsv" << false;
    QTest::newRow("no suffix") << "modes"
                               << "modes.csv"
                               << "csv" << false;
    QTest::newRow("txt") << "modes.txt"
                         << "modes.txt"
                         << "csv" << false;
    QTest::newRow("xlsx") << "modes.xlsx"
                          << "modes.xlsx"
                          << "xlsx" << false;
    QTest::newRow("a row wider than the table") << "modes.csv"
                                                << "modes.csv"
                                                << "csv" << true;
}

void ReportListActionsTest::saveWritesEveryRowBySuffix() {
    QFETCH(QString, name);
    QFETCH(QString, saved);
    QFETCH(QString, form);
    QFETCH(bool, wide);
    road();
    press("Bdiaton2");
    if (wide) list()->appendRows({QString("a b c d e f g h i j k").split(' ')});
    const int rows = list()->rowCount();
    clickRow(5);  // a selection does not narrow what is saved
    QTemporaryDir folder;
    const QString path = folder.filePath(name);

    QStringList dialogTexts;
    AnswerModals([&] { EntryOf(openMenu(), "Enregistrer le tableau sous…")->trigger(); },
                 [&](QWidget& modal) {
                     auto* dialog = qobject_cast<QFileDialog*>(&modal);
                     QVERIFY(dialog != nullptr);
                     for (auto* button : dialog->findChildren<QPushButton*>())
                         dialogTexts << button->text().remove('&');
                     dialog->selectFile(path);
                     static_cast<QDialog*>(dialog)->accept();  // as its Save button does
                 });
    // Qt's own dialog, in its French.
    QVERIFY2(dialogTexts.contains("Enregistrer") && dialogTexts.contains("Annuler"),
             qPrintable(dialogTexts.join('|')));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{saved});

    const QByteArray bytes = Contents(folder.filePath(saved));
    if (form == "xlsx") {  // what is in it is read back by the spreadsheets themselves (e2e)
        QVERIFY(bytes.startsWith("PK\x03\x04"));
        return;
    }
    const QString text = QString::fromUtf8(bytes);
    const QList<QStringList> records = form == "csv" ? ParseCsv(text) : ParseTsv(text);
    QCOMPARE(records.size(), rows + 1);
    for (int c = 0; c < 10; ++c) QCOMPARE(records[0][c], list()->columnCaption(c));
    for (int r = 0; r < rows; ++r) {
        QCOMPARE(records[r + 1].size(), 10);
        for (int c = 0; c < 10; ++c) QCOMPARE(records[r + 1][c], list()->cell(r, c));
    }
    if (form == "csv") {
        QVERIFY(bytes.contains(",\"+4\","));  // every field quoted, the signed ones too
        QVERIFY(bytes.endsWith("\r\n"));
    } else {
        QCOMPARE(text, Cli(With(kRoad, {"--table", "tonale", "--tsv", "--header"})));
    }
}

void ReportListActionsTest::failedSaveKeepsTheEarlierFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder as the target") << "folder"
                                            << "c'est un dossier";
    QTest::newRow("a file as the folder") << "file-parent"
                                          << "n'est pas un dossier";
    QTest::newRow("a read-only folder") << "read-only"
                                        << "n'est pas accessible en écriture";
}

void ReportListActionsTest::failedSaveKeepsTheEarlierFile() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    road();
    QTemporaryDir folder;
    const QByteArray earlier = "earlier,file\r\n";
    QString target;
    QString kept = folder.filePath("earlier.csv");
    QFile file(kept);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
    file.close();
    const auto unlock = qScopeGuard([&] {
        if (kind == "read-only" && geteuid() == 0) SetImmutable(folder.path(), false);
        QFile::setPermissions(folder.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    if (kind == "folder") {
        target = folder.filePath("sub.csv");
        QVERIFY(QDir(folder.path()).mkdir("sub.csv"));
    } else if (kind == "file-parent") {
        target = kept + "/modes.csv";
    } else {
        target = kept;
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        // Root writes into a folder without write permission; an immutable one stops it too.
        if (geteuid() == 0 && !SetImmutable(folder.path(), true))
            QSKIP("root, and the file system refuses the immutable flag");
    }

    QStringList messages;
    bool saved = true;
    AnswerModals([&] { saved = window_->findChild<ReportListActions*>()->saveTo(target); },
                 [&](QWidget& modal) {
                     auto* box = qobject_cast<QMessageBox*>(&modal);
                     QVERIFY(box != nullptr);
                     messages << box->text();
                     QCOMPARE(box->icon(), QMessageBox::Critical);
                     box->button(QMessageBox::Ok)->click();
                 });
    QVERIFY(!saved);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(QDir::toNativeSeparators(target)) && messages[0].contains(reason),
             qPrintable(messages[0]));
    QCOMPARE(Contents(kept), earlier);
    QCOMPARE(list()->rowCount(), 15);
    QStringList left = QDir(folder.path()).entryList(QDir::Files);
    QCOMPARE(left, QStringList{"earlier.csv"});  // no temporary file left behind
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (!InstallFrenchTranslations(app)) qWarning("Qt's French translations are missing");
    ReportListActionsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "report_list_actions_test.moc"
