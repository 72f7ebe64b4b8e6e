// Costs of the social login's per-friend work: one friend's picture drawn by
// the local network and cut into the friend's sprite, and one graph answer
// of many friends read.
#include <benchmark/benchmark.h>

#include <string>

#include "game/services/social/GraphAnswers.h"
#include "game/services/social/PictureSprite.h"
#include "platform/social/SocialPortrait.h"

namespace {

void FriendPictureDrawnAndCut(benchmark::State& state) {
    int id = 20000000;
    for (auto _ : state) {
        const platform::SocialPicture picture = platform::SocialPortrait::Picture(std::to_string(++id), 128);
        benchmark::DoNotOptimize(PictureSprite::Cut(picture, 0, 0, 128, 128));
    }
}
BENCHMARK(FriendPictureDrawnAndCut)->Unit(benchmark::kMicrosecond);

void FriendsAnswerRead(benchmark::State& state) {
    std::string answer = R"({"data":[)";
    for (int i = 0; i < state.range(0); ++i) {
        answer += (i ? "," : "") + std::string(R"({"id":")") + std::to_string(20000000 + i) + R"(","name":"Friend )" +
            std::to_string(i) + "\"}";
    }
    answer += "]}";
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(GraphAnswers::ReadFriends(answer, error));
}
BENCHMARK(FriendsAnswerRead)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
