#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <QString>

#include <cstdint>

// The genre of a teaching in the school report book. Ordinals are the stored values.
enum TypeGenreEnseignement : uint8_t {
    EnsCommun,
    EnsSpecifique,
    EnsSpecifiqueOptionnel,
    EnsSpecialite,
    EnsFacultatif,
    EnsLV,            // a modern language
    EnsLVFacultative, // an optional modern language
    EnsSectionLinguistique,
    EnsAutres
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreEnseignement, u"EnsCommun", u"EnsSpecifique",
                          u"EnsSpecifiqueOptionnel", u"EnsSpecialite", u"EnsFacultatif", u"EnsLV",
                          u"EnsLVFacultative", u"EnsSectionLinguistique", u"EnsAutres")
// Two bytes: bit n is genre n.
using TypeEnsembleGenreEnseignement = TEnsembleDe<TypeGenreEnseignement, EnsCommun, EnsAutres>;
TAV_INFO_TYPE_ENSEMBLE(TypeEnsembleGenreEnseignement, TypeGenreEnseignement, 0, 8)

// The older stored layouts' forms of the same genres, read only when converting them.
enum TypeGenreEnseignementAvant2017 : uint8_t {
    EnsCommunAvant2017,
    EnsSpecifiqueAvant2017,
    EnsSpecifiqueOptionnelAvant2017,
    EnsSpecialiteAvant2017,
    EnsFacultatifAvant2017,
    EnsLVAvant2017,
    EnsLvSpecifiqueAvant2017,
    EnsLVFacultativeAvant2017,
    EnsAutresAvant2017
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreEnseignementAvant2017, u"EnsCommunAvant2017",
                          u"EnsSpecifiqueAvant2017", u"EnsSpecifiqueOptionnelAvant2017",
                          u"EnsSpecialiteAvant2017", u"EnsFacultatifAvant2017", u"EnsLVAvant2017",
                          u"EnsLvSpecifiqueAvant2017", u"EnsLVFacultativeAvant2017",
                          u"EnsAutresAvant2017")

enum TypeGenreEnseignementAvant26_0_0 : uint8_t {
    EnsCommunAvant26_0_0,
    EnsSpecifiqueAvant26_0_0,
    EnsSpecifiqueOptionnelAvant26_0_0,
    EnsSpecialiteAvant26_0_0,
    EnsFacultatifAvant26_0_0,
    EnsLVAvant26_0_0,
    EnsLvSpecifiqueAvant26_0_0,
    EnsLVFacultativeAvant26_0_0,
    EnsAutresAvant26_0_0,
    EnsHorsLivretAvant26_0_0
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreEnseignementAvant26_0_0, u"EnsCommunAvant26_0_0",
                          u"EnsSpecifiqueAvant26_0_0", u"EnsSpecifiqueOptionnelAvant26_0_0",
                          u"EnsSpecialiteAvant26_0_0", u"EnsFacultatifAvant26_0_0",
                          u"EnsLVAvant26_0_0", u"EnsLvSpecifiqueAvant26_0_0",
                          u"EnsLVFacultativeAvant26_0_0", u"EnsAutresAvant26_0_0",
                          u"EnsHorsLivretAvant26_0_0")

// The genre whose value name is ATexte, compared case-sensitively; false, AGenre untouched,
// when no name matches.
bool GenreEnseignementDeNom(const QString &ATexte, TypeGenreEnseignement &AGenre);
