#include <gtest/gtest.h>

#include "server/auth/WorkTokenCache.h"

namespace {

using slotserver::WorkTokenCache;

TEST(WorkTokenCacheTest, ForgettingAnAccountForgetsOnlyItsSessions) {
    WorkTokenCache cache;
    cache.Remember("a1", {1, 100}, cache.Generation());
    cache.Remember("a2", {1, 200}, cache.Generation());
    cache.Remember("b1", {2, 100}, cache.Generation());
    cache.ForgetAccount(1);
    EXPECT_FALSE(cache.Find("a1"));
    EXPECT_FALSE(cache.Find("a2"));
    ASSERT_TRUE(cache.Find("b1"));
    EXPECT_EQ(cache.Find("b1")->accountId, 2);
    EXPECT_EQ(cache.Find("b1")->expires, 100);
}

// A lookup read the database before a refresh committed and forgot the
// account: what it read may be the revoked session, so it is not kept.
TEST(WorkTokenCacheTest, ALookupThatOverlappedAForgetIsNotRemembered) {
    WorkTokenCache cache;
    const uint64_t beforeTheRead = cache.Generation();
    cache.ForgetAccount(7);
    cache.Remember("revoked", {7, 100}, beforeTheRead);
    EXPECT_FALSE(cache.Find("revoked"));
    cache.Remember("fresh", {7, 100}, cache.Generation());
    EXPECT_TRUE(cache.Find("fresh"));
}

}  // namespace
