/*
 * Registers the three pages with the shell under the names Form2, Form3 and Form5, each with a
 * lambda that builds a new page on every call.
 */
#include "pages/powers_division_roots/registration.h"

#include "pages/powers_division_roots/form2.h"
#include "pages/powers_division_roots/form3.h"
#include "pages/powers_division_roots/form5.h"
#include "shell/navigation.h"

namespace tarvelos::pages {

void registarPaginasPotenciasDivisaoRaizes() {
  shell::registerPage(QStringLiteral("Form2"), [] { return new Form2; });
  shell::registerPage(QStringLiteral("Form3"), [] { return new Form3; });
  shell::registerPage(QStringLiteral("Form5"), [] { return new Form5; });
}

}  // namespace tarvelos::pages
