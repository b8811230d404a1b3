/*
 * Declares two stored layouts of the same relation, both read into one article type. In the
 * current layout the duration is a plain value that CopierValeurs moves. In the older one it is a
 * number of half places, so its description adds Completer, which receives the table in order to
 * reach the grid. Instancier decides which table class reads a given base.
 */
#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/enseignements/RelationMatiereMEFGEP.h"

#include <cstdint>

// "RELATIONMATIEREMEFGEP": a national subject of a national course of study, its weekly duration
// and the way it is chosen.
struct TypeNetRelationMatiereMEFGEP {
    uint32_t Ident;
    uint32_t IdentMatiereGEP;
    uint32_t IdentMEFGEP;
    // Independent of the grid, unlike the count in the older layout, so it is copied without
    // conversion.
    TypeDuree DureeService;
    TypeModaliteDElection ModaliteDElection;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationMatiereMEFGEP, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentMatiereGEP), TAV_CHAMP(IdentMEFGEP),
                             TAV_CHAMP(DureeService), TAV_CHAMP(ModaliteDElection))

struct TDescriptionNetRelationMatiereMEFGEP {
    static const TReferenceVuz<TypeRelationMatiereMEFGEP, TypeNetRelationMatiereMEFGEP>
        References[2];
    // Works in both directions because the two fields have the same names and compatible types in
    // record and article.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.DureeService = ADe.DureeService;
        AVers.ModaliteDElection = ADe.ModaliteDElection;
    }
};

// Uses the genre base class, although the description declares no Genres: both ends have a fixed
// table.
class TNetRelationMatiereMEFGEP
    : public TNetRelationGenreVuz<TypeRelationMatiereMEFGEP, TypeNetRelationMatiereMEFGEP,
                                  TDescriptionNetRelationMatiereMEFGEP> {
    TAV_CLASSE(TNetRelationMatiereMEFGEP, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// The layout read below 2017: the duration in half grid places, and three durations no
// longer kept.
struct TypeNetRelationMatiereMEFGEPAvant2017_0_0 {
    uint32_t Ident;
    uint32_t IdentMatiereGEP;
    uint32_t IdentMEFGEP;
    // Same name as in the current layout but another unit: 4 here means two whole places. It must
    // not be assigned directly to the article's duration.
    uint32_t DureeService;
    // This field and the next two have no counterpart in the article and are not copied. They stay
    // declared so that the record still matches what is stored.
    uint32_t DureeMinimum;
    uint32_t DureeMaximum;
    uint32_t DureeDedoublee;
    TypeModaliteDElection ModaliteDElection;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationMatiereMEFGEPAvant2017_0_0, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentMatiereGEP), TAV_CHAMP(IdentMEFGEP),
                             TAV_CHAMP(DureeService), TAV_CHAMP(DureeMinimum),
                             TAV_CHAMP(DureeMaximum), TAV_CHAMP(DureeDedoublee),
                             TAV_CHAMP(ModaliteDElection))

struct TDescriptionNetRelationMatiereMEFGEPAvant2017_0_0 {
    static const TReferenceVuz<TypeRelationMatiereMEFGEP, TypeNetRelationMatiereMEFGEPAvant2017_0_0>
        References[2];
    static void CopierValeurs(const TypeNetRelationMatiereMEFGEPAvant2017_0_0 &ADe,
                              TypeRelationMatiereMEFGEP &AVers);
    // Needs ATable because the length of a place belongs to the base, not to the record.
    static void Completer(const TNetViVur &ATable, TPtr<IErreur> &AErreurs,
                          const TypeNetRelationMatiereMEFGEPAvant2017_0_0 &ADe,
                          TypeRelationMatiereMEFGEP &AVers);
};

class TNetRelationMatiereMEFGEPAvant2017_0_0
    : public TNetRelationGenreAncienneVuz<TypeRelationMatiereMEFGEP,
                                          TypeNetRelationMatiereMEFGEPAvant2017_0_0,
                                          TDescriptionNetRelationMatiereMEFGEPAvant2017_0_0> {
    TAV_CLASSE(TNetRelationMatiereMEFGEPAvant2017_0_0, TNetViVur)
public:
    using TNetRelationGenreAncienneVuz::TNetRelationGenreAncienneVuz;
};

// Stored in every base but common bases from 20.
struct TInstanciateurRelationMatiereMEFGEP {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
