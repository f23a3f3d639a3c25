/*
 * Makes the data components known to the component registry and ties each catalogue record type to
 * the word that names it in templates and scenes. Each reference registration pairs a word with a
 * catalogue lookup instantiated for the same type, so asking for a block goes through the Block
 * resolver and not the general item one.
 */
#include "data/DataModule.h"

#include "data/Block.h"
#include "data/Catalogue.h"
#include "data/Food.h"
#include "data/GUITouchingManager.h"
#include "data/GameDatabase.h"
#include "data/GameManager.h"
#include "data/HarmingFood.h"
#include "data/HostileMob.h"
#include "data/Item.h"
#include "data/Mob.h"
#include "data/PlayerManager.h"
#include "data/Tool.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/References.h"

void RegisterDataModule() {
  BRUMORA_REGISTER_COMPONENT(GUITouchingManager);
  BRUMORA_REGISTER_COMPONENT(GameDatabase);
  BRUMORA_REGISTER_COMPONENT(GameManager);
  BRUMORA_REGISTER_COMPONENT(PlayerManager);

  // Templates and scenes name catalogue records: {"block": "Grass"}.
  engine::References::Register<Item>("item", &Catalogue::ResolveItem<Item>);
  // The word is part of the data format: renaming it here means renaming the key in the templates
  // and scenes that use it.
  engine::References::Register<Block>("block", &Catalogue::ResolveItem<Block>);
  engine::References::Register<Tool>("tool", &Catalogue::ResolveItem<Tool>);
  engine::References::Register<Food>("food", &Catalogue::ResolveItem<Food>);
  engine::References::Register<HarmingFood>("harming food", &Catalogue::ResolveItem<HarmingFood>);
  engine::References::Register<Mob>("mob", &Catalogue::ResolveMob<Mob>);
  engine::References::Register<HostileMob>("hostile mob", &Catalogue::ResolveMob<HostileMob>);
}
