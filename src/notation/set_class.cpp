#include "notation/set_class.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace armilo {
namespace {

constexpr int kPitchClasses = 12;
constexpr PitchClassSet kAll = (1u << kPitchClasses) - 1;

struct ForteClass {
    std::array<int, 7> primeForm;  // Rahn's
    std::string_view number;
};

// The 38 classes of seven pitch classes, numbered as Allen Forte numbered them in "The Structure
// of Atonal Music" (Yale University Press, 1973), appendix 1, each with its prime form as John Rahn
// defines it in "Basic Atonal Theory" (Longman, 1980), the form recent set-class lists print.
// The two definitions differ for two of these classes only: Forte printed 7-Z18 as 0 1 2 3 5 8 9
// and 7-20 as 0 1 2 4 7 8 9.
constexpr std::array<ForteClass, 38> kSevenNoteClasses = {{
    {{0, 1, 2, 3, 4, 5, 6}, "7-1"},   {{0, 1, 2, 3, 4, 5, 7}, "7-2"},
    {{0, 1, 2, 3, 4, 5, 8}, "7-3"},   {{0, 1, 2, 3, 4, 6, 7}, "7-4"},
    {{0, 1, 2, 3, 5, 6, 7}, "7-5"},   {{0, 1, 2, 3, 4, 7, 8}, "7-6"},
    {{0, 1, 2, 3, 6, 7, 8}, "7-7"},   {{0, 2, 3, 4, 5, 6, 8}, "7-8"},
    {{0, 1, 2, 3, 4, 6, 8}, "7-9"},   {{0, 1, 2, 3, 4, 6, 9}, "7-10"},
    {{0, 1, 3, 4, 5, 6, 8}, "7-11"},  {{0, 1, 2, 3, 4, 7, 9}, "7-Z12"},
    {{0, 1, 2, 4, 5, 6, 8}, "7-13"},  {{0, 1, 2, 3, 5, 7, 8}, "7-14"},
    {{0, 1, 2, 4, 6, 7, 8}, "7-15"},  {{0, 1, 2, 3, 5, 6, 9}, "7-16"},
    {{0, 1, 2, 4, 5, 6, 9}, "7-Z17"}, {{0, 1, 4, 5, 6, 7, 9}, "7-Z18"},
    {{0, 1, 2, 3, 6, 7, 9}, "7-19"},  {{0, 1, 2, 5, 6, 7, 9}, "7-20"},
    {{0, 1, 2, 4, 5, 8, 9}, "7-21"},  {{0, 1, 2, 5, 6, 8, 9}, "7-22"},
    {{0, 2, 3, 4, 5, 7, 9}, "7-23"},  {{0, 1, 2, 3, 5, 7, 9}, "7-24"},
    {{0, 2, 3, 4, 6, 7, 9}, "7-25"},  {{0, 1, 3, 4, 5, 7, 9}, "7-26"},
    {{0, 1, 2, 4, 5, 7, 9}, "7-27"},  {{0, 1, 3, 5, 6, 7, 9}, "7-28"},
    {{0, 1, 2, 4, 6, 7, 9}, "7-29"},  {{0, 1, 2, 4, 6, 8, 9}, "7-30"},
    {{0, 1, 3, 4, 6, 7, 9}, "7-31"},  {{0, 1, 3, 4, 6, 8, 9}, "7-32"},
    {{0, 1, 2, 4, 6, 8, 10}, "7-33"}, {{0, 1, 3, 4, 6, 8, 10}, "7-34"},
    {{0, 1, 3, 5, 6, 8, 10}, "7-35"}, {{0, 1, 2, 3, 5, 6, 8}, "7-Z36"},
    {{0, 1, 3, 4, 5, 7, 8}, "7-Z37"}, {{0, 1, 2, 4, 5, 7, 8}, "7-Z38"},
}};

std::vector<int> Members(PitchClassSet set) {
    std::vector<int> members;
    for (int pc = 0; pc < kPitchClasses; ++pc) {
        if (set & (1u << pc)) members.push_back(pc);
    }
    return members;
}

// Each member's distance above the first, for the ordering that starts at `start`.
std::vector<int> Rotation(const std::vector<int>& members, std::size_t start) {
    std::vector<int> distances;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const int pc = members[(start + i) % members.size()];
        distances.push_back(((pc - members[start]) % kPitchClasses + kPitchClasses) %
                            kPitchClasses);
    }
    return distances;
}

