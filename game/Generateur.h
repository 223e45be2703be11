#pragma once

#include <cstdint>
#include <functional>
#include <random>

// The program's one pseudo-random generator. It is reseeded from its seed source, the clock
// unless a test puts a fixed source in its place, so a seeded test stays seeded.
class Generateur {
public:
    using SourceGraine = std::function<std::uint32_t()>;

    Generateur();
    void resemer();
    void changerSource(SourceGraine source);
    // A uniformly drawn integer from 0 to n - 1; n must be at least 1.
    int tirer(int n);

private:
    SourceGraine source_;
    std::mt19937 moteur_;
};
