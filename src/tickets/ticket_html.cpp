/*
 * Builds the ticket page as one UTF-8 string. ticketsHtml appends from top to bottom: the meta
 * line, the table of sums through moneyRow, the chart of the whole book, then a ticketSection for
 * each ticket. Both kinds of chart come from balanceSvg, which scales the points of
 * cumulativeBalance to a plot area of constant size. Tickets and their checks are paired by index,
 * so the check must hold the tickets in the order of the book. The helpers return text and keep no
 * state.
 */
#include "tickets/ticket_html.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "formats/calendar_date.h"
#include "text/cp437.h"
#include "text/html_text.h"
#include "tickets/money_balance.h"
#include "tickets/ticket_report.h"

namespace lotto49 {

namespace {

// In SVG user units. The margins hold the axis text: balanceSvg adds 40 on the right and 46 below,
// which makes a chart of 710 by 278.
constexpr double kPlotLeft = 70;
constexpr double kPlotTop = 12;
constexpr double kPlotWidth = 600;
constexpr double kPlotHeight = 220;

Cents rounded(double cents) { return static_cast<Cents>(std::llround(cents)); }

// A cell of euros with its exact value in cents.
std::string euroCell(Cents cents) {
  return "<td" + htmlAttribute("data-cents", std::to_string(cents)) + ">" + formatEuroDisplay(cents) +
         " €</td>";
}

std::string moneyRow(const std::string& name, const MoneyTotals& t, bool total) {
  std::string row = total ? "<tr class=\"total\"><th>" : "<tr><td>";
  row += htmlEscaped(name) + (total ? "</th>" : "</td>");
  row += "<td>" + std::to_string(t.draws) + "</td><td>" + std::to_string(t.fields) + "</td>";
  // The fee is part of the stake shown, so that the row adds up: won minus this cell is the net
  // further on.
  row += euroCell(t.staked + t.fees) + euroCell(t.won);
  row += "<td" + htmlAttribute("data-count", std::to_string(t.unknownPayoutHits)) + ">" +
         std::to_string(t.unknownPayoutHits) + "</td>";
  row += euroCell(t.net()) + euroCell(rounded(t.expected)) + "</tr>\n";
  return row;
}

// A round step of the value axis: 1, 2 or 5 times a power of ten, about
// five steps over the range.
double roundStep(double range) {
  // A range below 1 is taken as 1, since the logarithm of 0 is not finite. Range 230 gives raw 46
  // and power 10, and 5 * 10 is the first step to reach it: 50. Range 37 gives raw 7.4, past 5 *
  // 1, and so falls through to 10.
  const double raw = std::max(range, 1.0) / 5;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double factor : {1.0, 2.0, 5.0}) {
    if (factor * power >= raw) return factor * power;
  }
  return 10 * power;
}

// A step path: flat until the next date, then up or down to its value.
std::string stepPath(const std::vector<BalancePoint>& points, const auto& x, const auto& y,
                     const auto& value) {
  // Starts on the zero line at the first date, so the first sum shows as a vertical rise or fall.
  // points must not be empty.
  std::string d = "M" + svgNumber(x(points.front().date)) + " " + svgNumber(y(0));
  for (const BalancePoint& p : points) {
    // H before V: the line keeps the old sum up to the date and changes there. The other order
    // would move the change back to the date before.
    d += " H" + svgNumber(x(p.date)) + " V" + svgNumber(y(static_cast<double>(value(p))));
  }
  return d;
}

// The staked, won and net sums up to each date, in euros over the dates.
std::string balanceSvg(const std::string& id, const std::vector<BalancePoint>& points) {
  if (points.empty()) return "<p>Keine geprüfte Ziehung: kein Verlauf.</p>\n";
  // Both start at 0 so that the zero line lies in the plot. The net can be negative and sets the
  // low end; it is won less staked and so cannot pass won, which leaves the high end to staked and
  // won.
  double low = 0;
  double high = 0;
  for (const BalancePoint& p : points) {
    low = std::min(low, static_cast<double>(p.net()));
    high = std::max({high, static_cast<double>(p.staked), static_cast<double>(p.won)});
  }
  // roundStep works in euros, the sums are in cents. Sums from -410 to 410 span 8.20 euros, so raw
  // is 1.64 and the step 2 euros, or 200 cents; the axis then runs from -600 to 600.
  const double step = roundStep((high - low) / 100) * 100;
  low = std::floor(low / step) * step;
  // At least one step above low, because y divides by high - low.
  high = std::max(low + step, std::ceil(high / step) * step);
  const int first = dayNumber(points.front().date);
  // A single date would give a span of 0 days and a division by zero in x.
  const int days = std::max(1, dayNumber(points.back().date) - first);
  const auto x = [&](const CalendarDate& date) {
    return kPlotLeft + kPlotWidth * static_cast<double>(dayNumber(date) - first) / days;
  };
  // SVG counts y downwards, so low is at the bottom (232) and high at the top (12). On an axis
  // from -600 to 600, zero comes to 122.
  const auto y = [&](double cents) {
    return kPlotTop + kPlotHeight - (cents - low) / (high - low) * kPlotHeight;
  };
  const double width = kPlotLeft + kPlotWidth + 40;
  const double height = kPlotTop + kPlotHeight + 46;
  std::string svg =
      "<figure class=\"chart-figure\">\n<svg" + htmlAttribute("id", id) + htmlAttribute("class", "chart") +
      htmlAttribute("width", svgNumber(width)) + htmlAttribute("height", svgNumber(height)) +
      htmlAttribute("viewBox", "0 0 " + svgNumber(width) + " " + svgNumber(height)) + " role=\"img\">\n";
  // Rounded, not cut off: the floating quotient may come out just below a whole number, and the
  // top grid line would be lost.
  const auto rows = static_cast<int>(std::llround((high - low) / step));
  for (int row = 0; row <= rows; ++row) {
    const double v = low + step * row;
    svg += "<line class=\"grid\"" + htmlAttribute("x1", svgNumber(kPlotLeft)) +
           htmlAttribute("x2", svgNumber(kPlotLeft + kPlotWidth)) + htmlAttribute("y1", svgNumber(y(v))) +
           htmlAttribute("y2", svgNumber(y(v))) + "/>";
    svg += "<text class=\"tick\"" + htmlAttribute("x", svgNumber(kPlotLeft - 6)) +
           htmlAttribute("y", svgNumber(y(v) + 4)) + ">" +
           formatEuroDisplay(static_cast<Cents>(std::llround(v))) + "</text>\n";
  }
  svg += "<line class=\"zero\"" + htmlAttribute("x1", svgNumber(kPlotLeft)) +
         htmlAttribute("x2", svgNumber(kPlotLeft + kPlotWidth)) + htmlAttribute("y1", svgNumber(y(0))) +
         htmlAttribute("y2", svgNumber(y(0))) + "/>\n";
  for (const CalendarDate& date : {points.front().date, points.back().date}) {
    svg += "<text class=\"label\"" + htmlAttribute("x", svgNumber(x(date))) +
           htmlAttribute("y", svgNumber(kPlotTop + kPlotHeight + 16)) + ">" + formatCalendarDate(date) +
           "</text>\n";
  }
  const BalancePoint& last = points.back();
  svg += "<path class=\"staked\"" + htmlAttribute("data-cents", std::to_string(last.staked)) +
         htmlAttribute("d", stepPath(points, x, y, [](const BalancePoint& p) { return p.staked; })) + "/>\n";
  svg += "<path class=\"won\"" + htmlAttribute("data-cents", std::to_string(last.won)) +
         htmlAttribute("d", stepPath(points, x, y, [](const BalancePoint& p) { return p.won; })) + "/>\n";
  // Drawn last, so the net lies over the other two lines. The tests search for data-cents directly
  // after the class, so the order of these attributes matters.
  svg += "<path class=\"net\"" + htmlAttribute("data-cents", std::to_string(last.net())) +
         htmlAttribute("data-points", std::to_string(points.size())) +
         htmlAttribute("d", stepPath(points, x, y, [](const BalancePoint& p) { return p.net(); })) + "/>\n";
  svg += "<text class=\"axis-title\"" + htmlAttribute("x", svgNumber(kPlotLeft + kPlotWidth / 2)) +
         htmlAttribute("y", svgNumber(height - 4)) + ">Datum der Ziehung</text>\n";
  // translate stands before rotate, so the text turns about its own anchor near the left edge and
  // not about the corner of the chart.
  svg +=
      "<text class=\"axis-title\"" +
      htmlAttribute("transform", "translate(11," + svgNumber(kPlotTop + kPlotHeight / 2) + ") rotate(-90)") +
      ">Summe bis zum Datum in Euro</text>\n</svg>\n";
  return svg +
         htmlLegend({{"s-staked", "Einsatz (mit Gebühr)"},
                     {"s-won", "Gewinn (bekannte Quoten)"},
                     {"s-net", "Saldo: Gewinn minus Einsatz"}}) +
         "</figure>\n";
}

std::string ticketSection(std::size_t index, const Ticket& ticket, const TicketCheck& check,
                          const DatedHistory& history) {
  const std::string name = toUtf8(ticket.name);
  // A book of this one ticket, so that cumulativeBalance serves both kinds of chart. total and
  // undatedDraws keep their defaults, so the curve has to come from the ticket's own check.
  BookCheck one;
  one.tickets = {check};
  std::string out = "<section" + htmlAttribute("id", "schein-" + std::to_string(index + 1)) +
                    ">\n<h2>Schein " + std::to_string(index + 1) + ": " + htmlEscaped(name) + "</h2>\n<p>" +
                    htmlEscaped(toUtf8(daysText(ticket.days) + " " + runText(ticket))) + ", Losnummer " +
                    htmlEscaped(ticket.losnummer) + ".</p>\n";
  return out + balanceSvg("verlauf-" + std::to_string(index + 1), cumulativeBalance(one, history)) +
         "</section>\n";
}

}  // namespace

