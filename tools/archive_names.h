#pragma once
// What the column names of a CSV header and the keys of a JSON draw say.
// Both readers compare names after normalisedName, so that "Zahl 1",
// "zahl_1" and "ZAHL1" or "Super-Zahl" and "superzahl" are one name.
#include <string>
#include <string_view>

namespace lotto49::importer {

// Lower-case ASCII without blanks, '_', '-' and '.'.
std::string normalisedName(std::string_view name);

// The parts of a normalised name.
bool isDateName(const std::string& n);
// The supplementary number: "zz", "zusatzzahl", "bonus", "extra", ...
bool isSupplementaryName(const std::string& n);
// The Superzahl: "sz", "superzahl", "supernumber".
bool isSuperzahlName(const std::string& n);
// The later lotteries of the ticket ("spiel77", "super6", "s77"): never a
// winning, supplementary or Superzahl number.
bool isLaterLotteryName(const std::string& n);

// A column that holds the supplementary number up to 1 May 2013 and the
// Superzahl after it, named for both ("ZZ/SZ", "Zusatzzahl oder Superzahl").
// Takes the name as written.
bool isCombinedName(std::string_view name);

}  // namespace lotto49::importer
