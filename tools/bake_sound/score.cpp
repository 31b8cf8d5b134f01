// Reads a score. The notation is explained in sound/README.md.
#include <algorithm>
#include <map>
#include <sstream>

#include "sound.h"

namespace {

constexpr int c_iBarSteps = 16;
constexpr int c_iOctave = 12;
// Players take the channels below this one, which is why a band ends at nine.
constexpr int c_iDrumChannel = 9;
constexpr int c_iCrash = 49;

// A pattern line whose name stands here is played on the drum channel; any other name has to be a
// player of the band.
const std::map<std::string_view, int> c_drumKeys = {
    {"kick", 36}, {"stick", 37}, {"snare", 38},    {"clap", 39},       {"hat", 42},   {"open", 46},
    {"ride", 51}, {"tom", 41},   {"high_tom", 47}, {"tambourine", 54}, {"conga", 63}, {"shaker", 70}};
constexpr int c_iFill[] = {38, 38, 47, 43};

struct Chord {
    int root = 0, third = 4;
};

// A node that is not a string yields no words.
std::vector<std::string> Words(const toml::node& node) {
    std::istringstream text(node.value_or(std::string()));
    std::vector<std::string> words;
    for (std::string word; text >> word;) words.push_back(word);
    return words;
}

// Takes a letter and its sharp or flat off the front of the word.
int TakePitchClass(std::string_view& word, const toml::node& where) {
    // The place in the string is the number of semitones above c: d is 2, f is 5, b is 11.
    const std::size_t letter = std::string_view("c d ef g a b").find(static_cast<char>(std::tolower(word.front())));
    if (letter == std::string_view::npos) Reject(where, "not a note: " + std::string(word));
    word.remove_prefix(1);

    const int shift = word.starts_with('#') ? 1 : word.starts_with('b') ? -1 : 0;
    if (shift != 0) word.remove_prefix(1);
    // A c flat gives -1 and a b sharp 12. Neither is wrapped, so with an octave added they land in
    // the neighbouring one, where they belong.
    return static_cast<int>(letter) + shift;
}

// Builds the whole score in its constructor: the band first, since sections look up players by
// name, then the sections in the order of the form. The source is held by reference and must
// outlive it.
class Arranger {
public:
    explicit Arranger(const toml::table& source) : m_source(source) {
        // Tempo counts beats a minute and a step is a quarter of a beat, so 120 gives 0.125
        // seconds.
        m_score.stepSeconds = 60 / Require(source, "tempo").value_or(120.0) / 4;
        AddInstruments();
        const toml::node& form = Require(source, "form");
        for (const std::string& name : Words(form)) {
            const toml::table* section = source[name].as_table();
            if (!section) Reject(form, "no section " + name);
            AddSection(*section);
        }
    }

    Score Take() { return std::move(m_score); }

private:
    struct Player {
        int channel, lowest;
    };

    void AddInstruments() {
        m_score.instruments.push_back({c_iDrumChannel, m_source["kit"].value_or(0), 104, 64});
        const toml::node& band = Require(m_source, "band");
        if (!band.is_table() || band.as_table()->size() > c_iDrumChannel) Reject(band, "a band is up to nine players");
        for (const auto& [name, node] : *band.as_table()) {
            const toml::node_view player(node);
            const int channel = static_cast<int>(m_players.size());
            m_players[std::string(name.str())] = {channel, player["lowest"].value_or(52)};
            m_score.instruments.push_back({channel, player["program"].value_or(0), player["volume"].value_or(100),
                                           64 + player["pan"].value_or(0)});
        }
    }

    // A section that is "like" another takes from it whatever it does not say itself.
    void AddSection(const toml::table& section) {
        // emplace leaves an existing key alone, so the section's own lines, entered first, win
        // over the borrowed ones.
        std::map<std::string_view, const toml::node*> lines;
        for (const toml::table* table : {&section, m_source[section["like"].value_or("")].as_table()}) {
            if (!table) continue;
            for (const auto& [key, line] : *table) lines.emplace(key.str(), &line);
        }
        // Removes the line from the map, so that whatever remains after chords, lead and tune is
        // read as a pattern.
        const auto take = [&](std::string_view key) -> const toml::node& {
            if (!lines.contains(key)) Reject(section, "the section has no " + std::string(key));
            return *lines.extract(key).mapped();
        };

        lines.erase("like");
        // Chords come first, because the section's length is counted from them, and the tune and
        // patterns need it.
        ReadChords(take("chords"));
        const toml::node& lead = take("lead");
        AddTune(FindPlayer(lead.value_or(""), lead), take("tune"));
        for (const auto& [name, line] : lines) AddPattern(name, *line);
        if (lines.contains("snare")) AddFill();
        // This comes last, since Play adds the count to each step of the section being read.
        m_score.steps += SectionSteps();
    }

