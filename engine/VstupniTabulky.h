#pragma once
// The input as plain values: the rows of the three input tables, with the tables' fields in
// their binding order, in record order. It is the one shape of an input: the problem model
// is built from it, the editors' rules check it, the table store reads and writes it, and
// sheets and job-shop files are read into it (with the ids the editors would give: 1, 2, ...
// in order, and each product's operations numbered 1..k in theirs).
#include <cstdint>
#include <string>
#include <vector>

struct RadekStroje {
    std::int32_t IDM = 0;
    std::string JMENO;  // UTF-8
    std::int32_t SER_CAS = 0;
    bool operator==(const RadekStroje&) const = default;
};

struct RadekVyrobku {
    std::int32_t IDV = 0;
    std::string JMENO;
    std::int32_t POC_VYR = 0;
    bool operator==(const RadekVyrobku&) const = default;
};

struct RadekOperace {
    std::int32_t IDO = 0;
    std::int32_t IDM = 0;
    std::int32_t IDV = 0;
    std::int32_t CAS = 0;
    std::string JMENO;
    std::int32_t IDO_Z_IDV = 0;
    bool operator==(const RadekOperace&) const = default;
};

struct VstupniTabulky {
    std::vector<RadekStroje> stroje;
    std::vector<RadekVyrobku> vyrobky;
    std::vector<RadekOperace> operace;
    bool operator==(const VstupniTabulky&) const = default;
};
