#include "gammes_window.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <string>
#include <vector>

#include "gammes_layout.h"
#include "selection/catalogue.h"
#include "selection/selection.h"
#include "spelling/mode_table.h"
#include "spelling/notation.h"
#include "spelling/summary.h"
#include "widgets/edit_box.h"
#include "widgets/handler_guard.h"
#include "widgets/radio_group.h"
#include "widgets/report_list.h"

namespace {

using namespace gammes_layout;

QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QStringList Texts(const auto& utf8Texts) {
    QStringList texts;
    for (const auto& text : utf8Texts) texts << Text(text);
    return texts;
}

// What a radio group gives its handler, as the core reads it.
std::vector<std::string> Captions(const RadioGroup& group) {
    std::vector<std::string> captions;
    for (const QString& item : group.Items()) captions.push_back(item.toStdString());
    return captions;
}

QRect RectOf(std::string_view name) {
    const Place& place = PlaceOf(name);
    return {place.left, place.top, place.width, place.height};
}

bool Matches(std::string_view pattern, std::string_view name) {
    if (!pattern.empty() && pattern.back() == '*')
        return name.substr(0, pattern.size() - 1) == pattern.substr(0, pattern.size() - 1);
    return pattern == name;
}

// The first installed of two families. Qt would pick the same one from a family list, but a list
// also makes it look up every fallback font for every engine up front; with a single family it
// only does so for a character that family lacks.
QString FirstInstalled(const QString& preferred, const QString& alternative) {
    // hasFamily resolves aliases through fontconfig, which costs more than this saves.
    static const QStringList installed = QFontDatabase::families();
    const QString withFoundry = preferred + QStringLiteral(" [");
    for (const QString& name : installed)
        if (name == preferred || name.startsWith(withFoundry)) return preferred;
    return alternative;
}

QFont FontOf(const FontSpec& style) {
    QFont font;
    switch (style.face) {
        case Face::Sans: {
            static const QString family = FirstInstalled("Liberation Sans", "DejaVu Sans");
            font.setFamily(family);
            font.setStyleHint(QFont::SansSerif);
            break;
        }
        case Face::Display: {
            static const QString family = FirstInstalled("Liberation Serif", "DejaVu Serif");
            font.setFamily(family);
            font.setStyleHint(QFont::Decorative);
            break;
        }
        case Face::Narrow: {
            static const QString family =
                FirstInstalled("Liberation Sans Narrow", "DejaVu Sans Condensed");
            font.setFamily(family);
            font.setStyleHint(QFont::SansSerif);
            font.setStretch(QFont::Condensed);
            break;
        }
    }
    font.setPixelSize(style.pixels);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    return font;
}

QColor ColourOf(Colour colour, const QPalette& palette, QPalette::ColorRole systemRole) {
    if (colour == Colour::System) return palette.color(systemRole);
    // Qt's workspace background (the one QMdiArea paints) is the palette's Dark role.
    if (colour == Colour::AppWorkSpace) return palette.color(QPalette::Dark);
    const Rgb rgb = RgbOf(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

void SetTextColour(QWidget* widget, Colour colour) {
    if (colour == Colour::System) return;
    QPalette palette = widget->palette();
    const QColor text = ColourOf(colour, palette, QPalette::WindowText);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    // Text is what an edit box types in, but also the dot of a radio indicator: only edits get it.
    if (qobject_cast<QLineEdit*>(widget) != nullptr) palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
}

void SetBackground(QWidget* widget, Colour colour) {
    if (colour == Colour::System) return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ColourOf(colour, palette, QPalette::Window));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Applies the stored font of the control `name`, if it has one of its own.
void ApplyFont(QWidget* widget, std::string_view name) {
    for (const FontSpec& style : kFonts) {
        if (!Matches(style.controls, name)) continue;
        widget->setFont(FontOf(style));
        SetTextColour(widget, style.colour);
        return;
    }
}

template <class Control, class... Args>
Control* Make(std::string_view name, QWidget* parent, Args&&... args) {
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(Text(name));
    ApplyFont(control, name);
    return control;
}

// Places a control at its stored rectangle.
template <class Control>
Control* Placed(Control* control) {
    control->setGeometry(RectOf(control->objectName().toStdString()));
    return control;
}

}  // namespace

TGammes::TGammes(armilo::CalculatorState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName(Text(PlaceOf("Gammes").name));
    setWindowTitle(Text(kCaption));
    setWindowIcon(QIcon(QStringLiteral(":/icons/org.armilo.Armilo.png")));
    setFont(FontOf(kWindowFont));
    SetBackground(this, kWindowColour);
    createControls();
    connectHandlers();

    // Without a window manager the outer and the client rectangle are the same; with one,
    // fitFrameToStoredSize takes the frame off once its size is known.
    const Place& outer = PlaceOf("Gammes");
    resize(outer.width, outer.height);
    move(outer.left, outer.top);
}

void TGammes::createControls() {
    // Rows in creation order: later siblings lie above earlier ones and follow them in tab order.
    for (const LabelSpec& row : kLabels) {
        auto* label = Placed(Make<QLabel>(row.name, this, Text(row.caption)));
        // A label fits its caption; the stored size is that of the caption in its own font.
        label->resize(label->sizeHint().expandedTo(label->size()));
        if (row.name == "L1n") L1n = label;
        if (row.name == "L2eux") L2eux = label;
        if (row.name == "L3rois") L3rois = label;
        if (row.name == "Lq4tre") Lq4tre = label;
        if (row.name == "Lc5nq") Lc5nq = label;
        if (row.name == "Label1") Label1 = label;
    }
    SetBackground(Label1, kWindowColour);  // opaque, in the window's colour

    QStringList tonicItems;
    for (char letter : armilo::LetterOrder) tonicItems << QString(QChar::fromLatin1(letter));
    RGtonalite = Placed(Make<RadioGroup>(kTonicGroup.name, this, Text(kTonicGroup.caption),
                                         tonicItems, kTonicGroup.columns));
    SetBackground(RGtonalite, kTonicGroup.background);
    RGmodalite = Placed(Make<RadioGroup>(kModeGroup.name, this, Text(kModeGroup.caption),
                                         Texts(armilo::ModeCaptions), kModeGroup.columns));
    SetBackground(RGmodalite, kModeGroup.background);

    PCgamma = Placed(Make<QTabWidget>("PCgamma", this));
    std::array<QWidget*, 7> sheets{};
    std::array<RadioGroup*, 7> groups{};
    const auto families = armilo::Families();
    for (int k = 0; k < armilo::kFamilyCount; ++k) {
        const armilo::FamilyInfo& family = families[static_cast<std::size_t>(k)];
        auto* sheet = Make<QWidget>(family.name, nullptr);
        PCgamma->addTab(sheet, Text(family.name));
        auto* group = Make<RadioGroup>(family.groupName, sheet, Text(family.groupTitle),
                                       Texts(armilo::FamilyItems(k)),
                                       kFamilyColumns[static_cast<std::size_t>(k)]);
        group->setGeometry(RectOf("RGtone"));
        SetBackground(group, kFamilyBackgrounds[static_cast<std::size_t>(k)]);
        sheets[static_cast<std::size_t>(k)] = sheet;
        groups[static_cast<std::size_t>(k)] = group;
    }
    PCgamma->setCurrentIndex(0);
    tonice = sheets[0], tonale = sheets[1], melode = sheets[2], median = sheets[3];
    domine = sheets[4], harmone = sheets[5], sensive = sheets[6];
    RGtone = groups[0], RGatone = groups[1], RGmelo = groups[2], RGmedi = groups[3];
    RGdomi = groups[4], RGharmo = groups[5], RGsens = groups[6];

    Baffiche = Placed(Make<QPushButton>("Baffiche", this, Text(kSummaryCaption)));

    for (std::size_t k = 0; k < summaryBoxes_.size(); ++k) {
        const std::string name = "Edit" + std::to_string(k + 1);
        // The text goes in after the box's own font: a box made with its text first lays it
        // out in the toolkit's default font.
        summaryBoxes_[k] = Placed(Make<EditBox>(name, this));
        summaryBoxes_[k]->replaceText(Text(armilo::EditStartTexts[k]));
    }
    Edit1 = summaryBoxes_[0], Edit2 = summaryBoxes_[1], Edit3 = summaryBoxes_[2];
    Edit4 = summaryBoxes_[3], Edit5 = summaryBoxes_[4], Edit6 = summaryBoxes_[5];
    Edit7 = summaryBoxes_[6];

    std::array<QPushButton*, 7> modeTableButtons{};
    for (std::size_t k = 0; k < modeTableButtons.size(); ++k) {
        const std::string name = "Bdiaton" + std::to_string(k + 1);
        modeTableButtons[k] = Placed(Make<QPushButton>(name, this, Text(kModeTableCaption)));
    }
    Bdiaton1 = modeTableButtons[0], Bdiaton2 = modeTableButtons[1];
    Bdiaton3 = modeTableButtons[2], Bdiaton4 = modeTableButtons[3];
    Bdiaton5 = modeTableButtons[4], Bdiaton6 = modeTableButtons[5];
    Bdiaton7 = modeTableButtons[6];

    QList<ReportColumnSpec> columns;
    for (const armilo::ReportColumn& column : armilo::ReportColumns)
        columns.push_back({Text(column.caption), column.width});
    ListView1 = Placed(Make<ReportList>("ListView1", this, columns));
    ListView1->setBorderWidth(kListBorderWidth);
}

void TGammes::connectHandlers() {
    // Every handler runs through the guard; a lambda's context object is the window itself.
    const auto bind = [this](auto* control, auto signal, void (TGammes::*handler)()) {
        connect(control, signal, this,
                [this, handler] { RunGuarded(this, [this, handler] { (this->*handler)(); }); });
    };
    bind(RGtonalite, &RadioGroup::clicked, &TGammes::RGtonaliteClick);
    bind(RGmodalite, &RadioGroup::clicked, &TGammes::RGmodaliteClick);
    bind(RGtone, &RadioGroup::clicked, &TGammes::RGtoneClick);
    bind(RGatone, &RadioGroup::clicked, &TGammes::RGatoneClick);
    bind(RGmelo, &RadioGroup::clicked, &TGammes::RGmeloClick);
    bind(RGmedi, &RadioGroup::clicked, &TGammes::RGmediClick);
    bind(RGdomi, &RadioGroup::clicked, &TGammes::RGdomiClick);
    bind(RGharmo, &RadioGroup::clicked, &TGammes::RGharmoClick);
    // RGsens is bound to nothing: choosing its only item leaves the state alone.
    bind(Baffiche, &QPushButton::clicked, &TGammes::BafficheClick);
    bind(Bdiaton1, &QPushButton::clicked, &TGammes::Bdiaton1Click);
    bind(Bdiaton2, &QPushButton::clicked, &TGammes::Bdiaton2Click);
    bind(Bdiaton3, &QPushButton::clicked, &TGammes::Bdiaton3Click);
    bind(Bdiaton4, &QPushButton::clicked, &TGammes::Bdiaton4Click);
    bind(Bdiaton5, &QPushButton::clicked, &TGammes::Bdiaton5Click);
    bind(Bdiaton6, &QPushButton::clicked, &TGammes::Bdiaton6Click);
    bind(Bdiaton7, &QPushButton::clicked, &TGammes::Bdiaton7Click);
}

bool TGammes::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
        event->type() == QEvent::Show)
        fitFrameToStoredSize();
    return handled;
}

