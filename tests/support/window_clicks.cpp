#include "window_clicks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <cstdlib>

#include "widgets/radio_group.h"

namespace armilo::ui_test {

void NoControl(const QString& name) {
    std::fprintf(stderr, "no control %s\n", qPrintable(name));
    std::abort();
}

void Pick(ui::RadioGroup& group, int index) {
    QRadioButton* button = group.itemButton(index);
    if (button == nullptr)
        NoControl(group.objectName() + QStringLiteral(" item ") + QString::number(index));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void Pick(ui::RadioGroup& group, const QString& caption) {
    const auto index = group.Items().indexOf(caption);
    if (index < 0) NoControl(group.objectName() + QStringLiteral(" item ") + caption);
    Pick(group, static_cast<int>(index));
}

void ShowSheet(QTabWidget& pages, int index) {
    QTabBar* tabs = pages.tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}

void Press(QAbstractButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }

void ClickOk(QMessageBox& box) {
    if (QAbstractButton* ok = box.button(QMessageBox::Ok))
        QTest::mouseClick(ok, Qt::LeftButton);
    else
        box.reject();
}

void AnswerModals(const std::function<void()>& action,
                  const std::function<void(QWidget&)>& answer) {
    // A modal dialog runs its own event loop inside `action`; the timer fires in that loop.
    const auto look = [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible()) answer(*modal);
    };
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, look);
    timer.start();
    action();
    timer.stop();
    look();  // a dialog still open would block the next click
    QCoreApplication::processEvents();
}

QList<ErrorBox> AnswerErrorBoxes(const std::function<void()>& action,
                                 const std::function<void(QMessageBox&)>& answer) {
    QList<ErrorBox> seen;
    AnswerModals(action, [&](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        if (box == nullptr) return;
        seen.push_back({box->windowTitle(), box->text(), box->icon(),
                        static_cast<int>(box->buttons().size())});
        answer(*box);
    });
    return seen;
}

}  // namespace armilo::ui_test
