#include "app/wiring.h"

#include "games/puzzle/lights_out/scene.h"

namespace app {

shell::Routes allRoutes() {
    shell::Routes routes;
    routes.playScenes[31] = lights_out::GameSence31::createScene;
    return routes;
}

}  // namespace app
