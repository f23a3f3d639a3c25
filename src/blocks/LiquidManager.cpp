/*
 * Hands the state of a liquid cell to a field visitor, each field under a string key equal to its
 * member name; LavaManager and WaterManager run this first and then add their own.
 */
#include "blocks/LiquidManager.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/FieldVisitor.h"

void LiquidManager::Fields(engine::FieldVisitor& v) {
  v("isSource", isSource);
  v("source", source);
  v("direction", direction);
  v("liquidIndex", liquidIndex);
  v("leftHeight", leftHeight);
  v("rightHeight", rightHeight);
  v("isFull", isFull);
  v("isLeveled", isLeveled);
  v("source_x_pos", source_x_pos);
  v("source_y_pos", source_y_pos);
  v("ground", ground);
  v("liquid", liquid);
  v("softBlock", softBlock);
  v("tr_Liquids", tr_Liquids);
  v("liquidPrefab", liquidPrefab);
  v("localPlayer", localPlayer);
  v("tr_blocks", tr_blocks);
}
