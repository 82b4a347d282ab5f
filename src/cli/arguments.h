// Turns the command line into actions, checking every argument before anything runs.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace armilo::cli {

enum class ActionKind { Tonic, Mode, Scale, Cancel, Summary, Show, Table, List };

struct Action {
    ActionKind kind;
    int family = -1;  // Scale, Cancel, Table
    int item = -1;    // Tonic, Mode, Scale: the item index in its radio group
    bool operator==(const Action&) const = default;
};

struct Request {
    bool help = false;
    bool version = false;
    bool tsv = false;
    bool header = false;   // with tsv: the column captions before the first table row
    std::string midiPath;  // --midi, --wav: files for the last --table block
    std::string wavPath;
    bool play = false;            // --play
    std::vector<Action> actions;  // in the order given; a final Show is added when implied
};

struct ParseResult {
    Request request;
    std::vector<std::string> errors;  // one message per bad argument, without program prefix
};

ParseResult ParseArguments(std::span<const std::string> args);

}  // namespace armilo::cli
