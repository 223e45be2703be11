#pragma once

#include <QString>
#include <optional>

// The panel keeps the upper bound at least from + step × cells + 15. The advised minimum when
// "to" is below it, none when "to" is high enough.
std::optional<long long> minimumConseille(int de, int a, int ecart, int cases);

// The message shown when the upper bound typed by the teacher is too small.
QString messageBorneTropPetite(const QString& texteSaisi, long long conseille);
