/*
 * Connects the main scene with the publisher's services, as far as the settings ask for them. One
 * function stores builders under the names by which the trees are looked up later; the other adds
 * nodes to the scene and gives the Controller its ad interval and the promotion.
 */
#include "app/content/publisherServices.h"

#include "app/content/CanvasOrder.h"
#include "app/content/screens/publisherScreens.h"
#include "app/services/AdManager.h"
#include "app/services/CrossPromotion.h"
#include "app/services/DownloadCounter.h"
#include "app/services/MoreGames.h"
#include "app/services/ValutaApp.h"
#include "app/shell/Controller.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Publisher.h"
#include "engine/services/ShareSheet.h"
#include "engine/ui/Canvas.h"

namespace brenvale {
namespace {

// Four minutes, used only if the settings hold no value: a set value of 0 stays 0.
constexpr int kSecondsBetweenAds = 240;

void ratingPrompt(Node& root) {
    const PublisherSettings& publisher = Publisher::settings();
    ValutaApp& rating = *root.add<ValutaApp>();
    rating.linkPlayStoreAndroid = publisher.store;
    rating.parametriMail.mail = publisher.mail;
    // The rating component is added in any case, but without a store link it gets neither a canvas
    // nor a window.
    if (!publisher.store.empty())
        screens::ratingWindow(root.add<Canvas>(CanvasOrder::kPopUps)->rect(), rating);
}

}  // namespace

void addServiceResources() {
    resources().add<Tree>("CrossPromotion", screens::promotionPopUp);
    resources().add<Tree>(MoreGames::kRisorsa, screens::moreGamesPanel);
    resources().add<Tree>(Advertising::kScreenResource, screens::adScreen);
    resources().add<Tree>(ShareSheet::kResource, screens::shareSheet);
}

void publisherServices(Scene& scene, Controller& controller) {
    const PublisherSettings& publisher = Publisher::settings();
    scene.child("AdManager").add<AdManager>();
    controller.secondiPerMostrarePubblicita =
        static_cast<float>(publisher.secondsBetweenAds.value_or(kSecondsBetweenAds));
    if (!publisher.httpsServer.empty()) scene.child("DownloadCounter").add<DownloadCounter>();
    scene.child("ValutaApp", ratingPrompt);
    // `promotionPopUp` must put its CrossPromotion on the node it is given, since it is looked up
    // there. The same builder is also stored as a resource.
    controller.crossPromotion = scene.child("CrossPromotion", screens::promotionPopUp).get<CrossPromotion>();
}

}  // namespace brenvale
