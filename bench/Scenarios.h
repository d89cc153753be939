#pragma once

/// Each prints its figures. The game keeps process-wide state, so each needs a process of its own.
namespace brix::bench {

void MatchWithoutDrawing();
void MemoryOverFiftyMatches();
void OwnWork();
void SoftwareRenderer();
/// Times from `launchedAt`, by `Now()`, which is before this program was loaded.
void FirstFrame(double launchedAt);
void WindowPacing();
void PartsOfAFrame();

}  // namespace brix::bench
