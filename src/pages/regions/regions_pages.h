#pragma once
// The two regions pages, "REGIÕES 1" (Form10) and "REGIÕES 2" (Form13).

namespace tarvelos::pages {

// Tells the shell how to build Form10 and Form13.
void registarPaginasRegioes();

}  // namespace tarvelos::pages
