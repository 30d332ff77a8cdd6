/*
 * Turns the JSON description of an animator controller into flat tables that refer to each other
 * by index, and answers lookups of clips and parameters in them. FromJson makes an empty
 * controller and hands it to a short-lived reader, which fills its private tables as a friend.
 * Parameters are read first, then clips, then layers, because states and conditions store indices
 * into the earlier tables. Within a layer, names in transitions and defaults stay text until its
 * machines and states exist, then become indices. Bad data ends the read with an exception.
 */
#include "engine/animation/AnimatorController.h"

#include <optional>

#include "engine/animation/JsonObjectReader.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Debug.h"
#include "engine/data/AssetDatabase.h"
#include "engine/platform/WholeNumber.h"

namespace engine {

// Reads a controller in two passes: first every machine and state (so that transitions may name
// states defined further down), then the transitions.
class AnimatorControllerReader {
 public:
  explicit AnimatorControllerReader(AnimatorController& controller) : c_(controller) {}

  void Read(const nlohmann::json& json) {
    JsonObjectReader r(json, {});
    // The value is fetched but not examined here.
    r.Raw("kind");
    c_.SetIdentity({}, r.String("name"));
    ReadParameters(r);
    ReadClips(r);
    const auto& layers = r.Array("layers");
    if (layers.empty()) r.Fail("a controller needs at least one layer");
    for (size_t i = 0; i < layers.size(); ++i) ReadLayer(layers[i], r.ElementPlace("layers", i));
    r.Finish();
  }

 private:
  // What the second pass needs from a machine, at the same index as the machine in the layer. The
  // JSON pointers own nothing, so the document must stay alive until the layer is resolved.
  struct MachineSource {
    std::string place;
    std::string defaultName;
    const nlohmann::json* exitTransitions = nullptr;
    const nlohmann::json* anyStateTransitions = nullptr;
  };
  // The same for a state, index for index with the layer's states.
  struct StateSource {
    std::string place;
    const nlohmann::json* transitions = nullptr;
  };

  // Fills the parameter table and its hash index together. The hash index is what FindParameter
  // consults, so a parameter missing from it could not be named by a condition or a speed
  // parameter.
  void ReadParameters(JsonObjectReader& r) {
    const auto& list = r.Array("parameters");
    for (size_t i = 0; i < list.size(); ++i) {
      JsonObjectReader p(list[i], r.ElementPlace("parameters", i));
      AnimatorControllerParameter param;
      param.name = p.String("name");
      if (param.name.empty()) p.Fail("a parameter needs a 'name'");
      param.nameHash = StringToHash(param.name);
      std::string type = p.String("type");
      const nlohmann::json* def = p.Raw("default");
      if (type == "Float" || type == "Int") {
        param.type = type == "Float" ? AnimatorControllerParameterType::Float : AnimatorControllerParameterType::Int;
        if (def && !def->is_number()) p.Fail("the default of a " + type + " parameter is a number");
        if (def) {
          // A number default fills both number fields where it can: an Int default of 3 also gives
          // defaultFloat 3.0, while a Float default of 2.5 leaves defaultInt at 0.
          const std::optional<int> whole = WholeNumber<int>(*def);
          if (param.type == AnimatorControllerParameterType::Int) {
            if (!whole) p.Fail("the default of an Int parameter is a 32-bit whole number, not " + def->dump());
            param.defaultInt = *whole;
            param.defaultFloat = float(*whole);
          } else {
            param.defaultFloat = p.Float("default", 0.0f);
            param.defaultInt = whole.value_or(0);
          }
        }
      } else if (type == "Bool" || type == "Trigger") {
        param.type = type == "Bool" ? AnimatorControllerParameterType::Bool : AnimatorControllerParameterType::Trigger;
        if (def && !def->is_boolean()) p.Fail("the default of a " + type + " parameter is true or false");
        // Without a default the parameter starts as false.
        if (def) param.defaultBool = def->get<bool>();
      } else {
        p.Fail("'type' must be Float, Int, Bool or Trigger");
      }
      // Compares hashes, not text, since later lookups have just the hash to go by. Two names with
      // an equal hash could not be told apart and are refused as well.
      if (c_.parameterByHash_.count(param.nameHash)) p.Fail("a second parameter named '" + param.name + "'");
      p.Finish();
      // The size before the push is the index the parameter is about to get, so this line must
      // stay ahead of the push.
      c_.parameterByHash_[param.nameHash] = int(c_.parameters_.size());
      c_.parameters_.push_back(std::move(param));
    }
  }

