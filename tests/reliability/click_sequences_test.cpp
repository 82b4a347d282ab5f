// Random click sequences on the real window. After every click the calculator state must keep
// its invariants, the report list must grow by a whole block or not at all, and an error box
// must come up exactly when the label rule says so; at the end of each sequence the window must
// show what armilo-cli prints for the same actions. Selecting rows, copying and clearing the list
// come in between, and must never change the calculator state or a box.
//
// ARMILO_CLICK_SEED      seed of the run (default fixed, so every run is the same)
// ARMILO_CLICK_SEQUENCES how many random sequences (default below)
// ARMILO_CLICK_REPLAY    one sequence in the notation printed on failure, run alone
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli.h"
#include "commands/mode_table.h"
#include "commands/summary.h"
#include "main_window/gammes_window.h"
#include "notation/notation.h"
#include "report_list/report_list.h"
#include "selection/catalogue.h"
#include "selection/selection.h"
#include "shared/french_translations.h"
#include "widgets/edit_box.h"
#include "widgets/radio_group.h"
#include "window_clicks.h"

using armilo::ui::EditBox;
using armilo::ui::RadioGroup;
using armilo::ui::ReportList;
using namespace armilo::ui_test;

namespace {

using armilo::CalculatorState;

// Sequence i seeds its generator with seed * 1000003 + i, so a change here changes every random
// sequence of a default run.
constexpr std::uint64_t kDefaultSeed = 20240605;
// Lengths run evenly from 1 to kMaxClicks, on average 30.5, so 800 sequences make about 24 400
// clicks.
constexpr int kDefaultSequences = 800;  // about 25 000 clicks; more through the environment
// Inclusive upper bound: the length is 1 + rng % 60, so no sequence is empty and the longest has
// 60 clicks.
constexpr int kMaxClicks = 60;
// 0-based index of the family whose radio clicks are expected to leave the state alone. Its table
// button is still pressed like the others, as Bdiaton7.
constexpr int kSensive = 6;

// One user click. Radio items are named by their group and 0-based item index. Row clicks name
// a row (one past the rows: under them) and their modifiers (0 none, 1 Ctrl, 2 Shift).
struct Click {
    // The order matters: IsViewOnly takes everything from Row on as a click on the list, so a new
    // calculator click must go before Row. ParseClick and RandomClick also fill the fields by
    // position.
    enum Kind { Tonic, Mode, Family, Summary, Table, Row, SelectAll, Copy, Clear } kind;
    // GroupName and Notation use this as an index or a number without a check, so it must be 0..6
    // for these two kinds.
    int family = -1;    // Family, Table
    int item = -1;      // Tonic, Mode, Family; Row: the row
    int modifiers = 0;  // Row
};

// Rests on the order of Kind. play() uses it to send list clicks to playOnTheList, which has other
// rules than checkEffect.
bool IsViewOnly(const Click& click) { return click.kind >= Click::Row; }

// For radio clicks only. Whatever is not Tonic or Mode is looked up in Families(), so a click
// without a family must not get here.
std::string GroupName(const Click& click) {
    if (click.kind == Click::Tonic) return "RGtonalite";
    if (click.kind == Click::Mode) return "RGmodalite";
    return std::string(armilo::Families()[static_cast<std::size_t>(click.family)].groupName);
}

// The inverse of ParseClick: what is printed on failure must parse back to the same click. A Shift
// click on row 9 gives "Row#9s", and the table of family 1 gives "Bdiaton2".
std::string Notation(const Click& click) {
    switch (click.kind) {
        case Click::Row:
            return "Row#" + std::to_string(click.item) +
                   (click.modifiers == 1   ? "c"
                    : click.modifiers == 2 ? "s"
                                           : "");
        case Click::SelectAll:
            return "CtrlA";
        case Click::Copy:
            return "CtrlC";
        case Click::Clear:
            return "Clear";
        case Click::Summary:
            return "Baffiche";
        // Families count from 0 and the buttons from 1, so family 6 is Bdiaton7.
        case Click::Table:
            return "Bdiaton" + std::to_string(click.family + 1);
        default:
            return GroupName(click) + "#" + std::to_string(click.item);
    }
}

// The space goes in front of each click but the first, so the text can stand between quotes as a
// replay value. No clicks give an empty string.
std::string Notation(const std::vector<Click>& clicks) {
    std::string text;
    for (const Click& click : clicks) text += (text.empty() ? "" : " ") + Notation(click);
    return text;
}

// Unknown names and numbers out of range give nullopt, so a typing error in a replay fails the
// test and does not play some other click. The Row form has to be tried before the general split
// at '#', which knows only radio groups.
std::optional<Click> ParseClick(const std::string& token) {
    if (token == "Baffiche") return Click{Click::Summary};
    if (token == "CtrlA") return Click{Click::SelectAll};
    if (token == "CtrlC") return Click{Click::Copy};
    if (token == "Clear") return Click{Click::Clear};
    if (token.rfind("Row#", 0) == 0 && token.size() > 4) {
        Click row{Click::Row};
        std::string number = token.substr(4);
        // The suffix comes off before the digits are checked: "Row#9s" gives modifiers 2 and the
        // number "9". "Row#c" leaves an empty number, which the next test refuses.
        if (number.back() == 'c' || number.back() == 's') {
            row.modifiers = number.back() == 'c' ? 1 : 2;
            number.pop_back();
        }
        // At most six digits and nothing else, so std::stoi below cannot throw. A row beyond the
        // list is accepted, because playOnTheList takes it as a click under the rows.
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos ||
            number.size() > 6)
            return std::nullopt;
        row.item = std::stoi(number);
        return row;
    }
    // "Bdiaton3" has its digit at index 7 and becomes family 2. "Bdiaton8" and "Bdiaton12" fail
    // here and, having no '#', are refused just below.
    if (token.rfind("Bdiaton", 0) == 0 && token.size() == 8 && token[7] >= '1' && token[7] <= '7')
        return Click{Click::Table, token[7] - '1'};
    const auto hash = token.find('#');
    if (hash == std::string::npos) return std::nullopt;
    const std::string group = token.substr(0, hash);
    int item = -1;
    // std::stoi throws both when there is no number and when it does not fit an int; either way
    // the token is refused.
    try {
        item = std::stoi(token.substr(hash + 1));
    } catch (...) {
        return std::nullopt;
    }
    // std::stoi also reads a minus sign, hence the lower bound as well as the upper one.
    if (group == "RGtonalite" && item >= 0 && item < 7) return Click{Click::Tonic, -1, item};
    if (group == "RGmodalite" && item >= 0 && item < 7) return Click{Click::Mode, -1, item};
    // Each family has its own number of items, and FamilyItems counts the cancel entry after the
    // scales, so that entry is valid here too.
    for (int f = 0; f < armilo::kFamilyCount; ++f) {
        const auto& info = armilo::Families()[static_cast<std::size_t>(f)];
        if (group == info.groupName && item >= 0 &&
            item < static_cast<int>(armilo::FamilyItems(f).size()))
            return Click{Click::Family, f, item};
    }
    return std::nullopt;
}

