/*
 * Defines plain data records, nearly all tagged with a static MsgTypes constant that lets generic
 * code learn the kind from the type alone. The tag is no part of an instance, so code that writes
 * a record out has to write the kind separately. Records with the same content are made from two
 * templates, one for damage amounts and one for bare signals, and the aliases give each kind its
 * name.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "traps/base/MsgTypes.h"

// Records of the multi-device mode, which this game does not have. Each carries its kind id like
// the control-event records; nothing creates or reads them.

struct BroadcastData {
  // The one record here without an id, so code that reads T::id does not compile for it.
  std::string gameName;
  std::string serverName;
  int32_t listenPort = 0;
};

struct WelcomeMessage {
  static constexpr MsgTypes id = MsgTypes::WelcomeMessage;
  // A vector owns heap memory, so this record cannot be copied as raw bytes; the same holds for
  // the records with strings.
  std::vector<uint8_t> qrData;
};

struct MsgCmdDeviceInfo {
  static constexpr MsgTypes id = MsgTypes::DeviceInfo;
  // Starts at -1, which keeps an unset index apart from index 0.
  int16_t playerIdx = -1;
  bool supportsGyro = false;
  int32_t deviceId = 0;
};

struct MsgShowPlayerIndicators {
  static constexpr MsgTypes id = MsgTypes::ShowPlayerIndicators;
  int32_t controlID = 0;
  bool status = false;
};

struct MsgEvtAllAtOnceAction {
  static constexpr MsgTypes id = MsgTypes::AllAtOnce;
  enum class AllAtOnceType : int16_t { KillBlorins = 0, TimeFaster = 1, ContinuePlaying = 2, GoToMenu = 3 };
  // Has to be declared because the constructor below suppresses the implicit default one.
  MsgEvtAllAtOnceAction() = default;
  // In type(type) and status(status) the outer name is the member and the inner one the parameter.
  MsgEvtAllAtOnceAction(AllAtOnceType type, bool status) : type(type), status(status) {}
  AllAtOnceType type = AllAtOnceType::KillBlorins;
  bool status = false;
};

struct MsgCmdFinishVirusEvent {
  static constexpr MsgTypes id = MsgTypes::FinishVirusEvent;
  int32_t deviceId = 0;
  bool bJump = false;
};

struct MsgCmdPassVirusEvent {
  static constexpr MsgTypes id = MsgTypes::PassVirusEvent;
  int32_t deviceId = 0;
};

struct MsgOptionSelected {
  static constexpr MsgTypes id = MsgTypes::OptionSelected;
  int32_t option = 0;
  bool clicked = false;
};

struct MsgPlayerProfileInfo {
  static constexpr MsgTypes id = MsgTypes::PlayerProfileInfo;
  // Text here, whereas the other records with a deviceId hold it as an int32_t.
  std::string deviceId;
  std::string playerName;
  int32_t photoOrientation = 0;
  bool bPhotoVerticalMirror = false;
  std::vector<uint8_t> bytes;
};

struct MsgBlorinSelected {
  static constexpr MsgTypes id = MsgTypes::BlorinSelected;
  int32_t playerUID = -1;
  int32_t blorinSelected = -1;
};

struct MsgBlorinSelectNext {
  static constexpr MsgTypes id = MsgTypes::BlorinSelectNext;
  int32_t playerUID = -1;
  int32_t blorinSelected = -1;
  bool bRight = true;
};

// The three damage records of the virus events share their shape.
template <MsgTypes Kind>
struct MsgEvtDamageAdd {
  // Each Kind yields a separate type, so overloads can tell the three aliases apart although their
  // members are the same. A field added here appears in all three.
  static constexpr MsgTypes id = Kind;
  int32_t deviceId = 0;
  float damageAdd = 0.0f;
};
using MsgEvtAccelEventAdd = MsgEvtDamageAdd<MsgTypes::VirusAccelEventAdd>;
using MsgEvtTapEventAdd = MsgEvtDamageAdd<MsgTypes::VirusTapEventAdd1>;
using MsgEvtVoxelEventAdd = MsgEvtDamageAdd<MsgTypes::VirusVoxelEventAdd1>;

// The records that carry nothing but their kind.
template <MsgTypes Kind>
struct MsgSignal {
  // With no data members, the type itself is the whole message.
  static constexpr MsgTypes id = Kind;
};
using MsgMasterAccepted = MsgSignal<MsgTypes::MasterAccepted>;
using MsgCmdPlayerReady = MsgSignal<MsgTypes::PlayerReady>;
using MsgTogglePause = MsgSignal<MsgTypes::TogglePause>;
using MsgContinuePlaying = MsgSignal<MsgTypes::ContinuePlaying>;
using MsgRestartLevel = MsgSignal<MsgTypes::RestartLevel>;
using MsgExitLevel = MsgSignal<MsgTypes::ExitLevel>;
using MsgShowVolume = MsgSignal<MsgTypes::ShowVolume>;
using MsgBack = MsgSignal<MsgTypes::Back>;

struct MsgChangeVolume {
  static constexpr MsgTypes id = MsgTypes::ChangeVolume;
  enum class VolumeType : int32_t { Music = 0, Sfx = 1 };
  VolumeType type = VolumeType::Music;
  int32_t value = 0;
};

struct MsgFirstBlorinsIntroInput {
  static constexpr MsgTypes id = MsgTypes::FirstBlorinsIntroInput;
  float value = 0.0f;
};

struct MsgLevelSelected {
  static constexpr MsgTypes id = MsgTypes::LevelSelected;
  std::string data;
};
