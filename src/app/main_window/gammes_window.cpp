#include "main_window/gammes_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolTip>
#include <string>
#include <vector>

#include "chords/chords_window.h"
#include "commands/empty_table_reason.h"
#include "commands/mode_table.h"
#include "commands/summary.h"
#include "exercises/exercises_window.h"
#include "main_window/accessible_names.h"
#include "main_window/gammes_layout.h"
#include "main_window/window_keys.h"
#include "mode_view/mode_view_control.h"
#include "notation/notation.h"
#include "report_list/report_list.h"
#include "report_list/report_list_actions.h"
#include "score/score_export.h"
#include "search/search_window.h"
#include "selection/catalogue.h"
#include "selection/selection.h"
#include "shared/context_menus.h"
#include "shared/form_choice.h"
#include "shared/handler_guard.h"
#include "shared/utf8_text.h"
#include "shared/window_icon.h"
#include "shared/wording.h"
#include "sound/sound_control.h"
#include "widgets/edit_box.h"
#include "widgets/form_scroll.h"
#include "widgets/push_button.h"
#include "widgets/radio_group.h"

namespace {

using namespace gammes_layout;
using armilo::ui::EditBox;
using armilo::ui::PushButton;
using armilo::ui::RadioGroup;
using armilo::ui::ReportBlockSource;
using armilo::ui::ReportList;
using armilo::ui::Text;

QStringList Texts(const auto& utf8Texts) {
    QStringList texts;
    for (const auto& text : utf8Texts) texts << Text(text);
    return texts;
}

// A stored caption in the window's language; the French caption is the source text.
QString StoredText(std::string_view caption) {
    return QCoreApplication::translate("TGammes", caption.data());
}

QRect RectOf(const Place& place) { return {place.left, place.top, place.width, place.height}; }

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

QFont FontOf(const Font& style) {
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

void SetFont(QWidget* widget, const Font& font) {
    widget->setFont(FontOf(font));
    SetTextColour(widget, font.colour);
}

template <class Widget, class... Args>
Widget* Make(std::string_view name, QWidget* parent, Args&&... args) {
    auto* control = new Widget(std::forward<Args>(args)..., parent);
    control->setObjectName(Text(name));
    return control;
}

// Makes a control with its own font at its stored place.
template <class Widget, class... Args>
Widget* Placed(std::string_view name, const Place& place, const Font& font, QWidget* parent,
               Args&&... args) {
    Widget* control = Make<Widget>(name, parent, std::forward<Args>(args)...);
    SetFont(control, font);
    control->setGeometry(RectOf(place));
    return control;
}

// What produced the block of `modes` of the button of `family`, and the sentence that says so:
// « tonale 02 -2.. sur D, mode II ».
ReportBlockSource BlockSourceOf(const armilo::CalculatorState& state, int family,
                                std::vector<armilo::SpelledMode> modes) {
    ReportBlockSource source;
    source.family = family;
    if (family >= 0 && family < armilo::kFamilyCount) {
        source.familyName = Text(armilo::Families()[static_cast<std::size_t>(family)].name);
        source.label = Text(state.ScaleLabels[static_cast<std::size_t>(family)]);
    }
    // What the block shows first: its mode, and the letter of its first note, which is the
    // tonic the last summary spelled it on.
    if (!modes.empty()) {
        source.mode = Text(modes.front().name);
        source.tonic = Text(armilo::CharAt(armilo::LetterOrder, modes.front().notes[0].letter + 1));
    }
    if (source.tonic.isEmpty()) source.tonic = Text(state.TonicName);
    source.description = QStringLiteral("%1 %2").arg(source.familyName, source.label);
    if (!source.tonic.isEmpty())
        source.description = QCoreApplication::translate("TGammes", "%1 sur %2")
                                 .arg(source.description, source.tonic);
    if (!source.mode.isEmpty())
        source.description = QCoreApplication::translate("TGammes", "%1, mode %2")
                                 .arg(source.description, source.mode);
    source.modes = std::make_shared<const std::vector<armilo::SpelledMode>>(std::move(modes));
    return source;
}

// Qt measures text while it makes a control, before the control has its own font: in the
// parent's font, and for a line edit in the application font whatever the parent's. Every face
// measured is loaded, drawn or not. While the window makes its controls, both fonts are the face
// most of them draw with, so nothing else gets loaded.
class ApplicationFontWhileMaking {
  public:
    explicit ApplicationFontWhileMaking(const QFont& font) : saved_(QApplication::font()) {
        QApplication::setFont(font);
    }
    ~ApplicationFontWhileMaking() { QApplication::setFont(saved_); }
    ApplicationFontWhileMaking(const ApplicationFontWhileMaking&) = delete;
    ApplicationFontWhileMaking& operator=(const ApplicationFontWhileMaking&) = delete;

  private:
    QFont saved_;
};

}  // namespace

TGammes::TGammes(armilo::CalculatorState& state, QWidget* parent)
    : QWidget(parent), state_(state), session_(state, [this](int box, const std::string& text) {
          (this->*Tables::kFamilies[static_cast<std::size_t>(box)].box.member)
              ->replaceText(Text(text));
      }) {
    const Window& window = Tables::kWindow;
    setObjectName(Text(window.name));
    setWindowTitle(Text(window.caption));
    setWindowIcon(ArmiloWindowIcon());
    SetBackground(this, window.background);
    {
        // The page control's face, also that of the tonic and mode groups and the summary boxes.
        const QFont making = FontOf(Tables::kPages.font);
        const ApplicationFontWhileMaking lineEdits(making);
        setFont(making);
        createControls();
    }
    // Last: every control has a font of its own, so none draws in the window's.
    setFont(FontOf(window.font));
    connectHandlers();
    AddHelpKeys(this);
    NameControlsForScreenReaders(this);
    // Scroll bars over the layout where the client area is smaller than it, with the left
    // margin of the controls kept on the right and below them too. The window owns it.
    const QRect controls = childrenRect();
    new armilo::ui::FormScroller(this, QSize(controls.right() + 1 + controls.left(),
                                             controls.bottom() + 1 + controls.left()));
    AddSheetKeys(PCgamma);
    // The list's and the summary boxes' context menus, built from their table; each feature
    // registers its entries there. Every window behind them is made on first use.
    auto* menus =
        new armilo::ui::ContextMenus(this, {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7});
    connect(ListView1, &ReportList::contextMenuAboutToShow, menus, [menus](QMenu* menu, int row) {
        menus->fill(menu, armilo::menus::MenuId::Table, {row, nullptr});
    });
    new ReportListActions(ListView1, menus);  // copy, save and clear
    auto* chords = new armilo::ui::ChordsControl(this, ListView1, menus);
    // Double click and Escape for hearing modes too; nothing loads until a play.
    auto* sound = new armilo::ui::SoundControl(this, ListView1, menus);
    chords->setSound(sound);
    new armilo::ui::ModeViewControl(this, ListView1, sound, menus);
    new armilo::ui::ScoreExport(this, ListView1, menus);
    // Ctrl+F too.
    new armilo::ui::SearchControl(
        this, ListView1, menus,
        [this](const armilo::ui::FormChoice& choice) { applyChoice(choice); });
    // Ctrl+E and « Exercices… » last; the exercises window comes on first use.
    new armilo::ui::ExercisesControl(this, sound, menus);

    // Without a window manager the outer and the client rectangle are the same; with one,
    // fitFrameToStoredSize takes the frame off once its size is known.
    resize(window.outer.width, window.outer.height);
    move(window.outer.left, window.outer.top);
}

void TGammes::createControls() {
    // Rows in creation order: later siblings lie above earlier ones and follow them in tab order.
    for (const Label& row : Tables::kLabels) {
        auto* label = Placed<QLabel>(row.name, row.place, row.font, this, StoredText(row.caption));
        // A label fits its caption; the stored size is that of the caption in its own font.
        label->resize(label->sizeHint().expandedTo(label->size()));
        SetBackground(label, row.background);  // opaque where it has a colour
        this->*row.member = label;
    }

    QStringList tonicItems;
    for (char letter : armilo::LetterOrder) tonicItems << QString(QChar::fromLatin1(letter));
    const std::array<QStringList, 2> groupItems = {tonicItems, Texts(armilo::ModeCaptions)};
    for (std::size_t g = 0; g < Tables::kGroups.size(); ++g) {
        const Group& row = Tables::kGroups[g];
        auto* group = Placed<RadioGroup>(row.name, row.place, row.font, this,
                                         StoredText(row.caption), groupItems[g], row.columns);
        SetBackground(group, row.background);
        // Always on screen: made with the group, they follow it in tab order.
        group->makeItems();
        this->*row.member = group;
    }

    const auto& pages = Tables::kPages;
    PCgamma = Placed<QTabWidget>(pages.name, pages.place, pages.font, this);
    const auto families = armilo::Families();
    for (int k = 0; k < armilo::kFamilyCount; ++k) {
        const Family& row = Tables::kFamilies[static_cast<std::size_t>(k)];
        const armilo::FamilyInfo& family = families[static_cast<std::size_t>(k)];
        auto* sheet = Make<QWidget>(family.name, nullptr);
        PCgamma->addTab(sheet, Text(family.name));
        QStringList items = Texts(armilo::FamilyItems(k));
        // The scales' labels are data; the last item is the word that clears the choice.
        items.back() = QCoreApplication::translate("TGammes", "annuler");
        auto* group = Make<RadioGroup>(family.groupName, sheet, Text(family.groupTitle), items,
                                       row.group.columns);
        group->setGeometry(RectOf(Tables::kFamilyGroupPlace));
        SetBackground(group, row.group.background);
        this->*row.group.sheet = sheet;
        this->*row.group.member = group;
    }
    PCgamma->setCurrentIndex(0);

    const auto& summary = Tables::kSummaryButton;
    Baffiche = Placed<PushButton>(summary.name, summary.place, summary.font, this,
                                  StoredText(Tables::kSummaryCaption));

    for (std::size_t k = 0; k < Tables::kFamilies.size(); ++k) {
        const Family& row = Tables::kFamilies[k];
        // The text goes in after the box's own font: a box made with its text first lays it
        // out in the toolkit's default font.
        auto* box = Placed<EditBox>(row.box.name, row.box.place, Tables::kSummaryBoxFont, this);
        box->replaceText(Text(armilo::EditStartTexts[k]));
        this->*row.box.member = box;
    }
    for (const Family& row : Tables::kFamilies) {
        const Button& button = row.button;
        this->*button.member =
            Placed<PushButton>(button.name, button.place, Tables::kModeTableButtonFont, this,
                               StoredText(Tables::kModeTableCaption));
    }

    QList<ReportList::Column> columns;
    for (std::size_t c = 0; c < armilo::ReportColumns.size(); ++c)
        columns.push_back({Text(armilo::ReportColumns[c].caption), Tables::kReportColumnWidths[c]});
    const auto& report = Tables::kReport;
    ListView1 = Placed<ReportList>(report.name, report.place, report.font, this, columns);
    ListView1->setBorderWidth(Tables::kReportBorderWidth);
    // A screen reader names the list after its step label; a buddy costs no accessibility
    // lookup at start-up, where setting a name would resolve the list's interface.
    Lc5nq->setBuddy(ListView1);
}

void TGammes::connectHandlers() {
    // Every handler runs through the guard; a lambda's context object is the window itself.
    const auto bind = [this](auto* control, auto signal, void (TGammes::*handler)()) {
        connect(control, signal, this, [this, handler] {
            armilo::ui::RunGuarded(this, [this, handler] { (this->*handler)(); });
        });
    };
    bind(RGtonalite, &RadioGroup::clicked, &TGammes::RGtonaliteClick);
    bind(RGmodalite, &RadioGroup::clicked, &TGammes::RGmodaliteClick);
    for (int k = 0; k < armilo::kFamilyCount; ++k) {
        const FamilyGroup& group = Tables::kFamilies[static_cast<std::size_t>(k)].group;
        if (armilo::FamilyClickHasHandler(k))
            bind(this->*group.member, &RadioGroup::clicked, group.click);
    }
    bind(Baffiche, &QPushButton::clicked, &TGammes::BafficheClick);
    for (const Family& row : Tables::kFamilies)
        bind(this->*row.button.member, &QPushButton::clicked, row.button.click);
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
    // The stored rectangle where it fits in the work area; otherwise inside it, smaller if need
    // be, with scroll bars over the layout.
    const Place& stored = Tables::kWindow.outer;
    const QRect available = screen() != nullptr ? screen()->availableGeometry() : QRect();
    const QRect outer = armilo::ui::PlaceInside(
        QRect(stored.left, stored.top, stored.width, stored.height), available);
    resize(outer.size() - frame);
    move(outer.topLeft());
}

void TGammes::RGtonaliteClick() { session_.tonicHandler(RGtonalite->ItemIndex()); }
void TGammes::RGmodaliteClick() { session_.modeHandler(RGmodalite->ItemIndex()); }

void TGammes::chooseScale(int family, const RadioGroup& group) {
    session_.familyHandler(family, group.ItemIndex());
}

void TGammes::RGtoneClick() { chooseScale(0, *RGtone); }
void TGammes::RGatoneClick() { chooseScale(1, *RGatone); }
void TGammes::RGmeloClick() { chooseScale(2, *RGmelo); }
void TGammes::RGmediClick() { chooseScale(3, *RGmedi); }
void TGammes::RGdomiClick() { chooseScale(4, *RGdomi); }
void TGammes::RGharmoClick() { chooseScale(5, *RGharmo); }
void TGammes::RGsensClick() { chooseScale(6, *RGsens); }

void TGammes::BafficheClick() { session_.pressShow(); }

void TGammes::showModeTable(int family) {
    // The core throws before it yields any row, so a failed click appends nothing.
    std::vector<armilo::SpelledMode> modes = session_.pressModes(family);
    const std::vector<armilo::ReportRow> rows = armilo::ModeRows(modes);
    // The click rightly appends nothing, or rows without notes, but the user should learn why,
    // in the words armilo-cli's note uses.
    QPushButton* button = this->*Tables::kFamilies[static_cast<std::size_t>(family)].button.member;
    const auto remark = [button](const QString& text) {
        QToolTip::showText(button->mapToGlobal(QPoint(0, button->height())), text, button);
    };
    if (rows.empty()) {
        if (const auto reason = armilo::WhyNoRows(state_, family))
            remark(tr("Rien à ajouter : ") + armilo::ui::ReasonText(*reason));
        return;
    }
    if (!modes.front().spelled)
        remark(tr("Lignes sans notes : ") +
               armilo::ui::ReasonText(armilo::EmptyTableReason::ScaleAfterSummary));
    QList<QStringList> subItems;
    subItems.reserve(static_cast<qsizetype>(rows.size()));
    for (const armilo::ReportRow& row : rows) subItems.push_back(Texts(row));
    ListView1->appendRows(subItems, BlockSourceOf(state_, family, std::move(modes)));
}

void TGammes::applyChoice(const armilo::ui::FormChoice& choice) {
    const auto pick = [](RadioGroup* group, int item) {
        if (QAbstractButton* button = group->itemButton(item)) button->click();
    };
    pick(RGtonalite, choice.tonic);
    pick(RGmodalite, choice.mode);
    if (choice.family >= 0 && choice.family < armilo::kFamilyCount) {
        PCgamma->setCurrentIndex(choice.family);
        pick(this->*Tables::kFamilies[static_cast<std::size_t>(choice.family)].group.member,
             choice.scaleItem);
    }
    Baffiche->click();
}

void TGammes::Bdiaton1Click() { showModeTable(0); }
void TGammes::Bdiaton2Click() { showModeTable(1); }
void TGammes::Bdiaton3Click() { showModeTable(2); }
void TGammes::Bdiaton4Click() { showModeTable(3); }
void TGammes::Bdiaton5Click() { showModeTable(4); }
void TGammes::Bdiaton6Click() { showModeTable(5); }
void TGammes::Bdiaton7Click() { showModeTable(6); }
