// The window as built against the stored layout: every control's place, font and colours, the
// radio groups' columns, and which handler each family group and « 5: diatonie » button runs.
// The tables here are copied from the stored layout, not read from the program's own tables.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "main_window/gammes_window.h"
#include "report_list/report_list.h"
#include "selection/catalogue.h"
#include "widgets/edit_box.h"
#include "widgets/radio_group.h"
#include "window_clicks.h"
#include "window_fixture.h"

using armilo::ui::EditBox;
using armilo::ui::RadioGroup;
using armilo::ui::ReportList;
using namespace armilo::ui_test;

namespace {

enum class Face { Sans, Display, Narrow };

struct StoredFont {
    Face face;
    int pixels;
    bool bold, italic, underline;
};

// System colours are left to the toolkit; AppWorkSpace is the system's workspace colour.
enum class Paint { System, AppWorkSpace, Rgb };

struct StoredColour {
    Paint paint;
    int red = 0, green = 0, blue = 0;
};

constexpr StoredColour kSystem{Paint::System};
constexpr StoredColour kAppWorkSpace{Paint::AppWorkSpace};
constexpr StoredColour Rgb(int red, int green, int blue) { return {Paint::Rgb, red, green, blue}; }
constexpr StoredColour kSkyBlue = Rgb(166, 202, 240), kFuchsia = Rgb(255, 0, 255),
                       kRed = Rgb(255, 0, 0), kGreen = Rgb(0, 128, 0), kBlue = Rgb(0, 0, 255),
                       kYellow = Rgb(255, 255, 0), kWhite = Rgb(255, 255, 255),
                       kMaroon = Rgb(128, 0, 0), kNavy = Rgb(0, 0, 128);

constexpr StoredFont kWindowFont{Face::Sans, 11, false, false, false};
constexpr StoredFont kStepFont{Face::Sans, 19, true, false, true};
constexpr StoredFont kBold11{Face::Sans, 11, true, false, false};  // PCgamma, its sheets, groups
constexpr StoredFont kDiatonieFont{Face::Sans, 11, true, true, true};

struct StoredControl {
    const char* name;
    QRect place;  // empty: none stored (tab sheets fill the page area)
    StoredFont font;
    StoredColour text;
    StoredColour background;  // System: none of its own
};

// Creation order. Each control's font is the one it shows, its own or its parent's.
const StoredControl kStoredLayout[] = {
    {"Gammes", {49, 153, 963, 582}, kWindowFont, kSystem, kSkyBlue},
    {"L1n", {8, 24, 27, 24}, kStepFont, kRed, kSystem},
    {"L2eux", {200, 40, 50, 24}, kStepFont, kGreen, kSystem},
    {"L3rois", {8, 112, 48, 24}, kStepFont, kBlue, kSystem},
    {"Lq4tre", {8, 328, 64, 24}, kStepFont, kYellow, kSystem},
    {"Lc5nq", {456, 64, 44, 24}, kStepFont, kWhite, kSystem},
    {"Label1", {464, 16, 459, 26}, {Face::Display, 21, true, true, true}, kMaroon, kSkyBlue},
    {"RGtonalite", {8, 48, 177, 57}, kBold11, kWhite, kFuchsia},
    {"RGmodalite", {200, 64, 201, 57}, kBold11, kWhite, kAppWorkSpace},
    {"PCgamma", {8, 136, 441, 185}, kBold11, kSystem, kSystem},
    {"tonice", {}, kBold11, kSystem, kSystem},
    {"RGtone", {0, 0, 433, 153}, kBold11, kSystem, kSkyBlue},
    {"tonale", {}, kBold11, kSystem, kSystem},
    {"RGatone", {0, 0, 433, 153}, kBold11, kSystem, kSystem},
    {"melode", {}, kBold11, kSystem, kSystem},
    {"RGmelo", {0, 0, 433, 153}, kBold11, kSystem, kSystem},
    {"median", {}, kBold11, kSystem, kSystem},
    {"RGmedi", {0, 0, 433, 153}, kBold11, kSystem, kSystem},
    {"domine", {}, kBold11, kSystem, kSystem},
    {"RGdomi", {0, 0, 433, 153}, kBold11, kSystem, kSystem},
    {"harmone", {}, kBold11, kSystem, kSystem},
    {"RGharmo", {0, 0, 433, 153}, kBold11, kSystem, kSystem},
    {"sensive", {}, kBold11, kSystem, kSystem},
    {"RGsens", {0, 0, 433, 153}, kBold11, kSystem, kSystem},
    {"Baffiche", {8, 520, 361, 25}, {Face::Sans, 13, true, false, false}, kSystem, kSystem},
    {"Edit1", {8, 352, 361, 21}, kBold11, kNavy, kSystem},
    {"Edit2", {8, 376, 361, 21}, kBold11, kNavy, kSystem},
    {"Edit3", {8, 400, 361, 21}, kBold11, kNavy, kSystem},
    {"Edit4", {8, 424, 361, 21}, kBold11, kNavy, kSystem},
    {"Edit5", {8, 448, 361, 21}, kBold11, kNavy, kSystem},
    {"Edit6", {8, 472, 361, 21}, kBold11, kNavy, kSystem},
    {"Edit7", {8, 496, 361, 21}, kBold11, kNavy, kSystem},
    {"Bdiaton1", {368, 352, 81, 17}, kDiatonieFont, kBlue, kSystem},
    {"Bdiaton2", {368, 376, 81, 17}, kDiatonieFont, kBlue, kSystem},
    {"Bdiaton3", {368, 400, 81, 17}, kDiatonieFont, kBlue, kSystem},
    {"Bdiaton4", {368, 424, 81, 17}, kDiatonieFont, kBlue, kSystem},
    {"Bdiaton5", {368, 448, 81, 17}, kDiatonieFont, kBlue, kSystem},
    {"Bdiaton6", {368, 472, 81, 17}, kDiatonieFont, kBlue, kSystem},
    {"Bdiaton7", {368, 496, 81, 17}, kDiatonieFont, kBlue, kSystem},
    {"ListView1", {456, 88, 481, 457}, {Face::Narrow, 13, false, false, false}, kSystem, kSystem},
};

// The installed faces standing in for the stored ones.
QStringList FamiliesFor(Face face) {
    switch (face) {
        case Face::Sans:
            return {"Liberation Sans", "DejaVu Sans"};
        case Face::Display:
            return {"Liberation Serif", "DejaVu Serif"};
        case Face::Narrow:
            return {"Liberation Sans Narrow", "DejaVu Sans Condensed"};
    }
    return {};
}

// The role a control draws its own text in.
QPalette::ColorRole TextRole(const QWidget& widget) {
    if (qobject_cast<const QLineEdit*>(&widget) != nullptr) return QPalette::Text;
    if (qobject_cast<const QPushButton*>(&widget) != nullptr) return QPalette::ButtonText;
    return QPalette::WindowText;
}

QString ColourText(const QColor& colour) {
    return QString("%1,%2,%3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// Where the window differs from `stored`, in words; empty when it does not.
QStringList Differences(const QWidget& widget, const StoredControl& stored) {
    QStringList problems;
    if (!stored.place.isEmpty()) {
        const QRect place = widget.isWindow() ? widget.frameGeometry() : widget.geometry();
        if (place != stored.place)
            problems << QString("place %1,%2 %3x%4")
                            .arg(place.left())
                            .arg(place.top())
                            .arg(place.width())
                            .arg(place.height());
    }
    const QFont font = widget.font();
    if (!FamiliesFor(stored.font.face).contains(font.family())) problems << "face " + font.family();
    if (font.pixelSize() != stored.font.pixels)
        problems << QString("%1 pixels").arg(font.pixelSize());
    if (font.bold() != stored.font.bold || font.italic() != stored.font.italic ||
        font.underline() != stored.font.underline)
        problems << QString("bold %1 italic %2 underline %3")
                        .arg(font.bold())
                        .arg(font.italic())
                        .arg(font.underline());

    const QPalette palette = widget.palette();
    const QPalette system = QApplication::palette(&widget);
    const QPalette::ColorRole role = TextRole(widget);
    const QColor text = palette.color(role);
    const QColor wantedText = stored.text.paint == Paint::System
                                  ? system.color(role)
                                  : QColor(stored.text.red, stored.text.green, stored.text.blue);
    if (text != wantedText) problems << "text colour " + ColourText(text);

    switch (stored.background.paint) {
        case Paint::System:
            // Nothing of its own: what lies behind it shows through, or the toolkit's own look.
            if (widget.autoFillBackground() &&
                palette.color(QPalette::Window) != system.color(QPalette::Window))
                problems << "background " + ColourText(palette.color(QPalette::Window));
            break;
        case Paint::AppWorkSpace:
        case Paint::Rgb: {
            const QColor wanted = stored.background.paint == Paint::AppWorkSpace
                                      ? system.color(QPalette::Dark)
                                      : QColor(stored.background.red, stored.background.green,
                                               stored.background.blue);
            const QColor background = palette.color(QPalette::Window);
            if (!widget.autoFillBackground() || background != wanted)
                problems << "background " + ColourText(background) +
                                (widget.autoFillBackground() ? "" : ", not filled");
            break;
        }
    }
    return problems;
}

int FamilyOfGroup(const QString& groupName) {
    const auto families = armilo::Families();
    for (std::size_t k = 0; k < families.size(); ++k)
        if (QString::fromUtf8(families[k].groupName.data(),
                              static_cast<qsizetype>(families[k].groupName.size())) == groupName)
            return static_cast<int>(k);
    return -1;
}

}  // namespace

class WindowLayoutTest : public QObject, armilo::ui_test::WindowFixture {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void everyControlAsStored();
    void radioGroupColumns_data();
    void radioGroupColumns();
    void bindings_data();
    void bindings();

  private:
    template <class T>
    T& control(const QString& name) const {
        return Find<T>(*window_, name);
    }
    void pick(const QString& groupName, const QString& caption) {
        const int family = FamilyOfGroup(groupName);
        if (family >= 0) ShowSheet(control<QTabWidget>("PCgamma"), family);
        Pick(control<RadioGroup>(groupName), caption);
    }
};

void WindowLayoutTest::init() { QVERIFY(openWindow()); }

void WindowLayoutTest::cleanup() { closeWindow(); }

void WindowLayoutTest::everyControlAsStored() {
    QStringList problems;
    for (const StoredControl& stored : kStoredLayout) {
        const QString name = QString::fromLatin1(stored.name);
        const QWidget* widget =
            name == window_->objectName() ? window_.get() : window_->findChild<QWidget*>(name);
        if (widget == nullptr) {
            problems << name + ": missing";
            continue;
        }
        for (const QString& problem : Differences(*widget, stored))
            problems << name + ": " + problem;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void WindowLayoutTest::radioGroupColumns_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("items");
    QTest::newRow("RGtonalite") << "RGtonalite" << 3 << 7;
    QTest::newRow("RGmodalite") << "RGmodalite" << 3 << 7;
    QTest::newRow("RGtone") << "RGtone" << 1 << 2;
    QTest::newRow("RGatone") << "RGatone" << 1 << 4;
    QTest::newRow("RGmelo") << "RGmelo" << 3 << 12;
    QTest::newRow("RGmedi") << "RGmedi" << 1 << 5;
    QTest::newRow("RGdomi") << "RGdomi" << 6 << 25;
    QTest::newRow("RGharmo") << "RGharmo" << 6 << 24;
    QTest::newRow("RGsens") << "RGsens" << 1 << 1;
}

// The stored column count fixes the cell width (the group's inside shared evenly) and the rows
// (the items divided by the columns, rounded up), whether or not the last columns are used.
void WindowLayoutTest::radioGroupColumns() {
    QFETCH(QString, name);
    QFETCH(int, columns);
    QFETCH(int, items);
    // A sheet's group is laid out for its place once its sheet is in front.
    if (const int family = FamilyOfGroup(name); family >= 0)
        ShowSheet(control<QTabWidget>("PCgamma"), family);
    auto& group = control<RadioGroup>(name);
    QCOMPARE(group.Items().size(), items);
    const int rows = (items + columns - 1) / columns;
    const QRect first = group.itemButton(0)->geometry();
    for (int i = 0; i < items; ++i) {
        const QRect cell = group.itemButton(i)->geometry();
        QVERIFY2(group.rect().contains(cell), qPrintable(QString("item %1").arg(i)));
        QCOMPARE(cell.size(), first.size());
        QCOMPARE(cell.left(), first.left() + (i / rows) * first.width());
        QCOMPARE(cell.top(), first.top() + (i % rows) * first.height());
    }
    // The columns share the inside evenly: one more column would not fit beside the last one.
    QVERIFY(first.left() + columns * first.width() <= group.width());
    QVERIFY(first.left() + (columns + 1) * first.width() > group.width());
}

void WindowLayoutTest::bindings_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("item");      // the radio item to pick; empty for a button
    QTest::addColumn<QString>("recorded");  // the label the pick records for its family
    QTest::addColumn<int>("box");           // the summary box to read after the summary
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("firstRow");  // for a button; empty: nothing appended

    // A family group's pick, on tonic D, followed by « 4: Afficher les gammes ». The tonice line
    // is the same with or without a pick: what the pick records tells them apart.
    const auto pick = [](const char* group, const char* item, const char* recorded, int box,
                         const char* text) {
        QTest::newRow(group) << group << item << recorded << box << text << QStringList();
    };
    pick("RGtone", "01 .00.", "01 .00.", 1, "Tonice  n° 01 .00. ( I )  D E+F G A B+C");
    pick("RGatone", "03 +2..", "03 +2..", 2, "Tonale  n° 03 +2.. ( I )  D+E+F G A B+C");
    pick("RGmelo", "33 -34x", "33 -34x", 3, "Mélode  n° 33 -34x ( I )  D E FxG+A B+C");
    pick("RGmedi", "24 -24.", "24 -24.", 4, "Médiane n° 24 -24. ( I )  D-E F-G A B+C");
    pick("RGdomi", "18 -35+", "18 -35+", 5, "Domine  n° 18 -35+ ( I )  D E F G+A B+C");
    pick("RGharmo", "63 x26-", "63 x26-", 6, "Harmone n° 63 x26- ( I )  DxExF+G A-B+C");
    // Bound to nothing: its only item records nothing and changes nothing.
    pick("RGsens", "annuler", "", 7, "sensives...");

    // A button's press once every family group above has its item and the summary ran.
    const auto row = [](const char* control, QStringList cells) {
        QTest::newRow(control) << control << QString() << QString() << 0 << QString() << cells;
    };
    row("Bdiaton1", {"", "I", ".00.", " D", " E", "+F", " G", " A", " B", "+C"});
    row("Bdiaton2", {"", "I", "+2", " D", "+E", "+F", " G", " A", " B", "+C"});
    row("Bdiaton3", {"", "I", "-34x", " D", " E", " F", "xG", "+A", " B", "+C"});
    row("Bdiaton4", {"", "I", "-24.", " D", "-E", " F", "-G", " A", " B", "+C"});
    row("Bdiaton5", {"", "I", "-35+", " D", " E", " F", " G", "+A", " B", "+C"});
    row("Bdiaton6", {"", "I", "x26-", " D", "xE", "xF", "+G", " A", "-B", "+C"});
    row("Bdiaton7", {});
}

void WindowLayoutTest::bindings() {
    QFETCH(QString, control);
    QFETCH(QString, item);
    QFETCH(QString, recorded);
    QFETCH(int, box);
    QFETCH(QString, text);
    QFETCH(QStringList, firstRow);
    Pick(this->control<RadioGroup>("RGtonalite"), "D");
    auto& summary = this->control<QPushButton>("Baffiche");
    if (!item.isEmpty()) {
        pick(control, item);
        const auto family = static_cast<std::size_t>(FamilyOfGroup(control));
        QCOMPARE(QString::fromStdString(state_->ScaleLabels[family]), recorded);
        Press(summary);
        QCOMPARE(this->control<EditBox>(QString("Edit%1").arg(box)).text(), text);
        return;
    }

    for (const auto& [group, caption] : {std::pair{"RGtone", "01 .00."},
                                         {"RGatone", "03 +2.."},
                                         {"RGmelo", "33 -34x"},
                                         {"RGmedi", "24 -24."},
                                         {"RGdomi", "18 -35+"},
                                         {"RGharmo", "63 x26-"},
                                         {"RGsens", "annuler"}})
        pick(group, caption);
    Press(summary);
    const QList<ErrorBox> boxes =
        AnswerErrorBoxes([&] { Press(this->control<QPushButton>(control)); });
    QCOMPARE(boxes.size(), 0);
    const auto& list = this->control<ReportList>("ListView1");
    if (firstRow.isEmpty()) {
        QCOMPARE(list.rowCount(), 0);
        return;
    }
    QCOMPARE(list.rowCount(), 15);
    QStringList cells;
    for (int c = 0; c < 10; ++c) cells << list.cell(0, c);
    QCOMPARE(cells, firstRow);
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    WindowLayoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_layout_test.moc"
