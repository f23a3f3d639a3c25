#pragma once

// Pop-up notices and the message box.
void RegisterUiModule();
