#pragma once

// Camera follow, zoom and the zoom view.
void RegisterCameraModule();
