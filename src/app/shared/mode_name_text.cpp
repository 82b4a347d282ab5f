#include "shared/mode_name_text.h"

#include <QStringList>

#include "notation/set_class.h"
#include "shared/language.h"
#include "shared/utf8_text.h"

namespace armilo::ui {

NameLanguage ShownNameLanguage() {
    return RunningLanguage() == Language::kEnglish ? NameLanguage::English : NameLanguage::French;
}

QString ModeName(const std::array<SpelledNote, 7>& notes) {
    const std::string pattern = StepPatternOf(notes);
    if (pattern.empty()) return {};
    return Text(NamesOf(pattern, ShownNameLanguage()).primary);
}

QString ModeNameLine(const std::array<SpelledNote, 7>& notes) {
    const std::string pattern = StepPatternOf(notes);
    if (pattern.empty()) return {};
    const ModeNaming naming = NamesOf(pattern, ShownNameLanguage());
    QString line = Text(naming.primary);
    if (!naming.others.empty()) {
        QStringList others;
        for (const std::string& name : naming.others) others << Text(name);
        line += QStringLiteral(" (%1)").arg(others.join(QStringLiteral(", ")));
    }
    if (const auto set = SetClassOfPattern(pattern))
        line += QStringLiteral(", ") + Text(set->forte);
    return line;
}

}  // namespace armilo::ui