// All or nothing: one bad token refuses the whole text. An empty text is valid and gives an empty
// sequence.
std::optional<std::vector<Click>> ParseClicks(const std::string& text) {
    std::vector<Click> clicks;
    std::istringstream tokens(text);
    for (std::string token; tokens >> token;) {
        const auto click = ParseClick(token);
        if (!click) return std::nullopt;
        clicks.push_back(*click);
    }
    return clicks;
}

// The same click as armilo-cli arguments. The CLI ignores a repeated item as the window does,
// so a click on the chosen item maps to the same action.
std::vector<std::string> CliArguments(const Click& click) {
    // compareWithCli joins these arguments for all clicks into one command line, so each click
    // must map to an action that stands by itself.
    switch (click.kind) {
        case Click::Tonic:
            return {"--tonic",
                    std::string(1, armilo::LetterOrder[static_cast<std::size_t>(click.item)])};
        case Click::Mode:
            return {"--mode",
                    std::string(armilo::ModeCaptions[static_cast<std::size_t>(click.item)])};
        // The items are the scales followed by the cancel entry: with three scales, items 0 to 2
        // become --scale with the label, and item 3 becomes --cancel with the family's name.
        case Click::Family: {
            const auto scales = armilo::FamilyScales(click.family);
            if (click.item >= static_cast<int>(scales.size()))
                return {
                    "--cancel",
                    std::string(armilo::Families()[static_cast<std::size_t>(click.family)].name)};
            return {"--scale", std::string(scales[static_cast<std::size_t>(click.item)].label)};
        }
        case Click::Summary:
            return {"--show"};
        case Click::Table:
            return {"--table", std::to_string(click.family + 1)};
        default:
            return {};  // the list's own view: nothing the CLI does
    }
}

// The conversion rule of the mode table, worked out from the label alone: position 5 is always
// read as a digit, position 6 too unless it is the one-degree "." form.
std::optional<char> NonDigitInLabel(const std::string& label) {
    // Compares with the ASCII digits directly, so the answer does not depend on the locale.
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // A label under seven characters always counts as failing: its fifth character is reported if
    // there is one, otherwise '?'.
    if (label.size() < 7) return label.size() >= 5 ? std::optional<char>(label[4]) : '?';
    // Position 5 comes first, so a label that is wrong in both places is reported by this
    // character and one box is expected. "01 .00." has '0' at positions 5 and 6 and passes both
    // tests.
    if (!isDigit(label[4])) return label[4];
    if (label[5] != '.' && !isDigit(label[5])) return label[5];
    return std::nullopt;
}

// checkEffect compares this with the box text character by character, so wording, quotes and
// accents must match the window's exactly.
QString ConversionMessage(char c) {
    return QString::fromUtf8("'%1' n'est pas une valeur entière correcte")
        .arg(QChar::fromLatin1(c));
}

// The first field in which two states differ, or empty. `ignoreCursor` leaves FamilyCursor out.
std::string FirstDifference(const CalculatorState& a, const CalculatorState& b,
                            bool ignoreCursor = false) {
    // The checks that a click changed nothing else rest on this list: a field added to
    // CalculatorState goes unwatched until it is compared here. When several fields differ, the
    // order decides which one is named.
    if (a.CurrentMode != b.CurrentMode) return "CurrentMode";
    if (a.ChosenMode != b.ChosenMode) return "ChosenMode";
    if (a.TonicIndex != b.TonicIndex) return "TonicIndex";
    // Showing a mode table moves FamilyCursor by design, so that check leaves it out here and
    // tests it by itself.
    if (!ignoreCursor && a.FamilyCursor != b.FamilyCursor) return "FamilyCursor";
    if (a.TonicName != b.TonicName) return "TonicName";
    if (a.ModeNames != b.ModeNames) return "ModeNames";
    if (a.NoteLetters != b.NoteLetters) return "NoteLetters";
    if (a.ScaleLabels != b.ScaleLabels) return "ScaleLabels";
    if (a.StepPatterns != b.StepPatterns) return "StepPatterns";
    if (a.DisplayLetters != b.DisplayLetters) return "DisplayLetters";
    if (a.FamilyMarks != b.FamilyMarks) return "FamilyMarks";
    if (a.SpelledNotes != b.SpelledNotes) return "SpelledNotes";
    if (a.DegreeFormulas != b.DegreeFormulas) return "DegreeFormulas";
    return {};
}

// Totals that run on over all sequences of the test object. randomSequences takes a copy at its
// start and prints the differences, so the fixed sequences are not counted in its summary line.
struct Figures {
    long sequences = 0, clicks = 0, repeats = 0, summaries = 0, blocks = 0, errors = 0;
    // These clicks are counted in `clicks` as well.
    long viewActions = 0;
};

// One sequence on a fresh window and state, checked click by click.
class SequenceRun {
  public:
    // The window works on state_ itself, which is how the checks can read the effect of a click
    // straight from the member.
    SequenceRun() : window_(state_) {
        window_.show();
        // QTest::qWaitForWindowExposed sleeps between polls; offscreen exposure needs only events.
        for (int i = 0; i < 1000 && !exposed_; ++i) {
            // Painting and exposure come through the event loop. After 1000 rounds without
            // exposure the loop gives up, exposed_ stays false and playSequence fails the test.
            QCoreApplication::processEvents();
            // The window handle is null until the native window exists, so it is tested before it
            // is used.
            exposed_ = window_.windowHandle() != nullptr && window_.windowHandle()->isExposed();
        }
    }

