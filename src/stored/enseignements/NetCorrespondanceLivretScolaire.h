#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/enseignements/CorrespondanceLivretScolaire.h"

#include <cstdint>

// "CORRESPONDANCELIVRETSCOLAIRE": the group of subjects and the kind of teaching a pupil's
// service stands for in the report book; the group, the service and the pupil required.
struct TypeNetCorrespondanceLivretScolaire {
    uint32_t Ident;
    uint32_t IdentMetaMatiere;
    TypeGenreEnseignement GenreEnseignement;
    uint32_t IdentService;
    uint32_t IdentEleve;
    TDateTime Date;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetCorrespondanceLivretScolaire, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentMetaMatiere), TAV_CHAMP(GenreEnseignement),
                             TAV_CHAMP(IdentService), TAV_CHAMP(IdentEleve), TAV_CHAMP_DATE(Date))

// Before 2017 the kinds 6 and 7 stood in the other order: a specific language, then an optional
// one. The nine kinds are read against the current enumeration's range, then remapped.
struct TypeNetCorrespondanceLivretScolaireAvant2017 {
    uint32_t Ident;
    uint32_t IdentMetaMatiere;
    TypeGenreEnseignement GenreEnseignement;
    uint32_t IdentService;
    uint32_t IdentEleve;
    TDateTime Date;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetCorrespondanceLivretScolaireAvant2017, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentMetaMatiere), TAV_CHAMP(GenreEnseignement),
                             TAV_CHAMP(IdentService), TAV_CHAMP(IdentEleve), TAV_CHAMP_DATE(Date))

template <class TNet> struct TDescriptionNetCorrespondanceLivretScolaire {
    static const TReferenceVuz<TypeCorrespondanceLivretScolaire, TNet> References[3];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreEnseignement = ADe.GenreEnseignement;
        AVers.Date = ADe.Date;
    }
    static void CopierValeurs(const TypeNetCorrespondanceLivretScolaireAvant2017 &ADe,
                              TypeCorrespondanceLivretScolaire &AVers) {
        AVers.GenreEnseignement = GenreEnseignementDepuisAvant2017(ADe.GenreEnseignement);
        AVers.Date = ADe.Date;
    }
    static TypeGenreEnseignement GenreEnseignementDepuisAvant2017(TypeGenreEnseignement AGenre) {
        switch (AGenre) {
        case EnsLVFacultative: return EnsSectionLinguistique;
        case EnsSectionLinguistique: return EnsLVFacultative;
        default: return AGenre;
        }
    }
};

class TNetCorrespondanceLivretScolaire
    : public TNetRelationVuz<
          TypeCorrespondanceLivretScolaire, TypeNetCorrespondanceLivretScolaire,
          TDescriptionNetCorrespondanceLivretScolaire<TypeNetCorrespondanceLivretScolaire>> {
    TAV_CLASSE(TNetCorrespondanceLivretScolaire, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

class TNetCorrespondanceLivretScolaireAvant2017
    : public TNetRelationAncienneVuz<TypeCorrespondanceLivretScolaire,
                                     TypeNetCorrespondanceLivretScolaireAvant2017,
                                     TDescriptionNetCorrespondanceLivretScolaire<
                                         TypeNetCorrespondanceLivretScolaireAvant2017>> {
    TAV_CLASSE(TNetCorrespondanceLivretScolaireAvant2017, TNetViVur)
public:
    using TNetRelationAncienneVuz::TNetRelationAncienneVuz;
};

// Stored in every version.
struct TInstanciateurCorrespondanceLivretScolaire {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
