// Runs a click handler so that no exception reaches Qt's event loop: an error that leaves the
// handler is shown in a modal error box and the window carries on.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace armilo::ui {

// Shows `message` in a modal error box over `parent`, captioned with the application's title.
void ShowErrorBox(QWidget* parent, const QString& message);

// Calls `handler`; whatever it throws ends it there and is shown with ShowErrorBox.
void RunGuarded(QWidget* parent, const std::function<void()>& handler) noexcept;

}  // namespace armilo::ui
