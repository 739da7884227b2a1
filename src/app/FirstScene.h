#pragma once

namespace Quorvex {

/// Makes, as roots of the scene that is being built, all that lasts for the run: the persistent singletons, and the
/// persistent canvas with its overlays. Throws `std::runtime_error`, naming file and entry, when the content is broken.
void BuildPersistentObjects();

void BuildFirstScene();
void BuildSplashScene();

} // namespace Quorvex
