#pragma once

#include <memory>

namespace Quorvex {

struct AppOptions;

namespace Protocol {
class Transport;
}

/// The way to the server that the settings name, or else to a new embedded backend. The settings, the data folder and
/// the HTTP client must have been provided.
std::shared_ptr<Protocol::Transport> OpenTransport(const AppOptions& options);

} // namespace Quorvex
