/*
 * Sets the app up and starts it: layers and resources first, then the catalogue, then two scenes,
 * of which the first is loaded. Every game is split in two, its tree going to the resources and
 * its description to the list that the main scene receives.
 */
#include "app/content/startApp.h"

#include "app/content/Content.h"
#include "app/content/Layers.h"
#include "app/content/mainScene.h"
#include "app/content/publisherServices.h"
#include "app/shell/Controller.h"
#include "app/shell/PrimissimaScena.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Publisher.h"

namespace brenvale {

void startApp(std::vector<GameEntry> games) {
    constexpr const char* kFirstScene = "PrimissimaScena";
    nameLayers();
    resources().add<AudioClip>(Controller::kMusicaMenu, shared::sound::mainMenu);
    addServiceResources();

    std::vector<Gioco> listed;
    for (GameEntry& game : games) {
        // The key needs the id, so this comes before the description is moved out below. A game
        // without a tree is still listed.
        if (game.tree) resources().add(Controller::kCartellaGiochi + game.gioco.id, std::move(game.tree));
        // A tutorial given with the game wins over the one in the publisher's settings.
        if (game.gioco.tutorialYoutube.empty())
            game.gioco.tutorialYoutube = Publisher::settings().tutorialOf(game.gioco.id);
        listed.push_back(std::move(game.gioco));
    }

    Scenes& scenes = world().scenes();
    scenes.define(kFirstScene, firstScene);
    // The closure owns the list, because the local one ends with this function while the scene is
    // built later. It is passed on without being moved, so building the scene again finds it
    // whole.
    scenes.define(PrimissimaScena::kScenaPrincipale,
                  [listed = std::move(listed)](Scene& scene) { mainScene(scene, listed); });
    scenes.load(kFirstScene);
}

}  // namespace brenvale
