// The shell completion offers only values the argument check accepts, and every scale.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "arguments.h"
#include "completion.h"

namespace {

using armilo::cli::CompletionValues;
using armilo::cli::Options;
using armilo::cli::ParseArguments;
using armilo::cli::ValueKind;

TEST(Completion, EveryOfferedValueIsAccepted) {
    for (const auto& option : Options()) {
        if (option.value == ValueKind::None || option.value == ValueKind::File) continue;
        const auto values = CompletionValues(option.value);
        // A seed is any number: nothing to offer.
        EXPECT_EQ(values.empty(), option.value == ValueKind::Seed) << option.name;
        for (const std::string& value : values) {
            std::vector<std::string> args = {std::string(option.name), value};
            if (option.value == ValueKind::Tuning || option.value == ValueKind::Frets) {
                // A fretboard goes with a --table block.
                args.insert(args.begin(), {"--table", "1", "--fretboard", "guitare"});
            } else if (option.value == ValueKind::Spelling) {
                // A spelling goes with a score.
                args.insert(args.begin(), {"--table", "1", "--musicxml", "modes.musicxml"});
            } else if (!option.action && option.value != ValueKind::Exercise) {
                // A series' settings go with a series, and the hearing ones with entendre.
                args.insert(args.begin(), {"--exercise", "entendre"});
            }
            EXPECT_TRUE(ParseArguments(args).errors.empty()) << option.name << " " << value;
        }
    }
}

TEST(Completion, OffersEveryScaleByLabelAndNumber) {
    const auto values = CompletionValues(ValueKind::Scale);
    const std::set<std::string> distinct(values.begin(), values.end());
    EXPECT_EQ(distinct.size(), 2u * 66u);
    EXPECT_TRUE(distinct.contains("02 -2..") && distinct.contains("02"));
}

}  // namespace
