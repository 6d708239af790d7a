/*
 * Runs drawDateDoubt over a table of dates with today held fixed, first for the Saturday edition
 * and then for the Wednesday one, and compares the whole sentence. An empty text means that the
 * date raises no question.
 */
#include "evaluation/draw_date_question.h"

#include <gtest/gtest.h>

#include "formats/file_names.h"

namespace lotto49 {
namespace {

// Today is Tuesday 22-12-2026; the draw is stored in today's year.
TEST(DrawDateDoubt, NamesADateAfterTodayOrOffTheDrawDay) {
  struct Case {
    const char* evaluationFile;
    int day;
    int month;
    const char* doubt;
  };
  // 22-12 is today itself and is not "after today", so only its weekday is named. 29-02-2026 does
  // not exist: the day count runs on to 1 March, a Sunday, while the text keeps the date as typed.
  const Case cases[] = {
      {kSaturdayEvaluationFile, 19, 12, ""},
      {kSaturdayEvaluationFile, 3, 1, ""},
      {kSaturdayEvaluationFile, 26, 12, "Der 26-12-2026 liegt nach dem heutigen Tag"},
      {kSaturdayEvaluationFile, 18, 12, "Der 18-12-2026 ist ein Freitag, kein Samstag"},
      {kSaturdayEvaluationFile, 22, 12, "Der 22-12-2026 ist ein Dienstag, kein Samstag"},
      {kSaturdayEvaluationFile, 27, 12,
       "Der 27-12-2026 liegt nach dem heutigen Tag und ist ein Sonntag, kein Samstag"},
      {kWednesdayEvaluationFile, 16, 12, ""},
      {kWednesdayEvaluationFile, 19, 12, "Der 19-12-2026 ist ein Samstag, kein Mittwoch"},
      {kWednesdayEvaluationFile, 23, 12, "Der 23-12-2026 liegt nach dem heutigen Tag"},
      {kWednesdayEvaluationFile, 29, 2, "Der 29-02-2026 ist ein Sonntag, kein Mittwoch"},
  };
  for (const Case& c : cases) {
    ProgramState state;
    state.todayDay = "22";
    state.todayMonth = "12";
    state.todayYear = "2026";
    // The evaluation file name selects the edition, and with it the expected weekday.
    state.evaluationFileName = c.evaluationFile;
    EXPECT_EQ(drawDateDoubt(c.day, c.month, state), c.doubt)
        << c.evaluationFile << " " << c.day << "." << c.month;
  }
}

}  // namespace
}  // namespace lotto49