  // Builds the clips written inside the controller. Each goes into two lists: clips_ is the
  // indexed table that states refer to, and ownedClips_ keeps the object alive.
  void ReadClips(JsonObjectReader& r) {
    const auto& list = r.Array("clips");
    for (size_t i = 0; i < list.size(); ++i) {
      std::string place = r.ElementPlace("clips", i);
      auto clip = AnimationClip::FromJson(list[i], place);
      if (clip->name().empty()) throw AnimationDataError(place + ": a clip needs a 'name'");
      if (c_.FindClip(clip->name())) throw AnimationDataError(place + ": a second clip named '" + clip->name() + "'");
      // Must come before the move below, which leaves the local pointer empty.
      c_.clips_.emplace_back(clip.get());
      c_.ownedClips_.push_back(std::move(clip));
    }
  }

  // Gives the clips_ index for a state's clip name, adding an asset clip to the table on first
  // use. Inline clips are read before the layers, so they hold the lowest indices and win a search
  // by plain name.
  int ClipIndex(const std::string& name, const JsonObjectReader& owner) {
    if (name.rfind("asset:", 0) == 0) {
      auto* clip = AssetDatabase::Get().Load<AnimationClip>(name);
      if (!clip) owner.Fail("the clip '" + name + "' cannot be loaded as an AnimationClip");
      // Compares the loaded object rather than its name, so several states using one asset share
      // one index.
      for (size_t i = 0; i < c_.clips_.size(); ++i)
        if (c_.clips_[i].get() == clip) return int(i);
      // Asset clips get no entry in ownedClips_: the controller refers to them without owning
      // them.
      c_.clips_.emplace_back(clip);
      return int(c_.clips_.size()) - 1;
    }
    for (size_t i = 0; i < c_.clips_.size(); ++i)
      if (c_.clips_[i] && c_.clips_[i]->name() == name) return int(i);
    // Fail leaves by throwing, so no index has to be returned here.
    owner.Fail("no clip named '" + name + "'");
  }

  // Runs both passes for one layer. The machine tree has to be complete before ResolveLayer
  // starts, since a transition may name something that stands later in the JSON.
  void ReadLayer(const nlohmann::json& json, const std::string& place) {
    JsonObjectReader r(json, place);
    // The reference stays valid for the whole method because layers_ does not grow again until the
    // next layer is read.
    AnimatorControllerLayer& layer = c_.layers_.emplace_back();
    layer.name = r.String("name");
    if (layer.name.empty()) r.Fail("a layer needs a 'name'");
    layer.defaultWeight = r.Float("weight", 1.0f);
    const nlohmann::json* machine = r.Raw("stateMachine");
    if (!machine) r.Fail("a layer needs a 'stateMachine'");
    r.Finish();
    // Machine and state indices restart at 0 in each layer, so sources left from the previous
    // layer would be matched with the wrong entries.
    machines_.clear();
    states_.clear();
    // Parent -1 marks the top machine. It is the first one added, which gives it index 0, as Find
    // and ResolveLayer assume.
    ReadMachine(layer, *machine, -1, place + ".stateMachine");
    ResolveLayer(layer);
  }

