#pragma once

// Breaking, building and the blocks with placement rules.
void RegisterBlocksModule();
