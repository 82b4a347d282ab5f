#include "program/command_line.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "program/help_text.h"
#include "shared/app_identity.h"
#include "shared/language.h"

std::optional<int> AnswerCommandLine(std::span<char* const> arguments, std::string& out) {
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == nullptr) continue;
        const std::string_view argument = arguments[i];
        if (argument == "--") break;
        if (argument == "--help" || argument == "-h") {
            out += HelpText().toStdString();
            return 0;
        }
        if (argument == "--version") {
            out += VersionText().toStdString();
            return 0;
        }
    }
    return std::nullopt;
}

std::string LeftoverArgumentsMessage(std::span<char* const> arguments) {
    bool optionsEnded = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == nullptr) continue;
        const std::string_view argument = arguments[i];
        if (argument == "--" && !optionsEnded) {
            optionsEnded = true;
            continue;
        }
        const bool option = !optionsEnded && argument.size() > 1 && argument.front() == '-';
        const char* text =
            option ? QT_TRANSLATE_NOOP("CommandLine",
                                       "armilo : option inconnue « %1 » ; voir armilo --help\n")
                   : QT_TRANSLATE_NOOP("CommandLine",
                                       "armilo : argument inattendu « %1 » ; voir armilo --help\n");
        return armilo::ui::Translated("CommandLine", text)
            .arg(QString::fromLocal8Bit(argument.data(), static_cast<qsizetype>(argument.size())))
            .toStdString();
    }
    return {};
}

std::string MissingDisplayMessage() {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
        return armilo::ui::Translated(
                   "CommandLine",
                   QT_TRANSLATE_NOOP(
                       "CommandLine",
                       "armilo : aucun affichage graphique : la variable DISPLAY n'est pas "
                       "définie.\n"))
            .toStdString();
    return armilo::ui::Translated(
               "CommandLine",
               QT_TRANSLATE_NOOP("CommandLine",
                                 "armilo : impossible d'ouvrir l'affichage « %1 ».\n"))
        .arg(QString::fromLocal8Bit(display))
        .toStdString();
}

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;

std::vector<HeldMessage>& HeldMessages() {
    static std::vector<HeldMessage> held;
    return held;
}

void WatchStart(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const std::string message = MissingDisplayMessage();
        std::fputs(message.c_str(), stderr);
        std::fflush(stderr);
        // Nothing has been built that needs taking down, and the toolkit is half started.
        std::_Exit(1);
    }
    HeldMessages().push_back({type, context.category != nullptr ? context.category : "", text});
}

}  // namespace

PlatformStartWatch::PlatformStartWatch() { previousHandler = qInstallMessageHandler(WatchStart); }

PlatformStartWatch::~PlatformStartWatch() {
    qInstallMessageHandler(previousHandler);
    std::vector<HeldMessage> held;
    held.swap(HeldMessages());
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        if (previousHandler != nullptr)
            previousHandler(message.type, context, message.text);
        else
            qt_message_output(message.type, context, message.text);
    }
}
