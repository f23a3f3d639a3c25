/*
 * Drives the menu's world list through creating, renaming, deleting and rebuilding, and compares
 * what the entries show with what the files hold. Data_Worlds.dat keeps the entries and a counter
 * for the next number, and a world's own file carries its number in its name. Create and
 * OpenSettingsOf act as the player would, List reads the saved list and Entries the shown one. A
 * frame is run after a change before the shown entries are looked at.
 */
#include <gtest/gtest.h>

#include <climits>

#include "support/WorldTestSupport.h"
#include "menu/CreateNewWorld.h"
#include "menu/LoadWorldsManager.h"
#include "menu/MenuComponents.h"
#include "world/WorldFormat.h"
#include "menu/WorldItemManager.h"
#include "menu/WorldSettingsManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/ButtonAction.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/PopupManager.h"

namespace {

class WorldMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEchoToStderr(false);
    menu = std::make_unique<TestScene>("Main");
    ASSERT_TRUE(*menu);
    menu->Frame();  // first frame: the list is read (or made)
    list = menu->Find<LoadWorldsManager>();
    create = menu->Find<CreateNewWorld>();
    settings = menu->Find<WorldSettingsManager>();
    // The tests use these pointers unchecked, so a missing one must fail here; a fatal failure in
    // SetUp keeps the test body from running.
    ASSERT_TRUE(list && create && settings);
  }
  void TearDown() override { engine::Log::SetEchoToStderr(true); }

  // Types a name, picks a play mode and presses Create, as the window does.
  void Create(const std::string& name, int mode = 0) {
    create->entity()->SetActive(true);
    create->world_name_text->SetText(name);
    create->gamemode_dropdown->SetValue(mode);
    create->CreateWorld();
    menu->Frame();
  }
  // Parses the file on each call, so it sees what was saved and not what the menu has in memory.
  // The list must be readable, since the record is dereferenced unchecked.
  WorldJSONformList List() const { return *ReadWorldList(dir.Read("Data_Worlds.dat")).record; }
  // Children without a WorldItemManager are passed over and the rest keep their order in the
  // container, so index k is the k-th world shown, from 0.
  std::vector<WorldItemManager*> Entries() const {
    std::vector<WorldItemManager*> out;
    for (const auto& child : list->tr_world_selector_container->children())
      if (auto* item = child->GetComponent<WorldItemManager>()) out.push_back(item);
    return out;
  }
  // A failed ASSERT leaves this helper alone and the calling test goes on. k is not checked, so it
  // must be below the number of entries.
  void OpenSettingsOf(int k) {
    Entries()[k]->OpenSettings();
    ASSERT_TRUE(settings->entity()->activeSelf());
  }

  // Declared before the menu and so destroyed after it: the directory object outlives the scene
  // that uses it.
  WorldTestDir dir;
  std::unique_ptr<TestScene> menu;
  LoadWorldsManager* list = nullptr;
  CreateNewWorld* create = nullptr;
  WorldSettingsManager* settings = nullptr;
};

TEST_F(WorldMenuTest, AFreshInstallationShowsAnEmptyList) {
  EXPECT_EQ(dir.Read("Data_Worlds.dat"), R"({"worldIndex":0,"Worlds":[]})");
  EXPECT_TRUE(Entries().empty());
  EXPECT_EQ(list->path, dir.Path("Data_Worlds.dat"));
}

TEST_F(WorldMenuTest, NumbersAreNeverGivenTwiceAndDeletingKeepsTheFile) {
  Create("A");
  Create("B");
  Create("C");
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(dir.Read("_WorldData_" + std::to_string(n) + ".dat"), StartingWorldText()) << n;
  }
  // B has number 1. Removing it leaves the counter at 3, so D gets 3 and not the freed 1, and B's
  // own file stays on disk.
  OpenSettingsOf(1);
  settings->OpenConfirmationWindow();
  settings->DeleteWorld();
  menu->Frame();
  EXPECT_FALSE(settings->entity()->activeSelf());
  EXPECT_EQ(List().worldIndex, 3);
  Create("D");
  const WorldJSONformList l = List();
  EXPECT_EQ(
      WriteWorldList(l),
      R"({"worldIndex":4,"Worlds":[{"Name":"A","Type":null,"gamemode":0,"JSON":null,"world_index":0},)"
      R"({"Name":"C","Type":null,"gamemode":0,"JSON":null,"world_index":2},)"
      R"({"Name":"D","Type":null,"gamemode":0,"JSON":null,"world_index":3}]})");
  EXPECT_TRUE(dir.Has("_WorldData_1.dat"));
  EXPECT_FALSE(create->entity()->activeSelf());
}

