/*
 * Computes a year's German public holidays for one state, as day numbers mapped to names. The
 * nationwide set combines fixed dates with days at fixed offsets from Easter Sunday. Each state
 * then adds its own days by two-letter code, some only from a given year on. An unknown or empty
 * code matches no state rule and gets the nationwide set only.
 */
#include "insight/holidays.hpp"

#include <array>
#include <cstdio>
#include <initializer_list>

#include "common/civil_time.hpp"

namespace quillet::insight {

namespace {

constexpr std::array<std::string_view, 16> kStates{"BW", "BY", "BE", "BB", "HB", "HH", "HE", "MV",
                                                   "NI", "NW", "RP", "SL", "SN", "ST", "SH", "TH"};

int date(int year, int month, int day) {
  char text[11];
  // The buffer holds exactly "YYYY-MM-DD" plus the terminator, which is enough for four-digit
  // years.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return *common::parse_day(text);
}

bool in(std::string_view state, std::initializer_list<std::string_view> states) {
  for (auto s : states)
    if (s == state) return true;
  return false;
}

}  // namespace

int easter_sunday(int year) {
  // Anonymous Gregorian computus (Meeus/Jones/Butcher).
  const int a = year % 19, b = year / 100, c = year % 100, d = b / 4, e = b % 4;
  const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  // The month comes out as 3 or 4 with its day of the month, and date turns the pair into a day
  // number.
  const int month = (h + l - 7 * m + 114) / 31, day = (h + l - 7 * m + 114) % 31 + 1;
  return date(year, month, day);
}

bool is_federal_state(std::string_view code) {
  for (auto s : kStates)
    if (s == code) return true;
  return false;
}

std::map<int, std::string> public_holidays(int year, std::string_view state) {
  const int easter = easter_sunday(year);
  // Good Friday falls 2 days before Easter Sunday, Easter Monday 1 after, Ascension 39 after and
  // Whit Monday 50 after.
  std::map<int, std::string> days{
      {date(year, 1, 1), "Neujahr"},
      {easter - 2, "Karfreitag"},
      {easter + 1, "Ostermontag"},
      {date(year, 5, 1), "Tag der Arbeit"},
      {easter + 39, "Christi Himmelfahrt"},
      {easter + 50, "Pfingstmontag"},
      {date(year, 10, 3), "Tag der Deutschen Einheit"},
      {date(year, 12, 25), "1. Weihnachtstag"},
      {date(year, 12, 26), "2. Weihnachtstag"},
  };
  // Each state day is added through the map's index operator, so a state day on a date already
  // listed would replace that day's name.
  if (in(state, {"BW", "BY", "ST"})) days[date(year, 1, 6)] = "Heilige Drei Könige";
  if (state == "BE" && year >= 2019) days[date(year, 3, 8)] = "Internationaler Frauentag";
  if (state == "MV" && year >= 2023) days[date(year, 3, 8)] = "Internationaler Frauentag";
  if (state == "BB") {
    days[easter] = "Ostersonntag";
    days[easter + 49] = "Pfingstsonntag";
  }
  // Corpus Christi falls 60 days after Easter Sunday.
  if (in(state, {"BW", "BY", "HE", "NW", "RP", "SL"})) days[easter + 60] = "Fronleichnam";
  if (state == "SL") days[date(year, 8, 15)] = "Mariä Himmelfahrt";
  if (state == "TH" && year >= 2019) days[date(year, 9, 20)] = "Weltkindertag";
  if (in(state, {"BB", "MV", "SN", "ST", "TH"}) ||
      (in(state, {"HB", "HH", "NI", "SH"}) && year >= 2018))
    days[date(year, 10, 31)] = "Reformationstag";
  if (in(state, {"BW", "BY", "NW", "RP", "SL"})) days[date(year, 11, 1)] = "Allerheiligen";
  if (state == "SN") {
    // The Wednesday before 23 November.
    int d = date(year, 11, 22);
    while (common::weekday(d) != 2) --d;
    days[d] = "Buß- und Bettag";
  }
  return days;
}

}  // namespace quillet::insight