    bool exposed() const { return exposed_; }

    // Plays `click`; returns a description of the first broken rule, or empty.
    std::string play(const Click& click, Figures& figures) {
        // The tab is switched before the snapshot below, so a change caused by the tab is reported
        // as such and not blamed on the radio click.
        if (click.kind == Click::Family) {
            if (std::string problem = bringSheetToFront(click.family); !problem.empty())
                return problem;
        }
        // A copy, not a reference: the click changes state_ in place, and every check compares
        // against this earlier value.
        const CalculatorState before = state_;
        const int rowsBefore = list()->rowCount();
        const std::array<QString, 7> boxesBefore = boxes();
        // List clicks leave here and never reach checkEffect. They are recorded before they are
        // run, so a failure message includes the click that failed.
        if (IsViewOnly(click)) {
            ++figures.clicks;
            ++figures.viewActions;
            played_.push_back(click);
            return playOnTheList(click, before, boxesBefore);
        }
        // Must be read before the press, since afterwards the group reports the clicked item and a
        // repeated click could not be told from a new choice. The two button kinds have no group
        // and get -1.
        const int chosenBefore = click.kind == Click::Summary || click.kind == Click::Table
                                     ? -1
                                     : group(GroupName(click))->ItemIndex();

        // Only the texts are kept, in the order the boxes came up; checkEffect compares the whole
        // list.
        QStringList errors;
        for (const ErrorBox& box : AnswerErrorBoxes([&] {
                 press(click);
                 // What the event loop does before the user's next click: layout and painting.
                 QCoreApplication::processEvents();
             }))
            errors << box.text;
        ++figures.clicks;
        // The general rules come first. When one is broken, checkEffect is skipped, as its
        // detailed message would only describe a consequence.
        std::string problem = checkInvariants(before);
        if (problem.empty()) {
            problem =
                checkEffect(click, before, chosenBefore, rowsBefore, boxesBefore, errors, figures);
        }
        // Recorded even when a rule was broken, so the printed replay ends with the click that
        // broke it.
        played_.push_back(click);
        return problem;
    }

    // The window against armilo-cli run with the same actions.
    std::string compareWithCli() {
        // All clicks go into one CLI run, so its state builds up over the sequence as the window's
        // does.
        std::vector<std::string> args{"--tsv"};
        bool showsOrTables = false;
        for (const Click& click : played_) {
            for (std::string& arg : CliArguments(click)) args.push_back(std::move(arg));
            // Remembers whether the window itself ran anything that prints; if not, the box block
            // in the CLI output is the CLI's own addition.
            showsOrTables |= click.kind == Click::Summary || click.kind == Click::Table;
        }
        std::ostringstream out, err;
        const int status = armilo::cli::run(args, out, err);

        // Box lines never start with a tab and TSV rows always do. Without a summary or a
        // table the CLI adds a summary of its own, which the window never ran.
        std::vector<std::string> lastBoxes, rows;
        std::vector<std::string> boxLines;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) {
            // Two summaries print 14 box lines. Each full seven replaces lastBoxes and
            // std::exchange empties the collector, so the last block is kept, which is what the
            // window still shows.
            if (!line.empty() && line[0] == '\t') {
                rows.push_back(line);
            } else {
                boxLines.push_back(line);
                if (boxLines.size() == 7) lastBoxes = std::exchange(boxLines, {});
            }
        }
        // Lines are left over when the number of box lines is not a multiple of seven; comparing
        // would then pair the wrong boxes.
        if (!boxLines.empty()) return "CLI printed a partial box block";
        // Nothing has written to the window's boxes in this case, so they must still show their
        // start texts. A CLI run that printed no box block is treated the same way.
        if (!showsOrTables || lastBoxes.empty()) {
            lastBoxes.clear();
            for (std::string_view start : armilo::EditStartTexts) lastBoxes.emplace_back(start);
        }

