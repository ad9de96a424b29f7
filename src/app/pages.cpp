#include "app/pages.h"

#include "shell/navigation.h"

namespace tarvelos::app {

void registerPages() {}

}  // namespace tarvelos::app
