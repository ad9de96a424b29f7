/*
 * Registers both pages with the shell under their window names; each factory builds a new page on
 * every call.
 */
#include "pages/sum_product/sum_product.h"

#include "pages/sum_product/form1.h"
#include "pages/sum_product/form4.h"
#include "shell/navigation.h"

namespace tarvelos::pages {

void registarPaginasSomaProduto() {
  shell::registerPage(QStringLiteral("Form4"), [] { return new soma_produto::Form4; });
  shell::registerPage(QStringLiteral("Form1"), [] { return new soma_produto::Form1; });
}

}  // namespace tarvelos::pages