        const std::array<QString, 7> shown = boxes();
        for (std::size_t b = 0; b < shown.size(); ++b) {
            if (shown[b].toStdString() != lastBoxes[b])
                return "Edit" + std::to_string(b + 1) + " shows \"" + shown[b].toStdString() +
                       "\", the CLI \"" + lastBoxes[b] + "\"";
        }
        // A clear took away every row shown so far; the CLI keeps printing them.
        rows.erase(rows.begin(),
                   rows.begin() + static_cast<std::ptrdiff_t>(std::min(clearedRows_, rows.size())));
        ReportList* report = list();
        // Must come before the cell loop, which indexes the CLI rows by the list's row numbers.
        if (report->rowCount() != static_cast<int>(rows.size()))
            return "the list has " + std::to_string(report->rowCount()) +
                   " rows, the CLI printed " + std::to_string(rows.size());
        // A row starts with a tab, so its first field is empty, in line with checkBlock's rule
        // that the first cell of a block's row stays empty.
        for (int r = 0; r < report->rowCount(); ++r) {
            std::vector<std::string> cells;
            std::istringstream fields(rows[static_cast<std::size_t>(r)]);
            for (std::string cell; std::getline(fields, cell, '\t');) cells.push_back(cell);
            // std::getline yields no field after a closing tab. A tab, "a", a tab, "b" and a tab
            // give three fields, and the empty fourth is added here.
            if (rows[static_cast<std::size_t>(r)].back() == '\t') cells.emplace_back();
            if (cells.size() != 10 && cells.size() != 2)
                return "CLI row " + std::to_string(r) + " has " + std::to_string(cells.size()) +
                       " cells";
            // Rows of two cells are filled up with empty strings, so all ten columns are compared
            // and stray text in a later column of the window is found.
            cells.resize(10);
            for (int c = 0; c < 10; ++c) {
                const std::string inWindow = report->cell(r, c).toStdString();
                if (inWindow != cells[static_cast<std::size_t>(c)])
                    return "row " + std::to_string(r) + " column " + std::to_string(c) +
                           ": window \"" + inWindow + "\", CLI \"" +
                           cells[static_cast<std::size_t>(c)] + "\"";
            }
        }
        // Notes about tables that appended nothing have no error box in the window.
        std::string errText;
        long errorLines = 0;
        std::istringstream errLines(err.str());
        for (std::string line; std::getline(errLines, line);) {
            // Skipped notes do not count as errors; every other line on the error stream must have
            // had a box of its own.
            if (line.find(": remarque : ") != std::string::npos) continue;
            errText += line + "\n";
            ++errorLines;
        }
        // Only the numbers are compared here, as checkEffect has already checked the text of each
        // box when it came up.
        if (errorLines != errorBoxes_)
            return std::to_string(errorBoxes_) + " error boxes, " + std::to_string(errorLines) +
                   " CLI error lines:\n" + errText;
        // One error anywhere in the run is enough for status 1, and without an error it must be 0.
        if (status != (errorBoxes_ > 0 ? 1 : 0)) return "CLI exit status " + std::to_string(status);
        return {};
    }

    const std::vector<Click>& played() const { return played_; }
    int rows() const { return list()->rowCount(); }
    // The sheets stand in family order, so the tab index serves as a family index.
    int sheetInFront() const { return window_.findChild<QTabWidget*>("PCgamma")->currentIndex(); }
    const CalculatorState& state() const { return state_; }
    // Finds the group by its object name, so GroupName must give exactly the names the window
    // sets. The callers use the result without a null test.
    RadioGroup* group(const std::string& name) const {
        return window_.findChild<RadioGroup*>(QString::fromStdString(name));
    }

  private:
    ReportList* list() const { return window_.findChild<ReportList*>("ListView1"); }

    // Selecting, copying and clearing: the list's view and rows only, never the state or a box.
    std::string playOnTheList(const Click& click, const CalculatorState& before,
                              const std::array<QString, 7>& boxesBefore) {
        ReportList* report = list();
        const int rowsBefore = report->rowCount();
        // Filled by Clear alone. Whatever is still in it after the switch is reported as a box
        // that should not have come up.
        QList<ErrorBox> boxesSeen;
        switch (click.kind) {
            case Click::Row: {
                const Qt::KeyboardModifiers modifiers = click.modifiers == 1   ? Qt::ControlModifier
                                                        : click.modifiers == 2 ? Qt::ShiftModifier
                                                                               : Qt::NoModifier;
                // A point two pixels above the lower edge, which lies under the rows as long as
                // they do not fill the view.
                QPoint at(40, report->viewport()->height() - 2);  // under the rows
                // Scrolling comes first, since it moves the rows: a rectangle taken earlier would
                // point at another row or outside the view.
                if (click.item < rowsBefore) {
                    report->scrollToRow(click.item);
                    at = report->rowRect(click.item).center();
                }
                // When the rows fill the view, the point near the lower edge lies on one of them.
                // The click is then left out, because it would select that row.
                if (click.item < rowsBefore || report->rowAt(at) < 0)
                    QTest::mouseClick(report->viewport(), Qt::LeftButton, modifiers, at);
                // Only a plain click has an outcome known in advance. With Ctrl or Shift it
                // depends on the earlier selection, so those clicks get just the general checks
                // after the switch.
                if (click.item < rowsBefore && click.modifiers == 0 &&
                    report->selectedRows() != QList<int>{click.item})
                    return "a click on row " + std::to_string(click.item) +
                           " did not select it alone";
                break;
            }
            case Click::SelectAll:
                QTest::keyClick(report, Qt::Key_A, Qt::ControlModifier);
                // Holds for an empty list too, where both numbers are 0.
                if (report->selection().count() != rowsBefore) return "Ctrl+A left rows unselected";
                break;
            case Click::Copy: {
                // A marker that shows whether the copy wrote anything: with no row selected the
                // clipboard must still hold it.
                QGuiApplication::clipboard()->setText("before");
                QTest::keyClick(report, Qt::Key_C, Qt::ControlModifier);
                const QString copied = QGuiApplication::clipboard()->text();
                const int selected = report->selection().count();
                // One line break per selected row and one for the headers: three selected rows
                // must give four.
                if (selected == 0 ? copied != "before" : copied.count('\n') != selected + 1)
                    return "the copy does not hold the " + std::to_string(selected) +
                           " selected rows and the headers";
                break;
            }
            case Click::Clear:
                boxesSeen = AnswerErrorBoxes(
                    [&] {
                        // Key events go to the list, and Shift+F10 is the keyboard's way to open a
                        // context menu, so no mouse position is needed.
                        report->setFocus();
                        QTest::keyClick(report, Qt::Key_F10, Qt::ShiftModifier);
                        QAction* clear = nullptr;
                        // An open menu is a top-level window of its own. Hidden menus may also be
                        // in this list, hence the test for visibility.
                        for (QWidget* widget : QApplication::topLevelWidgets())
                            if (auto* menu = qobject_cast<QMenu*>(widget);
                                menu && menu->isVisible()) {
                                // Other entries follow the list's own: find it by name.
                                for (QAction* action : menu->actions())
                                    if (action->text() == QStringLiteral("Effacer le tableau"))
                                        clear = action;
                                // Closed before the action is triggered, so the menu is out of the
                                // way when the confirmation opens.
                                menu->close();
                                break;
                            }
                        // The menu is gone once closed; its action lives until it is deleted.
                        if (clear != nullptr && clear->isEnabled()) clear->trigger();
                    },
                    [](QMessageBox& box) {  // the confirmation, answered Yes
                        // Only a box with a Yes button is confirmed. Another kind of box is closed
                        // with OK, so the sequence goes on and the checks below can report it.
                        if (QAbstractButton* yes = box.button(QMessageBox::Yes))
                            yes->click();
                        else
                            ClickOk(box);
                    });
                // With rows in the list exactly one question must have come up. On an empty list
                // any box is wrong, and the check after the switch finds it.
                if (rowsBefore > 0 &&
                    (boxesSeen.size() != 1 || boxesSeen[0].icon != QMessageBox::Question))
                    return "clearing did not ask exactly once";
                // The question was expected, so it is dropped before the general check for boxes.
                if (rowsBefore > 0) boxesSeen.clear();
                if (report->rowCount() != 0) return "the list kept rows after a confirmed clear";
                // Added up over all clears, because the CLI output holds the rows of the whole
                // sequence. A second Clear in a row finds an empty list and adds 0.
                clearedRows_ += static_cast<std::size_t>(rowsBefore);
                break;
            default:
                break;
        }
        // Lets queued events run first, so a late effect of the list click is seen by the checks
        // below.
        QCoreApplication::processEvents();
        if (!boxesSeen.isEmpty()) return "a box came up: " + boxesSeen[0].text.toStdString();
        if (click.kind != Click::Clear && report->rowCount() != rowsBefore)
            return "the list's rows changed";
        // These checks apply to every list click, whatever its kind: neither the calculator state
        // nor the seven boxes may move.
        if (std::string field = FirstDifference(before, state_); !field.empty())
            return Notation(click) + " changed " + field;
        if (boxes() != boxesBefore) return Notation(click) + " changed a summary box";
        return {};
    }

    std::array<QString, 7> boxes() const {
        std::array<QString, 7> texts;
        // Box b belongs to family b and is named from 1, so index 0 reads Edit1.
        for (std::size_t b = 0; b < texts.size(); ++b)
            texts[b] = window_.findChild<EditBox*>(QString("Edit%1").arg(b + 1))->text();
        return texts;
    }

    // A user reaches a family's group through its tab; switching tabs must change nothing.
    std::string bringSheetToFront(int family) {
        auto* pages = window_.findChild<QTabWidget*>("PCgamma");
        // No click is sent when the sheet is already in front.
        if (pages->currentIndex() == family) return {};
        const CalculatorState before = state_;
        ShowSheet(*pages, family);
        if (pages->currentIndex() != family) return "the tab click did not bring the sheet up";
        if (std::string field = FirstDifference(before, state_); !field.empty())
            return "switching tabs changed " + field;
        return {};
    }

    // Clicks the real widget, so the window's own handlers run. For a family click the sheet must
    // already be in front, which play() sees to.
    void press(const Click& click) {
        if (click.kind == Click::Summary) {
            Press(Find<QPushButton>(window_, "Baffiche"));
        } else if (click.kind == Click::Table) {
            Press(Find<QPushButton>(window_, QString("Bdiaton%1").arg(click.family + 1)));
        } else {
            Pick(*group(GroupName(click)), click.item);
        }
    }

    // Rules that hold after every calculator click, whichever it was; checkEffect adds what the
    // particular click must do.
    std::string checkInvariants(const CalculatorState& before) const {
        const CalculatorState& s = state_;
        // For the tonic and the modes 0 means not chosen yet and 1..7 count from one. FamilyCursor
        // holds 0..6 for the family whose table was asked for and 7 after a summary.
        const auto inRange = [](int v) { return v >= 0 && v <= 7; };
        if (!inRange(s.CurrentMode) || !inRange(s.ChosenMode) || !inRange(s.TonicIndex) ||
            !inRange(s.FamilyCursor))
            return "a cursor or index left 0..7";
        if (s.CurrentMode != s.ChosenMode) return "CurrentMode differs from ChosenMode";
        // TonicIndex counts from 1, so 3 stands for LetterOrder[2]. At 0 there is no letter to
        // compare, and the index would fall below the table.
        if (s.TonicIndex != 0 &&
            s.NoteLetters[0] !=
                std::string(1, armilo::LetterOrder[static_cast<std::size_t>(s.TonicIndex - 1)]))
            return "NoteLetters do not start at the tonic";
        for (int k = 0; k < armilo::kFamilyCount; ++k) {
            // A mark is either 0 or the family's own number: FamilyMarks[2] may hold 0 or 3,
            // nothing else.
            const int mark = s.FamilyMarks[static_cast<std::size_t>(k)];
            if (mark != 0 && mark != k + 1)
                return "FamilyMarks[" + std::to_string(k) + "] is " + std::to_string(mark);
            // Marks are never taken back. Cancelling a family empties its pattern but keeps the
            // mark.
            if (mark == 0 && before.FamilyMarks[static_cast<std::size_t>(k)] != 0)
                return "FamilyMarks[" + std::to_string(k) + "] went back to 0";
        }
        return {};
    }

    std::string checkEffect(const Click& click, const CalculatorState& before, int chosenBefore,
                            int rowsBefore, const std::array<QString, 7>& boxesBefore,
                            const QStringList& errors, Figures& figures) {
        const CalculatorState& s = state_;
        const int grown = list()->rowCount() - rowsBefore;
        // A block is added whole or not at all. A negative number, meaning rows were lost, is
        // caught here too.
        if (grown != 0 && grown != armilo::kRowsPerBlock)
            return "the list grew by " + std::to_string(grown);

        // By default a click brings up no box and adds no rows; only a table click sets these to
        // something else below.
        QStringList expectedErrors;
        int expectedGrowth = 0;
        std::string problem;

        switch (click.kind) {
            case Click::Tonic:
            case Click::Mode:
            case Click::Family: {
                const bool repeat = chosenBefore == click.item;
                figures.repeats += repeat ? 1 : 0;
                // Checked before the cases split, so it also covers a repeated click and the
                // family that has no handler: the radio button moves even when the state does not.
                if (group(GroupName(click))->ItemIndex() != click.item)
                    return "the clicked item is not the chosen one";
                // These clicks must leave every field as it was, FamilyCursor included.
                if (repeat || (click.kind == Click::Family && click.family == kSensive)) {
                    if (std::string field = FirstDifference(before, s); !field.empty())
                        return "a click that raises no handler changed " + field;
                    break;
                }
                // Starts from the old state and changes only what the click should change.
                // Comparing the whole state then also finds a field that moved by mistake.
                CalculatorState expected = before;
                if (click.kind == Click::Tonic) {
                    expected.TonicIndex = click.item + 1;
                    expected.TonicName =
                        std::string(1, armilo::LetterOrder[static_cast<std::size_t>(click.item)]);
                    // The seven letters start at the tonic and wrap round: item 5 takes
                    // LetterOrder 5, 6, 0, 1, 2, 3, 4.
                    for (std::size_t j = 0; j < 7; ++j)
                        expected.NoteLetters[j] = std::string(
                            1, armilo::LetterOrder[(static_cast<std::size_t>(click.item) + j) % 7]);
                } else if (click.kind == Click::Mode) {
                    // Both move together, which keeps the rule in checkInvariants that they are
                    // equal.
                    expected.CurrentMode = expected.ChosenMode = click.item + 1;
                    // The names are stored in table order whichever mode was chosen; the rotation
                    // to the chosen mode comes when a block is shown.
                    for (std::size_t m = 0; m < 7; ++m)
                        expected.ModeNames[m] = armilo::ModeCaptions[m];
                } else {
                    const auto f = static_cast<std::size_t>(click.family);
                    const auto scales = armilo::FamilyScales(click.family);
                    // A cancel is stored as an empty pattern with the cancel caption as label. The
                    // next summary turns the empty pattern into NoneMarker.
                    const bool cancel = click.item >= static_cast<int>(scales.size());
                    expected.StepPatterns[f] =
                        cancel ? ""
                               : std::string(scales[static_cast<std::size_t>(click.item)].pattern);
                    expected.ScaleLabels[f] =
                        cancel ? std::string(armilo::kCancelCaption)
                               : std::string(scales[static_cast<std::size_t>(click.item)].label);
                    // Set for a cancel as well. A table asked for right after a cancel therefore
                    // still counts as having something to show, and the cancel caption goes
                    // through the label rule like any other label.
                    expected.FamilyMarks[f] = click.family + 1;
                }
                if (std::string field = FirstDifference(expected, s); !field.empty())
                    return "the choice left " + field + " other than expected";
                break;
            }
            case Click::Summary:
                ++figures.summaries;
                problem = checkSummary(before, boxesBefore);
                break;
            case Click::Table: {
                const auto f = static_cast<std::size_t>(click.family);
                // Three conditions: a summary has worked out notes, the family was not skipped by
                // it, and the family has been chosen. An empty pattern is not NoneMarker, so a
                // fresh cancel passes.
                const bool shows = !before.SpelledNotes.empty() &&
                                   before.StepPatterns[f] != armilo::NoneMarker &&
                                   before.FamilyMarks[f] == click.family + 1;
                if (!shows) {
                    if (std::string field = FirstDifference(before, s); !field.empty())
                        return "a mode table with nothing to show changed " + field;
                    break;
                }
                // A label that does not convert gives one box and no rows; a good one gives one
                // block and no box.
                if (const auto bad = NonDigitInLabel(before.ScaleLabels[f])) {
                    expectedErrors << ConversionMessage(*bad);
                } else {
                    expectedGrowth = armilo::kRowsPerBlock;
                    ++figures.blocks;
                    problem = checkBlock(before, rowsBefore);
                }
                // The cursor moves in both cases, so it is set even when the label raised the box.
                if (s.FamilyCursor != click.family) return "FamilyCursor is not the family shown";
                if (std::string field = FirstDifference(before, s, true); !field.empty())
                    return "the mode table changed " + field;
                break;
            }
            default:
                return "a click on the list reached the window's check";
        }
        if (!problem.empty()) return problem;
        if (grown != expectedGrowth)
            return "the list grew by " + std::to_string(grown) + ", expected " +
                   std::to_string(expectedGrowth);
        // Compares text, order and number, so a missing box and an extra one both fail.
        if (errors != expectedErrors)
            return "error boxes [" + errors.join(" | ").toStdString() + "], expected [" +
                   expectedErrors.join(" | ").toStdString() + "]";
        figures.errors += errors.size();
        // Reached only when the boxes were as expected. compareWithCli holds this total against
        // the CLI's error lines.
        errorBoxes_ += errors.size();
        return {};
    }

    std::string checkSummary(const CalculatorState& before,
                             const std::array<QString, 7>& boxesBefore) const {
        const CalculatorState& s = state_;
        // A summary with no tonic chosen falls back to the first one, so 0 becomes 1; a chosen
        // tonic must stay. The mode follows the same rule.
        if (s.TonicIndex != (before.TonicIndex == 0 ? 1 : before.TonicIndex))
            return "the summary did not bring TonicIndex back";
        if (s.ChosenMode != (before.ChosenMode == 0 ? 1 : before.ChosenMode))
            return "the summary did not bring ChosenMode back";
        if (s.FamilyCursor != 7) return "FamilyCursor is not 7 after a summary";
        if (s.SpelledNotes.size() != 7 || s.DegreeFormulas.size() != 7)
            return "result tables are not 7 rows";
        const std::array<QString, 7> shownBoxes = boxes();
        // The default scale is due only when all seven patterns were empty. NoneMarker is not
        // empty, so a family skipped by an earlier summary counts as a pattern here.
        bool anyBefore = false;
        for (const std::string& p : before.StepPatterns) anyBefore |= !p.empty();
        for (std::size_t f = 0; f < 7; ++f) {
            const std::string& pattern = s.StepPatterns[f];
            if (pattern.empty()) return "an empty pattern after a summary";
            // With nothing chosen, family 0 gets the default scale and the other six get
            // NoneMarker. If just family 3 was chosen, family 0 gets NoneMarker as well.
            const bool defaulted = !anyBefore && f == 0;
            const std::string& old = before.StepPatterns[f];
            if (!defaulted && pattern != (old.empty() ? std::string(armilo::NoneMarker) : old))
                return "the summary changed a chosen pattern";
            if (defaulted && (s.FamilyMarks[0] != 1 || s.ScaleLabels[0] != "01 .00."))
                return "the default scale is not recorded";
            if (s.SpelledNotes[f].size() != 7 || s.DegreeFormulas[f].size() != 7)
                return "result table rows are not 7 wide";
            // Texts must be empty for a skipped family and filled for the others, so one
            // comparison with this flag tests both directions.
            const bool skipped = pattern == armilo::NoneMarker;
            for (std::size_t d = 0; d < 7; ++d) {
                if (s.SpelledNotes[f][d].empty() != skipped)
                    return "a note text is empty exactly where it should not be";
                if (s.DegreeFormulas[f][d].size() != 7) return "a degree formula is not 7 wide";
                for (const std::string& text : s.DegreeFormulas[f][d])
                    if (text.empty() != skipped)
                        return "a formula text is empty where it should not be";
            }
            const QString& shown = shownBoxes[f];
            // A cancelled family keeps its mark, so its box must carry the prefix too. Only the
            // prefix is tested here; compareWithCli checks the full text.
            const bool marked = s.FamilyMarks[f] != 0;
            if (marked && !shown.toStdString().starts_with(armilo::FamilyPrefixes[f]))
                return "Edit" + std::to_string(f + 1) + " lacks its prefix";
            // A family that was never chosen has no say in the summary, so its box must keep
            // exactly the text it had before the click.
            if (!marked && shown != boxesBefore[f])
                return "Edit" + std::to_string(f + 1) + " was written without a mark";
        }
        return {};
    }

    // The mode column walks on from the chosen mode; the first cell of every row stays empty.
    std::string checkBlock(const CalculatorState& before, int firstRow) const {
        ReportList* report = list();
        // The block was just added at the end, so its rows run from the old row count to the last
        // row.
        for (int r = firstRow; r < report->rowCount(); ++r)
            if (!report->cell(r, 0).isEmpty()) return "a row's first cell holds text";
        // Each mode takes two rows, with its name in column 1 of the first. With ChosenMode 3 the
        // names come from indices 2, 3, 4, 5, 6, 0, 1. ChosenMode is at least 1 here, since a
        // block needs an earlier summary and that one fills in a missing mode.
        for (int m = 0; m < 7; ++m) {
            const std::string name =
                before.ModeNames[static_cast<std::size_t>((before.ChosenMode - 1 + m) % 7)];
            if (report->cell(firstRow + 2 * m, 1).toStdString() != name)
                return "pair " + std::to_string(m) + " names the wrong mode";
        }
        return {};
    }

    // Must stay above window_: members are built in this order and destroyed in reverse, so the
    // state exists before the window that works on it and outlives it.
    CalculatorState state_;
    TGammes window_;
    bool exposed_ = false;
    // The clicks so far, used for the replay text and for the CLI arguments.
    std::vector<Click> played_;
    long errorBoxes_ = 0;
    // Rows removed by all clears so far. If a block is cleared and another one shown, the CLI
    // prints two blocks and the first is cut off its output before comparing.
    std::size_t clearedRows_ = 0;
};

