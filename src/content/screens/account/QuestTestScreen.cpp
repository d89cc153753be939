/*
 * Registers a small popup with two inputs, for a quest set and a day, whose Enter button calls
 * QAquestTesting. The component holds references to both inputs, so it can read them when the
 * button is pressed.
 */
#include "content/screens/account/QuestTestScreen.h"

#include "content/screens/ScreenCatalogue.h"
#include "content/theme/Kit.h"
#include "game/backend/harness/QAquestTesting.h"

namespace brix {
namespace {

void BuildQuestTestScreen(GameObject& root) {
    using namespace ui;
    auto& screen = root.Add<QAquestTesting>();
    // Without a close button, Enter is the only control that leads on from here.
    GameObject& body = AddPopup(root, "Quest Test", {960, 480}, Closable::No).body;
    screen.setID = AddInput(body, "SetId", TopLeft(20, 30, 390, 110), "Set, 1 to 5");
    screen.dayID = AddInput(body, "DayId", TopRight(20, 30, 390, 110), "Day, 1 to 7");
    AddButton(body, Bottom(0, 0, 420, 120), "Enter").onClick.Add(&screen, &QAquestTesting::Enter);
}

}  // namespace

void RegisterQuestTestScreen() {
    RegisterScreen(Screen::QuestQAVisual, &BuildQuestTestScreen);
}

}  // namespace brix
