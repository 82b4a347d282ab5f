#include "notation/mode_names.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <optional>
#include <utility>

#include "notation/notation.h"
#include "notation/note_names.h"
#include "notation/set_class.h"

namespace armilo {
namespace {

// A language's names of one mode: the primary one first, the others after it, then empty.
using Names = std::array<std::string_view, 5>;

struct CommonNames {
    std::string_view pattern;  // the mode's steps read from its first degree
    Names french;
    Names english;
};

// The modes that references name, by step pattern. English names as the sources write them,
// with ♭ ♯ ♮ for b # and "natural"; French names are the usual French terms for the same modes,
// and word for word translations where French has none of its own. Each row's comment gives
// the names each library writes for the mode, and the article for the names it adds:
//   T  the tonal library's scale dictionary, packages/scale-type/data.ts (its seven-note
//      scales: every one is here);
//   M  the mingus library's scales module, mingus/core/scales.py;
//   W  the English Wikipedia article named: the names of the modes of the harmonic, melodic,
//      double harmonic, Hungarian and Neapolitan scales that neither library gives.
constexpr auto kCommonNames = std::to_array<CommonNames>({
    // T major, ionian; M ionian
    {"1101110", {"majeur", "ionien"}, {"major", "ionian"}},
    // T dorian; M dorian
    {"1011101", {"dorien"}, {"dorian"}},
    // T phrygian; M phrygian
    {"0111011", {"phrygien"}, {"phrygian"}},
    // T lydian; M lydian
    {"1110110", {"lydien"}, {"lydian"}},
    // T mixolydian, dominant; M mixolydian
    {"1101101", {"mixolydien"}, {"mixolydian", "dominant"}},
    // T aeolian, minor; M aeolian, natural minor
    {"1011011", {"mineur naturel", "éolien", "mineur"}, {"natural minor", "aeolian", "minor"}},
    // T locrian; M locrian
    {"0110111", {"locrien"}, {"locrian"}},
    // T harmonic minor; M harmonic minor; W "Harmonic minor scale"
    {"1011020", {"mineur harmonique"}, {"harmonic minor"}},
    // T locrian 6, locrian natural 6, locrian sharp 6; W "Harmonic minor scale"
    {"0110201", {"locrien ♮6", "locrien ♯6"}, {"locrian ♮6", "locrian ♯6"}},
    // T major augmented, major #5, ionian augmented, ionian #5; W "Harmonic minor scale"
    {"1102010",
     {"ionien augmenté", "majeur augmenté", "ionien ♯5", "majeur ♯5"},
     {"ionian augmented", "major augmented", "ionian ♯5", "major ♯5"}},
    // T romanian minor, dorian #4; W "Ukrainian Dorian scale"
    {"1020101",
     {"dorien ♯4", "mineur roumain", "dorien ukrainien"},
     {"dorian ♯4", "romanian minor", "ukrainian dorian"}},
    // T phrygian dominant, spanish, phrygian major; W "Phrygian dominant scale"
    {"0201011",
     {"phrygien dominant", "phrygien majeur", "espagnol"},
     {"phrygian dominant", "phrygian major", "spanish"}},
    // T lydian #9; W "Harmonic minor scale"
    {"2010110", {"lydien ♯2", "lydien ♯9"}, {"lydian ♯2", "lydian ♯9"}},
    // T ultralocrian, superlocrian bb7, superlocrian diminished; W "Harmonic minor scale"
    {"0101102",
     {"ultralocrien", "super-locrien 𝄫7", "super-locrien diminué"},
     {"ultralocrian", "superlocrian 𝄫7", "superlocrian diminished"}},
    // T melodic minor; M melodic minor, Bachian; W "Jazz minor scale"
    {"1011110",
     {"mineur mélodique", "mineur jazz", "bachien"},
     {"melodic minor", "jazz minor", "bachian"}},
    // T dorian b2, phrygian #6, melodic minor second mode; W "Jazz minor scale"
    {"0111101",
     {"dorien ♭2", "phrygien ♮6", "phrygien ♯6"},
     {"dorian ♭2", "phrygian ♮6", "phrygian ♯6"}},
    // T lydian augmented; W "Jazz minor scale"
    {"1111010", {"lydien augmenté", "lydien ♯5"}, {"lydian augmented", "lydian ♯5"}},
    // T lydian dominant, lydian b7, overtone; W "Acoustic scale"
    {"1110101",
     {"lydien dominant", "acoustique", "mixolydien ♯4"},
     {"lydian dominant", "overtone", "acoustic", "mixolydian ♯4"}},
    // T mixolydian b6, melodic minor fifth mode, hindu; W "Jazz minor scale"
    {"1101011",
     {"mixolydien ♭6", "hindou", "éolien dominant"},
     {"mixolydian ♭6", "hindu", "aeolian dominant"}},
    // T locrian #2, half-diminished, aeolian b5; W "Jazz minor scale"
    {"1010111",
     {"locrien ♮2", "locrien ♯2", "demi-diminué"},
     {"locrian ♯2", "locrian ♮2", "half-diminished", "aeolian ♭5"}},
    // T altered, super locrian, diminished whole tone, pomeroy; W "Altered scale"
    {"0101111",
     {"super-locrien", "altéré", "par tons diminué"},
     {"altered", "super locrian", "diminished whole tone", "pomeroy"}},
    // T harmonic major; M harmonic major; W "Harmonic major scale"
    {"1101020", {"majeur harmonique"}, {"harmonic major"}},
    // W "Harmonic major scale"
    {"1010201", {"dorien ♭5"}, {"dorian ♭5"}},
    // W "Harmonic major scale"
    {"0102011", {"phrygien ♭4"}, {"phrygian ♭4"}},
    // T lydian diminished; W "Harmonic major scale"
    {"1020110",
     {"lydien diminué", "lydien ♭3", "mineur mélodique ♯4"},
     {"lydian diminished", "lydian ♭3", "melodic minor ♯4"}},
    // W "Harmonic major scale"
    {"0201101", {"mixolydien ♭2"}, {"mixolydian ♭2"}},
    // W "Harmonic major scale"
    {"2011010", {"lydien augmenté ♯2"}, {"lydian augmented ♯2"}},
    // W "Harmonic major scale"
    {"0110102", {"locrien 𝄫7"}, {"locrian 𝄫7"}},
    // T double harmonic major, gypsy; W "Double harmonic scale"
    {"0201020",
     {"double harmonique", "majeur double harmonique", "tzigane", "byzantin"},
     {"double harmonic major", "double harmonic", "gypsy", "byzantine"}},
    // W "Double harmonic scale"
    {"2010200", {"lydien ♯2 ♯6"}, {"lydian ♯2 ♯6"}},
    // W "Double harmonic scale"
    {"0102002", {"ultraphrygien"}, {"ultraphrygian"}},
    // T hungarian minor; W "Hungarian minor scale"
    {"1020020",
     {"mineur hongrois", "mineur double harmonique"},
     {"hungarian minor", "double harmonic minor", "gypsy minor"}},
    // T oriental; W "Double harmonic scale"
    {"0200201", {"oriental"}, {"oriental"}},
    // W "Double harmonic scale"
    {"2002010", {"ionien ♯2 ♯5"}, {"ionian ♯2 ♯5"}},
    // W "Double harmonic scale"
    {"0020102", {"locrien 𝄫3 𝄫7"}, {"locrian 𝄫3 𝄫7"}},
    // T hungarian major; W "Hungarian major scale"
    {"2010101", {"majeur hongrois"}, {"hungarian major"}},
    // W "Hungarian major scale"
    {"0101012", {"ultralocrien 𝄫6"}, {"ultralocrian 𝄫6"}},
    // W "Hungarian major scale"
    {"1010120", {"mineur harmonique ♭5", "locrien ♮2 ♮7"}, {"harmonic minor ♭5", "locrian ♮2 ♮7"}},
    // W "Hungarian major scale"
    {"0101201", {"super-locrien ♮6", "altéré ♮6"}, {"superlocrian ♮6", "altered ♮6"}},
    // W "Hungarian major scale"
    {"1012010", {"mineur mélodique ♯5"}, {"melodic minor ♯5", "jazz minor ♯5"}},
    // W "Hungarian major scale"
    {"0120101", {"dorien ukrainien ♭2", "dorien ♭2 ♯4"}, {"ukrainian dorian ♭2", "dorian ♭2 ♯4"}},
    // W "Hungarian major scale"
    {"1201010", {"lydien augmenté ♯3"}, {"lydian augmented ♯3"}},
    // T balinese; M minor Neapolitan; W "Neapolitan scale"
    {"0111020",
     {"mineur napolitain", "balinais"},
     {"neapolitan minor", "minor neapolitan", "balinese"}},
    // W "Neapolitan scale"
    {"1110200", {"lydien ♯6"}, {"lydian ♯6"}},
    // W "Neapolitan scale"
    {"1102001", {"mixolydien augmenté"}, {"mixolydian augmented"}},
    // W "Neapolitan scale"
    {"1020011", {"mineur tzigane", "éolien ♯4"}, {"romani minor", "aeolian ♯4"}},
    // W "Neapolitan scale"
    {"0200111", {"locrien dominant"}, {"locrian dominant"}},
    // W "Neapolitan scale"
    {"2001110", {"ionien ♯2"}, {"ionian ♯2"}},
    // W "Neapolitan scale"
    {"0011102", {"ultralocrien 𝄫3"}, {"ultralocrian 𝄫3"}},
    // T neopolitan major; W "Neapolitan scale"
    {"0111110", {"majeur napolitain"}, {"neapolitan major"}},
    // T leading whole tone; W "Neapolitan scale"
    {"1111100",
     {"par tons avec sensible", "lydien augmenté ♯6"},
     {"leading whole tone", "lydian augmented ♯6"}},
    // W "Neapolitan scale"
    {"1111001", {"lydien augmenté dominant"}, {"lydian augmented dominant"}},
    // T lydian minor; W "Neapolitan scale"
    {"1110011", {"lydien mineur", "lydien dominant ♭6"}, {"lydian minor", "lydian dominant ♭6"}},
    // T locrian major, arabian; W "Neapolitan scale"
    {"1100111", {"locrien majeur", "arabe"}, {"major locrian", "locrian major", "arabian"}},
    // W "Neapolitan scale"
    {"1001111",
     {"dominant altéré ♮2", "demi-diminué ♭4"},
     {"altered dominant ♮2", "half-diminished ♭4"}},
    // W "Neapolitan scale"
    {"0011111", {"dominant altéré 𝄫3"}, {"altered dominant 𝄫3"}},
    // T double harmonic lydian
    {"0210020", {"lydien double harmonique"}, {"double harmonic lydian"}},
    // T augmented heptatonic
    {"2001020", {"heptatonique augmentée"}, {"augmented heptatonic"}},
    // T flamenco
    {"0101021", {"flamenco"}, {"flamenco"}},
    // T todi raga
    {"0120020", {"raga todi"}, {"todi raga"}},
    // T persian
    {"0200120", {"persan"}, {"persian"}},
    // T enigmatic
    {"0211100", {"énigmatique"}, {"enigmatic"}},
});

constexpr std::array<std::string_view, 7> kChurchFrench = {
    "ionien", "dorien", "phrygien", "lydien", "mixolydien", "éolien", "locrien"};
constexpr std::array<std::string_view, 7> kChurchEnglish = {
    "ionian", "dorian", "phrygian", "lydian", "mixolydian", "aeolian", "locrian"};

const CommonNames* CommonRow(std::string_view pattern) {
    const auto row = std::find_if(kCommonNames.begin(), kCommonNames.end(),
                                  [pattern](const CommonNames& r) { return r.pattern == pattern; });
    return row == kCommonNames.end() ? nullptr : &*row;
}

// Semitones of degrees 1..7 above the first, or nothing for a text that is no step pattern.
std::optional<std::array<int, 7>> DegreeSemitones(std::string_view pattern) {
    if (!PatternPitchClasses(pattern)) return std::nullopt;
    std::array<int, 7> semitones{};
    for (std::size_t s = 1; s < 7; ++s)
        semitones[s] = semitones[s - 1] + (pattern[s - 1] - '0') + 1;
    return semitones;
}

// The degree formulas of the seven church modes, ionien first.
const std::array<std::array<int, 7>, 7>& ChurchSigns() {
    static const auto signs = [] {
        std::array<std::array<int, 7>, 7> church{};
        for (int m = 1; m <= 7; ++m) {
            church[static_cast<std::size_t>(m - 1)] = DegreeSigns(ModePattern(MajorPattern, m));
        }
        return church;
    }();
    return signs;
}

void AddNames(const Names& names, std::vector<std::string>& to) {
    for (const std::string_view name : names) {
        if (!name.empty()) to.emplace_back(name);
    }
}

// One UTF-8 character of a name and what it stands for in a key; nothing for one kept as it is.
struct Folding {
    std::string_view from;
    std::string_view to;
};
constexpr auto kFoldings = std::to_array<Folding>({
    {"♭", "b"},  {"♯", "#"},  {"♮", "n"},  {"𝄫", "bb"}, {"𝄪", "##"}, {"é", "e"}, {"è", "e"},
    {"ê", "e"},  {"ë", "e"},  {"É", "e"},  {"È", "e"},  {"Ê", "e"},  {"Ë", "e"}, {"à", "a"},
    {"â", "a"},  {"ä", "a"},  {"À", "a"},  {"Â", "a"},  {"Ä", "a"},  {"î", "i"}, {"ï", "i"},
    {"Î", "i"},  {"Ï", "i"},  {"ô", "o"},  {"ö", "o"},  {"Ô", "o"},  {"Ö", "o"}, {"ù", "u"},
    {"û", "u"},  {"ü", "u"},  {"Ù", "u"},  {"Û", "u"},  {"Ü", "u"},  {"ç", "c"}, {"Ç", "c"},
    {"œ", "oe"}, {"Œ", "oe"}, {"æ", "ae"}, {"Æ", "ae"}, {"ÿ", "y"},
});

static_assert(std::all_of(kFoldings.begin(), kFoldings.end(), [](const Folding& f) {
    return !f.from.empty() && static_cast<unsigned char>(f.from.front()) >= 0x80;
}));

struct NameEntry {
    std::string key;
    std::string written;
    std::string pattern;
};

// Every name of every mode in both languages, in the order of AllModePatterns, French first.
const std::vector<NameEntry>& NameIndex() {
    static const std::vector<NameEntry> index = [] {
        std::vector<NameEntry> entries;
        for (const std::string& pattern : AllModePatterns()) {
            for (const NameLanguage language : {NameLanguage::French, NameLanguage::English}) {
                ModeNaming naming = NamesOf(pattern, language);
                naming.others.insert(naming.others.begin(), naming.primary);
                for (std::string& name : naming.others) {
                    entries.push_back({NameKey(name), std::move(name), pattern});
                }
            }
        }
        return entries;
    }();
    return index;
}

// Edits (a byte put in, taken out or changed) from one key to the other.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::string ModePattern(std::string_view scalePattern, int mode) {
    if (mode < 1 || mode > 7 || scalePattern.size() != 7) return {};
    const auto start = static_cast<std::size_t>(mode - 1);
    return std::string(scalePattern.substr(start)).append(scalePattern.substr(0, start));
}

std::string StepPatternOf(const std::array<SpelledNote, 7>& notes) {
    // The major scale on C is the natural letters.
    static const std::array<int, 7> natural = *DegreeSemitones(MajorPattern);
    std::array<int, 7> pcs{};
    for (std::size_t s = 0; s < 7; ++s) {
        if (notes[s].letter < 0 || notes[s].letter > 6) return {};
        pcs[s] = natural[static_cast<std::size_t>(notes[s].letter)] + notes[s].signs;
    }
    std::string pattern;
    for (std::size_t s = 0; s < 7; ++s) {
        const int step = (((pcs[(s + 1) % 7] - pcs[s]) % 12) + 12) % 12;
        if (step == 0 || step > 10) return {};
        pattern += static_cast<char>('0' + step - 1);
    }
    return PatternPitchClasses(pattern) ? pattern : std::string();
}

const std::vector<std::string>& AllModePatterns() {
    static const std::vector<std::string> patterns = [] {
        std::vector<std::string> all;
        std::string digits(7, '0');
        // Each digit from 0 up, the last one taking what is left of the 5.
        auto fill = [&](auto&& self, std::size_t position, int left) -> void {
            if (position == 6) {
                digits[6] = static_cast<char>('0' + left);
                all.push_back(digits);
                return;
            }
            for (int d = 0; d <= left; ++d) {
                digits[position] = static_cast<char>('0' + d);
                self(self, position + 1, left - d);
            }
        };
        fill(fill, 0, 5);
        return all;
    }();
    return patterns;
}

std::array<int, 7> DegreeSigns(std::string_view modePattern) {
    static const std::array<int, 7> major = *DegreeSemitones(MajorPattern);
    std::array<int, 7> signs{};
    const auto semitones = DegreeSemitones(modePattern);
    if (!semitones) return signs;
    for (std::size_t s = 0; s < 7; ++s) signs[s] = (*semitones)[s] - major[s];
    return signs;
}

std::string SystematicName(std::string_view modePattern, NameLanguage language) {
    if (!PatternPitchClasses(modePattern)) return {};
    const std::array<int, 7> signs = DegreeSigns(modePattern);
    std::size_t nearest = 0;
    int fewest = 8;
    for (std::size_t m = 0; m < 7; ++m) {
        int differing = 0;
        for (std::size_t s = 0; s < 7; ++s) differing += signs[s] != ChurchSigns()[m][s];
        if (differing < fewest) {  // a tie keeps the earlier church mode
            fewest = differing;
            nearest = m;
        }
    }
    std::string name(language == NameLanguage::French ? kChurchFrench[nearest]
                                                      : kChurchEnglish[nearest]);
    for (std::size_t s = 0; s < 7; ++s) {
        if (signs[s] == ChurchSigns()[nearest][s]) continue;
        name += ' ';
        name += signs[s] == 0 ? std::string("♮") : MusicSigns(signs[s]);
        name += static_cast<char>('1' + s);
    }
    return name;
}

ModeNaming NamesOf(std::string_view modePattern, NameLanguage language) {
    ModeNaming naming;
    std::string systematic = SystematicName(modePattern, language);
    const CommonNames* row = CommonRow(modePattern);
    if (row == nullptr) {
        naming.primary = std::move(systematic);
        return naming;
    }
    std::vector<std::string> names;
    AddNames(language == NameLanguage::French ? row->french : row->english, names);
    naming.primary = names.front();
    naming.others.assign(names.begin() + 1, names.end());
    const std::string key = NameKey(systematic);
    if (std::none_of(names.begin(), names.end(),
                     [&key](const std::string& name) { return NameKey(name) == key; })) {
        naming.others.push_back(std::move(systematic));
    }
    return naming;
}

std::vector<std::string> CommonNameList() {
    std::vector<std::string> names;
    for (const CommonNames& row : kCommonNames) {
        AddNames(row.french, names);
        AddNames(row.english, names);
    }
    return names;
}

bool HasCommonName(std::string_view modePattern) { return CommonRow(modePattern) != nullptr; }

std::string NameKey(std::string_view name) {
    std::string key;
    bool blank = false;
    auto put = [&](std::string_view text) {
        if (blank && !key.empty()) key += ' ';
        blank = false;
        key += text;
    };
    while (!name.empty()) {
        const auto c = static_cast<unsigned char>(name.front());
        // Every folded letter is written in several bytes, the first one above ASCII.
        if (c >= 0x80) {
            const auto folding =
                std::find_if(kFoldings.begin(), kFoldings.end(),
                             [name](const Folding& f) { return name.starts_with(f.from); });
            if (folding != kFoldings.end()) {
                put(folding->to);
                name.remove_prefix(folding->from.size());
                continue;
            }
        }
        if (c == ' ' || c == '\t' || c == '-' || c == '\n' || c == '\r') {
            blank = true;
        } else {
            const char lower = static_cast<char>(std::tolower(c));
            put(std::string_view(&lower, 1));
        }
        name.remove_prefix(1);
    }
    return key;
}

std::vector<std::string> PatternsNamed(std::string_view name) {
    const std::string key = NameKey(name);
    std::vector<std::string> patterns;
    if (key.empty()) return patterns;
    for (const NameEntry& entry : NameIndex()) {
        if (entry.key == key &&
            std::find(patterns.begin(), patterns.end(), entry.pattern) == patterns.end()) {
            patterns.push_back(entry.pattern);
        }
    }
    return patterns;
}

std::vector<std::string> NearestNames(std::string_view typed, std::size_t count) {
    const std::string key = NameKey(typed);
    const std::vector<NameEntry>& index = NameIndex();
    std::vector<std::pair<std::size_t, std::size_t>> ranked;  // distance, place in the index
    ranked.reserve(index.size());
    for (std::size_t i = 0; i < index.size(); ++i)
        ranked.emplace_back(EditDistance(key, index[i].key), i);
    std::stable_sort(ranked.begin(), ranked.end());
    std::vector<std::string> nearest;
    for (const auto& [distance, i] : ranked) {
        if (nearest.size() >= count) break;
        if (std::find(nearest.begin(), nearest.end(), index[i].written) == nearest.end()) {
            nearest.push_back(index[i].written);
        }
    }
    return nearest;
}

}  // namespace armilo
