#pragma once

#include "core/conteneurs/Domaine.h"

#include <cstdint>
#include <span>

class TBaseViVur;

// Puts each selected room's room group in place of the room in the courses using it over
// ASemaines. The course service is called once, with every selected room (grouped or not)
// and the courses, each once and ascending, of the rooms that belong to a group: even
// when none does, so that the service sees the request.
void RemplacerSallesParGroupes(TBaseViVur &ABase, std::span<const uint32_t> ASalles,
                               const TypeDomaine &ASemaines);
