#include "midi_file.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "sound_defaults.h"

namespace armilo::sound {
namespace {

void PutBigEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// A delta time: seven bits a byte, most significant first, the high bit set on all but the last.
void PutVariableLength(std::string& out, std::uint32_t value) {
    std::uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count > 1) out.push_back(static_cast<char>(groups[--count] | 0x80));
    out.push_back(static_cast<char>(groups[0]));
}

struct ChannelEvent {
    long long tick;
    bool on;
    int pitch;
};

}  // namespace

std::string MidiFileBytes(std::span<const TimedNote> notes) {
    std::vector<ChannelEvent> events;
    events.reserve(notes.size() * 2);
    for (const TimedNote& note : notes) {
        events.push_back({note.start, true, note.pitch});
        events.push_back({note.start + note.length, false, note.pitch});
    }
    // At one tick a note ends before the next begins, so a repeated pitch is struck again.
    std::stable_sort(events.begin(), events.end(),
                     [](const ChannelEvent& a, const ChannelEvent& b) {
                         return a.tick != b.tick ? a.tick < b.tick : (!a.on && b.on);
                     });

    std::string track;
    constexpr std::uint32_t kMicrosecondsPerQuarter = 60'000'000 / kTempoBpm;
    track += '\0';  // delta 0: tempo
    track += "\xFF\x51\x03";
    PutBigEndian(track, kMicrosecondsPerQuarter, 3);
    track += '\0';  // delta 0: program change
    track.push_back(static_cast<char>(0xC0 | kChannel));
    track.push_back(static_cast<char>(kProgram));
    long long previous = 0;
    for (const ChannelEvent& event : events) {
        PutVariableLength(track, static_cast<std::uint32_t>(event.tick - previous));
        previous = event.tick;
        track.push_back(static_cast<char>((event.on ? 0x90 : 0x80) | kChannel));
        track.push_back(static_cast<char>(event.pitch));
        track.push_back(static_cast<char>(event.on ? kVelocity : kNoteOffVelocity));
    }
    track += '\0';  // delta 0: end of track
    track += "\xFF\x2F";
    track += '\0';

    std::string file = "MThd";
    PutBigEndian(file, 6, 4);
    PutBigEndian(file, 0, 2);  // format 0
    PutBigEndian(file, 1, 2);  // one track
    PutBigEndian(file, kTicksPerQuarter, 2);
    file += "MTrk";
    PutBigEndian(file, static_cast<std::uint32_t>(track.size()), 4);
    return file + track;
}

}  // namespace armilo::sound
