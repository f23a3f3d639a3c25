#pragma once

#include "platform/core/Component.h"

// The camera buttons: whole-unit zoom steps and moves of the main camera
// within a square around the origin.
class Manager : public engine::Component {
 public:
  float maxZoom = 10;
  float minZoom = 1;
  float maxMove = 15;

  void Fields(engine::FieldVisitor& v) override;

  void ZoomIn();
  void ZoomOut();
  void Up();
  void Down();
  void Right();
  void Left();

 private:
  void Move(float dx, float dy);
};
