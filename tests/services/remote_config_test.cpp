/*
 * Checks the remote config service and, through it, the global singleton it is built on.
 * Instance() makes the service on first use, and the service then signs in if there is a
 * connection, fetches, and sets IsInitialized. The tests follow this by stepping the runtime and
 * by reading the warnings, errors and log lines it leaves.
 */
#include <gmock/gmock.h>

#include "engine/assets/application.h"
#include "sdk/remote_config/local_remote_config.h"
#include "sdk/sdks.h"
#include "services/remote_config/kor_remote_config_service.h"
#include "support/test_runtime.h"

namespace {

using Korvane::Engine::Service::RemoteConfig::KorRemoteConfigService;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string kName = "Korvane.Engine.Service.RemoteConfig.KorRemoteConfigService";

TEST(GlobalSingleton, IsMadeOnceOutlivesScenesAndEndsWithTheApplication) {
    support::TestRuntime runtime;
    const auto service = KorRemoteConfigService::Instance();
    EXPECT_EQ(service->GetSceneObject().Name(), "(singleton) " + kName);

    runtime.WriteAsset("Empty", "{}");
    runtime.LoadScene("Empty");
    // The same id after a scene load means the object was kept, not remade. The single log line
    // below confirms that it was created once.
    EXPECT_EQ(KorRemoteConfigService::Instance().Id(), service.Id());
    EXPECT_THAT(runtime.TakeLog(engine::LogLevel::Info),
                ElementsAre(HasSubstr(kName + " is needed in the scene")));

    // This component asks for the service while the application is shutting down and must get
    // null. Its check runs inside Quit, and the warning expected afterwards proves that it did
    // run.
    struct LateAsker : engine::Component {
        void HandleDestroyed() override { EXPECT_FALSE(KorRemoteConfigService::Instance()); }
    };
    runtime.Add<LateAsker>();
    runtime.Quit();
    EXPECT_THAT(runtime.TakeWarnings(),
                ElementsAre(HasSubstr("already destroyed on application quit")));
}

TEST(GlobalSingleton, TheFirstOfTwoServesAndTheOtherTakesOver) {
    support::TestRuntime runtime;
    const auto first = runtime.Add<KorRemoteConfigService>();
    const auto second = runtime.Add<KorRemoteConfigService>();
    EXPECT_EQ(KorRemoteConfigService::Instance(), first);
    // A second instance is reported but not destroyed, which is why it can take over once the
    // first has gone.
    EXPECT_THAT(runtime.TakeErrors(), ElementsAre(HasSubstr("wrong  - there should never be")));

    engine::DestroyImmediate(first);
    EXPECT_EQ(KorRemoteConfigService::Instance(), second);
}

TEST(RemoteConfigService, SignsInOnlyWhenOnlineAndFetchesEitherWay) {
    for (const bool isOnline : {true, false}) {
        support::TestRuntime runtime;
        // Reachability is set before Instance() creates the service, which decides about signing
        // in as it starts. Offline, the sign-in is skipped but initialisation still completes.
        engine::Application::Current().IsInternetReachable = isOnline;
        const auto service = KorRemoteConfigService::Instance();
        EXPECT_FALSE(service->IsInitialized);
        runtime.Step();
        EXPECT_TRUE(service->IsInitialized);
        EXPECT_EQ(sdk::RemoteConfig().IsSignedIn(), isOnline);
    }
}

TEST(RemoteConfigService, AFailedSignInIsLoggedAndTheFetchGoesOn) {
    struct Refusing : sdk::LocalRemoteConfig {
        engine::Task<> SignInAnonymouslyAsync() override {
            // The delay makes the failure arrive while the service is waiting: at 0.5 s it is not
            // initialised, and at 1.5 s it is, with the error reduced to a warning.
            co_await engine::Delay(1.0f);
            throw engine::IoError("Refused");
        }
    };
    support::TestRuntime runtime;
    // The refusing SDK has to be attached before the service is created and starts its sign-in.
    sdk::Attach(std::make_unique<Refusing>());
    const auto service = KorRemoteConfigService::Instance();
    runtime.Advance(0.5f);
    EXPECT_FALSE(service->IsInitialized);
    runtime.Advance(1.0f);
    EXPECT_TRUE(service->IsInitialized);
    EXPECT_THAT(runtime.TakeWarnings(), ElementsAre(HasSubstr("Refused")));
}

}  // namespace
