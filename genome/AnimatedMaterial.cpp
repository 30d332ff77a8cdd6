#include "genome/AnimatedMaterial.h"

#include "engine/data/Reflector.h"

ENGINE_REGISTER(AnimatedMaterial)

void AnimatedMaterial::Reflect(engine::Reflector& r) {
  r.Field("rows", &AnimatedMaterial::rows);
  r.Field("columns", &AnimatedMaterial::columns);
  r.Field("fps", &AnimatedMaterial::fps);
  r.Field("autoplay", &AnimatedMaterial::autoplay);
  r.Field("loops", &AnimatedMaterial::loops);
}

void AnimatedMaterial::Init() {
  renderer_ = GetComponent<engine::Renderer>();
  uvCoordinates_.clear();
  const int cells = rows > 0 && columns > 0 ? rows * columns : 0;
  for (int i = 0; i < cells; ++i)
    uvCoordinates_.emplace_back(1.0f / float(columns) * float(i % columns), 1.0f / float(rows) * float(i / columns));
  maxFrame_ = cells - 1;
  // A rate of 0 or less would never advance; it shows one cell a frame instead.
  waitTime_ = fps > 0.0f ? 1.0f / fps : 0.0f;
}

void AnimatedMaterial::Start() {
  engine::Behaviour::Start();
  Init();
  if (autoplay) Play();
}

void AnimatedMaterial::StartFlipBook() {
  StopFlipBook();
  routine_ = StartRoutine(CoFlipBook());
}

void AnimatedMaterial::StopFlipBook() {
  if (routine_.valid()) StopRoutine(routine_);
  routine_ = engine::RoutineHandle();
}

void AnimatedMaterial::Play() {
  playing_ = true;
  StartFlipBook();
}

void AnimatedMaterial::Stop() {
  StopFlipBook();
  playing_ = false;
  frame = 0;
}

void AnimatedMaterial::Pause() {
  StopFlipBook();
  playing_ = false;
}

void AnimatedMaterial::Reset() {
  playing_ = true;
  frame = 0;
  StartFlipBook();
}

engine::Routine AnimatedMaterial::CoFlipBook() {
  while (playing_) {
    engine::Renderer* renderer = renderer_.get();
    engine::Material* material = renderer ? renderer->material() : nullptr;
    if (material && frame >= 0 && frame < int(uvCoordinates_.size()))
      material->SetTextureOffset("_MainTex", uvCoordinates_[std::size_t(frame)]);
    if (frame < maxFrame_)
      ++frame;
    else if (loops)
      frame = 0;
    co_await engine::Wait::Seconds{waitTime_};
  }
}
