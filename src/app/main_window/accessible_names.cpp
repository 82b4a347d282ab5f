#include "main_window/accessible_names.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <string>

#include "commands/summary.h"
#include "main_window/tab_bar_accessible.h"
#include "selection/catalogue.h"
#include "shared/mode_name_text.h"
#include "shared/utf8_text.h"

namespace {

using armilo::ui::Text;

template <class Widget = QWidget>
Widget* Find(QWidget* window, const QString& name) {
    return window->findChild<Widget*>(name);
}

// The caption of a step label ("Un" .. "Cinq"): the step its controls belong to.
QString StepOf(QWidget* window, const char* label) {
    const auto* step = Find<QLabel>(window, QString::fromLatin1(label));
    return step != nullptr ? step->text() : QString();
}

// The main window is a plain QWidget, which Qt presents as a client area; a screen reader
// looks for the application's frame.
QAccessibleInterface* MainWindowInterface(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (className != QLatin1String("TGammes") || widget == nullptr || !widget->isWindow())
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

void NameControlsForScreenReaders(QWidget* window) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(MainWindowInterface);
        armilo::ui::InstallTabBarAccessibility();
        return true;
    }();
    (void)factoryInstalled;
    window->setAccessibleName(window->windowTitle());

    const std::pair<const char*, const char*> groups[] = {{"RGtonalite", "L1n"},
                                                          {"RGmodalite", "L2eux"}};
    for (const auto& [group, label] : groups)
        if (QWidget* control = Find(window, QString::fromLatin1(group)))
            control->setAccessibleDescription(StepOf(window, label));

    if (auto* pages = Find<QTabWidget>(window, QStringLiteral("PCgamma"))) {
        // Its tab bar takes the name of the tab in front, as Qt's tab lists do.
        pages->setAccessibleName(QCoreApplication::translate("TGammes", "familles de gammes"));
        pages->setAccessibleDescription(StepOf(window, "L3rois"));
    }

    const QString summaryStep = StepOf(window, "Lq4tre");
    const auto families = armilo::Families();
    for (std::size_t k = 0; k < families.size() && k < armilo::EditStartTexts.size(); ++k) {
        const QString family = Text(families[k].name);
        if (QWidget* sheet = Find(window, family)) sheet->setAccessibleName(family);

        // "tonices..." without its dots: the family as the box first shows it.
        QString boxName = Text(armilo::EditStartTexts[k]);
        while (boxName.endsWith('.')) boxName.chop(1);
        const QString number = QString::number(k + 1);
        if (auto* box = Find<QLineEdit>(window, QStringLiteral("Edit") + number)) {
            box->setAccessibleName(boxName);
            box->setAccessibleDescription(summaryStep);
            // The mode the box spells, as a summary wrote it or a user typed it, by its name.
            QObject::connect(
                box, &QLineEdit::textChanged, box, [box, summaryStep](const QString& text) {
                    const auto notes = armilo::SummaryLineNotes(text.toStdString());
                    const QString line = notes ? armilo::ui::ModeNameLine(*notes) : QString();
                    box->setToolTip(line);
                    box->setAccessibleDescription(
                        line.isEmpty()
                            ? summaryStep
                            : summaryStep + QCoreApplication::translate("TGammes", " ; ") + line);
                });
        }
        if (QWidget* button = Find(window, QStringLiteral("Bdiaton") + number)) {
            auto* caption = qobject_cast<QAbstractButton*>(button);
            button->setAccessibleName((caption != nullptr ? caption->text() : QString()) + ' ' +
                                      family);
        }
    }
}
