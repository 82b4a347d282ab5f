#include "widgets/window_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace armilo::ui {
namespace {

constexpr char kProperty[] = "armiloAccessibleWindow";

QAccessibleInterface* WindowFactory(const QString& className, QObject* object) {
    // Asked once a class up the hierarchy: the window's own class answers.
    if (!object->isWidgetType() || !object->property(kProperty).toBool() ||
        className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

void ShowAsWindowToAssistiveTools(QWidget* window) {
    static const bool installed = [] {
        QAccessible::installFactory(&WindowFactory);
        return true;
    }();
    (void)installed;
    window->setProperty(kProperty, true);
}

}  // namespace armilo::ui
