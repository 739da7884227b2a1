#pragma once

#include "base/Clock.h"
#include "data/records/Catalogue.h"
#include "server/Backend.h"
#include "tests/server/TestPlayer.h"

#include <gmock/gmock.h>

namespace Quorvex::Server {

/// A real backend in a temporary folder, on a clock that stands at noon on a Monday until it is moved.
class BackendTest : public testing::Test {
protected:
    BackendTest();

    /// The backend, started with `Options` at its first use.
    Backend& Running();
    void Stop() { _backend.reset(); }

    Line InProcess();
    /// As if the requests came over the network from `source`.
    Line InProcessFrom(std::string source);
    TestPlayer Join(const std::string& name) { return TestPlayer::Create(InProcess(), name); }
    /// A client that has not logged in.
    TestPlayer Stranger(const std::string& device = "unknown") { return {InProcess(), device}; }

    /// Stops the backend, and gives the bytes of all its files.
    std::string BytesOnDisk();
    /// Everything of a player that requests can show, to tell that nothing changed.
    static std::string Snapshot(const TestPlayer& player);
    static void Befriend(const TestPlayer& first, const TestPlayer& second);

    const Base::Files::TemporaryFolder Folder;
    const std::shared_ptr<Base::ManualClock> Clock = std::make_shared<Base::ManualClock>();
    BackendOptions Options;
    const Quorvex::Catalogue Catalogue;
    const DataHolder& Tables = Catalogue.Tables;

private:
    std::optional<Backend> _backend;
};

} // namespace Quorvex::Server
