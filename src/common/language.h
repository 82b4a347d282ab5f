// Which of Armilo's two languages to speak. French is Armilo's own language and the stored
// texts are French; English is offered beside it.
#pragma once

#include <string>
#include <string_view>

namespace armilo {

enum class Language { kFrench, kEnglish };

// The locale variables as the process has them; an unset one is empty.
struct LocaleVariables {
    std::string language;     // LANGUAGE: a colon-separated list of preferences
    std::string lc_all;       // LC_ALL
    std::string lc_messages;  // LC_MESSAGES
    std::string lang;         // LANG
};

LocaleVariables ReadLocaleVariables();

// The system's language: the messages locale is the first set of LC_ALL, LC_MESSAGES, LANG.
// C and POSIX (or none) give French, so scripts and tests see the stored texts, and there
// LANGUAGE is ignored, as the C library ignores it. Otherwise the first entry of LANGUAGE,
// then the locale itself, that names French or English decides; any other language gives
// English, the language of those who read neither.
Language SystemLanguage(const LocaleVariables& variables);

// "fr" or "en".
std::string_view LanguageCode(Language language);

}  // namespace armilo
