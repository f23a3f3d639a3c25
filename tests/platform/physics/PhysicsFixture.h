/*
 * Gives each physics test its own active scene and short ways to fill it and move time on. Block
 * and Crate create entities in the scene, Steps advances the simulation, and EndFrame lets the
 * scene drop what was destroyed. Names turns query results into text for comparison.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/app/FrameRunner.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

// A fresh active scene with helpers to put blocks and bodies into it.
class PhysicsTest : public ::testing::Test {
 protected:
  std::unique_ptr<engine::Scene> scene;
  // Not owned; SetUp fetches it anew for each scene.
  engine::Physics2D* physics = nullptr;
  engine::FrameRunner frames;

  void SetUp() override {
    engine::Time::Reset();
    scene = std::make_unique<engine::Scene>("Physics");
    engine::Scene::SetActive(scene.get());
    physics = &engine::Physics2D::Of(*scene);
  }
  void TearDown() override { scene.reset(); }

  // Has no Rigidbody2D, so it stays put as part of the level. It reaches 0.25 from its centre on
  // each side.
  engine::Entity* Block(const std::string& name, engine::Vector2 at, int layer = 9,
                        engine::Entity* parent = nullptr) {
    engine::Entity* e = scene->CreateEntity(name, parent);
    e->SetLayer(layer);
    e->SetPosition(at);
    e->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    return e;
  }

  // Fixed rotation keeps the crate upright, so its resting height is exact: 0.5 above a block's
  // centre.
  engine::Entity* Crate(const std::string& name, engine::Vector2 at, float mass = 1) {
    engine::Entity* e = scene->CreateEntity(name);
    e->SetPosition(at);
    auto* rb = e->AddComponent<engine::Rigidbody2D>();
    rb->SetMass(mass);
    rb->SetFixedRotation(true);
    e->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    return e;
  }

  // Steps the physics without running a frame, so destroyed entities remain until EndFrame is
  // called.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) physics->Step();
  }
  // A frame that takes no time: at its end the destroyed entities go.
  void EndFrame() { frames.Frame(scene.get(), 0); }

  static std::string Names(const std::vector<engine::Collider2D*>& found) {
    std::string out;
    for (engine::Collider2D* c : found) out += (out.empty() ? "" : ",") + c->entity()->name();
    return out;
  }
};