  // Reads a machine and, by recursion, everything inside it, and returns its index. The slot is
  // taken before the children are read, so a parent has a lower index than its children: a top
  // machine holding A (which holds B) and then C gives top 0, A 1, B 2, C 3.
  int ReadMachine(AnimatorControllerLayer& layer, const nlohmann::json& json, int parent, const std::string& place) {
    JsonObjectReader r(json, place);
    int index = int(layer.machines.size());
    layer.machines.emplace_back();
    machines_.emplace_back();
    {
      // This reference is confined to the block because reading sub-machines grows the vector and
      // may move its elements. Code after the block indexes the vector afresh for the same reason.
      AnimatorStateMachine& m = layer.machines[index];
      m.parent = parent;
      if (parent < 0) {
        m.name = layer.name;
        m.fullPath = layer.name;
      } else {
        m.name = r.String("name");
        if (m.name.empty()) r.Fail("a state machine needs a 'name'");
        m.fullPath = layer.machines[parent].fullPath + "." + m.name;
      }
      m.fullPathHash = StringToHash(m.fullPath);
      m.behaviours = ReadBehaviours(r, m.fullPath);
    }
    machines_[index].place = place;
    // Kept as text for now, since the states and sub-machines it may name have not been read yet.
    machines_[index].defaultName = r.String("default");
    if (parent >= 0) {
      machines_[index].exitTransitions = r.Raw("transitions");
      if (r.Has("anyStateTransitions")) r.Fail("any-state transitions belong to the layer's top state machine");
    } else {
      machines_[index].anyStateTransitions = r.Raw("anyStateTransitions");
      if (r.Has("transitions")) r.Fail("the layer's top state machine has no exit transitions");
    }

    // States come before sub-machines so that the name check below can compare each sub-machine
    // with the full list of states.
    const auto& states = r.Array("states");
    for (size_t i = 0; i < states.size(); ++i) {
      int s = ReadState(layer, states[i], index, r.ElementPlace("states", i));
      // Added after ReadState returns, so its search for a duplicate name does not meet the state
      // itself.
      layer.machines[index].states.push_back(s);
    }
    const auto& subs = r.Array("stateMachines");
    for (size_t i = 0; i < subs.size(); ++i) {
      int child = ReadMachine(layer, subs[i], index, r.ElementPlace("stateMachines", i));
      // Names must be unique among the states and machines directly inside one machine, because
      // FindChild takes the first match. The child joins the list after both loops, so it is not
      // compared with itself.
      for (int other : layer.machines[index].machines)
        if (layer.machines[other].name == layer.machines[child].name)
          throw AnimationDataError(machines_[child].place + ": a second state machine named '" +
                                   layer.machines[child].name + "'");
      for (int s : layer.machines[index].states)
        if (layer.states[s].name == layer.machines[child].name)
          throw AnimationDataError(machines_[child].place + ": a state of the same machine is already named '" +
                                   layer.machines[child].name + "'");
      layer.machines[index].machines.push_back(child);
    }
    // ResolveEntry relies on this: with no default given, it takes the first state or else the
    // first sub-machine without checking that there is one.
    if (layer.machines[index].states.empty() && layer.machines[index].machines.empty())
      r.Fail("a state machine needs at least one state");
    r.Finish();
    return index;
  }

  // Reads everything about a state except its transitions, which are set aside for the second
  // pass. The caller must have filled in the machine's fullPath, as the state's path extends it:
  // "Base Layer.Stunned" and "loop" give "Base Layer.Stunned.loop".
  int ReadState(AnimatorControllerLayer& layer, const nlohmann::json& json, int machine, const std::string& place) {
    JsonObjectReader r(json, place);
    AnimatorState state;
    state.name = r.String("name");
    if (state.name.empty()) r.Fail("a state needs a 'name'");
    for (int other : layer.machines[machine].states)
      if (layer.states[other].name == state.name) r.Fail("a second state named '" + state.name + "'");
    state.fullPath = layer.machines[machine].fullPath + "." + state.name;
    state.shortNameHash = StringToHash(state.name);
    state.fullPathHash = StringToHash(state.fullPath);
    state.tag = r.String("tag");
    state.tagHash = StringToHash(state.tag);
    state.machine = machine;
    std::string clip = r.String("clip");
    // A state without a clip keeps index -1, for which AnimatorController::clip returns null.
    if (!clip.empty()) state.clip = ClipIndex(clip, r);
    state.speed = r.Float("speed", 1.0f);
    std::string speedParameter = r.String("speedParameter");
    if (!speedParameter.empty()) {
      state.speedParameter = c_.FindParameter(StringToHash(speedParameter));
      if (state.speedParameter < 0 ||
          c_.parameters_[state.speedParameter].type != AnimatorControllerParameterType::Float)
        r.Fail("'speedParameter' must name a Float parameter");
    }
    // Holds just the state's own placements at this point; ResolveLayer puts those of the
    // enclosing machines in front.
    state.callbackBehaviours = ReadBehaviours(r, state.fullPath);
    // This push and the one to layer.states below belong together: they keep both lists at the
    // same index.
    states_.push_back({place, r.Raw("transitions")});
    r.Finish();
    layer.states.push_back(std::move(state));
    return int(layer.states.size()) - 1;
  }

