#include "bake/midi.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace bake {
namespace {

constexpr int noteOn = 0x90;
constexpr int programChange = 0xC0;
constexpr int channelPressure = 0xD0;
constexpr int systemExclusive = 0xF0;
constexpr int metaEvent = 0xFF;
constexpr int setTempo = 0x51;

/// Microseconds to a quarter note, by the tick from which they hold.
using Tempos = std::map<int, int>;

class Bytes {
public:
    explicit Bytes(std::string_view bytes) : rest_(bytes) {}

    bool empty() const { return rest_.empty(); }

    Bytes take(std::size_t count) {
        if (count > rest_.size()) throw std::runtime_error("the MIDI file is cut short");
        const Bytes taken(rest_.substr(0, count));
        rest_.remove_prefix(count);
        return taken;
    }

    int number(std::size_t width) {
        int value = 0;
        for (unsigned char byte : take(width).rest_) value = value << 8 | byte;
        return value;
    }

    int variableNumber() {
        for (int value = 0;;) {
            const int byte = number(1);
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80) return value;
        }
    }

    /// The body of the next chunk.
    Bytes chunk() {
        take(4);
        return take(number(4));
    }

private:
    std::string_view rest_;
};

/// Gives the tick at which the track ends, or 0 if it has no notes. abc2midi never uses running status.
int readTrack(Bytes events, Tempos& tempos) {
    int tick = 0;
    bool hasNotes = false;
    while (!events.empty()) {
        tick += events.variableNumber();
        const int status = events.number(1);
        const int kind = status & 0xF0;
        if (kind == systemExclusive) {
            const bool isTempo = status == metaEvent && events.number(1) == setTempo;
            Bytes data = events.take(events.variableNumber());
            if (isTempo) tempos[tick] = data.number(3);
        } else {
            events.take(kind == programChange || kind == channelPressure ? 1 : 2);
            hasNotes |= kind == noteOn;
        }
    }
    return hasNotes ? tick : 0;
}

double secondsAt(int tick, const Tempos& tempos, int ticksInQuarter) {
    double seconds = 0;
    for (auto tempo = tempos.begin(); tempo != tempos.end() && tempo->first < tick; ++tempo) {
        const auto next = std::next(tempo);
        const int until = next == tempos.end() ? tick : std::min(tick, next->first);
        seconds += (until - tempo->first) * 1e-6 * tempo->second / ticksInQuarter;
    }
    return seconds;
}

}  // namespace

std::vector<double> trackSeconds(std::string_view midi) {
    Bytes file(midi);
    Bytes header = file.chunk();
    header.take(4);  // The format and the number of tracks.
    const int ticksInQuarter = header.number(2);

    Tempos tempos{{0, 500'000}};
    std::vector<int> ends;
    while (!file.empty()) {
        if (const int end = readTrack(file.chunk(), tempos)) ends.push_back(end);
    }

    // abc2midi lets a track run on for a few ticks, less than a thirty-second note.
    const int grid = std::max(ticksInQuarter / 8, 1);
    std::vector<double> seconds;
    seconds.reserve(ends.size());
    for (int end : ends) seconds.push_back(secondsAt(end / grid * grid, tempos, ticksInQuarter));
    return seconds;
}

}  // namespace bake
