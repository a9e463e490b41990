#pragma once

#include <cstddef>

namespace tintora::platform::registry_names {

// A code unit and the form Wine lower-cases it to when it compares names.
struct CaseUnit {
    char16_t unit;
    char16_t lower;
};

// Every code unit Wine lower-cases, in the order of the units; the table is
// made from real Wine by scripts/wine-case-experiment.py.
extern const CaseUnit kWineLowerCase[];
extern const std::size_t kWineLowerCaseSize;

} // namespace tintora::platform::registry_names
