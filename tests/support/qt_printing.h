#pragma once
// How a failing test shows Qt's strings: as the text they hold, in quotes,
// rather than as the bytes of the object. Every test built on the support
// library gets it (tests/support/CMakeLists.txt), so that no test can compare
// strings without it.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
