// A captioned group of radio items laid out in columns, filled column by column. The chosen
// index stays -1 until the user picks an item; `clicked` fires only when the pick changes it.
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

    // The button that shows item `index`; nullptr outside the items.
    QRadioButton* itemButton(int index) const;

  signals:
    // Raised after ItemIndex took the item the user picked (mouse or keyboard).
    void clicked();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void arrangeItems();
    void itemPicked(int index);

    QStringList items_;
    int columns_;
    int itemIndex_ = -1;
    QButtonGroup* buttons_;
    std::vector<QRadioButton*> itemButtons_;
};

}  // namespace armilo::ui
