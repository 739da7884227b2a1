#pragma once

namespace Quorvex {

enum class RuntimePlatform { Android, IPhonePlayer };

/// The platform whose paths this run takes. A desktop takes Android's; a test may assign another.
RuntimePlatform& RunningPlatform();

} // namespace Quorvex
