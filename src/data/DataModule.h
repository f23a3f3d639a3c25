#pragma once

// The catalogue's record kinds that templates name, and the scene services.
void RegisterDataModule();
