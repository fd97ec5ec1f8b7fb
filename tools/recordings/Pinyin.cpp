// Turns a scripture text into what the recitation's voice reads: SSML for
// espeak-ng's pinyin voice (cmn-latn-pinyin), every Chinese character as its
// syllable with a tone number, and a pause for every mark: a long one at the
// end of a sentence (。！？), shorter at ；：, shorter still at ，、 and at a
// line's end, the longest between paragraphs. The readings come from a
// pinyin dictionary of characters and words (Rime's terra_pinyin, read by
// the longest word that matches) and a table of readings that win over it.
//
//   woodenfish_pinyin DICTIONARY READINGS < TEXT > SSML
//
// The count of syllables read goes to standard error as "syllables=N"; a
// character with no reading is named there and read as nothing.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Reading {
    std::string syllables;
    double weight = -1;   // percent; -1: none given
};

// Splits UTF-8 text into characters.
std::vector<std::string> Characters(const std::string& text)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

bool IsHan(const std::string& c)
{
    if (c.size() != 3)
        return false;
    const unsigned code = ((unsigned char)c[0] & 0x0F) << 12 | ((unsigned char)c[1] & 0x3F) << 6 | ((unsigned char)c[2] & 0x3F);
    return code >= 0x4E00 && code <= 0x9FFF;
}

// "text<TAB>syllables[<TAB>weight]" lines; the dictionary's entries start after its "..." line.
void Read(const std::string& path, bool afterHeader, bool wins, std::map<std::string, Reading>& readings)
{
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "woodenfish_pinyin: cannot read %s\n", path.c_str());
        std::exit(1);
    }
    bool started = !afterHeader;
    for (std::string line; std::getline(in, line);) {
        if (!started) {
            started = line.rfind("...", 0) == 0;
            continue;
        }
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string text, syllables, weight;
        if (!std::getline(fields, text, '\t') || !std::getline(fields, syllables, '\t'))
            continue;
        std::getline(fields, weight, '\t');
        Reading reading{syllables, weight.empty() ? -1 : std::atof(weight.c_str())};
        auto [at, added] = readings.emplace(text, reading);
        // The table wins; within the dictionary the heaviest reading, else the first.
        if (!added && (wins || reading.weight > at->second.weight))
            at->second = reading;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: woodenfish_pinyin DICTIONARY READINGS < TEXT > SSML\n");
        return 2;
    }
    std::map<std::string, Reading> dictionary, table;
    Read(argv[1], true, false, dictionary);
    Read(argv[2], false, true, table);
    const std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    const std::vector<std::string> chars = Characters(text);

    constexpr std::size_t LongestWord = 6;
    std::string out = "<speak>";
    int syllables = 0, pause = 0, newlines = 0;
    auto rest = [&](int ms) { pause = std::max(pause, ms); };
    for (std::size_t i = 0; i < chars.size();) {
        const std::string& c = chars[i];
        if (!IsHan(c)) {
            if (c == "。" || c == "！" || c == "？")
                rest(1100);
            else if (c == "；" || c == "：")
                rest(800);
            else if (c == "，" || c == "、")
                rest(500);
            else if (c == "\n")
                rest(++newlines >= 2 ? 1800 : 700);
            else if (c == "　" || c == " ")
                rest(400);
            ++i;
            continue;
        }
        // The longest word from here that the table or the dictionary reads.
        std::string word, reading;
        std::size_t taken = 0;
        for (std::size_t n = std::min(LongestWord, chars.size() - i); n >= 1 && taken == 0; --n) {
            std::string candidate;
            for (std::size_t k = 0; k < n; ++k)
                candidate += chars[i + k];
            for (const auto* source : {&table, &dictionary})
                if (auto found = source->find(candidate); found != source->end() && taken == 0) {
                    reading = found->second.syllables;
                    taken = n;
                }
        }
        if (taken == 0) {
            std::fprintf(stderr, "woodenfish_pinyin: no reading for %s\n", c.c_str());
            ++i;
            continue;
        }
        if (pause > 0 && syllables > 0)
            out += " <break time=\"" + std::to_string(pause) + "ms\"/>";
        pause = 0;
        newlines = 0;
        out += " " + reading;
        syllables += int(taken);
        i += taken;
    }
    out += " </speak>\n";
    std::fputs(out.c_str(), stdout);
    std::fprintf(stderr, "syllables=%d\n", syllables);
    return 0;
}