TEST_F(WorldMenuTest, EntriesAreLaidOutDownTheListAndShowTheirWorld) {
  Create("First");
  Create("Second", 1);
  Create("Third");
  const auto entries = Entries();
  ASSERT_EQ(entries.size(), 3u);
  auto* container = list->tr_world_selector_container->GetComponent<engine::RectTransform>();
  // 90 for each of three entries and 10 over makes 280; the entries stand at -50, -140 and -230.
  EXPECT_EQ(container->sizeDelta.y, 3 * 90 + 10);
  const char* names[] = {"First", "Second", "Third"};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(entries[k]->GetComponent<engine::RectTransform>()->anchoredPosition,
              engine::Vector2(0, -50 - 90.0f * k));
    EXPECT_EQ(entries[k]->world_name_text->text, names[k]);
    EXPECT_EQ(entries[k]->world_index, k);
    EXPECT_EQ(entries[k]->entity()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(entries[k]->icon_image->sprite, list->SkyBlockImage);
  }
  // Creative is kept in the list only; the world file is the starting world as it is.
  EXPECT_EQ(entries[1]->gamemode, 1);
  EXPECT_EQ((*List().Worlds)[1].gamemode, 1);
  EXPECT_EQ(dir.Read("_WorldData_1.dat"), StartingWorldText());
}

TEST_F(WorldMenuTest, RenamingChangesOnlyTheEntryWithThatNumber) {
  Create("Twin");
  Create("Twin");
  // Two equal names make sure that the entry is found by its number, 1, and not by its name.
  OpenSettingsOf(1);
  EXPECT_EQ(settings->header_text->text, "'Twin' Settings");
  EXPECT_EQ(settings->confirmation_text->text, "World 'Twin' will be deleted.");
  EXPECT_EQ(settings->world_name_input->text(), "Twin");
  EXPECT_FALSE(settings->confirmation_window->activeSelf());
  settings->world_name_input->SetText("Renamed");
  settings->SaveWorld();
  menu->Frame();
  auto worlds = *List().Worlds;
  EXPECT_EQ(worlds[0].Name, "Twin");
  EXPECT_EQ(worlds[1].Name, "Renamed");
  EXPECT_EQ(Entries()[1]->world_name_text->text, "Renamed");

  OpenSettingsOf(0);
  settings->world_name_input->SetText("");
  settings->SaveWorld();
  EXPECT_EQ((*List().Worlds)[0].Name, "NoName World");
}

TEST_F(WorldMenuTest, TheRenameFieldShowsTheNameAndWhatIsTyped) {
  Create("Sky One");
  OpenSettingsOf(0);
  engine::InputField* field = settings->world_name_input.get();
  ASSERT_TRUE(field->textComponent && field->placeholder);
  EXPECT_EQ(field->textComponent->text, "Sky One");
  EXPECT_FALSE(field->placeholder->enabled());
  field->SetText("Cloud");
  EXPECT_EQ(field->textComponent->text, "Cloud");
  field->SetText("");
  EXPECT_TRUE(field->placeholder->enabled());
}