void TGammes::fitFrameToStoredSize() {
    if (frameFitted_ || !isVisible() || windowState() != Qt::WindowNoState) return;
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.isEmpty()) return;  // no frame drawn (yet)
    frameFitted_ = true;
    const Place& outer = PlaceOf("Gammes");
    resize(outer.width - frame.width(), outer.height - frame.height());
    move(outer.left, outer.top);
}

void TGammes::RGtonaliteClick() {
    armilo::ChooseTonic(state_, RGtonalite->ItemIndex(), Captions(*RGtonalite));
}

void TGammes::RGmodaliteClick() {
    armilo::ChooseMode(state_, RGmodalite->ItemIndex(), Captions(*RGmodalite));
}

void TGammes::chooseScale(int family, const RadioGroup& group) {
    armilo::ChooseScale(state_, family, group.ItemIndex(), Captions(group));
}

void TGammes::RGtoneClick() { chooseScale(0, *RGtone); }
void TGammes::RGatoneClick() { chooseScale(1, *RGatone); }
void TGammes::RGmeloClick() { chooseScale(2, *RGmelo); }
void TGammes::RGmediClick() { chooseScale(3, *RGmedi); }
void TGammes::RGdomiClick() { chooseScale(4, *RGdomi); }
void TGammes::RGharmoClick() { chooseScale(5, *RGharmo); }
void TGammes::RGsensClick() { chooseScale(6, *RGsens); }

void TGammes::BafficheClick() {
    for (const armilo::BoxWrite& write : armilo::RunSummary(state_, Captions(*RGmodalite))) {
        if (write.box < 1 || write.box > static_cast<int>(summaryBoxes_.size())) continue;
        summaryBoxes_[static_cast<std::size_t>(write.box - 1)]->replaceText(Text(write.text));
    }
}

void TGammes::showModeTable(int family) {
    // The core throws before it yields any row, so a failed click appends nothing.
    const std::vector<armilo::ReportRow> rows = armilo::ShowModeTable(state_, family);
    QList<QStringList> subItems;
    subItems.reserve(static_cast<qsizetype>(rows.size()));
    for (const armilo::ReportRow& row : rows) subItems.push_back(Texts(row));
    ListView1->appendRows(subItems);
}

void TGammes::Bdiaton1Click() { showModeTable(0); }
void TGammes::Bdiaton2Click() { showModeTable(1); }
void TGammes::Bdiaton3Click() { showModeTable(2); }
void TGammes::Bdiaton4Click() { showModeTable(3); }
void TGammes::Bdiaton5Click() { showModeTable(4); }
void TGammes::Bdiaton6Click() { showModeTable(5); }
void TGammes::Bdiaton7Click() { showModeTable(6); }