// The next click of a random sequence. Chosen items and "annuler" come up often on purpose.
Click RandomClick(std::mt19937_64& rng, const SequenceRun& run) {
    // Takes the remainder of the raw generator output. The standard fixes what mt19937_64 yields
    // but not how its distributions work, so a seed gives the same numbers with any library. n
    // must be above 0.
    const auto below = [&rng](int n) {
        return static_cast<int>(rng() % static_cast<std::uint64_t>(n));
    };
    // One click in ten is on the list itself: mostly rows, sometimes Ctrl+A, Ctrl+C or a clear.
    if (below(10) == 0) {
        // Out of 20: 12 row clicks, 3 Ctrl+A, 3 Ctrl+C and 2 clears. A clear is thus about one
        // click in a hundred, which leaves the list time to fill.
        const int what = below(20);
        // The row may be one past the last, meaning under the rows, and on an empty list that is
        // the only choice. Values in braces are evaluated from left to right, so the two draws
        // keep their order.
        if (what < 12) return Click{Click::Row, -1, below(run.rows() + 1), below(3)};
        if (what < 15) return Click{Click::SelectAll};
        if (what < 18) return Click{Click::Copy};
        return Click{Click::Clear};
    }
    // Shares of the remaining clicks: 12 tonic, 12 mode, 38 family, 14 summary and 24 table out of
    // 100. Changing a limit changes every sequence a seed stands for.
    const int roll = below(100);
    Click click{};
    // Seven items fit the tonic and mode groups; a family click replaces the number with its own.
    int chosen = -1, count = 7;
    if (roll < 12) {
        click.kind = Click::Tonic;
        chosen = run.group("RGtonalite")->ItemIndex();
    } else if (roll < 24) {
        click.kind = Click::Mode;
        chosen = run.group("RGmodalite")->ItemIndex();
    } else if (roll < 62) {
        click.kind = Click::Family;
        // A user often picks twice on the sheet in front before turning to another.
        click.family = below(2) == 0 ? run.sheetInFront() : below(armilo::kFamilyCount);
        count = static_cast<int>(armilo::FamilyItems(click.family).size());
        chosen = run.group(GroupName(click))->ItemIndex();
    } else if (roll < 76) {
        return Click{Click::Summary};
    } else {
        return Click{Click::Table, below(armilo::kFamilyCount)};
    }
    // One time in four the chosen item is clicked again, if there is one, and for a family one in
    // four is the cancel entry. Everything else, including a repeat with nothing chosen, draws
    // from all items.
    const int how = below(4);
    if (how == 0 && chosen >= 0) {
        click.item = chosen;
    } else if (how == 1 && click.kind == Click::Family) {
        click.item = count - 1;  // annuler
    } else {
        click.item = below(count);
    }
    return click;
}

