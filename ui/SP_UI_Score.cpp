#include "ui/SP_UI_Score.h"

#include "level/GameSession.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

ENGINE_REGISTER(SP_UI_Score)

void SP_UI_Score::OnEnable() {
  engine::Behaviour::OnEnable();
  const GameSession* session = NonPersistentSingleton<GameSession>::Get();
  score = session->score;
  totalScore = score.GetTotal();
  levelNumber = session->levelIdx + 1;
  HandleBestScore();
}

void SP_UI_Score::HandleBestScore() {
  prevLevelBestScore = NonPersistentSingleton<GameSession>::Get()->prevLevelBestScore;
  newBestScoreIsThis = prevLevelBestScore < score.GetTotal();
}

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
