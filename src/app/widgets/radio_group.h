// A captioned group of radio items laid out in columns, filled column by column. The chosen
// index stays -1 until the user picks an item; `clicked` fires only when the pick changes it.
//
// The item buttons are made when the group is first shown, or first asked for one, or when an
// assistive tool starts listening: a group on a sheet behind another costs no button until then.
// ItemIndex and Items never need them.
#pragma once

#include <QGroupBox>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QRadioButton;

namespace armilo::ui {

class RadioGroup : public QGroupBox {
    Q_OBJECT

  public:
    RadioGroup(const QString& caption, const QStringList& items, int columns,
               QWidget* parent = nullptr);

    int ItemIndex() const { return itemIndex_; }
    const QStringList& Items() const { return items_; }
    int rows() const;

    // The button that shows item `index`, made now if need be; nullptr outside the items.
    QRadioButton* itemButton(int index) const;
    // Makes the item buttons if they are not made yet.
    void makeItems();

  signals:
    // Raised once after ItemIndex took the item the user picked (mouse, keyboard or an
    // accessible action).
    void clicked();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void arrangeItems();
    void itemPicked(int index);
    void placeItemsInFocusChain();

    QStringList items_;
    int columns_;
    int itemIndex_ = -1;
    QButtonGroup* buttons_ = nullptr;  // made with the item buttons
    std::vector<QRadioButton*> itemButtons_;
};

}  // namespace armilo::ui