// Unset, empty and unreadable values all give the fallback. A plain 0 is a number and is kept, so
// 0 sequences plays none.
std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
    const QByteArray value = qgetenv(name);
    if (value.isEmpty()) return fallback;
    bool ok = false;
    const qulonglong parsed = value.toULongLong(&ok);
    return ok ? parsed : fallback;
}

}  // namespace

// Qt Test runs the private slots in the order they are declared and calls fixedSequences once for
// each row of its _data slot.
class ClickSequencesTest : public QObject {
    Q_OBJECT

  private slots:
    void fixedSequences_data();
    void fixedSequences();
    void randomSequences();

  private:
    // Plays `clicks` (or, when empty, random ones from `rng`) on a fresh window.
    void playSequence(const std::vector<Click>& clicks, std::mt19937_64* rng,
                      const QString& origin);

    // Shared by all test functions, so it keeps counting from one to the next.
    Figures figures_;
};

void ClickSequencesTest::fixedSequences_data() {
    // The name must be the same as the variable in QFETCH, which looks the column up by it.
    QTest::addColumn<QString>("clicks");
    // Each row pins one path the random walk might rarely take, regardless of the seed.
    QTest::newRow("cancel after a summary, then its table")
        << "RGtonalite#1 RGatone#0 Baffiche RGatone#3 Bdiaton2 RGatone#0 Bdiaton2";
    QTest::newRow("all cancelled: default scale; tonice cancelled again: error, then nothing")
        << "RGtone#1 RGatone#3 Baffiche Bdiaton1 Bdiaton2 RGtone#0 RGtone#1 Bdiaton1 Baffiche "
           "Bdiaton1";
    QTest::newRow("sensive annuler twice, its table before and after a summary")
        << "RGsens#0 RGsens#0 Bdiaton7 Baffiche Bdiaton7 RGsens#0";
    // The first Bdiaton3 finds no notes yet, so nothing may change. The repeated picks must not
    // raise a handler.
    QTest::newRow("tables before any summary, chosen items again")
        << "RGmelo#1 Bdiaton3 RGmelo#1 RGmodalite#2 RGmodalite#2 Bdiaton1 Baffiche Bdiaton3";
    // Of the two clears in a row, the second meets an empty list and must not ask for
    // confirmation.
    QTest::newRow("select, copy and clear between blocks")
        << "Baffiche Bdiaton1 Row#3 Row#9s CtrlC Row#0c CtrlA CtrlC Clear Bdiaton1 Row#15 Clear "
           "Clear Baffiche Bdiaton1";
    // The mode and one scale change after the summary. The notes stay those of that summary, while
    // the mode column already follows the new mode.
    QTest::newRow("choice after the summary shows in part")
        << "RGtonalite#1 RGmodalite#2 RGatone#0 Baffiche RGmodalite#0 RGmelo#1 Bdiaton2 Bdiaton3";
}

