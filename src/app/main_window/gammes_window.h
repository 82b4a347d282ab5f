// The main window. Every behaviour is a click:
//
//   click ─> RadioGroup::clicked / QPushButton::clicked
//        ─> RunGuarded (errors become an error box, never leave the event loop)
//        ─> TGammes::<Control>Click: reads the group's ItemIndex
//        ─> ClickSession (ChooseTonic, ChooseMode, ChooseScale, RunSummary, ShowModes) on the
//           one CalculatorState the program owns
//        ─> results written back: whole texts of Edit1..Edit7 as the session writes its boxes,
//           rows appended to ListView1
//
// The window holds no data of its own besides its controls; the state lives outside it.
#pragma once

#include <QWidget>

#include "commands/click_session.h"
#include "selection/calculator_state.h"

class QLabel;
class QPushButton;
class QTabWidget;

namespace armilo::ui {
struct FormChoice;
class RadioGroup;
class EditBox;
class ReportList;
}  // namespace armilo::ui

namespace gammes_layout {
struct Tables;
}

class TGammes : public QWidget {
    Q_OBJECT

  public:
    explicit TGammes(armilo::CalculatorState& state, QWidget* parent = nullptr);

    const armilo::CalculatorState& state() const { return state_; }

    void RGtonaliteClick();
    void RGmodaliteClick();
    void RGtoneClick();
    void RGatoneClick();
    void RGmeloClick();
    void RGmediClick();
    void RGdomiClick();
    void RGharmoClick();
    void RGsensClick();
    void BafficheClick();
    void Bdiaton1Click();
    void Bdiaton2Click();
    void Bdiaton3Click();
    void Bdiaton4Click();
    void Bdiaton5Click();
    void Bdiaton6Click();
    void Bdiaton7Click();

    // Clicks `choice` into the form as the user would: the tonic, the mode, the family's sheet
    // and its scale, each group's handler once and only when its choice changes, then « 4 ».
    void applyChoice(const armilo::ui::FormChoice& choice);

  protected:
    bool event(QEvent* event) override;

  private:
    using RadioGroup = armilo::ui::RadioGroup;
    using EditBox = armilo::ui::EditBox;
    using ReportList = armilo::ui::ReportList;
    // The layout tables name the members they fill.
    friend struct gammes_layout::Tables;

    void createControls();
    // Sizes the window so that its outer rectangle, frame included, is the stored one.
    void fitFrameToStoredSize();
    void connectHandlers();
    void chooseScale(int family, const RadioGroup& group);
    void showModeTable(int family);

    armilo::CalculatorState& state_;
    // The window's groups keep their ItemIndex; each handler hands it to the session.
    armilo::ClickSession session_;
    bool frameFitted_ = false;

    RadioGroup* RGtonalite = nullptr;
    RadioGroup* RGmodalite = nullptr;
    QTabWidget* PCgamma = nullptr;
    QWidget* tonice = nullptr;
    QWidget* tonale = nullptr;
    QWidget* melode = nullptr;
    QWidget* median = nullptr;
    QWidget* domine = nullptr;
    QWidget* harmone = nullptr;
    QWidget* sensive = nullptr;
    RadioGroup* RGtone = nullptr;
    RadioGroup* RGatone = nullptr;
    RadioGroup* RGmelo = nullptr;
    RadioGroup* RGmedi = nullptr;
    RadioGroup* RGdomi = nullptr;
    RadioGroup* RGharmo = nullptr;
    RadioGroup* RGsens = nullptr;
    QLabel* L1n = nullptr;
    QLabel* L2eux = nullptr;
    QLabel* L3rois = nullptr;
    QLabel* Lq4tre = nullptr;
    QLabel* Lc5nq = nullptr;
    QPushButton* Baffiche = nullptr;
    EditBox* Edit1 = nullptr;
    EditBox* Edit2 = nullptr;
    EditBox* Edit3 = nullptr;
    EditBox* Edit4 = nullptr;
    EditBox* Edit5 = nullptr;
    EditBox* Edit6 = nullptr;
    EditBox* Edit7 = nullptr;
    QPushButton* Bdiaton1 = nullptr;
    QPushButton* Bdiaton2 = nullptr;
    QPushButton* Bdiaton3 = nullptr;
    QPushButton* Bdiaton4 = nullptr;
    QPushButton* Bdiaton5 = nullptr;
    QPushButton* Bdiaton6 = nullptr;
    QPushButton* Bdiaton7 = nullptr;
    ReportList* ListView1 = nullptr;
    QLabel* Label1 = nullptr;
};
