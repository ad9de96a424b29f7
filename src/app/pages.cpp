#include "app/pages.h"

#include "pages/sum_product/sum_product.h"

namespace tarvelos::app {

void registerPages() { pages::registarPaginasSomaProduto(); }

}  // namespace tarvelos::app
