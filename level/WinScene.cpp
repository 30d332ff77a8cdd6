#include "level/WinScene.h"

#include "engine/audio/AudioClip.h"
#include "engine/data/Reflector.h"
#include "framework/services/AudioManager.h"
#include "framework/services/MainSystem.h"
#include "level/GameSession.h"
#include "progress/WorldServer.h"

namespace Tolvan::Blorins::BlorinsWorld {

WinScene::WinScene() = default;
WinScene::~WinScene() = default;

void WinScene::Reflect(engine::Reflector& r) {
  ScoreScene::Reflect(r);
  r.Field("winSfx", &WinScene::winSfx);
}

void WinScene::Show() {
  ScoreScene::Show();
  AudioManager* audio = MainSystem::audioManager();
  if (!audio) return;
  const GameSession* session = NonPersistentSingleton<GameSession>::Get();
  const WorldServer* server = session ? session->world.get() : nullptr;
  engine::AudioClip* song = server ? server->youWinSong.get() : nullptr;
  if (song && !audio->IsPlayingMusicClip(song)) audio->PlayMusic(song, -1.0f, true, 0.0f, false);
  if (engine::AudioClip* sfx = winSfx.get(); sfx && !audio->IsPlayingSfx(sfx)) audio->PlaySfx(sfx, false);
}

void WinScene::PrepareBlorinSlots(const std::vector<BlorinSkin>& skins) { ScoreScene::PrepareBlorinSlots(skins); }

}  // namespace Tolvan::Blorins::BlorinsWorld