TEST_F(WorldMenuTest, BothNameFieldsShowHowLongANameMayBe) {
  Create("Sky One");
  OpenSettingsOf(0);
  create->entity()->SetActive(true);
  for (engine::InputField* field :
       {create->world_name_text.get(), settings->world_name_input.get()}) {
    SCOPED_TRACE(field->entity()->parent()->name());
    auto* label = field->entity()->parent()->Find("NameLength")->GetComponent<engine::Text>();
    ASSERT_TRUE(label);
    field->SetText("Far Isle");
    menu->Frame();
    EXPECT_EQ(label->text, "8 / 32");
    // Kept from a name within the limit, to tell the warning colour from it and to see it return.
    const engine::Color normal = label->color;
    field->SetText(std::string(40, 'x'));  // typed or pasted past the limit
    menu->Frame();
    EXPECT_EQ(field->text(), std::string(32, 'x'));
    EXPECT_EQ(label->text, "32 / 32: a name has at most 32 characters");
    EXPECT_NE(label->color, normal);
    // Three characters that take five bytes in UTF-8.
    field->SetText("\u00C6r\u00F8");  // counted in characters, not bytes
    menu->Frame();
    EXPECT_EQ(label->text, "3 / 32");
    EXPECT_EQ(label->color, normal);
  }
}

TEST_F(WorldMenuTest, EmptyNamesAndNamesThatNeedEscapes) {
  // The empty name is replaced, but one of three spaces counts as a name and is kept.
  Create("");
  Create("   ");
  const std::string odd = "<Castle> \"Q\" \\ Ærø 世界 🙂";
  Create(odd);
  const auto worlds = *List().Worlds;
  EXPECT_EQ(worlds[0].Name, "New World");
  EXPECT_EQ(worlds[1].Name, "   ");
  EXPECT_EQ(worlds[2].Name, odd);
  const std::string text = dir.Read("Data_Worlds.dat");
  // The file has the less-than sign as an escape while the greater-than sign stays plain. The last
  // character lies beyond U+FFFF and so becomes a pair of escapes.
  EXPECT_NE(text.find(R"("Name":"\u003CCastle> \"Q\" \\ \u00C6r\u00F8 \u4E16\u754C \uD83D\uDE42")"),
            std::string::npos)
      << text;
  EXPECT_EQ(Entries()[2]->world_name_text->text, odd);
}

TEST_F(WorldMenuTest, DeletingAWorldNoLongerListedRemovesNothing) {
  Create("A");
  OpenSettingsOf(0);
  // The window was opened for entry 0, but no entry has the number 7, so deleting must leave A in
  // place.
  settings->world_index = 7;
  settings->DeleteWorld();
  EXPECT_EQ(List().Worlds->size(), 1u);
}

TEST_F(WorldMenuTest, ABrokenListIsKeptAsideAndRebuiltFromTheWorldFiles) {
  Create("A");
  Create("B");
  // Cut off in the middle of a key, so it cannot be parsed. The next Create sets it aside, lists
  // worlds 0 and 1 again from their files, and gives C the number 2, one past the highest.
  dir.Write("Data_Worlds.dat", "{\"worldIndex\":2,\"Worl");
  Create("C");
  EXPECT_TRUE(dir.Has("Data_Worlds.dat.broken"));
  const auto l = List();
  ASSERT_EQ(l.Worlds->size(), 3u);
  EXPECT_EQ((*l.Worlds)[0].world_index, 0);
  EXPECT_EQ((*l.Worlds)[1].world_index, 1);
  EXPECT_EQ((*l.Worlds)[2].Name, "C");
  EXPECT_EQ((*l.Worlds)[2].world_index, 2);
  EXPECT_EQ(l.worldIndex, 3);
}

TEST_F(WorldMenuTest, AStrayWorldFileIsNeverWrittenOver) {
  // The new list's counter stands at 0 and this file already has that number, so A moves on to 1.
  // The text is no world, yet it must stay untouched.
  dir.Write("_WorldData_0.dat", "precious");
  Create("A");
  EXPECT_EQ(dir.Read("_WorldData_0.dat"), "precious");
  EXPECT_EQ((*List().Worlds)[0].world_index, 1);
}

