// Figures for the real window, offscreen: a press of "4: Afficher les gammes" with six families
// chosen, and a press of "5: diatonie" on an empty report list and on one that holds 150,000
// rows, with the memory those rows cost.
//
// A press is the button's click with every event it causes (the handler, the widgets' and the
// list's own updates, the view's layout), up to the repaint. The repaint that follows is timed
// apart as "frame_us": it is the toolkit's painting, and BM_BareFrame gives the same paint for
// bare Qt widgets in the same run, to compare it with.
//
// Selecting all of 150,000 rows and copying them (Ctrl+A, Ctrl+C) is timed as one action.
// Run inside an AT-SPI session (bench/run does, through tests/e2e/atspi_session.py) the same
// figures come with an accessibility client listening; "a11y" says whether one was.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>

#include "files/report_text.h"
#include "main_window/gammes_window.h"
#include "report_list/report_list.h"
#include "search/search_window.h"
#include "selection/catalogue.h"
#include "widgets/radio_group.h"
#include "window_clicks.h"

using armilo::ui::RadioGroup;
using armilo::ui::ReportList;
using armilo::ui_test::Find;
using armilo::ui_test::ShowSheet;

namespace {

// Rows in the list once 10,000 presses of 15 rows each went before.
constexpr int kFullRows = 150'000;

long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// Holds back the repaint requests that widget updates post, so that a press and the frame after
// it can be timed apart; Frame() then paints everything the press left to paint.
class FrameGate : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest && !painting_ && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow()) {
                held_ = widget;
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
    // The repaint manager asks for one request at a time, so sending it ours paints it all.
    void Frame() {
        if (held_ == nullptr) return;
        QWidget* window = held_;
        held_ = nullptr;
        QEvent request(QEvent::UpdateRequest);
        painting_ = true;
        QCoreApplication::sendEvent(window, &request);
        painting_ = false;
    }

  private:
    QWidget* held_ = nullptr;
    bool painting_ = false;
};
FrameGate* gate = nullptr;

using Clock = std::chrono::steady_clock;
double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// One press under manual timing: the press is the iteration time, its frame a counter.
template <class Action>
void TimedPress(benchmark::State& state, double& frameSeconds, Action&& action) {
    const auto start = Clock::now();
    action();
    QCoreApplication::processEvents();
    const auto pressed = Clock::now();
    gate->Frame();
    frameSeconds += Seconds(Clock::now() - pressed);
    state.SetIterationTime(Seconds(pressed - start));
}

void Settle() {
    QCoreApplication::processEvents();
    gate->Frame();
}

// A shown window with tonic D, mode II and a scale in six of the seven families.
struct Session {
    armilo::CalculatorState state;
    TGammes window{state};

    Session() {
        window.show();
        Settle();
        Pick("RGtonalite", 1);
        Pick("RGmodalite", 1);
        auto& pages = Find<QTabWidget>(window, "PCgamma");
        const auto families = armilo::Families();
        for (const char* number : {"01", "02", "08", "24", "36", "63"}) {
            const armilo::CatalogueScale* scale = armilo::FindScale(number);
            ShowSheet(pages, scale->family);
            const std::string group(families[static_cast<std::size_t>(scale->family)].groupName);
            Pick(group.c_str(), armilo::ItemIndexOf(*scale));
        }
        ShowSheet(pages, 0);
        Settle();
    }
    void Pick(const char* group, int item) {
        armilo::ui_test::Pick(Find<RadioGroup>(window, group), item);
        Settle();
    }
    QPushButton& button(const char* name) const { return Find<QPushButton>(window, name); }
    int rows() const { return Find<ReportList>(window, "ListView1").rowCount(); }
};

// Every window is gone before the application object is.
std::vector<std::unique_ptr<Session>> sessions;
Session& NewSession() { return *sessions.emplace_back(std::make_unique<Session>()); }

void SetFrameCounter(benchmark::State& state, double frameSeconds) {
    state.counters["frame_us"] =
        benchmark::Counter(frameSeconds * 1e6, benchmark::Counter::kAvgIterations);
}

void BM_SummaryPress(benchmark::State& state) {
    static Session& session = NewSession();
    QPushButton& baffiche = session.button("Baffiche");
    double frame = 0;
    for (auto _ : state) TimedPress(state, frame, [&] { baffiche.click(); });
    SetFrameCounter(state, frame);
}
BENCHMARK(BM_SummaryPress)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20)
    ->Repetitions(25)
    ->ReportAggregatesOnly(true);

// One session per list size, so that the empty list really starts empty.
Session& DiatonieSession(int rows) {
    static Session* empty = nullptr;
    static Session* full = nullptr;
    Session*& slot = rows == 0 ? empty : full;
    if (slot == nullptr) {
        slot = &NewSession();
        slot->button("Baffiche").click();
        Settle();
    }
    return *slot;
}

