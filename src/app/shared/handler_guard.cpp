#include "shared/handler_guard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <exception>

#include "common/conversion_error.h"
#include "shared/utf8_text.h"
#include "shared/wording.h"

namespace armilo::ui {

void ShowErrorBox(QWidget* parent, const QString& message) {
    QMessageBox::critical(parent, QApplication::applicationDisplayName(), message, QMessageBox::Ok);
}

void RunGuarded(QWidget* parent, const std::function<void()>& handler) noexcept {
    QString message;
    try {
        handler();
        return;
    } catch (const ConversionError& error) {
        message = ErrorText(error.error());
    } catch (const PositionError& error) {
        message = ErrorText(error.error());
    } catch (const std::exception& error) {
        message = Text(error.what());
    } catch (...) {
        message = QCoreApplication::translate("Wording", "Erreur inconnue");
    }
    // The box runs outside the catch block so a nested event loop never holds a live exception.
    try {
        ShowErrorBox(parent, message);
    } catch (...) {
        // Nothing left to report with; the loop must go on.
    }
}

}  // namespace armilo::ui
