#include "app/content/kit/stage.h"
#include "games/sushi/Content.h"
#include "games/sushi/layout.h"
#include "games/sushi/parts.h"

namespace brenvale::sushi {

void scenery(Node& root) {
    backdrop(root, art::planks, kField);
}

}  // namespace brenvale::sushi