void BM_DiatoniePress(benchmark::State& state) {
    Session& session = DiatonieSession(static_cast<int>(state.range(0)));
    QPushButton& bdiaton = session.button("Bdiaton2");
    for (int presses = 0; session.rows() < state.range(0); ++presses) {
        bdiaton.click();
        if (presses % 100 == 0) Settle();
    }
    Settle();
    state.counters["rows"] = session.rows();
    state.counters["a11y"] = QAccessible::isActive() ? 1 : 0;
    double frame = 0;
    for (auto _ : state) TimedPress(state, frame, [&] { bdiaton.click(); });
    SetFrameCounter(state, frame);
}
// Few presses a repetition and many repetitions: the list grows by only 1,500 rows in all.
BENCHMARK(BM_DiatoniePress)
    ->Arg(0)
    ->Arg(kFullRows)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(4)
    ->Repetitions(25)
    ->ReportAggregatesOnly(true);

// Resident memory the list takes on while it grows to 150,000 rows, per row.
void BM_ListMemory(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Session& session = NewSession();
        QPushButton& bdiaton = session.button("Bdiaton2");
        session.button("Baffiche").click();
        bdiaton.click();  // the first block warms caches and lays the view out: not per row
        Settle();
        const long before = ResidentBytes();
        const int rowsBefore = session.rows();
        state.ResumeTiming();
        for (int presses = 0; session.rows() < rowsBefore + kFullRows; ++presses) {
            bdiaton.click();
            if (presses % 100 == 0) Settle();
        }
        Settle();
        state.PauseTiming();
        const int added = session.rows() - rowsBefore;
        state.counters["rows"] = added;
        state.counters["bytes_per_row"] = static_cast<double>(ResidentBytes() - before) / added;
        sessions.pop_back();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ListMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// The floor for the frames above: bare Qt widgets of the same kinds, sizes and texts, changed
// the same way. Arg 0: six line edits get new texts; arg 1: a ten-column table view over a
// standard item model gets 15 rows.
void BM_BareFrame(benchmark::State& state) {
    QWidget window;
    window.resize(963, 582);
    std::vector<QLineEdit*> edits;
    for (int i = 0; i < 6; ++i) {
        edits.push_back(new QLineEdit(&window));
        edits.back()->setGeometry(8, 352 + 24 * i, 361, 21);
    }
    auto* model = new QStandardItemModel(0, 10, &window);
    auto* table = new QTableView(&window);
    table->setModel(model);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
    table->setGeometry(456, 88, 481, 457);
    window.show();
    Settle();
    const QString line = QStringLiteral("Tonale  n° 02 -2.. ( II )  D+E+F+G+A+B+C");
    double frame = 0;
    bool odd = false;
    for (auto _ : state) {
        odd = !odd;
        TimedPress(state, frame, [&] {
            if (state.range(0) == 0) {
                for (QLineEdit* edit : edits) edit->setText(odd ? line : line.toLower());
                return;
            }
            for (int r = 0; r < 15; ++r) {
                QList<QStandardItem*> row{new QStandardItem};
                for (int c = 0; c < 9; ++c) row << new QStandardItem(QStringLiteral(" C"));
                model->appendRow(row);
            }
        });
    }
    SetFrameCounter(state, frame);
}
BENCHMARK(BM_BareFrame)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(4)
    ->Repetitions(25)
    ->ReportAggregatesOnly(true);

void SendKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(&widget, &release);
}

// The list of the 150,000-row session, filled, with the focus.
ReportList& FullList() {
    Session& session = DiatonieSession(kFullRows);
    QPushButton& bdiaton = session.button("Bdiaton2");
    for (int presses = 0; session.rows() < kFullRows; ++presses) {
        bdiaton.click();
        if (presses % 100 == 0) Settle();
    }
    Settle();
    auto& list = Find<ReportList>(session.window, "ListView1");
    list.setFocus();
    return list;
}

// Ctrl+A, Ctrl+C, then `after`, timed as one action.
void TimedCopy(benchmark::State& state, ReportList& list, const std::function<void()>& after) {
    const auto start = Clock::now();
    SendKey(list, Qt::Key_A, Qt::ControlModifier);
    SendKey(list, Qt::Key_C, Qt::ControlModifier);
    QCoreApplication::processEvents();
    after();
    state.SetIterationTime(Seconds(Clock::now() - start));
}

// Ctrl+A then Ctrl+C on the list of the 150,000-row session, up to the clipboard holding it.
// Registered last: the texts it makes and frees would hide the list's own memory above.
void BM_SelectAllCopy(benchmark::State& state) {
    ReportList& list = FullList();
    qsizetype copied = 0;
    for (auto _ : state) {
        TimedCopy(state, list, [] {});
        state.PauseTiming();
        copied = QGuiApplication::clipboard()->text().size();
        list.clearSelection();
        Settle();
        state.ResumeTiming();
    }
    state.counters["rows"] = list.rowCount();
    state.counters["chars"] = static_cast<double>(copied);
    state.counters["a11y"] = QAccessible::isActive() ? 1 : 0;
}
BENCHMARK(BM_SelectAllCopy)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Asking the clipboard for every form a copy offers, as the programs that paste it do.
qsizetype PasteEveryForm() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    qsizetype bytes = 0;
    for (const QString& format : data->formats()) bytes += data->data(format).size();
    return bytes;
}

