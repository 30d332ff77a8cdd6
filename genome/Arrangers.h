#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflector.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "genome/BlorinEnums.h"

namespace Tolvan::Blorins {

namespace detail {
// What a read outside the enumeration answers.
template <class T>
const T& DefaultOf() {
  static const T value{};
  return value;
}
}  // namespace detail

// One value per member of an enumeration, filled in by asset data. Reading a value outside the
// enumeration gives T's default; writing one is ignored.
template <class T>
struct BlorinAgeArranger {
  static void Reflect(engine::Reflector& r) {
    r.Field("_seed", &BlorinAgeArranger::_seed);
    r.Field("_pup", &BlorinAgeArranger::_pup);
    r.Field("_adult", &BlorinAgeArranger::_adult);
  }
  T _seed{};
  T _pup{};
  T _adult{};

  const T& operator[](BlorinAge age) const {
    switch (age) {
      case BlorinAge::Seed: return _seed;
      case BlorinAge::Pup: return _pup;
      case BlorinAge::Adult: return _adult;
    }
    return detail::DefaultOf<T>();
  }
  void Set(BlorinAge age, T value) {
    switch (age) {
      case BlorinAge::Seed: _seed = std::move(value); break;
      case BlorinAge::Pup: _pup = std::move(value); break;
      case BlorinAge::Adult: _adult = std::move(value); break;
    }
  }
};

template <class T>
struct BlorinShapeArranger {
  static void Reflect(engine::Reflector& r) {
    r.Field("_square", &BlorinShapeArranger::_square);
    r.Field("_triangle", &BlorinShapeArranger::_triangle);
    r.Field("_sphere", &BlorinShapeArranger::_sphere);
  }
  T _square{};
  T _triangle{};
  T _sphere{};

  const T& operator[](BlorinShape shape) const {
    switch (shape) {
      case BlorinShape::Square: return _square;
      case BlorinShape::Triangle: return _triangle;
      case BlorinShape::Sphere: return _sphere;
    }
    return detail::DefaultOf<T>();
  }
};

template <class T>
struct BlorinFamilyArranger {
  static void Reflect(engine::Reflector& r) {
    r.Field("_light", &BlorinFamilyArranger::_light);
    r.Field("_temperature", &BlorinFamilyArranger::_temperature);
    r.Field("_movement", &BlorinFamilyArranger::_movement);
  }
  T _light{};
  T _temperature{};
  T _movement{};

  const T& operator[](BlorinFamily family) const {
    switch (family) {
      case BlorinFamily::Light: return _light;
      case BlorinFamily::Temperature: return _temperature;
      case BlorinFamily::Movement: return _movement;
    }
    return detail::DefaultOf<T>();
  }
};

template <class T>
struct BlorinSubFamilyArranger {
  static void Reflect(engine::Reflector& r) {
    r.Field("_light", &BlorinSubFamilyArranger::_light);
    r.Field("_dark", &BlorinSubFamilyArranger::_dark);
    r.Field("_cold", &BlorinSubFamilyArranger::_cold);
    r.Field("_heat", &BlorinSubFamilyArranger::_heat);
    r.Field("_still", &BlorinSubFamilyArranger::_still);
    r.Field("_move", &BlorinSubFamilyArranger::_move);
  }
  T _light{};
  T _dark{};
  T _cold{};
  T _heat{};
  T _still{};
  T _move{};

  const T& operator[](BlorinFamilySubType subType) const {
    switch (subType) {
      case BlorinFamilySubType::Light: return _light;
      case BlorinFamilySubType::Dark: return _dark;
      case BlorinFamilySubType::Cold: return _cold;
      case BlorinFamilySubType::Heat: return _heat;
      case BlorinFamilySubType::Still: return _still;
      case BlorinFamilySubType::Move: return _move;
    }
    return detail::DefaultOf<T>();
  }
};

template <class T>
struct FoodTypeArranger {
  static void Reflect(engine::Reflector& r) {
    r.Field("_banana", &FoodTypeArranger::_banana);
    r.Field("_donut", &FoodTypeArranger::_donut);
    r.Field("_fish", &FoodTypeArranger::_fish);
    r.Field("_burger", &FoodTypeArranger::_burger);
    r.Field("_chip", &FoodTypeArranger::_chip);
    r.Field("_sushi", &FoodTypeArranger::_sushi);
    r.Field("_watermelon", &FoodTypeArranger::_watermelon);
  }
  T _banana{};
  T _donut{};
  T _fish{};
  T _burger{};
  T _chip{};
  T _sushi{};
  T _watermelon{};

  static constexpr int GetLength() { return 7; }

  const T& operator[](FoodType food) const {
    switch (food) {
      case FoodType::Banana: return _banana;
      case FoodType::Donut: return _donut;
      case FoodType::Fish: return _fish;
      case FoodType::Burger: return _burger;
      case FoodType::Chip: return _chip;
      case FoodType::Sushi: return _sushi;
      case FoodType::Watermelon: return _watermelon;
    }
    return detail::DefaultOf<T>();
  }
  void Set(FoodType food, T value) {
    switch (food) {
      case FoodType::Banana: _banana = std::move(value); break;
      case FoodType::Donut: _donut = std::move(value); break;
      case FoodType::Fish: _fish = std::move(value); break;
      case FoodType::Burger: _burger = std::move(value); break;
      case FoodType::Chip: _chip = std::move(value); break;
      case FoodType::Sushi: _sushi = std::move(value); break;
      case FoodType::Watermelon: _watermelon = std::move(value); break;
    }
  }
};

// The named instances. A sprite is any object a UI image can show, as the UI layer takes it.
using BlorinAgeIntArranger = BlorinAgeArranger<std::int32_t>;
using BlorinAgeFloatArranger = BlorinAgeArranger<float>;
using BlorinAgeVector3Arranger = BlorinAgeArranger<glm::vec3>;
using BlorinShapeSpriteArranger = BlorinShapeArranger<engine::Ref<engine::Object>>;
using BlorinShapeTextureArranger = BlorinShapeArranger<engine::Ref<engine::Texture>>;
using BlorinFamilyMaterialArranger = BlorinFamilyArranger<engine::Ref<engine::Material>>;
using BlorinFamilySpriteArranger = BlorinFamilyArranger<engine::Ref<engine::Object>>;
using BlorinSubFamilySpriteArranger = BlorinSubFamilyArranger<engine::Ref<engine::Object>>;
using FoodTypeSpriteArranger = FoodTypeArranger<engine::Ref<engine::Object>>;
using BlorinShapeBooleanArranger = BlorinShapeArranger<bool>;
using BlorinFamilyBooleanArranger = BlorinFamilyArranger<bool>;
using BlorinSubFamilyFloatArranger = BlorinSubFamilyArranger<float>;
using BlorinSubFamilyFoodTypeArranger = BlorinSubFamilyArranger<std::vector<FoodType>>;
using FoodTypeBoolArranger = FoodTypeArranger<bool>;
using BlorinSubFamilyFoodTypeBoolArrangerArranger = BlorinSubFamilyArranger<FoodTypeBoolArranger>;

}  // namespace Tolvan::Blorins
