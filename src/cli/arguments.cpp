#include "arguments.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "selection/catalogue.h"
#include "selection/selection.h"
#include "sound_output.h"
#include "spelling/notation.h"

namespace armilo::cli {
namespace {

std::string Quoted(std::string_view text) { return "« " + std::string(text) + " »"; }

std::optional<int> TonicItem(std::string_view value) {
    // One letter exactly as a tonic caption reads; "CD" must not match by position.
    if (value.size() != 1) return std::nullopt;
    const std::size_t at = LetterOrder.find(value[0]);
    if (at == std::string_view::npos) return std::nullopt;
    return static_cast<int>(at);
}

std::optional<int> ModeItem(std::string_view value) {
    for (std::size_t i = 0; i < ModeCaptions.size(); ++i) {
        if (value == ModeCaptions[i]) return static_cast<int>(i);
    }
    if (value.size() == 1 && value[0] >= '1' && value[0] <= '7') return value[0] - '1';
    return std::nullopt;
}

enum class Option {
    Tonic,
    Mode,
    Scale,
    Cancel,
    Table,
    Summary,
    Show,
    List,
    Tsv,
    Header,
    Help,
    Version,
    Midi,
    Wav,
    Play
};

struct OptionName {
    std::string_view name;
    Option option;
    bool takesValue;
};

constexpr std::array<OptionName, 16> kOptions = {{{"--tonic", Option::Tonic, true},
                                                  {"--mode", Option::Mode, true},
                                                  {"--scale", Option::Scale, true},
                                                  {"--cancel", Option::Cancel, true},
                                                  {"--table", Option::Table, true},
                                                  {"--summary", Option::Summary, false},
                                                  {"--show", Option::Show, false},
                                                  {"--list", Option::List, false},
                                                  {"--tsv", Option::Tsv, false},
                                                  {"--header", Option::Header, false},
                                                  {"--help", Option::Help, false},
                                                  {"-h", Option::Help, false},
                                                  {"--version", Option::Version, false},
                                                  {"--midi", Option::Midi, true},
                                                  {"--wav", Option::Wav, true},
                                                  {"--play", Option::Play, false}}};

const OptionName* FindOption(std::string_view name) {
    const auto it = std::find_if(kOptions.begin(), kOptions.end(),
                                 [name](const OptionName& o) { return o.name == name; });
    return it == kOptions.end() ? nullptr : &*it;
}

// The action for an option with its value, or the message naming the bad value.
std::optional<Action> ValueAction(Option option, std::string_view value,
                                  std::vector<std::string>& errors) {
    switch (option) {
        case Option::Tonic:
            if (const auto item = TonicItem(value)) return Action{ActionKind::Tonic, -1, *item};
            errors.push_back("tonique inconnue " + Quoted(value) + " (attendu : C D E F G A B)");
            return std::nullopt;
        case Option::Mode:
            if (const auto item = ModeItem(value)) return Action{ActionKind::Mode, -1, *item};
            errors.push_back("mode inconnu " + Quoted(value) + " (attendu : I à VII ou 1 à 7)");
            return std::nullopt;
        case Option::Scale:
            if (const CatalogueScale* scale = FindScale(value)) {
                return Action{ActionKind::Scale, scale->family, ItemIndexOf(*scale)};
            }
            errors.push_back("gamme inconnue " + Quoted(value) +
                             " (attendu : un libellé ou un numéro de 1 à 66, voir --list)");
            return std::nullopt;
        case Option::Cancel:
        case Option::Table:
            if (const auto family = FindFamily(value)) {
                return Action{option == Option::Cancel ? ActionKind::Cancel : ActionKind::Table,
                              *family};
            }
            errors.push_back("famille inconnue " + Quoted(value) +
                             " (attendu : tonice tonale melode median domine harmone "
                             "sensive, ou 1 à 7)");
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

ParseResult ParseArguments(std::span<const std::string> args) {
    ParseResult result;
    Request& request = result.request;
    auto& errors = result.errors;
    bool printsSomething = false;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg.empty() || arg[0] != '-') {
            errors.push_back("argument inattendu " + Quoted(arg));
            continue;
        }
        // "--tonic=A" is the same as "--tonic A".
        const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
        const std::string_view name = arg.substr(0, equals);
        const OptionName* option = FindOption(name);
        if (option == nullptr) {
            errors.push_back("option inconnue " + Quoted(name));
            continue;
        }
        if (!option->takesValue) {
            if (equals != std::string_view::npos) {
                errors.push_back("l'option " + Quoted(name) + " ne prend pas de valeur");
                continue;
            }
            switch (option->option) {
                case Option::Summary:
                    // Asked for silently: no final --show is implied.
                    request.actions.push_back({ActionKind::Summary});
                    printsSomething = true;
                    break;
                case Option::Show:
                    request.actions.push_back({ActionKind::Show});
                    printsSomething = true;
                    break;
                case Option::List:
                    request.actions.push_back({ActionKind::List});
                    printsSomething = true;
                    break;
                case Option::Tsv:
                    request.tsv = true;
                    break;
                case Option::Header:
                    request.header = true;
                    break;
                case Option::Help:
                    request.help = true;
                    break;
                case Option::Version:
                    request.version = true;
                    break;
                case Option::Play:
                    request.play = true;
                    break;
                default:
                    break;
            }
            continue;
        }
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size() && !std::string_view(args[i + 1]).starts_with("--")) {
            value = args[++i];
        } else {
            // The next argument, if any, is an option of its own and is read as one.
            errors.push_back("valeur manquante après " + Quoted(name));
            continue;
        }
        if (option->option == Option::Midi || option->option == Option::Wav) {
            (option->option == Option::Midi ? request.midiPath : request.wavPath) = value;
            continue;
        }
        if (const auto action = ValueAction(option->option, value, errors)) {
            request.actions.push_back(*action);
            if (action->kind == ActionKind::Table) printsSomething = true;
        }
    }

    if (!printsSomething) request.actions.push_back({ActionKind::Show});
    CheckSoundOptions(request, errors);
    return result;
}

}  // namespace armilo::cli
