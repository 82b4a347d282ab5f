#include "wording.h"

#include "arguments.h"

namespace armilo::cli {
namespace {

Language language = Language::kFrench;

}  // namespace

void SetLanguage(Language chosen) { language = chosen; }
Language CurrentLanguage() { return language; }

std::string Say(std::string_view french) {
    if (language == Language::kEnglish) {
        if (const std::string_view english = EnglishOf(french); !english.empty())
            return std::string(english);
    }
    return std::string(french);
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string filled;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const std::size_t index = at + 1 < pattern.size() && pattern[at] == '%'
                                      ? static_cast<std::size_t>(pattern[at + 1] - '1')
                                      : values.size();
        if (index < values.size()) {
            filled += *(values.begin() + index);
            ++at;
        } else {
            filled += pattern[at];
        }
    }
    return filled;
}

std::string QuotedFor(std::string_view text) {
    return language == Language::kEnglish ? "“" + std::string(text) + "”"
                                          : "« " + std::string(text) + " »";
}

std::string_view OptionValueName(const OptionEntry& option) {
    if (language == Language::kEnglish) {
        if (const EnglishOption* english = EnglishOptionOf(option.name)) return english->valueName;
    }
    return option.valueName;
}

std::string_view OptionHelp(const OptionEntry& option) {
    if (language == Language::kEnglish) {
        if (const EnglishOption* english = EnglishOptionOf(option.name)) return english->help;
    }
    return option.help;
}

namespace {

std::string PositionName(Position position) {
    switch (position) {
        case Position::PatternStart:
            return Say("le début du motif");
        case Position::ReferenceStart:
            return Say("le début de la gamme de référence");
        case Position::ModeCursor:
            return Say("le mode");
        case Position::TonicCursor:
            return Say("la tonique");
    }
    return {};
}

}  // namespace

std::string ErrorText(const CoreError& error) {
    switch (error.kind) {
        case ErrorKind::NotAWholeNumber:
            return Fill(Say("'%1' n'est pas une valeur entière correcte"), {error.text});
        case ErrorKind::PositionOutOfRange:
            return Fill(Say("%1 doit être une position de 1 à 7, pas %2"),
                        {PositionName(error.position), std::to_string(error.value)});
    }
    return {};
}

std::string ReasonText(EmptyTableReason reason) {
    switch (reason) {
        case EmptyTableReason::NoSummaryYet:
            return Say("aucun « 4: Afficher les gammes » n'a eu lieu avant");
        case EmptyTableReason::NoScaleOfFamily:
            return Say(
                "aucune gamme de cette famille n'était choisie au dernier « 4: Afficher les "
                "gammes »");
        case EmptyTableReason::ScaleAfterSummary:
            return Say(
                "la gamme de cette famille a été choisie après le dernier « 4: Afficher les "
                "gammes »");
    }
    return {};
}

}  // namespace armilo::cli
