#pragma once

namespace tarvelos::pages {

// Makes the shell build "FORMA TRIGONOMÉTRICA" (Form11) when it is shown.
void registarPaginaTrigonometrica();

}  // namespace tarvelos::pages
