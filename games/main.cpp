/*
 * Hands the platform's runner a callback that starts the app with the catalogue.
 */
#include "app/content/startApp.h"
#include "engine/platform/runApp.h"
#include "games/catalogue.h"

int main(int argc, char** argv) {
    return brenvale::runApp(argc, argv, [] { brenvale::startApp(brenvale::catalogue()); });
}
