#pragma once
// German public holidays: the nationwide ones and those of each state
// (two-letter codes BW, BY, BE, BB, HB, HH, HE, MV, NI, NW, RP, SL, SN, ST,
// SH, TH). A venue without a state gets the nationwide days only.
#include <map>
#include <string>
#include <string_view>

namespace quillet::insight {

int easter_sunday(int year);  // days since 1970-01-01
bool is_federal_state(std::string_view code);
// Day (days since 1970-01-01) → German name, for one calendar year.
std::map<int, std::string> public_holidays(int year, std::string_view state);

}  // namespace quillet::insight
