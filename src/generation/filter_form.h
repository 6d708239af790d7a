#pragma once
// The filters of the generation on the screen: read from their file, shown
// in one line on the forms of menus 1 and 2, and edited on a form of their
// own (from the statistics menu, "F"), which writes the file on "J".
#include "formats/line_filters.h"
#include "frame/app.h"

namespace lotto49 {

// "filter.dat" under the error handler; all filters off without the file.
LineFilters storedLineFilters(App& app);

// What the filters let through, in at most `width` characters ("AUS" when
// none is on): "SUMME 100-200  UNGERADE 2-4  FOLGE BIS 3 ...".
Bytes filterSummary(const LineFilters& filters, std::size_t width);

// "   FILTER    ---> " and the summary on `row`.
void showFilterLine(Console& console, int row, const LineFilters& filters);

// The form. Leaves by returning after "J" (the file written) or by
// MenuReentry after "M".
void runFilterForm(App& app);

}  // namespace lotto49