  // Checks the behaviours listed on a state or machine and records them as placements. The result
  // holds indices into the placement list, which is shared by the whole controller and not
  // restarted per layer.
  std::vector<int> ReadBehaviours(JsonObjectReader& r, const std::string& where) {
    std::vector<int> out;
    const auto& list = r.Array("behaviours");
    for (size_t i = 0; i < list.size(); ++i) {
      JsonObjectReader b(list[i], r.ElementPlace("behaviours", i));
      std::string type = b.String("type");
      if (type.empty()) b.Fail("a behaviour needs a 'type'");
      if (!StateMachineBehaviour::IsRegistered(type)) {
        // Programs without the game's libraries still load the machines.
        Debug::LogError(b.where() + ": no state behaviour type named '" + type + "' is known; it is left out");
        continue;
      }
      std::vector<std::string> errors;
      // The created behaviour is not kept. The call is made for the errors it reports, so that bad
      // settings stop the load here.
      StateMachineBehaviour::Create(type, list[i], errors);
      if (!errors.empty()) b.Fail(errors.front());
      out.push_back(int(c_.placements_.size()));
      // The settings are stored as a JSON value of their own and so outlive the document being
      // read.
      c_.placements_.push_back({type, list[i], where});
    }
    return out;
  }

  // --- second pass ---

  void ResolveLayer(AnimatorControllerLayer& layer) {
    // Second pass over one layer: turns stored names into indices, first for the machines, then
    // for the states.
    for (size_t m = 0; m < layer.machines.size(); ++m) {
      const MachineSource& src = machines_[m];
      layer.machines[m].entry = ResolveEntry(layer, int(m));
      // An exit transition applies once the machine has been left, so its target is looked up from
      // the parent. The top machine, which has no parent, has none of these.
      if (src.exitTransitions)
        layer.machines[m].exitTransitions =
            ResolveList(layer, layer.machines[m].parent, *src.exitTransitions, src.place + ".transitions", true, false);
      // Scope 0 makes the search for a plain name cover just the top machine's direct children;
      // anything deeper needs a dotted path.
      if (src.anyStateTransitions)
        layer.anyStateTransitions =
            ResolveList(layer, 0, *src.anyStateTransitions, src.place + ".anyStateTransitions", false, true);
    }
    for (size_t s = 0; s < layer.states.size(); ++s) {
      AnimatorState& state = layer.states[s];
      // Enclosing machines' placements come first, from the top machine inwards.
      std::vector<int> chain;
      // Walks outwards but inserts at the front, so a state in machine 2, whose parent is 1, whose
      // parent is 0, gives the chain 0, 1, 2.
      for (int m = state.machine; m >= 0; m = layer.machines[m].parent) chain.insert(chain.begin(), m);
      std::vector<int> calls;
      for (int m : chain) calls.insert(calls.end(), layer.machines[m].behaviours.begin(), layer.machines[m].behaviours.end());
      calls.insert(calls.end(), state.callbackBehaviours.begin(), state.callbackBehaviours.end());
      // Replaces the state's own list with the full one. With placement 0 on the top machine, 1 on
      // the sub-machine and 2 and 3 on the state, the result is 0, 1, 2, 3.
      state.callbackBehaviours = std::move(calls);
      if (states_[s].transitions)
        state.transitions = ResolveList(layer, state.machine, *states_[s].transitions, states_[s].place + ".transitions",
                                        true, false);
    }
  }

