/*
 * Shifts indices 1 to N down by one onto a std::array, with asserts checking the bounds.
 */
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <initializer_list>

// A fixed array indexed from 1, as the program's records and histories are numbered.
template <typename T, std::size_t N> class TableauDepuis1 {
public:
    TableauDepuis1() = default;
    TableauDepuis1(std::initializer_list<T> valeurs) {
        // The list must hold exactly N values, as the loop stores each one given.
        assert(valeurs.size() == N);
        std::size_t i = 0;
        for (const T& v : valeurs)
            donnees_[i++] = v;
    }
    T& operator[](std::size_t i) {
        assert(i >= 1 && i <= N);
        // With N = 4, index 4 reaches slot 3.
        return donnees_[i - 1];
    }
    const T& operator[](std::size_t i) const {
        assert(i >= 1 && i <= N);
        return donnees_[i - 1];
    }
    static constexpr std::size_t taille() { return N; }
    bool operator==(const TableauDepuis1&) const = default;

private:
    // The braces make a default-built array of int start at zeros.
    std::array<T, N> donnees_{};
};
