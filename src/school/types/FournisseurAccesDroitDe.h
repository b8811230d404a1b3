#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/services/InterfaceDecrite.h"
#include "school/types/RessourceEx.h"

#include <cstdint>

// The one question grids and searches ask: on this kind of grid, for this purpose, may the
// user do this action on this detail, for these resources?
enum TypeDroitSurAcces : uint8_t {
    DSa_Rencontre,
    DSa_Conseil,
    DSa_CreneauxLibre,
    DSa_Annuel,
    DSa_Cycle
};
TAV_INFO_TYPE_ENUMERATION(TypeDroitSurAcces, u"DSa_Rencontre", u"DSa_Conseil", u"DSa_CreneauxLibre",
                          u"DSa_Annuel", u"DSa_Cycle")
enum TypeDroitPourAcces : uint8_t {
    DPa_Global,
    DPa_Indispo,
    DPa_Cours,
    DPa_Parametre,
    DPa_Absence,
    DPa_Remplacement
};
TAV_INFO_TYPE_ENUMERATION(TypeDroitPourAcces, u"DPa_Global", u"DPa_Indispo", u"DPa_Cours",
                          u"DPa_Parametre", u"DPa_Absence", u"DPa_Remplacement")
enum TypeDroitDeAcces : uint8_t { DEa_Voir, DEa_Modifier, DEa_Creer };
TAV_INFO_TYPE_ENUMERATION(TypeDroitDeAcces, u"DEa_Voir", u"DEa_Modifier", u"DEa_Creer")
enum TypeDroitQuoiAcces : uint8_t {
    DQa_Global,
    DQa_Place,
    DQa_Duree,
    DQa_LibelleHoraire,
    DQa_Frequence,
    DQa_Professeur,
    DQa_Salle,
    DQa_Personnel,
    DQa_Materiel,
    DQa_Scission
};
TAV_INFO_TYPE_ENUMERATION(TypeDroitQuoiAcces, u"DQa_Global", u"DQa_Place", u"DQa_Duree",
                          u"DQa_LibelleHoraire", u"DQa_Frequence", u"DQa_Professeur", u"DQa_Salle",
                          u"DQa_Personnel", u"DQa_Materiel", u"DQa_Scission")

// Every provider is a subscriber of the multi-cast invoker of this interface (the global
// event hub's manager); the first that sets AGere decides, the others see it set and leave
// the answer alone. ANo: the object concerned (a course, a meeting session) or 0. The
// resources, or numbers, for which the answer is no go to the ...HorsCptr list.
#define TAV_METHODES_IFournisseurAccesDroitDe(METHODE)                                             \
    METHODE(void, EstPossibleSurPourDeQuoi, (ENTREE, TypeDroitSurAcces, ASur),                     \
            (ENTREE, TypeDroitPourAcces, APour), (ENTREE, TypeDroitDeAcces, ADe),                  \
            (ENTREE, TypeDroitQuoiAcces, AQuoi), (VAR, bool, AGere), (VAR, bool, ACptr),           \
            (ENTREE, uint32_t, ANo), (OUVERT, TypeRessourceEx, ARessourcesEx),                     \
            (VAR, TypeRessourceExDynArray, ARessourcesExHorsCptr))                                 \
    METHODE(void, EstPossibleSurPourDeQuoiNumeros, (ENTREE, TypeDroitSurAcces, ASur),              \
            (ENTREE, TypeDroitPourAcces, APour), (ENTREE, TypeDroitDeAcces, ADe),                  \
            (ENTREE, TypeDroitQuoiAcces, AQuoi), (VAR, bool, AGere), (VAR, bool, ACptr),           \
            (ENTREE, uint32_t, ANo), (OUVERT, uint32_t, ANumeros),                                 \
            (VAR, TCardinalDynArray, ANumerosHorsCptr))
TAV_INTERFACE_DECRITE(IFournisseurAccesDroitDe, IInterface,
                      "{C2F94A6B-3E17-4D58-8B0C-5A71E9D4F203}",
                      TAV_METHODES_IFournisseurAccesDroitDe)