  // Works out where a machine starts. A given default must be directly inside it: unlike a
  // transition's "to", it is not searched for in enclosing machines and cannot be a dotted path.
  AnimatorStateTransition ResolveEntry(const AnimatorControllerLayer& layer, int machine) {
    const AnimatorStateMachine& m = layer.machines[machine];
    AnimatorStateTransition entry;
    entry.hasFixedDuration = true;
    // Overrides the 0.25 that a transition has by default, which would otherwise give the entry a
    // duration.
    entry.duration = 0.0f;
    const std::string& name = machines_[machine].defaultName;
    if (name.empty()) {
      if (!m.states.empty()) {
        entry.target = AnimatorStateTransition::Target::State;
        entry.destination = m.states.front();
      } else {
        entry.target = AnimatorStateTransition::Target::StateMachine;
        entry.destination = m.machines.front();
      }
      return entry;
    }
    bool child = FindChild(layer, machine, name, entry);
    if (!child)
      throw AnimationDataError(machines_[machine].place + ": 'default' names no state or state machine in it: '" + name + "'");
    return entry;
  }

  // Resolves an array of transitions and keeps its order, which matters where transitions are
  // tried one after another.
  std::vector<AnimatorStateTransition> ResolveList(const AnimatorControllerLayer& layer, int scope,
                                                   const nlohmann::json& list, const std::string& place, bool allowExit,
                                                   bool anyState) {
    if (!list.is_array()) throw AnimationDataError(place + ": must be an array");
    std::vector<AnimatorStateTransition> out;
    for (size_t i = 0; i < list.size(); ++i)
      out.push_back(ResolveTransition(layer, scope, list[i], place + "[" + std::to_string(i) + "]", allowExit, anyState));
    return out;
  }

  // A state or machine by name in `scope` or, failing that, in an enclosing machine; or by a dotted
  // path from the top machine.
  bool Find(const AnimatorControllerLayer& layer, int scope, const std::string& name, AnimatorStateTransition& t) const {
    // Splits at the dots: "Stunned.loop" becomes "Stunned" and "loop", and a name without a dot
    // gives one part.
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t dot; (dot = name.find('.', start)) != std::string::npos; start = dot + 1)
      parts.push_back(name.substr(start, dot - start));
    parts.push_back(name.substr(start));
    if (parts.size() == 1) {
      // Goes from the scope outwards, so the nearest match hides one of the same name further out.
      for (int m = scope; m >= 0; m = layer.machines[m].parent)
        if (FindChild(layer, m, parts.back(), t)) return true;
      return false;
    }
    // A dotted path starts at the top machine whatever the scope, and leaves out the layer's name,
    // unlike fullPath. Every part but the last must be a machine; the last may be a state or a
    // machine.
    int machine = 0;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
      int next = -1;
      for (int m : layer.machines[machine].machines)
        if (layer.machines[m].name == parts[i]) next = m;
      if (next < 0) return false;
      machine = next;
    }
    return FindChild(layer, machine, parts.back(), t);
  }

  // Looks directly inside one machine and writes target and destination into t. On a miss t is
  // left unchanged, which lets Find try the next machine with the same t.
  bool FindChild(const AnimatorControllerLayer& layer, int machine, const std::string& name, AnimatorStateTransition& t) const {
    for (int s : layer.machines[machine].states)
      if (layer.states[s].name == name) {
        t.target = AnimatorStateTransition::Target::State;
        t.destination = s;
        return true;
      }
    for (int m : layer.machines[machine].machines)
      if (layer.machines[m].name == name) {
        t.target = AnimatorStateTransition::Target::StateMachine;
        t.destination = m;
        return true;
      }
    return false;
  }

  // Builds one transition. The scope is the machine where the search for "to" begins; allowExit
  // and anyState select the rules for the kind of list it comes from.
  AnimatorStateTransition ResolveTransition(const AnimatorControllerLayer& layer, int scope, const nlohmann::json& json,
                                            const std::string& place, bool allowExit, bool anyState) {
    JsonObjectReader r(json, place);
    AnimatorStateTransition t;
    t.name = r.String("name");
    t.userNameHash = StringToHash(t.name);
    std::string to = r.String("to");
    bool exit = r.Bool("exit", false);
    // The two sides are equal in both wrong cases: "to" together with exit (true and true), and
    // neither of them (false and false).
    if (exit == !to.empty()) r.Fail("a transition has either a 'to' or \"exit\": true");
    if (exit) {
      if (!allowExit) r.Fail("an any-state transition cannot go to an exit");
      // The destination keeps its -1, since an exit names no state or machine.
      t.target = AnimatorStateTransition::Target::Exit;
    } else if (!Find(layer, scope, to, t)) {
      r.Fail("no state or state machine named '" + to + "'");
    }
    const auto& conditions = r.Array("conditions");
    for (size_t i = 0; i < conditions.size(); ++i) t.conditions.push_back(ReadCondition(conditions[i], r.ElementPlace("conditions", i)));
    t.hasExitTime = r.Bool("hasExitTime", false);
    t.exitTime = r.Float("exitTime", 0.75f);
    t.hasFixedDuration = r.Bool("fixedDuration", true);
    t.duration = r.Float("duration", 0.25f);
    t.offset = r.Float("offset", 0.0f);
    if (anyState) {
      // Read just for any-state transitions; on others the field stays false.
      t.canTransitionToSelf = r.Bool("canTransitionToSelf", false);
      if (t.hasExitTime) r.Fail("an any-state transition has no exit time");
    }
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
    if (!(t.duration >= 0.0f)) r.Fail("'duration' must not be negative");
    r.Finish();
    return t;
  }

  // Reads one condition and ties it to a parameter by index, which requires the parameter table to
  // be complete.
  AnimatorCondition ReadCondition(const nlohmann::json& json, const std::string& place) {
    JsonObjectReader r(json, place);
    AnimatorCondition c;
    std::string mode = r.String("mode");
    std::string parameter = r.String("parameter");
    c.threshold = r.Float("threshold", 0.0f);
    r.Finish();
    c.parameter = c_.FindParameter(StringToHash(parameter));
    if (c.parameter < 0) r.Fail("no parameter named '" + parameter + "'");
    auto type = c_.parameters_[c.parameter].type;
    bool flag = type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
    if (mode == "If") c.mode = AnimatorConditionMode::If;
    else if (mode == "IfNot") c.mode = AnimatorConditionMode::IfNot;
    else if (mode == "Greater") c.mode = AnimatorConditionMode::Greater;
    else if (mode == "Less") c.mode = AnimatorConditionMode::Less;
    else if (mode == "Equals") c.mode = AnimatorConditionMode::Equals;
    else if (mode == "NotEqual") c.mode = AnimatorConditionMode::NotEqual;
    else r.Fail("'mode' must be If, IfNot, Greater, Less, Equals or NotEqual");
    // A mode must suit its parameter's type: Greater on a Bool gives flag true and flagMode false
    // and is refused, as is If on an Int, while Equals on a Float passes.
    bool flagMode = c.mode == AnimatorConditionMode::If || c.mode == AnimatorConditionMode::IfNot;
    if (flag != flagMode)
      r.Fail("the mode " + mode + " does not fit the " + (flag ? "bool or trigger" : "number") + " parameter '" +
             parameter + "'");
    return c;
  }

  AnimatorController& c_;
  // Working data for the layer being read; ReadLayer empties both lists before each one.
  std::vector<MachineSource> machines_;
  std::vector<StateSource> states_;
};

