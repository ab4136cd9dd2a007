#include "main/schedule/panel_entry.h"

#include <gtest/gtest.h>

#include "tests/support/qt_printers.h"

namespace doralune {
namespace {

TEST(PanelEntry, TimeAndDateAreComposedFromTheBoxesWithoutValidation) {
  struct Case {
    QStringList boxes;
    QString time;  // from the first four boxes
    QString date;  // from all six
  };
  const Case cases[] = {
      {{"0", "7", "3", "1", "0", "5"}, "07:31:00", "07-31-2005"},
      {{"1", "", "", "5", "", ""}, "1:5:00", "1-5-20"},
      {{"", "", "", "", "", ""}, "::00", "--20"},
      {{"x", "*", "9", "9", "*", "q"}, "x*:99:00", "x*-99-20*q"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boxes.join(QLatin1Char(',')).toStdString());
    EXPECT_EQ(panelTime(c.boxes.mid(0, 4)), c.time);
    EXPECT_EQ(panelDate(c.boxes), c.date);
  }
}

TEST(PanelEntry, StoredTextsAreSplitIntoTheirDigits) {
  struct Case {
    QString stored;
    QStringList time;
    QStringList date;
  };
  const Case cases[] = {
      {"07:30:45", {"0", "7", "3", "0"}, {"0", "7", "3", "0", "", ""}},
      {"05-29-2024", {"0", "5", "2", "9"}, {"0", "5", "2", "9", "2", "4"}},
      {"1", {"1", "", "", ""}, {"1", "", "", "", "", ""}},
      {"*", {"*", "", "", ""}, {"*", "", "", "", "", ""}},
      {"", {"", "", "", ""}, {"", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.toStdString());
    EXPECT_EQ(timeDigits(c.stored), c.time);
    EXPECT_EQ(dateDigits(c.stored), c.date);
  }
}

}  // namespace
}  // namespace doralune