// The counter ends where an int does: the last number is given, then a new
// world is refused with a message (it used to wrap to -2147483648).
TEST_F(WorldMenuTest, WhenNoWorldNumberIsLeftANewWorldIsRefusedWithAMessage) {
  // 2147483646 is INT_MAX - 1, the highest number that is given out. Afterwards the counter rests
  // at INT_MAX, which means that none is left.
  dir.Write("Data_Worlds.dat", R"({"worldIndex":2147483646,"Worlds":[]})");
  EXPECT_EQ(create->CreateWorld("Last", 0), INT_MAX - 1);
  EXPECT_EQ(List().worldIndex, INT_MAX);
  // The history may already hold notices, so the test counts from what is there now.
  const size_t notices = PopupManager::history().size();
  EXPECT_EQ(create->CreateWorld("Beyond", 0), -1);
  EXPECT_EQ(List().worldIndex, INT_MAX);
  EXPECT_EQ(List().Worlds->size(), 1u);
  ASSERT_EQ(PopupManager::history().size(), notices + 1);
  EXPECT_EQ(PopupManager::history().back(),
            "World not created: The world 'Beyond' could not be created (every world number has "
            "been used).");
  EXPECT_FALSE(dir.Has("_WorldData_-2147483648.dat"));
}

// Rebuilding a lost list finds every world file the game can have written,
// ten-digit numbers included (and the negative one an earlier release's
// counter wrapped to), and nothing else.
TEST_F(WorldMenuTest, ARebuiltListHasEveryWorldFileTheGameCanWrite) {
  // The first four names are taken. The others fail on leading zeros, a plus sign, a number beyond
  // int, a suffix after .dat and no digits at all.
  for (const char* name :
       {"_WorldData_0.dat", "_WorldData_2147483646.dat", "_WorldData_12.dat",
        "_WorldData_-2147483648.dat", "_WorldData_007.dat", "_WorldData_+5.dat",
        "_WorldData_99999999999.dat", "_WorldData_3.dat.backup", "_WorldData_.dat"})
    dir.Write(name, StartingWorldText());
  dir.Write("Data_Worlds.dat", "broken");
  list->LoadWorlds();
  const WorldJSONformList rebuilt = List();
  std::vector<int> numbers;
  for (const WorldJSONform& w : *rebuilt.Worlds) numbers.push_back(w.world_index);
  EXPECT_EQ(numbers, (std::vector<int>{INT_MIN, 0, 12, 2147483646}));
  // One past the highest number found, 2147483646 + 1.
  EXPECT_EQ(rebuilt.worldIndex, INT_MAX);
}

TEST_F(WorldMenuTest, EveryButtonOfTheMenuRunsAnOperation) {
  // The menu's buttons are gathered before the world is created, so the new entry's buttons, added
  // below, come in once.
  std::vector<engine::ButtonAction*> buttons;
  for (const auto& root : menu->scene().roots())
    for (engine::ButtonAction* b : root->GetComponentsInChildren<engine::ButtonAction>(true))
      buttons.push_back(b);
  Create("A");  // an entry brings its own buttons
  for (engine::ButtonAction* b :
       Entries()[0]->entity()->GetComponentsInChildren<engine::ButtonAction>(true))
    buttons.push_back(b);
  // Without this, a search that found no buttons would let the loop below pass with nothing
  // checked.
  ASSERT_GT(buttons.size(), 10u);
  for (engine::ButtonAction* b : buttons) {
    EXPECT_TRUE(engine::ButtonAction::IsKnown(b->call)) << b->call;
    // The target carries the class that the call names.
    const std::string cls = b->call.substr(0, b->call.find('.'));
    const engine::ComponentType* type = engine::ComponentRegistry::Find(cls);
    ASSERT_TRUE(type) << cls;
    // A button with no target set acts on its own entity.
    engine::Entity* target = b->target ? b->target.get() : b->entity();
    bool found = false;
    for (const auto& c : target->components()) {
      const engine::Component& component = *c;
      // typeid on a reference to a polymorphic object gives the type it was created as, so the
      // match is exact and a derived class would not count.
      found = found || std::type_index(typeid(component)) == type->typeIndex();
    }
    EXPECT_TRUE(found) << b->entity()->name() << ": " << b->call << " on " << target->name();
  }
}

}  // namespace