void ClickSequencesTest::fixedSequences() {
    QFETCH(QString, clicks);
    // A typing error in a row fails at once under its name, before any window is made.
    const auto parsed = ParseClicks(clicks.toStdString());
    QVERIFY2(parsed.has_value(), qPrintable(clicks));
    playSequence(*parsed, nullptr, "fixed sequence");
}

void ClickSequencesTest::randomSequences() {
    // Takes precedence over the seed and the number of sequences, which are not read at all in
    // this case.
    const QByteArray replay = qgetenv("ARMILO_CLICK_REPLAY");
    if (!replay.isEmpty()) {
        const auto parsed = ParseClicks(replay.toStdString());
        QVERIFY2(parsed.has_value(), replay.constData());
        playSequence(*parsed, nullptr, "ARMILO_CLICK_REPLAY");
        return;
    }
    const std::uint64_t seed = EnvNumber("ARMILO_CLICK_SEED", kDefaultSeed);
    const auto sequences =
        static_cast<long>(EnvNumber("ARMILO_CLICK_SEQUENCES", kDefaultSequences));
    // A copy of the totals, subtracted below so that the printed line covers the random sequences
    // alone.
    Figures start = figures_;
    for (long i = 0; i < sequences; ++i) {
        // Each sequence has its own generator, so any one of them can be told apart and replayed.
        std::mt19937_64 rng(seed * 1000003u + static_cast<std::uint64_t>(i));
        // The origin text goes into the failure message, so the seed and the sequence number are
        // known without further output.
        playSequence({}, &rng, QString("ARMILO_CLICK_SEED=%1, sequence %2").arg(seed).arg(i));
        // A failure inside playSequence only leaves that function, so it has to be asked for here.
        // The run stops at the first broken sequence.
        if (QTest::currentTestFailed()) return;
    }
    qInfo(
        "seed %llu: %ld sequences, %ld clicks (%ld on the chosen item), %ld summaries, "
        "%ld mode tables shown, %ld error boxes, %ld selections, copies and clears",
        static_cast<unsigned long long>(seed), figures_.sequences - start.sequences,
        figures_.clicks - start.clicks, figures_.repeats - start.repeats,
        figures_.summaries - start.summaries, figures_.blocks - start.blocks,
        figures_.errors - start.errors, figures_.viewActions - start.viewActions);
}