// Rahn's packing: compare the distances from the last member back to the second.
bool PackedTighter(const std::vector<int>& a, const std::vector<int>& b) {
    for (std::size_t i = a.size(); i-- > 1;) {
        if (a[i] != b[i]) return a[i] < b[i];
    }
    return false;
}

// The normal order of a set, as distances above its first member.
std::vector<int> NormalOrder(PitchClassSet set) {
    const std::vector<int> members = Members(set);
    std::vector<int> best = Rotation(members, 0);
    for (std::size_t start = 1; start < members.size(); ++start) {
        std::vector<int> candidate = Rotation(members, start);
        if (PackedTighter(candidate, best)) best = std::move(candidate);
    }
    return best;
}

PitchClassSet SetOf(const std::vector<int>& pcs) {
    PitchClassSet set = 0;
    for (const int pc : pcs) set = static_cast<PitchClassSet>(set | (1u << pc));
    return set;
}

}  // namespace

std::optional<PitchClassSet> PatternPitchClasses(std::string_view pattern) {
    if (pattern.size() != 7) return std::nullopt;
    PitchClassSet set = 1;
    int above = 0;
    for (const char digit : pattern) {
        if (digit < '0' || digit > '9') return std::nullopt;
        above += digit - '0' + 1;
        if (above < kPitchClasses) set = static_cast<PitchClassSet>(set | (1u << above));
    }
    if (above != kPitchClasses) return std::nullopt;
    return set;
}

int PitchClassCount(PitchClassSet set) { return std::popcount(static_cast<unsigned>(set & kAll)); }

PitchClassSet Transposed(PitchClassSet set, int steps) {
    const int n = ((steps % kPitchClasses) + kPitchClasses) % kPitchClasses;
    const unsigned bits = set & kAll;
    return static_cast<PitchClassSet>(((bits << n) | (bits >> (kPitchClasses - n))) & kAll);
}

PitchClassSet Inverted(PitchClassSet set) {
    PitchClassSet inverted = 0;
    for (int pc = 0; pc < kPitchClasses; ++pc) {
        if (set & (1u << pc)) {
            inverted = static_cast<PitchClassSet>(inverted | (1u << ((kPitchClasses - pc) % 12)));
        }
    }
    return inverted;
}

PitchClassSet PrimeForm(PitchClassSet set) {
    set &= kAll;
    if (set == 0) return 0;
    const std::vector<int> up = NormalOrder(set);
    const std::vector<int> down = NormalOrder(Inverted(set));
    return SetOf(PackedTighter(down, up) ? down : up);
}

std::string_view ForteNumber(PitchClassSet set) {
    if (PitchClassCount(set) != 7) return {};
    const PitchClassSet prime = PrimeForm(set);
    for (const ForteClass& forte : kSevenNoteClasses) {
        if (SetOf({forte.primeForm.begin(), forte.primeForm.end()}) == prime) return forte.number;
    }
    return {};  // not reached: the table holds every class of seven
}

std::array<int, 6> IntervalVector(PitchClassSet set) {
    std::array<int, 6> vector{};
    const std::vector<int> members = Members(set);
    for (std::size_t i = 0; i < members.size(); ++i) {
        for (std::size_t j = i + 1; j < members.size(); ++j) {
            const int apart = members[j] - members[i];
            const int shorter = std::min(apart, kPitchClasses - apart);
            ++vector[static_cast<std::size_t>(shorter - 1)];
        }
    }
    return vector;
}

std::string IntervalVectorText(const std::array<int, 6>& vector) {
    std::string text = "<";
    for (const int count : vector) text += std::to_string(count);
    return text + ">";
}

std::string PitchClassText(PitchClassSet set) {
    std::string text;
    for (const int pc : Members(set & kAll)) {
        if (!text.empty()) text += ' ';
        text += std::to_string(pc);
    }
    return text;
}

std::optional<ModeSetClass> SetClassOfPattern(std::string_view pattern) {
    const std::optional<PitchClassSet> set = PatternPitchClasses(pattern);
    if (!set) return std::nullopt;
    return ModeSetClass{ForteNumber(*set), PrimeForm(*set), IntervalVector(*set), *set};
}

}  // namespace armilo
