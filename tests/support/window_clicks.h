// Clicks on the real window as a user makes them, for the window tests and benchmarks: one place
// for finding a control, picking a radio item, pressing a button and answering the error box.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QTabWidget;

namespace armilo::ui {
class RadioGroup;
}

namespace armilo::ui_test {

[[noreturn]] void NoControl(const QString& name);

// The control `name` inside `window`; ends the program when there is none, as nothing can go on.
template <class Control>
Control& Find(const QWidget& window, const QString& name) {
    auto* control = window.findChild<Control*>(name);
    if (control == nullptr) NoControl(name);
    return *control;
}

// Clicks item `index` of `group` on its indicator: radio buttons take clicks on their indicator
// and caption, not on the empty rest of their cell.
void Pick(ui::RadioGroup& group, int index);
// The same, by the item's caption; ends the program when the group has no such item.
void Pick(ui::RadioGroup& group, const QString& caption);

// Brings sheet `index` to the front by clicking its tab.
void ShowSheet(QTabWidget& pages, int index);

void Press(QAbstractButton& button);

struct ErrorBox {
    QString title, text;
    QMessageBox::Icon icon;
    int buttons;
};

// Clicks the box's OK button (closes it when it has none).
void ClickOk(QMessageBox& box);

// Runs `action` and hands every modal dialog it opens to `answer`, which must close it.
void AnswerModals(const std::function<void()>& action, const std::function<void(QWidget&)>& answer);

// Runs `action` and answers every modal message box it opens with `answer`; returns them in the
// order they came up.
QList<ErrorBox> AnswerErrorBoxes(const std::function<void()>& action,
                                 const std::function<void(QMessageBox&)>& answer = ClickOk);

}  // namespace armilo::ui_test
