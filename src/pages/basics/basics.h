#pragma once
// The basic notions page, as the rest of the program sees it.

namespace tarvelos::pages::basics {

// Tells the shell how to build "INÍCIO" (Form12).
void registarPaginaInicio();

}  // namespace tarvelos::pages::basics
