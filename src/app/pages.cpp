/*
 * Calls the registration function of each page group in turn, basics first, so that the shell
 * knows how to build every page those groups provide.
 */
#include "app/pages.h"

#include "pages/basics/basics.h"
#include "pages/powers_division_roots/registration.h"
#include "pages/regions/regions_pages.h"
#include "pages/sum_product/sum_product.h"
#include "pages/trigonometric/registration.h"

namespace tarvelos::app {

void registerPages() {
  pages::basics::registarPaginaInicio();
  pages::registarPaginasSomaProduto();
  pages::registarPaginasPotenciasDivisaoRaizes();
  pages::registarPaginasRegioes();
  pages::registarPaginaTrigonometrica();
}

}  // namespace tarvelos::app
