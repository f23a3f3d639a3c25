#pragma once

#include "platform/core/FieldVisitor.h"
#include "platform/core/Object.h"

// The game scene's references that the loader and the saver share, in their
// authored order. Components not in the game yet are referred to by entity;
// the work that brings them reads them from there.
struct WorldSceneRefs {
  engine::Ref<engine::Entity> tr_blocks;
  engine::Ref<engine::Entity> tr_dropped_items;
  engine::Ref<engine::Entity> tr_liquids;
  engine::Ref<engine::Entity> tr_mobs;
  engine::Ref<engine::Entity> tr_additional_content;
  engine::Ref<engine::Entity> audio_volume;
  engine::Ref<engine::Entity> canvas_scale;
  engine::Ref<engine::Entity> FPS_counter;
  engine::Ref<engine::Entity> zoom_checkbox;
  engine::Ref<engine::Entity> day_cycle;
  engine::Ref<engine::Entity> skin_manager;
  engine::Ref<engine::Entity> control_dropdown;

  void Visit(engine::FieldVisitor& v) {
    v("tr_blocks", tr_blocks);
    v("tr_dropped_items", tr_dropped_items);
    v("tr_liquids", tr_liquids);
    v("tr_mobs", tr_mobs);
    v("tr_additional_content", tr_additional_content);
    v("audio_volume", audio_volume);
    v("canvas_scale", canvas_scale);
    v("FPS_counter", FPS_counter);
    v("zoom_checkbox", zoom_checkbox);
    v("day_cycle", day_cycle);
    v("skin_manager", skin_manager);
    v("control_dropdown", control_dropdown);
  }
};