// The copy and what the paste asks of it: Ctrl+A, Ctrl+C, then every form read from the
// clipboard, one after another; against BM_FormsFromMemory, the same forms written from the same
// rows held as the core's rows.
void BM_CopyAndPaste(benchmark::State& state) {
    ReportList& list = FullList();
    qsizetype bytes = 0;
    for (auto _ : state) {
        TimedCopy(state, list, [&bytes] { bytes = PasteEveryForm(); });
        state.PauseTiming();
        list.clearSelection();
        Settle();
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CopyAndPaste)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_FormsFromMemory(benchmark::State& state) {
    Session& session = DiatonieSession(kFullRows);
    auto& list = Find<ReportList>(session.window, "ListView1");
    std::vector<armilo::ReportRow> rows;
    rows.reserve(static_cast<std::size_t>(list.rowCount()));
    for (int r = 0; r < list.rowCount(); ++r) {
        armilo::ReportRow row;
        for (const QString& text : list.subItems(r)) row.push_back(text.toStdString());
        rows.push_back(std::move(row));
    }
    qsizetype bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const auto format : {armilo::ReportTextFormat::Tsv, armilo::ReportTextFormat::Html,
                                  armilo::ReportTextFormat::Gnumeric}) {
            QByteArray text;
            armilo::WriteReportText(
                format, armilo::RowsOf(rows), true, [&text](std::string_view part) {
                    text.append(part.data(), static_cast<qsizetype>(part.size()));
                });
            bytes += text.size();
            benchmark::DoNotOptimize(text.data());
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FormsFromMemory)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The search window's keystroke at its largest answer: one note by sound (« do », then « si# »,
// the same sound: 1,974 results each), the line's text set as typing sets it, up to the repaint.
// BM_SearchBareReset resets the same table view over a bare model of as many rows;
// BM_SearchFirstKey is the first key after the window opens.
constexpr int kSearchRows = 1974;

armilo::ui::SearchWindow& OpenSearch(Session& session) {
    auto* search = new armilo::ui::SearchWindow(
        &session.window,
        [&session](const armilo::ui::FormChoice& choice) { session.window.applyChoice(choice); });
    search->setBySound(true);
    search->show();
    Settle();
    return *search;
}

// Under callgrind started with --collect-atstart=no, each key is counted alone and written out
// as a profile of its own (bench/run takes the median); outside callgrind this costs nothing.
void TimedKey(benchmark::State& state, QWidget& window, const std::function<void()>& key) {
    const auto start = Clock::now();
    CALLGRIND_TOGGLE_COLLECT;
    key();
    QCoreApplication::processEvents();
    gate->Frame();
    CALLGRIND_TOGGLE_COLLECT;
    state.SetIterationTime(Seconds(Clock::now() - start));
    CALLGRIND_DUMP_STATS_AT("key");
    benchmark::DoNotOptimize(&window);
}

void BM_SearchKey(benchmark::State& state) {
    Session& session = NewSession();
    armilo::ui::SearchWindow& search = OpenSearch(session);
    auto& line = Find<QLineEdit>(search, "searchNotes");
    line.setText(QStringLiteral("do"));
    Settle();
    bool odd = false;
    for (auto _ : state) {
        odd = !odd;
        TimedKey(state, search,
                 [&] { line.setText(odd ? QStringLiteral("si#") : QStringLiteral("do")); });
    }
    state.counters["results"] = static_cast<double>(search.results().size());
    delete &search;
}
BENCHMARK(BM_SearchKey)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(10)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_SearchFirstKey(benchmark::State& state) {
    Session& session = NewSession();
    for (auto _ : state) {
        state.PauseTiming();
        armilo::ui::SearchWindow& search = OpenSearch(session);
        auto& line = Find<QLineEdit>(search, "searchNotes");
        state.ResumeTiming();
        TimedKey(state, search, [&] { line.setText(QStringLiteral("do")); });
        state.PauseTiming();
        delete &search;
        Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SearchFirstKey)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The table's floor: as many rows of five short cells, the model reset, the view the search's.
class BareRows : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;
    void reset(int rows) {
        beginResetModel();
        rows_ = rows;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : rows_;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : 6;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        return index.column() == 5 ? QStringLiteral("do ré mi fa sol la si")
                                   : QStringLiteral("tonale");
    }

  private:
    int rows_ = 0;
};

void BM_SearchBareReset(benchmark::State& state) {
    QWidget window;
    auto* model = new BareRows(&window);
    auto* table = new QTableView(&window);
    table->setModel(model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setAlternatingRowColors(true);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setGeometry(9, 200, 582, 411);
    window.resize(600, 620);
    window.show();
    Settle();
    for (auto _ : state) {
        TimedKey(state, window, [&] {
            model->reset(kSearchRows);
            table->setCurrentIndex(model->index(0, 0));
        });
    }
}
BENCHMARK(BM_SearchBareReset)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(10)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    // Offscreen unless told otherwise: the accessibility run needs xcb and its bridge.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FrameGate frameGate;
    gate = &frameGate;
    app.installEventFilter(&frameGate);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    sessions.clear();
    return 0;
}
