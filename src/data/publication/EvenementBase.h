#pragma once

#include "core/services/Methode.h"

#include <cstdint>

// The events of a base, as its stored form and its publisher announce them.
enum TypeEvenementNetBase : uint8_t {
    evt_NomBaseChange = 0,
    evt_ChargementBaseChange = 1,
    evt_AvantLectureDonnees = 2,
    evt_FinLectureParametresBase = 3,
    evt_FinLectureDonnees = 4,
    evt_FinLectureBase = 5,
    evt_FinLectureParametresUtilisateurs = 6,
    evt_DebutEnregistrerSous = 7,
    evt_FinEnregistrerSous = 8,
    evt_DebutEnregistrerParametresUtilisateur = 9,
    evt_DebutEnregistrer = 10,
    evt_FinEnregistrer = 11,
    evt_AvantEcritureBase = 12,
    evt_AvantFermetureBase = 13,
    evt_ApresFermetureBase = 14,
    evt_DestructionBase = 15,
    evt_GestionProxiesSurOuvertureBase = 16,
    evt_ReussiteEcritureBase = 17,
    evt_EchecEcritureBase = 18,
    evt_ChangementIdentifiantBase = 19,
};

// A handler of the base's events (code and object): it receives the event kind.
using TypeEvenementBase = void(TypeEvenementNetBase AEvenement);
using TypeCallbackEvenementBase = TMethode<TypeEvenementBase>;
