// Writes the manual page woodenfish(1) from the command line's own table of
// options, the one --help prints, so the two never disagree:
//   woodenfish_man_page OUTPUT
#include "app/startup/CommandLine.h"

#include <BuildInfo.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace {

// Text as roff reads it: backslashes doubled, dashes as minus signs, and no
// line starting with a control character.
std::string Roff(std::string_view text)
{
    // Works in one pass, character by character, so the backslashes it adds are not escaped again:
    // "--size" comes out as "\-\-size". Letters and other characters go through unchanged.
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    // A dot or apostrophe opening a line would make roff take the line as a request and print none
    // of it. The zero-width "\&" in front turns it back into text: ".5" becomes "\&.5". The start
    // of the text alone is looked at, so pass one line at a time.
    if (!out.empty() && (out[0] == '.' || out[0] == '\''))
        out.insert(0, "\\&");
    return out;
}

// Builds one tagged paragraph per option, in the table's order. A name "--size" with the value
// "SIZE" gives the tag line "\fB\-\-size\fR \fISIZE\fR", and its help follows on the next line.
std::string OptionItems()
{
    std::string text;
    for (const CommandLine::OptionText& option : CommandLine::Options()) {
        // .TP takes the next input line as the tag, so both names and the value must stay on one
        // line; the newline before the help ends the tag.
        text += ".TP\n";
        if (!option.shortName.empty())
            text += "\\fB" + Roff(option.shortName) + "\\fR, ";
        text += "\\fB" + Roff(option.name) + "\\fR";
        if (!option.value.empty())
            text += " \\fI" + Roff(option.value) + "\\fR";
        std::string help(option.help);
        // Done before Roff, which may put an escape at the front. The cast matters because toupper
        // is undefined for negative char values.
        help[0] = char(std::toupper(static_cast<unsigned char>(help[0])));
        text += "\n" + Roff(help) + ".\n";
    }
    return text;
}

// The literals here are already roff, so their dashes and backslashes are escaped by hand; just
// the version and the table's texts pass through Roff. Keys, files and exit statuses are written
// out here and do not follow the option table.
std::string Page()
{
    return ".TH WOODENFISH 1 \"\" \"woodenfish " + Roff(WOODENFISH_VERSION) + "\" \"User Commands\"\n"
           ".SH NAME\n"
           "woodenfish \\- strike the wooden fish and count the merit\n"
           ".SH SYNOPSIS\n"
           ".B woodenfish\n"
           "[\\fIOPTION\\fR]...\n"
           ".SH DESCRIPTION\n"
           "A calm merit app in a portrait window: strike the wooden fish, hear the knock\n"
           "and watch the merit of the day and of all days rise. Merit lights candles and\n"
           "incense on the prayer screen; scriptures are read and recited. The interface\n"
           "is in Chinese.\n"
           ".PP\n"
           "A value may follow its option after a space or an \\(lq=\\(rq\n"
           "(\\fB\\-\\-size=480x960\\fR); \\fB\\-\\-\\fR ends the options.\n"
           ".SH OPTIONS\n" +
           OptionItems() +
           ".SH KEYS\n"
           ".TP\n"
           "\\fBSpace\\fR, \\fBEnter\\fR\n"
           "Strike the fish (on the copying board, Space saves the picture).\n"
           ".TP\n"
           "\\fBH\\fR\n"
           "Open the merit history.\n"
           ".TP\n"
           "\\fBEscape\\fR\n"
           "Close the screen on top.\n"
           ".TP\n"
           "\\fBF11\\fR\n"
           "Switch full screen.\n"
           ".TP\n"
           "\\fBF12\\fR\n"
           "Show or hide the diagnostics overlay, while the debug switch is on.\n"
           ".TP\n"
           "\\fBCtrl+Z\\fR\n"
           "Take back the last stroke on the copying board.\n"
           ".TP\n"
           "\\fBCtrl+Q\\fR\n"
           "Quit.\n"
           ".SH FILES\n"
           ".TP\n"
           ".I $XDG_DATA_HOME/woodenfish\n"
           "The counts, the account and the window's size and place\n"
           "(\\fI~/.local/share/woodenfish\\fR when the variable is not set).\n"
           ".TP\n"
           ".I $XDG_CONFIG_HOME/woodenfish/settings.toml\n"
           "The settings of your own, key by key over the shipped ones\n"
           "(\\fI~/.config/woodenfish/settings.toml\\fR).\n"
           ".TP\n"
           ".I /usr/share/woodenfish\n"
           "The shipped settings and data (\\fIshare/woodenfish\\fR beside the program).\n"
           ".SH EXIT STATUS\n"
           "0 after a normal end; 1 when the window cannot open, a script's \\fBexpect\\fR\n"
           "fails or the output cannot be written; 2 for a wrong command line, settings\n"
           "or script; 128 plus the signal's number after SIGTERM or SIGINT, with the\n"
           "counts stored.\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: woodenfish_man_page OUTPUT\n";
        return 2;
    }
    // A failed open needs no check of its own: the stream stays failed, the write does nothing,
    // and the test after close reports it.
    std::ofstream out(argv[1], std::ios::binary);
    out << Page();
    // Closing flushes what is still buffered, so a full disk can show up as late as this. Left to
    // the destructor, that error would go unseen and the program would return 0.
    out.close();
    if (!out) {
        std::cerr << "woodenfish_man_page: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
