#pragma once

namespace brenvale {

class Controller;
class Scene;

/// Stores the trees that the services build on demand.
void addServiceResources();

/// Adds the ads, the install counter, the rating prompt and the promotion to the main scene. Each stays idle
/// unless the publisher's settings give it something to do.
void publisherServices(Scene& scene, Controller& controller);

}  // namespace brenvale
