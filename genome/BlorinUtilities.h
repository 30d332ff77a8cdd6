#pragma once
#include <string>

#include "genome/BlorinDNA.h"
#include "genome/BlorinsNameConfig.h"

namespace Tolvan::Blorins {

class BlorinUtilities {
 public:
  // The display name, from the root's evolver's name parts and look tables; empty, with an error
  // line, without an evolver or name parts.
  static std::string GetBlorinName(const SaveData::V0::BlorinDNA& dna);
  // The same from given name parts and the maxima of the genome's own look configuration.
  static std::string GetBlorinName(const SaveData::V0::BlorinDNA& dna, const BlorinsNameConfig& names,
                                   const MutationLimits& limits);
};

}  // namespace Tolvan::Blorins
