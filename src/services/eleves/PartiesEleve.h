#pragma once

#include "core/serialisation/ExceptionSerialisable.h"

#include <cstdint>
#include <span>

class TBaseViVur;

// "La classe n'est pas partionnée à l'élève.": the class has no per-pupil partition.
TAV_EXCEPTION_SERIALISABLE(EErreurRessourceGAPEleve, EExceptionSerialisable)

// In the class's per-pupil partition, the pupil's own part and its membership rows are made
// to mirror his class rows in the class: the part is made when missing (through the class-part
// service), deleted when he has no class row left, and its rows become one per class row with
// the same dates. Nothing while the pupil waits in the resynchronisation set, nor when the
// rows already match.
void ReconstruirePartieEleve(TBaseViVur &ABase, uint32_t AClasse, uint32_t AEleve);

// Forgets what the linked-parts query computed for the class of the part (nothing for a
// missing part).
void InvaliderPartiesLieesDeLaPartie(TBaseViVur &ABase, uint32_t APartie);

// The resynchronisation bracket around a batch of membership changes: opening puts the pupils
// into one process-wide set, whose pupils the rebuild passes over; closing takes each of them
// out and rebuilds his part in every class with a per-pupil partition. A suspended bracket
// (a process-wide flag) does neither. All on the thread that owns the bases.
void OuvrirResynchronisationEleves(std::span<const uint32_t> AEleves);
void FermerResynchronisationEleves(TBaseViVur &ABase, std::span<const uint32_t> AEleves);
void SuspendreResynchronisationEleves(bool ASuspendre);
bool EleveEnAttenteDeResynchronisation(uint32_t AEleve);
