// The clock in the forms that the program shows and stores.
#pragma once

#include "base/strings.h"
#include "platform/clock.h"

// Day, month, year, hour, minute, second and hundredths as 16 digits. Never the same twice in a run.
string_16 liefere_systemzeit();

// Hundredths, month, day, hour, minute and half the second in 32 bits. Never the same twice in a run.
i32 liefere_systemzeit_packed();

std::string Liefere_zeitstring();  // "09:05"

// "5.3.1997", or in the long form "5. März 1997" with hard spaces.
std::string liefere_datumstring(bool langform, const Uhrzeit& zeit = jetzt());

i32 Current_time_100();  // since midnight
i32 Current_time_sec();

// Across midnight if the second time is the earlier one.
int diff_zeit_in_min(int stunde1, int minute1, int stunde2, int minute2);
