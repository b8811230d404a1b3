#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/ReferenceGenreVuz.h"

#include "school/viescolaire/RelationProfilAutorisationNaturePunitionSanction.h"

#include <cstdint>

// "RELATIONPROFILAUTORISATIONNATUREPUNITIONSANCTION": a punishment or sanction nature a rights
// profile may give; the profile and the nature each through the table of its kind.
struct TypeNetRelationProfilAutorisationNaturePunitionSanction {
    uint32_t Ident;
    TypeGenreProfilAutorisation GenreProfilAutorisation;
    uint32_t IdentProfilAutorisation;
    TypeGenreNaturePunitionSanction GenreNature;
    uint32_t IdentNature;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationProfilAutorisationNaturePunitionSanction,
                             TAV_CHAMP(Ident), TAV_CHAMP(GenreProfilAutorisation),
                             TAV_CHAMP(IdentProfilAutorisation), TAV_CHAMP(GenreNature),
                             TAV_CHAMP(IdentNature))

struct TDescriptionNetRelationProfilAutorisationNaturePunitionSanction {
    static const TReferenceGenreVuz<TypeRelationProfilAutorisationNaturePunitionSanction,
                                    TypeNetRelationProfilAutorisationNaturePunitionSanction>
        Genres[2];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreProfilAutorisation = ADe.GenreProfilAutorisation;
        AVers.GenreNature = ADe.GenreNature;
    }
};

class TNetRelationProfilAutorisationNaturePunitionSanction
    : public TNetRelationGenreVuz<TypeRelationProfilAutorisationNaturePunitionSanction,
                                  TypeNetRelationProfilAutorisationNaturePunitionSanction,
                                  TDescriptionNetRelationProfilAutorisationNaturePunitionSanction> {
    TAV_CLASSE(TNetRelationProfilAutorisationNaturePunitionSanction, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Each predefined sanction nature (origins 1 to 9), then each predefined punishment nature
// (origins 1 to 4), that no teacher profile may give is given by every teacher profile; the
// same for the staff profiles. A nature with one profile of a kind keeps its profiles of that
// kind; a nature the base lacks is skipped. A refused row is reported and the others made.
class TGestionnaireArticlesInitiauxRelationProfilAutorisationNaturePunitionSanction
    : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxRelationProfilAutorisationNaturePunitionSanction,
               TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 27; the manager is declared in every base.
struct TInstanciateurRelationProfilAutorisationNaturePunitionSanction {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
