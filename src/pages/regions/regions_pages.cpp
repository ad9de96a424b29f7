/*
 * Registers the two regions pages with the shell under the names Form10 and Form13, each made by a
 * lambda that returns a new page.
 */
#include "pages/regions/regions_pages.h"

#include "pages/regions/form10.h"
#include "pages/regions/form13.h"
#include "shell/navigation.h"

namespace tarvelos::pages {

void registarPaginasRegioes() {
  shell::registerPage(QStringLiteral("Form10"), [] { return new regioes::Form10; });
  shell::registerPage(QStringLiteral("Form13"), [] { return new regioes::Form13; });
}

}  // namespace tarvelos::pages
