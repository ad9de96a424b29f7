#pragma once
// The program's topic pages, each built by its own class.

namespace tarvelos::app {

// Tells the shell how to build each topic page (a page left out opens as an
// empty page with its title and menu).
void registerPages();

}  // namespace tarvelos::app