// An index outside the table gives null, so the -1 of a state without a clip can be passed in
// directly.
const AnimationClip* AnimatorController::clip(int index) const {
  if (index < 0 || index >= int(clips_.size())) return nullptr;
  return clips_[index].get();
}

// Returns the first clip with the name, in table order, and skips entries whose clip is gone.
const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
  for (const auto& c : clips_)
    if (c && c->name() == name) return c.get();
  return nullptr;
}

int AnimatorController::FindParameter(int nameHash) const {
  auto it = parameterByHash_.find(nameHash);
  return it == parameterByHash_.end() ? -1 : it->second;
}

// If the read throws, the half-filled controller is destroyed on the way out and the caller gets
// none of it.
std::unique_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json) {
  auto controller = std::make_unique<AnimatorController>();
  AnimatorControllerReader(*controller).Read(json);
  return controller;
}

std::unique_ptr<Asset> AnimatorController::Load(const std::string& path, const nlohmann::json& data, std::string& error) {
  // The callable refers to data by reference, so it must run before this call returns. Its return
  // type is spelled out so that the controller pointer converts to an Asset pointer.
  return LoadAnimationAsset(path, error, [&]() -> std::unique_ptr<Asset> { return FromJson(data); });
}

}  // namespace engine

namespace engine {
ENGINE_REGISTER_LOADER(AnimatorController, &AnimatorController::Load)
}  // namespace engine
