// Calls posted back to the main loop run only while their owner lives.

#include "Platform/Host/LifeToken.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "Platform/Host/ManualHost.h"

using namespace corvane;

TEST(LifeToken, APostedCallRunsOnTheLoopWhileItsOwnerLivesAndNeverAfter) {
    struct TCase {
        const char* name;
        bool ownerGoesFirst;
        std::vector<int> ran;
    };
    const TCase cases[] = {{"owner alive", false, {1, 2}}, {"owner gone", true, {}}};
    for (const TCase& c : cases) {
        TManualHost host;
        auto token = std::make_unique<TLifeToken>();
        std::vector<int> ran;
        const TLifeToken::TPoster post = token->Poster(host);
        // From a worker, as a reader of files or names does.
        std::thread worker([post, &ran] {
            post([&ran] { ran.push_back(1); });
            post([&ran] { ran.push_back(2); });
        });
        worker.join();
        EXPECT_TRUE(ran.empty()) << c.name;  // nothing before the loop runs
        if (c.ownerGoesFirst)
            token.reset();
        host.RunPending();
        EXPECT_EQ(ran, c.ran) << c.name;
    }
}

TEST(LifeToken, APosterOutlivesItsTokenHarmlessly) {
    TManualHost host;
    TLifeToken::TPoster post;
    int ran = 0;
    {
        TLifeToken token;
        post = token.Poster(host);
    }
    post([&] { ++ran; });
    host.RunPending();
    EXPECT_EQ(ran, 0);
}
