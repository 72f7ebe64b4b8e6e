/*
 * Checks that a gallery chooser gives its callback a single answer, either an index or none, and
 * then removes its card.
 */
#include "game/ui/profile/GalleryChooser.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestDriver.h"

namespace {

class Chooser : public ::testing::Test {
protected:
    GalleryChooser& Make() {
        return driver.GetEngine().Scenes().ActiveScene().CreateObject("Card").AddComponent<GalleryChooser>(
            [this](std::optional<std::size_t> index) { answers.push_back(index); });
    }

    engine::TestDriver driver;
    std::vector<std::optional<std::size_t>> answers;
};

TEST_F(Chooser, AnswersOnceWithTheChoiceAndGoes) {
    GalleryChooser& chooser = Make();
    // Taken before the choice, since this reference can still be tested after the card has been
    // destroyed.
    engine::Ref<engine::GameObject> card(chooser.Owner());
    chooser.Choose(2);
    // Comes too late: the first choice has already been answered, so only the 2 is recorded.
    chooser.Choose(1);
    driver.RunFrames(1);
    EXPECT_FALSE(card);
    EXPECT_EQ(answers, (std::vector<std::optional<std::size_t>>{2}));
}

TEST_F(Chooser, ACardHiddenOrGoneWithoutAChoiceAnswersNoneAndGoes) {
    // Destroying an unanswered card gives the first empty answer; hiding the second card gives the
    // other.
    engine::GameObject::Destroy(Make().Owner());
    GalleryChooser& hidden = Make();
    engine::Ref<engine::GameObject> card(hidden.Owner());
    hidden.Owner().SetActive(false);
    driver.RunFrames(1);
    EXPECT_FALSE(card);
    EXPECT_EQ(answers, (std::vector<std::optional<std::size_t>>{std::nullopt, std::nullopt}));
}

}  // namespace
