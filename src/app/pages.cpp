#include "app/pages.h"

#include "pages/powers_division_roots/registration.h"
#include "pages/sum_product/sum_product.h"

namespace tarvelos::app {

void registerPages() {
  pages::registarPaginasSomaProduto();
  pages::registarPaginasPotenciasDivisaoRaizes();
}

}  // namespace tarvelos::app
