#include "common/language.h"

#include <cstdlib>
#include <optional>

namespace armilo {
namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// The language part of a locale name such as "fr_CA.UTF-8@euro".
std::string_view LanguagePart(std::string_view locale) {
    return locale.substr(0, locale.find_first_of("_.@"));
}

bool IsPortableLocale(std::string_view locale) {
    const std::string_view name = LanguagePart(locale);
    return name.empty() || name == "C" || name == "POSIX";
}

std::optional<Language> KnownLanguage(std::string_view locale) {
    const std::string_view name = LanguagePart(locale);
    if (name == "fr") return Language::kFrench;
    if (name == "en") return Language::kEnglish;
    return std::nullopt;
}

}  // namespace

LocaleVariables ReadLocaleVariables() {
    return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}

Language SystemLanguage(const LocaleVariables& variables) {
    std::string_view locale = variables.lc_all;
    if (locale.empty()) locale = variables.lc_messages;
    if (locale.empty()) locale = variables.lang;
    if (IsPortableLocale(locale)) return Language::kFrench;
    std::string_view list = variables.language;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        if (const auto known = KnownLanguage(list.substr(0, colon))) return *known;
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return KnownLanguage(locale).value_or(Language::kEnglish);
}

std::string_view LanguageCode(Language language) {
    return language == Language::kFrench ? "fr" : "en";
}

}  // namespace armilo
