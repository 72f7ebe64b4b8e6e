/*
 * Opens the lobby, its shop tabs, options and popups with very long numbers and checks that the
 * texts stay inside their boxes. SetUp fills the player record before loading the lobby and the
 * shop items before a test opens the shop. After each screen is opened, ExpectEveryTextFits runs
 * two frames, collects the visible texts from the scene roots down, and compares each one's
 * laid-out size with its rect and with neighbouring icons. Popups are closed in between, so that a
 * screen is measured without the one before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestDriver.h"
#include "engine/text/Text.h"
#include "game/economy/FirstPurchasePopup.h"
#include "game/economy/NoMoneyPopup.h"
#include "game/economy/Player.h"
#include "game/economy/PurchaseDialog.h"
#include "game/economy/Purchasing.h"
#include "game/economy/RewardPopup.h"
#include "game/economy/Shop.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LobbySceneBuilder.h"
#include "game/ui/BaseWindow.h"
#include "game/ui/ShopTab.h"
#include "game/ui/ToolBox.h"
#include "game/ui/UIRoot.h"
#include "game/ui/ValidationPopup.h"
#include "game/ui/lobby/NewSlot.h"
#include "game/ui/widgets/ScreenShape.h"
#include "tests/support/TestFolders.h"

using engine::GameObject;

namespace {

// The dearest and largest of each kind the server sells, so that every cell
// shows its longest numbers: id, gems, coins, gem price, cents, tier.
std::vector<ShopItemData> Assortment() {
    // Money prices are in cents: 14999 is the 149.99$ that the purchase dialog shows below. Items
    // sold for gems have 0 cents and a gem price instead.
    return {
        {"buy_gems_bonus_01", 10, 0, 0, 99, "BONUS"},      {"buy_gems_bonus_04", 400, 0, 0, 3499, "BONUS"},
        {"buy_gems_bonus_05", 2000, 0, 0, 14999, "BONUS"}, {"buy_proposal_01", 30, 300000, 0, 499, "PROPOSAL"},
        {"buy_gems_first_01", 30, 0, 0, 99, "PROPOSAL"},   {"buy_coins_01", 0, 5000, 1, 0, "STANDARD"},
        {"buy_coins_04", 0, 400000, 200, 0, "STANDARD"},   {"buy_coins_05", 0, 2500000, 1000, 0, "STANDARD"},
    };
}

struct Shape {
    engine::Vec2 window;
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.window.x << "x" << shape.window.y; }

// Recurses up to the root and joins the names on the way back, so a failure shows where the text
// sits, root first.
std::string PathOf(const GameObject& object) {
    const GameObject* parent = object.Parent();
    return parent ? PathOf(*parent) + "/" + object.Name() : object.Name();
}

// The lobby of a rich, high-level player, built for the canvas of each
// window shape, with its shop, options and popups opened one after another.
class TextFit : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        // The count of open windows is static; clearing it here and in TearDown keeps one case's
        // windows from counting in the next.
        BaseWindow::SetOpenCurrently(0);
        engine::Engine& engine = driver.GetEngine();
        engine.SetCanvasSize(ScreenShape::CanvasFor(GetParam().window));
        GameScenes::Register(engine, {testsupport::SourceDir() / "assets"});
        FirstPurchasePopup::IsShowInSession = true;  // opened by the test instead
        BaseResponsePlayer record;
        // The two price types match the BONUS and STANDARD tiers in Assortment.
        record.realPriceType = "BONUS";
        record.hardPriceType = "STANDARD";
        // Ten digits, to make the balance text long; the value is beyond a signed 32-bit integer.
        record.balance = 2'500'000'000;
        record.cristalBalance = 1'250'000;
        record.level = 999;
        // Filled in before the scene loads, so the lobby comes up with the long values already in
        // place.
        Player::Instance()->Model().SetPlayerData(record);
        engine.Scenes().LoadSceneAsync(LobbySceneBuilder::NAME);
        driver.RunFrames(3);
        ASSERT_NE(ToolBox::UI, nullptr);
        Purchasing::Instance()->ShopItems = Assortment();
    }
    void TearDown() override {
        // Static as well, so it is reset for the cases that follow.
        FirstPurchasePopup::IsShowInSession = false;
        BaseWindow::SetOpenCurrently(0);
    }

    // Every shown, non-empty text of the scene, laid out as it is drawn, lies
    // within its rect and keeps clear of the icons beside it.
    void ExpectEveryTextFits(const std::string& screen) {
        // Gives a window that was just opened two frames to fill in and lay out its texts before
        // they are measured.
        driver.RunFrames(2);
        std::vector<engine::Text*> texts;
        engine::Scene& scene = driver.GetEngine().Scenes().ActiveScene();
        for (std::size_t i = 0; i < scene.RootCount(); ++i) Collect(scene.Root(i), texts);
        // With nothing collected the loop below would pass without checking a thing.
        ASSERT_FALSE(texts.empty()) << screen;
        for (const engine::Text* text : texts) {
            const engine::Vec2 room = text->Owner().transform.Size();
            const engine::Vec2 laidOut = text->LaidOutSize();
            // Half a unit is allowed for rounding: in a box 200 wide, a text of 200.4 fits and one
            // of 200.6 does not.
            EXPECT_TRUE(laidOut.x <= room.x + 0.5f && laidOut.y <= room.y + 0.5f)
                << screen << ": \"" << text->text << "\" in " << PathOf(text->Owner()) << " needs " << laidOut.x
                << " x " << laidOut.y << ", has " << room.x << " x " << room.y;
            // A tall box could hold a number broken over two lines and still pass the size check,
            // so amounts are also held to one line.
            if (IsAmount(text->text)) {
                EXPECT_EQ(text->LineCount(), 1)
                    << screen << ": \"" << text->text << "\" in " << PathOf(text->Owner()) << " breaks";
            }
            for (const GameObject* icon : IconsBeside(text->Owner())) {
                // The drawn block is widened by the gap before the test. A text ending at x 100
                // reaches 108, so an icon beside it starting at 107 fails and one starting at 108
                // passes.
                EXPECT_FALSE(Overlap(Grown(DrawnBlock(*text), ICON_GAP), OnScreen(*icon)))
                    << screen << ": \"" << text->text << "\" in " << PathOf(text->Owner()) << " touches "
                    << icon->Name();
            }
        }
    }
    // A number, a price or a level: nothing a player reads across two lines.
    static bool IsAmount(const std::string& text) {
        // The whole string has to match: "+2 000", "149.99$" and "999 level" do, while "2 000
        // GEMS" doesn't and may wrap.
        return std::regex_match(text, std::regex(R"(\+?[0-9][0-9 .]*\$?( level)?)"));
    }
    // Where the text's block is drawn: its laid-out size aligned in its rect.
    static engine::Rect DrawnBlock(const engine::Text& text) {
        const engine::Rect rect = text.Owner().transform.LocalRect();
        const engine::Vec2 size = text.LaidOutSize();
        // The room left over in the rect, which alignment shares out before and after the text. In
        // a rect 200 wide, a text of 120 leaves 80: left alignment starts it at 0, centre at 40,
        // right at 80.
        const engine::Vec2 slack = rect.size - size;
        // Takes either alignment enum; any value that is neither the start nor the middle counts
        // as the far end.
        const auto share = [](auto align, auto start, auto middle) {
            return align == start ? 0.0f : align == middle ? 0.5f : 1.0f;
        };
        const engine::Vec2 at = rect.min +
            engine::Vec2{
                slack.x * share(text.style.horizontal, engine::HorizontalAlign::Left, engine::HorizontalAlign::Center),
                slack.y * share(text.style.vertical, engine::VerticalAlign::Top, engine::VerticalAlign::Middle)};
        return ToScreen(text.Owner(), {at, size});
    }
    // The pictures among the siblings of the text's box (a gem before a price).
    static std::vector<const GameObject*> IconsBeside(const GameObject& box) {
        std::vector<const GameObject*> icons;
        const GameObject* parent = box.Parent();
        for (std::size_t i = 0; parent && i < parent->ChildCount(); ++i) {
            const GameObject& sibling = parent->Child(i);
            const auto* image = sibling.GetComponent<engine::Image>();
            // An image counts as an icon only when it has a sprite and keeps its aspect. One
            // stretched to its rect, as a background behind the text may be, is left out, since a
            // text is expected to lie over it.
            if (&sibling != &box && sibling.ActiveSelf() && image && image->sprite && image->preserveAspect)
                icons.push_back(&sibling);
        }
        return icons;
    }
    static engine::Rect ToScreen(const GameObject& object, const engine::Rect& local) {
        const engine::Vec2 a = object.transform.LocalToWorld(local.min);
        const engine::Vec2 b = object.transform.LocalToWorld(local.Max());
        // As in a mirrored transform the corners may come out swapped, the smaller one becomes the
        // origin and the size is made positive.
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
    }
    static engine::Rect OnScreen(const GameObject& object) { return ToScreen(object, object.transform.LocalRect()); }
    // The origin moves back by `by` and the size grows by twice that, so a margin of 8 adds 16 to
    // the width and the height.
    static engine::Rect Grown(const engine::Rect& rect, float by) {
        return {rect.min - engine::Vec2{by, by}, rect.size + engine::Vec2{2 * by, 2 * by}};
    }
    // Exact, with no tolerance: boxes that only touch at an edge do not overlap.
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
    }
    // Canvas pixels of air a text keeps from an icon beside it.
    static constexpr float ICON_GAP = 8;
    static void Collect(GameObject& object, std::vector<engine::Text*>& texts) {
        // Returning here skips the children too, so nothing below a hidden object is collected. A
        // disabled or empty text, by contrast, is passed over while its children are still
        // visited.
        if (!object.ActiveSelf()) return;
        if (auto* text = object.GetComponent<engine::Text>(); text && text->IsActiveAndEnabled() && !text->text.empty())
            texts.push_back(text);
        for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), texts);
    }
    // Hands back the popup before its own Show() is called, so a test can set its data or texts in
    // between.
    template <typename T>
    T& Show() {
        T* popup = ToolBox::UI->ShowPopup<T>();
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    // Destroys the popup's whole object, so its texts aren't collected again under the name of the
    // next screen.
    static void Close(Popup& popup) { GameObject::Destroy(popup.Owner()); }

    engine::TestDriver driver;
};

TEST_P(TextFit, TheLobbyAndItsWindows) {
    ExpectEveryTextFits("lobby");
    for (const auto& [tab, name] :
         {std::pair{ShopTab::Gems, "shop gems"}, {ShopTab::Coins, "shop coins"}, {ShopTab::Offers, "shop offers"}}) {
        // The shop stays open from one tab to the next; OpenShop is called again with the other
        // tab.
        ToolBox::UI->OpenShop(static_cast<int>(tab));
        ExpectEveryTextFits(name);
    }
    ToolBox::UI->OpenShop(static_cast<int>(ShopTab::Gems));
    // The shop is closed before the options open, which keeps its texts out of the "options"
    // check.
    GameObject::Find("CloseShop")->GetComponent<engine::Button>()->onClick.Invoke();
    GameObject::Find("OpenOptions")->GetComponent<engine::Button>()->onClick.Invoke();
    ExpectEveryTextFits("options");
}

TEST_P(TextFit, ThePopups) {
    auto& reward = Show<RewardPopup>();
    // Uses the largest gem and coin amounts of Assortment in a single reward.
    reward.SetData({"buy_coins_05", 2000, 2500000, 0, 0, ""});
    reward.Show();
    ExpectEveryTextFits("reward");
    Close(reward);

    auto& dialog = Show<PurchaseDialog>();
    // The texts are written straight into the dialog, so no purchase has to be started to measure
    // them.
    dialog.productText->text = "2 000 GEMS + 2 500 000 COINS";
    dialog.priceText->text = "149.99$";
    dialog.Show();
    ExpectEveryTextFits("purchase dialog");
    Close(dialog);

    // The four popups are created while the list is built, before the first pass of the loop; each
    // is then shown, measured under its object's name and closed.
    for (Popup* popup : std::initializer_list<Popup*>{&Show<NoMoneyPopup>(), &Show<FirstPurchasePopup>(),
                                                      &Show<ValidationPopup>(), &Show<NewSlot>()}) {
        popup->Show();
        ExpectEveryTextFits(popup->Owner().Name());
        Close(*popup);
    }
    // Left showing while the error appears, so one check covers both texts.
    ToolBox::UI->ShowPleaseWaitPopup(true, 0);
    // ShowError is called on UIRoot, so the shared UI pointer is cast first; another type behind
    // it gives null and ends the test.
    auto* root = dynamic_cast<UIRoot*>(ToolBox::UI);
    ASSERT_NE(root, nullptr);
    root->ShowError("Server is not available, please check the connection and try again later", true);
    ExpectEveryTextFits("error and please wait");
}

// The same three shapes as in the layout tests, from a tall phone to a 3:4 screen.
INSTANTIATE_TEST_SUITE_P(Windows, TextFit,
                         ::testing::Values(Shape{{1080, 1920}}, Shape{{1080, 2340}}, Shape{{1536, 2048}}));

}  // namespace