    void ReadChords(const toml::node& chords) {
        m_listChords.clear();
        for (const std::string& word : Words(chords)) {
            std::string_view rest = word;
            const int root = TakePitchClass(rest, chords);
            if (!rest.empty() && rest != "m") Reject(chords, "not a chord: " + word);
            m_listChords.push_back({root, rest.empty() ? 4 : 3});
        }
    }

    int SectionSteps() const { return static_cast<int>(m_listChords.size()) * c_iBarSteps; }

    Player FindPlayer(std::string_view name, const toml::node& where) const {
        const auto player = m_players.find(name);
        if (player == m_players.end()) Reject(where, "nobody in the band is called " + std::string(name));
        return player->second;
    }

    // Beats are struck harder than what lies between them.
    void Play(int channel, int key, int velocity, int step, int length) {
        // Callers pass velocities from 56 to 100, so the result stays between 44 and 108, within
        // MIDI's range and clear of 0, which would end the note.
        const int accent = step % 4 == 0 ? 8 : step % 2 == 0 ? -2 : -12;
        m_score.notes.push_back({channel, key, velocity + accent, m_score.steps + step, length});
    }

    void AddTune(Player player, const toml::node& tune) {
        int step = 0;
        for (const std::string& word : Words(tune)) {
            if (word == "|") {
                if (step % c_iBarSteps != 0)
                    Reject(tune, "bar " + std::to_string(step / c_iBarSteps + 1) + " does not add up");
                continue;
            }
            const std::size_t colon = word.find(':');
            const int length = colon == std::string::npos ? 2 : std::stoi(word.substr(colon + 1));
            if (std::string_view rest = word; rest.front() != 'r') {
                const int pitch = TakePitchClass(rest, tune);
                if (rest.empty() || !std::isdigit(rest.front())) Reject(tune, "no octave: " + word);
                // For g#4:4 the pitch is 8, so the key is (4 + 1) * 12 + 8 = 68, held for 4 steps.
                Play(player.channel, (rest.front() - '0' + 1) * c_iOctave + pitch, 100, step, length);
            }
            step += length;
        }
        if (step != SectionSteps()) Reject(tune, "the tune is not as long as its chords");
    }

    void AddPattern(std::string_view name, const toml::node& line) {
        const std::string pattern = line.value_or(std::string());
        // A length that divides 16 makes the pattern start afresh on every bar line. Emptiness is
        // tested first, as a remainder by zero is undefined.
        if (pattern.empty() || c_iBarSteps % pattern.size() != 0) Reject(line, "a pattern must fit into a bar of 16");

        const auto drum = c_drumKeys.find(name);
        for (int step = 0; step < SectionSteps(); ++step) {
            const std::size_t place = step % pattern.size();
            const char sign = pattern[place];
            if (sign == '.' || sign == '-') continue;
            if (drum != c_drumKeys.end()) {
                Play(c_iDrumChannel, drum->second, sign == 'x' ? 96 : 56, step, 1);
                continue;
            }
            // In "c---..5." the c ends at place 4 and lasts four steps. A hold that reaches the
            // pattern's end stops there: the search finds nothing and min supplies the size.
            const std::size_t end = std::min(pattern.find_first_not_of('-', place + 1), pattern.size());
            const Player player = FindPlayer(name, line);
            for (const int key : ChordKeys(sign, m_listChords[step / c_iBarSteps], player.lowest, line)) {
                Play(player.channel, key, 88, step, static_cast<int>(end - place));
            }
        }
    }

    static std::vector<int> ChordKeys(char sign, Chord chord, int lowest, const toml::node& where) {
        // Finds the first key of that pitch at or above lowest: for a g, root 7, over 52 it is 52
        // + 75 % 12 = 55. The 120, a multiple of twelve, only keeps the dividend from going
        // negative.
        const auto place = [&](int interval) { return lowest + (chord.root + interval - lowest + 120) % c_iOctave; };
        const int root = place(0);
        switch (sign) {
        case '1': return {root};
        case '3': return {root + chord.third};
        case '5': return {root + 7};
        case '8': return {root + c_iOctave};
        case 'p': return {root, root + 7};
        // Each note is folded into the octave above lowest by itself, so c major over 52 gives 60,
        // 52 and 55.
        case 'c': return {root, place(chord.third), place(7)};
        default: Reject(where, std::string("unknown sign ") + sign);
        }
    }

    void AddFill() {
        Play(c_iDrumChannel, c_iCrash, 84, 0, 4);
        // With four chords the fill takes steps 60 to 63, the last before the next section.
        int step = SectionSteps() - static_cast<int>(std::size(c_iFill));
        for (const int key : c_iFill) Play(c_iDrumChannel, key, 98, step++, 1);
    }

    const toml::table& m_source;
    Score m_score;
    std::map<std::string, Player, std::less<>> m_players;
    std::vector<Chord> m_listChords;
};

}  // namespace

Score ReadScore(const toml::table& source) {
    return Arranger(source).Take();
}
