#pragma once
// The pieces of lotto49-import's messages: German counts, German system
// errors, and text from outside made safe for the user's terminal.
#include <string>
#include <string_view>

namespace lotto49::importer {

// "1 Ziehung", "2 Ziehungen", "0 Ziehungen".
std::string countText(long long count, std::string_view singular, std::string_view plural);

// An errno value in German, the system's own (English) text in brackets:
// "Datei nicht gefunden (No such file or directory)".
std::string systemErrorText(int error);

// Text as it may reach a terminal: valid UTF-8 stays as it is (an archive's
// umlauts), while every control character (C0, DEL and C1, line ends and
// tabs included) and every byte that is not valid UTF-8 is written as \xNN.
// So no byte of an archive or a file name can act on the terminal.
std::string printableText(std::string_view text);

}  // namespace lotto49::importer