void ClickSequencesTest::playSequence(const std::vector<Click>& clicks, std::mt19937_64* rng,
                                      const QString& origin) {
    // A new window and state for each sequence, so nothing carries over and a replay starts from
    // the same point.
    SequenceRun run;
    QVERIFY(run.exposed());
    // The length is the first number drawn and the clicks use the following ones, so the
    // generator's seed fixes the whole sequence.
    const int length = rng != nullptr ? 1 + static_cast<int>((*rng)() % kMaxClicks)
                                      : static_cast<int>(clicks.size());
    // QFAIL returns from this lambda only. Callers must therefore write `return fail(...)`, or the
    // sequence would go on after the failure.
    const auto fail = [&](const std::string& problem) {
        const std::string message = origin.toStdString() + "\n  after: " + Notation(run.played()) +
                                    "\n  broken: " + problem +
                                    "\n  replay: ARMILO_CLICK_REPLAY=\"" + Notation(run.played()) +
                                    "\"";
        QFAIL(message.c_str());
    };
    for (int n = 0; n < length; ++n) {
        // Drawn one at a time, because RandomClick looks at the rows, the sheet in front and the
        // chosen items that the earlier clicks left.
        const Click click =
            rng != nullptr ? RandomClick(*rng, run) : clicks[static_cast<std::size_t>(n)];
        if (std::string problem = run.play(click, figures_); !problem.empty()) return fail(problem);
    }
    // Done once at the end, since the CLI has to run all the actions from the start each time.
    if (std::string problem = run.compareWithCli(); !problem.empty())
        return fail("window and CLI disagree: " + problem);
    // Only sequences that passed every check are counted.
    ++figures_.sequences;
}

int main(int argc, char* argv[]) {
    // Must exist before any widget is made, and outlives the test object with its windows.
    QApplication app(argc, argv);
    InstallFrenchTranslations(app);
    ClickSequencesTest test;
    // The exit code is 0 when everything passed and otherwise tells the number of failed tests.
    return QTest::qExec(&test, argc, argv);
}

#include "click_sequences_test.moc"
