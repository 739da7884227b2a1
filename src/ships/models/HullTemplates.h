#pragma once

namespace Quorvex {

/// Lets a hull's `Model` id load as a `Template<ShipModel>`, and as the `Template<Object>` of its wreck.
void RegisterHullTemplates();

} // namespace Quorvex
