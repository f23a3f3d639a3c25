#pragma once

#include <cstdint>

class Item;

// What a slot holds, from the most derived record type of its item.
enum class ItemType : int32_t { item = 0, block = 1, tool = 2, food = 3 };

// Tests Block, then Tool, then Food; anything else, and no item, is ItemType::item.
ItemType ItemTypeOf(const Item* item);
