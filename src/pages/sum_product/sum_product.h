#pragma once
// The sum page (Form4, "SOMA DE TARVELOS") and the product page (Form1,
// "MULTIPLICAÇÃO DE TARVELOS").

namespace tarvelos::pages {

// Tells the shell how to build both pages.
void registarPaginasSomaProduto();

}  // namespace tarvelos::pages
