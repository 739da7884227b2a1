// Adverts, purchases and the review prompt: their outside services, their managers and their windows.

#include "app/Wiring.h"

#include "data/records/ContentReader.h"
#include "engine/scene/World.h"
#include "platform/DataFolder.h"
#include "platform/review/LoggedAppReview.h"
#include "progression/store/adverts/GoogleAdManager.h"
#include "progression/store/adverts/SkipAdsPrompt.h"
#include "progression/store/purchases/IAPManager.h"
#include "progression/store/sandbox/SandboxAdvertPanel.h"
#include "progression/store/sandbox/SandboxAdverts.h"
#include "progression/store/sandbox/SandboxPurchaseDialog.h"
#include "progression/store/sandbox/SandboxStore.h"

#include <stdexcept>

namespace Quorvex {
namespace {

// Gives a fully read record or throws. The reader's own outcome becomes the exception's message,
// so no caller goes on with a record that is only partly filled.
template <class Record>
Record ReadContent(std::string_view file) {
    ContentReader content(ContentFolder());
    Record record;
    if (!content.Read(file, record)) {
        throw std::runtime_error("The game's content is broken:\n" + content.Outcome().Message());
    }
    return record;
}

} // namespace

// Needs the DataFolder service to be provided already, since the store's folder is derived from
// its path here. The sandbox listings are read here too, so a broken store/sandbox.json throws
// while the services are being wired and not when the shop is first used.
void ProvideStoreServices(Engine::World& world) {
    using namespace Platform;
    world.Provide<Adverts>(std::make_shared<SandboxAdverts>());
    // A folder of its own, as what a store knows outlasts the deletion of the player's files.
    world.Provide<Store>(
        std::make_shared<SandboxStore>(Engine::Service<DataFolder>().Path() + "/sandbox-store",
                                       ReadContent<std::vector<SandboxListing>>("store/sandbox.json")));
    world.Provide<AppReview>(std::make_shared<LoggedAppReview>());
}

// Called after the services have been provided, when the first scene is built. The advert settings
// are read on the spot: if store/adverts.json is broken, this throws before the IAPManager object
// is created.
void BuildStoreManagers() {
    Engine::Object::Create("AdManager").Add<GoogleAdManager>(ReadContent<AdSettings>("store/adverts.json"));
    Engine::Object::Create("IAPManager").Add<IAPManager>();
}

void BuildStoreOverlays(Engine::Object& canvas) {
    SkipAdsPrompt::Build(canvas);
    SandboxAdvertPanel::Build(canvas);
    SandboxPurchaseDialog::Build(canvas);
}

} // namespace Quorvex
