#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>

#include "clicks.h"
#include "commands/summary.h"
#include "sound/midi_file.h"
#include "sound/pitch.h"
#include "sound/sound_defaults.h"

namespace armilo::sound {
namespace {

using armilo::testing::Clicks;
using Strings = std::vector<std::string>;

TEST(MidiNumber, SpelledNoteInItsOctave) {
    const struct {
        std::string_view text;
        int octave;
        std::optional<int> midi;
    } table[] = {
        {" C", 4, 60},  {" A", 4, 69},   {"+B", 3, 60},  {"-C", 5, 71},  {"x^B", 4, 76},
        {"o*C", 4, 55}, {"x^E", 4, 69},  {"o*F", 4, 60}, {"-*E", 4, 60}, {"+^A", 4, 73},
        {"*D", 4, 59},  {"^G", 4, 70},   {"oB", 4, 69},  {"xC", 4, 62},  {" C", -1, 0},
        {"x^B", 9, {}}, {"o*C", -1, {}}, {"C", 4, {}},   {"", 4, {}},    {"x", 4, {}},
        {"++C", 4, {}}, {" c", 4, {}},   {" H", 4, {}},  {"+ C", 4, {}}, {" G", 9, 127},
        {"+G", 9, {}},  {"-A", 9, {}},  // the top of MIDI and one above it, however spelled
    };
    // A text that is no note has no pitch.
    const auto midiOfText = [](std::string_view text, int octave) -> std::optional<int> {
        const auto note = ParseNoteText(text);
        return note ? MidiNumber(*note, octave) : std::nullopt;
    };
    for (const auto& row : table)
        EXPECT_EQ(midiOfText(row.text, row.octave), row.midi) << '"' << row.text << '"';
    // A count past the sign table has no pitch either.
    EXPECT_EQ(MidiNumber({0, 6}, 4), std::nullopt);
    EXPECT_EQ(MidiNumber({0, -6}, 4), std::nullopt);
}

TEST(ModeNotes, OctaveGoesUpWhereTheLettersPassFromBToC) {
    const std::vector<std::pair<Strings, std::optional<ModePitches>>> table = {
        {{" C", " D", " E", " F", " G", " A", " B"}, ModePitches{60, 62, 64, 65, 67, 69, 71, 72}},
        // "-C" after "-B" is in octave 5: B4's pitch.
        {{" D", "-E", " F", " G", " A", "-B", "-C"}, ModePitches{62, 63, 65, 67, 69, 70, 71, 74}},
        // The first note is in octave 4 whatever its signs.
        {{"+B", "+C", "+D", " E", "+F", "+G", "+A"}, ModePitches{72, 73, 75, 76, 78, 80, 82, 84}},
        {{"-C", "-D", "-E", "-F", "-G", "-A", "-B"}, ModePitches{59, 61, 63, 64, 66, 68, 70, 71}},
        {{"x^B", " C", " D", " E", " F", " G", " A"}, ModePitches{76, 72, 74, 76, 77, 79, 81, 88}},
        {{" C", " D", "", " F", " G", " A", " B"}, std::nullopt},
        {{" C", " D", " E"}, std::nullopt},
    };
    // Seven note texts, read as the table shows them; nothing when one is not a note.
    const auto modeOfTexts = [](const Strings& texts) -> std::optional<ModePitches> {
        if (texts.size() != 7) return std::nullopt;
        std::array<SpelledNote, 7> notes;
        for (std::size_t i = 0; i < 7; ++i) {
            const auto note = ParseNoteText(texts[i]);
            if (!note) return std::nullopt;
            notes[i] = *note;
        }
        return ModeNotes(notes);
    };
    for (const auto& [texts, pitches] : table) EXPECT_EQ(modeOfTexts(texts), pitches) << texts[0];
}

TEST(SummaryLineNotes, ReadsTheSevenNotesOfASummaryBox) {
    const std::vector<std::pair<std::string, std::optional<Strings>>> table = {
        {"Tonale  n° 02 -2.. ( I )  D-E+F G A B+C",
         Strings{" D", "-E", "+F", " G", " A", " B", "+C"}},
        {"02 -2.. ( VII )  D-E+F G A B+C", Strings{" D", "-E", "+F", " G", " A", " B", "+C"}},
        {"Tonice  n° 37 x2o6 ( I ) o*C-*D*EoF-G A+^B",
         Strings{"o*C", "-*D", "*E", "oF", "-G", " A", "+^B"}},
        {"tonales...", std::nullopt},
        {"02 -2.. ( I )  D-E+F G A B", std::nullopt},      // six notes
        {"02 -2.. ( I )  D-E+F G A B+C C", std::nullopt},  // eight
        {"02 -2.. ( I )  D-E+F G AB+C", std::nullopt},     // "B" with the empty sign
        {"02 -2.. ( I )  D-E+F G A B+C ", std::nullopt},   // trailing sign
        {"", std::nullopt},
    };
    const auto textsOf = [](std::string_view line) -> std::optional<Strings> {
        const auto notes = SummaryLineNotes(line);
        if (!notes) return std::nullopt;
        Strings texts;
        for (const SpelledNote& note : *notes) texts.push_back(NoteText(note));
        return texts;
    };
    for (const auto& [line, notes] : table) EXPECT_EQ(textsOf(line), notes) << line;
}

std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values) bytes.push_back(static_cast<char>(v));
    return bytes;
}

