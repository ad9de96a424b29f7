#pragma once
// Texts a student might type, and some no student should: numbers in every
// form the pages read, often enough in the forms that some pages read apart
// ("cis", multiples and fractions of pi, "sqr", signs, zero parts), huge and
// tiny ones, deep parentheses, commas, unicode, nothing at all and very long
// texts.

#include <QString>
#include <random>

namespace tarvelos::testing {

QString textoAoAcaso(std::mt19937& rng);

}  // namespace tarvelos::testing
