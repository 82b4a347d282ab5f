// The system's language from the locale variables, as a desktop program reads them.
#include <gtest/gtest.h>

#include "common/language.h"

namespace {

using armilo::Language;
using armilo::LocaleVariables;

struct Case {
    LocaleVariables variables;
    Language expected;
};

TEST(SystemLanguage, FollowsTheMessagesLocaleAndLanguageList) {
    constexpr Language fr = Language::kFrench;
    constexpr Language en = Language::kEnglish;
    const Case cases[] = {
        {{"", "", "", ""}, fr},                         // nothing set: the C locale
        {{"", "", "", "C.UTF-8"}, fr},                  // a fresh Debian
        {{"en", "", "", "POSIX"}, fr},                  // LANGUAGE counts only past C
        {{"", "", "", "fr_FR.UTF-8"}, fr},              //
        {{"", "", "", "fr_CA"}, fr},                    //
        {{"", "", "", "en_US.UTF-8"}, en},              //
        {{"", "", "", "de_DE.UTF-8"}, en},              // no German catalogue
        {{"", "fr_BE.UTF-8", "", "en_GB.UTF-8"}, fr},   // LC_ALL before LANG
        {{"", "", "en_US.UTF-8", "fr_FR.UTF-8"}, en},   // LC_MESSAGES before LANG
        {{"", "C", "fr_FR.UTF-8", "fr_FR.UTF-8"}, fr},  // LC_ALL=C: the stored texts
        {{"en_GB:fr", "", "", "fr_FR.UTF-8"}, en},      // LANGUAGE before the locale
        {{"de:es:fr", "", "", "en_US.UTF-8"}, fr},      // its first language we have
        {{"de:es", "", "", "fr_FR.UTF-8"}, fr},         // none: the locale decides
        {{"", "", "", "fr@euro"}, fr},                  //
        {{"", "", "", "french"}, en},                   // not a locale name of French
    };
    for (const Case& c : cases) {
        EXPECT_EQ(armilo::SystemLanguage(c.variables), c.expected)
            << "LANGUAGE=" << c.variables.language << " LC_ALL=" << c.variables.lc_all
            << " LC_MESSAGES=" << c.variables.lc_messages << " LANG=" << c.variables.lang;
    }
}

}  // namespace