TEST(MidiFile, ByteForByte) {
    // A repeated pitch ends before it is struck again; a rest is a delta time with no event.
    const std::vector<TimedNote> notes = {{60, 0, 480}, {60, 480, 480}, {64, 1440, 480}};
    const std::string expected =
        "MThd" + Bytes({0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0}) + "MTrk" + Bytes({0, 0, 0, 42}) +
        Bytes({0x00, 0xFF, 0x51, 0x03, 0x09, 0x27, 0xC0}) +  // 600000 µs a quarter: 100 a minute
        Bytes({0x00, 0xC0, 0x00}) +                          // program 0
        Bytes({0x00, 0x90, 60, 90}) + Bytes({0x83, 0x60, 0x80, 60, 64}) +  // delta 480 = 83 60
        Bytes({0x00, 0x90, 60, 90}) + Bytes({0x83, 0x60, 0x80, 60, 64}) +
        Bytes({0x83, 0x60, 0x90, 64, 90}) + Bytes({0x83, 0x60, 0x80, 64, 64}) +
        Bytes({0x00, 0xFF, 0x2F, 0x00});
    EXPECT_EQ(MidiFileBytes(notes), expected);
}

// An independent reader of what a format-0 file holds: notes with their ticks.
struct ReadFile {
    int format = -1, tracks = -1, division = -1;
    std::uint32_t tempo = 0;
    int program = -1;
    std::vector<TimedNote> notes;
    bool ended = false;
};

ReadFile ParseMidi(const std::string& file) {
    ReadFile read;
    std::size_t at = 0;
    const auto byte = [&]() -> int {
        if (at >= file.size()) throw std::out_of_range("past the end");
        return static_cast<unsigned char>(file[at++]);
    };
    const auto number = [&](int bytes) {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) value = value << 8 | static_cast<std::uint32_t>(byte());
        return value;
    };
    const auto variable = [&] {
        std::uint32_t value = 0;
        int b;
        do {
            b = byte();
            value = value << 7 | static_cast<std::uint32_t>(b & 0x7F);
        } while (b & 0x80);
        return value;
    };
    EXPECT_EQ(file.substr(0, 4), "MThd");
    at = 4;
    EXPECT_EQ(number(4), 6u);
    read.format = static_cast<int>(number(2));
    read.tracks = static_cast<int>(number(2));
    read.division = static_cast<int>(number(2));
    EXPECT_EQ(file.substr(at, 4), "MTrk");
    at += 4;
    const std::uint32_t trackLength = number(4);
    const std::size_t end = at + trackLength;
    EXPECT_EQ(end, file.size());
    long long tick = 0;
    std::map<int, long long> sounding;
    while (at < end && !read.ended) {
        tick += variable();
        const int status = byte();
        if (status == 0xFF) {
            const int type = byte();
            const std::uint32_t length = variable();
            if (type == 0x51)
                read.tempo = number(3);
            else if (type == 0x2F)
                read.ended = true;
            else
                at += length;
        } else if ((status & 0xF0) == 0xC0) {
            read.program = byte();
        } else if ((status & 0xF0) == 0x90 || (status & 0xF0) == 0x80) {
            const int pitch = byte();
            const int velocity = byte();
            if ((status & 0xF0) == 0x90 && velocity > 0) {
                EXPECT_EQ(velocity, kVelocity);
                EXPECT_FALSE(sounding.contains(pitch)) << "struck twice: " << pitch;
                sounding[pitch] = tick;
            } else {
                EXPECT_TRUE(sounding.contains(pitch)) << "never struck: " << pitch;
                read.notes.push_back({pitch, sounding[pitch], tick - sounding[pitch]});
                sounding.erase(pitch);
            }
        } else {
            ADD_FAILURE() << "unexpected status " << status;
            break;
        }
    }
    EXPECT_TRUE(sounding.empty());
    EXPECT_EQ(at, end);
    return read;
}

TEST(MidiFile, ABlockReadsBackAsTheCoresPitches) {
    Clicks c;
    c.tonic("D");
    c.mode(3);
    c.scale("02 -2..");
    c.show();
    const std::vector<ModePitches> modes = BlockPitches(c.modes(1));
    ASSERT_EQ(modes.size(), 7u);

    const ReadFile read = ParseMidi(MidiFileBytes(ModeSequence(modes)));
    EXPECT_EQ(read.format, 0);
    EXPECT_EQ(read.tracks, 1);
    EXPECT_EQ(read.division, kTicksPerQuarter);
    EXPECT_EQ(read.tempo, 60'000'000u / kTempoBpm);
    EXPECT_EQ(read.program, kProgram);
    EXPECT_TRUE(read.ended);
    ASSERT_EQ(read.notes.size(), 56u);
    // Mode m's note k: a quarter each, a quarter's rest after every eighth note.
    for (std::size_t i = 0; i < read.notes.size(); ++i) {
        const std::size_t m = i / 8, k = i % 8;
        EXPECT_EQ(read.notes[i].pitch, modes[m][k]) << i;
        EXPECT_EQ(read.notes[i].start, static_cast<long long>((9 * m + k) * 480)) << i;
        EXPECT_EQ(read.notes[i].length, 480) << i;
    }
    // The block's first mode is the one the summary spelled: D III of "02 -2..".
    EXPECT_EQ(modes[0], (ModePitches{62, 63, 65, 67, 69, 70, 71, 74}));
}

}  // namespace
}  // namespace armilo::sound