std::string ticketsHtml(const TicketsHtml& page) {
  const TicketBook& book = *page.book;
  const BookCheck& check = *page.check;
  std::string out = htmlPageStart("lotto49 – Tippscheine und Geld");
  out += "<h1>Tippscheine und Geld</h1>\n<p class=\"meta\">Erstellt am " + formatDate(page.created) + " um " +
         formatTime(page.created) + " aus " + htmlEscaped(page.evaluationFileName) + ". Gebühr je Schein " +
         formatEuroDisplay(book.feePerTicket) + " € (im Einsatz enthalten).";
  if (check.undatedDraws > 0) {
    out += " " + std::to_string(check.undatedDraws) +
           (check.undatedDraws == 1 ? " Ziehung ohne Datum wurde" : " Ziehungen ohne Datum wurden") +
           " nicht geprüft.";
  }
  out += "</p>\n";
  out +=
      "<section id=\"geld\">\n<h2>Einsatz und Gewinn</h2>\n<p>Gewinn: die Treffer in Klassen mit bekannter "
      "Quote. Unbesetzt: Treffer in Klassen, deren Quote nicht bekannt ist. Erwartung: was ebenso viele "
      "Zufallsfelder im Mittel gewonnen hätten.</p>\n";
  out +=
      "<table id=\"summen\">\n<tr><th>Schein</th><th>Ziehungen</th><th>Felder gespielt</th><th>Einsatz</th>"
      "<th>Gewinn</th><th>unbesetzt</th><th>Saldo</th><th>Erwartung</th></tr>\n";
  for (std::size_t t = 0; t < book.tickets.size(); ++t) {
    out += moneyRow(toUtf8(book.tickets[t].name), check.tickets[t].totals, false);
  }
  out += moneyRow("Gesamt", check.total, true) + "</table>\n</section>\n";
  out += "<section id=\"verlauf\">\n<h2>Verlauf des Saldos, alle Scheine</h2>\n" +
         balanceSvg("verlauf-gesamt", cumulativeBalance(check, *page.history)) + "</section>\n";
  for (std::size_t t = 0; t < book.tickets.size(); ++t) {
    out += ticketSection(t, book.tickets[t], check.tickets[t], *page.history);
  }
  // An empty book still gets the table with its total row and the sentence in place of the chart;
  // this line follows them.
  if (book.tickets.empty()) out += "<p>Noch kein Tippschein gespeichert.</p>\n";
  return out + "</body>\n</html>\n";
}

}  // namespace lotto49
