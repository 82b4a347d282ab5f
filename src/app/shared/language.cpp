#include "shared/language.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTranslator>

#include "shared/french_translations.h"

namespace armilo::ui {
namespace {

const QString kChoiceKey = QStringLiteral("langue");

Language running = Language::kFrench;
bool installed = false;

QSettings Settings() { return QSettings(QStringLiteral("armilo"), QStringLiteral("armilo")); }

}  // namespace

LanguageChoice StoredLanguageChoice() {
    const QString stored = Settings().value(kChoiceKey).toString();
    if (stored == QLatin1String("fr")) return LanguageChoice::kFrench;
    if (stored == QLatin1String("en")) return LanguageChoice::kEnglish;
    return LanguageChoice::kSystem;
}

void StoreLanguageChoice(LanguageChoice choice) {
    QSettings settings = Settings();
    switch (choice) {
        case LanguageChoice::kSystem:
            settings.remove(kChoiceKey);
            break;
        case LanguageChoice::kFrench:
            settings.setValue(kChoiceKey, QStringLiteral("fr"));
            break;
        case LanguageChoice::kEnglish:
            settings.setValue(kChoiceKey, QStringLiteral("en"));
            break;
    }
}

Language LanguageOf(LanguageChoice choice) {
    switch (choice) {
        case LanguageChoice::kFrench:
            return Language::kFrench;
        case LanguageChoice::kEnglish:
            return Language::kEnglish;
        case LanguageChoice::kSystem:
            break;
    }
    return SystemLanguage(ReadLocaleVariables());
}

bool InstallTranslations(QCoreApplication& app, Language language) {
    running = language;
    installed = true;
    // French is the source language: only the toolkit's own texts need a catalogue.
    if (language == Language::kFrench) return InstallFrenchTranslations(app);
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral(":/i18n/armilo_en.qm"))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

Language RunningLanguage() { return running; }

QString Translated(const char* context, const char* source) {
    if (installed) return QCoreApplication::translate(context, source);
    static const auto* translator = [] {
        auto* english = new QTranslator;
        if (LanguageOf(StoredLanguageChoice()) != Language::kEnglish ||
            !english->load(QStringLiteral(":/i18n/armilo_en.qm"))) {
            delete english;
            return static_cast<QTranslator*>(nullptr);
        }
        return english;
    }();
    const QString text = translator != nullptr ? translator->translate(context, source) : QString();
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

}  // namespace armilo::ui
