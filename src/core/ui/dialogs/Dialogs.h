#pragma once

namespace Quorvex {

/// Gives the scene that is being built its `InfoBox`, `Prompt` and `InputTextPrompt`.
void BuildDialogs();

} // namespace Quorvex
