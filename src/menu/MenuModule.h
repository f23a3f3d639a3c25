#pragma once

// The main menu and opening a world from the command line.
void RegisterMenuModule();
