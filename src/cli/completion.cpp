/*
 * Turns the option table into the text of a bash script. Options are first grouped by the kind of
 * value they take. Each group then becomes one branch of a shell `case` on the previous word, and
 * the option names fill the default branch. Value words and names are quoted on their way into the
 * script, because labels contain blanks.
 */
#include "completion.h"

#include <map>

#include "selection/catalogue.h"

namespace armilo::cli {
namespace {

// Single quotes keep the blanks and dots of scale labels as they are.
std::string ShellWord(std::string_view word) {
    std::string quoted = "'";
    // Nothing can be escaped inside single quotes, so a quote in the word closes the string, adds
    // an escaped quote and opens it again: l'a becomes 'l'\''a'.
    for (char c : word) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

std::string ShellArray(const std::vector<std::string>& words) {
    std::string array = "(";
    for (const std::string& word : words) {
        // A size above 1 means a word already follows the parenthesis, so an empty list gives "()"
        // with no stray blank.
        if (array.size() > 1) array += ' ';
        array += ShellWord(word);
    }
    return array + ")";
}

}  // namespace

std::vector<std::string> CompletionValues(ValueKind kind) {
    std::vector<std::string> values;
    // A scale by its label too: "02 -2.." as well as "02".
    if (kind == ValueKind::Scale)
        for (const CatalogueScale& scale : Catalogue()) values.emplace_back(scale.label);
    for (std::string& word : ValueWords(kind)) values.push_back(std::move(word));
    return values;
}

std::string BashCompletionScript() {
    std::vector<std::string> names;
    std::map<ValueKind, std::vector<std::string>> optionsByKind;
    for (const OptionEntry& option : Options()) {
        for (std::string_view name : {option.name, option.alias}) {
            if (name.empty()) continue;
            names.emplace_back(name);
            // Options without a value get no branch, so the word after them is completed from the
            // option names.
            if (option.value != ValueKind::None) optionsByKind[option.value].emplace_back(name);
        }
    }

    std::string cases;
    for (const auto& [kind, options] : optionsByKind) {
        std::string pattern;
        for (const std::string& option : options) pattern += (pattern.empty() ? "" : "|") + option;
        // File names come from the disk at completion time, and the branch returns early because
        // the loop at the end of the script would empty COMPREPLY.
        if (kind == ValueKind::File) {
            cases += "        " + pattern +
                     ")\n            compopt -o filenames 2>/dev/null\n"
                     "            mapfile -t COMPREPLY < <(compgen -f -- \"$cur\")\n"
                     "            return ;;\n";
        } else {
            // These words are fixed when the script is generated, so a script already installed
            // keeps its old values after the catalogue changes.
            cases +=
                "        " + pattern + ") words=" + ShellArray(CompletionValues(kind)) + " ;;\n";
        }
    }

    // For "--scale=0" the current word is "0" and the one before it "=", so `prev` steps back two
    // words to "--scale". The reply goes through %q, which escapes the blanks of a label before it
    // lands on the command line.
    return "# bash completion for armilo-cli, generated from its option table and catalogue.\n"
           "_armilo_cli() {\n"
           "    local cur=${COMP_WORDS[COMP_CWORD]} prev=\n"
           "    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
           "    # bash splits \"--scale=02\" into \"--scale\" \"=\" \"02\".\n"
           "    if [[ $cur == = ]]; then\n"
           "        cur=\n"
           "    elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then\n"
           "        prev=${COMP_WORDS[COMP_CWORD - 2]}\n"
           "    fi\n"
           "    local -a words\n"
           "    case $prev in\n" +
           cases + "        *) words=" + ShellArray(names) +
           " ;;\n"
           "    esac\n"
           "    # A label typed with backslashes before its blanks matches as the label itself.\n"
           "    local typed=${cur//\\\\/} word\n"
           "    COMPREPLY=()\n"
           "    for word in \"${words[@]}\"; do\n"
           "        [[ $word == \"$typed\"* ]] && COMPREPLY+=(\"$(printf '%q' \"$word\")\")\n"
           "    done\n"
           "    return 0\n"
           "}\n"
           "complete -F _armilo_cli armilo-cli\n";
}

}  // namespace armilo::cli
