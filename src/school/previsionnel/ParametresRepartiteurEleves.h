#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>

#include <array>
#include <cstdint>

// The criteria by which the pupils are spread over next year's classes.
enum TypeCritereRepartition : uint8_t {
    crEffectif,
    crAbsenteisme,
    crAge,
    crClasse,
    crComportement,
    crNiveauScolaire,
    crOptions1,
    crOptions2,
    crRedoublants,
    crRegime,
    crSexe,
    crVoeuxRegroupement,
    crVoeuxSeparation,
    crEtablissementOrigine,
};
constexpr int NombreCriteresRepartition = 14;
TAV_INFO_TYPE_ENUMERATION(TypeCritereRepartition, u"crEffectif", u"crAbsenteisme", u"crAge",
                          u"crClasse", u"crComportement", u"crNiveauScolaire", u"crOptions1",
                          u"crOptions2", u"crRedoublants", u"crRegime", u"crSexe",
                          u"crVoeuxRegroupement", u"crVoeuxSeparation", u"crEtablissementOrigine")

// Gather the pupils sharing the criterion's value, or spread them evenly.
enum TypeGenreRepartition : uint8_t { grHeterogene, grHomogene };
TAV_INFO_TYPE_ENUMERATION(TypeGenreRepartition, u"grHeterogene", u"grHomogene")

// 1 to 5.
using TypePoidsCritere = uint8_t;

struct TypeParametreCritereRepartition {
    bool Actif;
    TypeGenreRepartition Genre;
    TypePoidsCritere Poids;
};
static_assert(sizeof(TypeParametreCritereRepartition) == 3);
TAV_INFO_TYPE_ENREGISTREMENT(TypeParametreCritereRepartition, TAV_CHAMP(Actif), TAV_CHAMP(Genre),
                             TAV_CHAMP(Poids))

using TypeParametresRepartition =
    std::array<TypeParametreCritereRepartition, NombreCriteresRepartition>;

// "NC" for a value out of the enumeration.
QString LibelleCritere(TypeCritereRepartition ACritere);
QString LibelleGenreRepartition(TypeGenreRepartition AGenre);
// Weight 1 everywhere; only the headcount, the age and the sex active; the former class,
// the first options and the wishes to be together gathered, the others spread.
TypeParametresRepartition ParametresRepartitionParDefaut();
// What an automatic allocation forces: the headcount active, spread, weight 1; the wishes
// to be together gathered and those to be apart spread.
void ImposerCriteresFixes(TypeParametresRepartition &AParametres);
std::array<bool, NombreCriteresRepartition>
CriteresActifs(const TypeParametresRepartition &AParametres);
