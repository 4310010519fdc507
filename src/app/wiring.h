#pragma once

#include "shell/routes.h"

namespace app {

/// The one place that knows every game and the user centre.
shell::Routes allRoutes();

}  // namespace app
