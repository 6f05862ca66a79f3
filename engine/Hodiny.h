#pragma once
// The clock of a run: a monotonic time for the duration and the time limit, so that a run
// over midnight or across a change of the system time keeps counting right, and the time of
// day as text for showing when a run started. Tests put in a clock of their own.
#include <chrono>
#include <cstdint>
#include <string>

class Hodiny {
public:
    virtual ~Hodiny() = default;
    // Monotonic time since an arbitrary origin.
    virtual std::chrono::steady_clock::duration ted() = 0;
    // The time of day, h:mm:ss on a 24-hour clock.
    virtual std::string casDne() = 0;
};

// The computer's clocks.
Hodiny& systemoveHodiny();

// A duration as hh:mm:ss, each part with a leading zero below 10 (hours may grow past 99).
std::string textTrvani(std::chrono::seconds trvani);

// A time of a schedule, in seconds from its start, as h:mm:ss, with the days first from 24
// hours on ("1 2:03:04"); a negative time gets a minus sign.
std::string casHms(std::int32_t sekundy);
