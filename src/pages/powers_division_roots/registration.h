#pragma once

namespace tarvelos::pages {

// Tells the shell how to build the powers, division and roots pages.
void registarPaginasPotenciasDivisaoRaizes();

}  // namespace tarvelos::pages
