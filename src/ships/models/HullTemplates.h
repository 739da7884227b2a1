#pragma once

namespace Quorvex {

/// Lets a hull's `Model` id load as a `HullShape`, as the `Template<ShipModel>` made of that, and as the
/// `Template<Object>` of its wreck.
void RegisterHullTemplates();

} // namespace Quorvex
