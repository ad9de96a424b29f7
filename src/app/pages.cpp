#include "app/pages.h"

#include "pages/basics/basics.h"
#include "pages/powers_division_roots/registration.h"
#include "pages/regions/regions_pages.h"
#include "pages/sum_product/sum_product.h"

namespace tarvelos::app {

void registerPages() {
  pages::basics::registarPaginaInicio();
  pages::registarPaginasSomaProduto();
  pages::registarPaginasPotenciasDivisaoRaizes();
  pages::registarPaginasRegioes();
}

}  // namespace tarvelos::app
