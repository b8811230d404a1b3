#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/stages/OffreDeStage.h"

#include <QString>

#include <cstdint>

// "OFFREDESTAGE": the company and the kind required, the subject optional; who entered it a
// teacher or an internship supervisor (the administration: nobody).
struct TypeNetOffreDeStage {
    uint32_t Ident;
    uint32_t IdentEntreprise;
    uint32_t IdentTypeDeStage;
    uint32_t IdentSujetDeStage;
    QString SujetDetaille;
    QString Commentaire;
    int32_t Nombre;
    bool PublicationWeb;
    double DateCreation;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t IdentIndividu;
    TypeDuree Duree;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetOffreDeStage, TAV_CHAMP(Ident), TAV_CHAMP(IdentEntreprise),
                             TAV_CHAMP(IdentTypeDeStage), TAV_CHAMP(IdentSujetDeStage),
                             TAV_CHAMP(SujetDetaille), TAV_CHAMP(Commentaire), TAV_CHAMP(Nombre),
                             TAV_CHAMP(PublicationWeb), TAV_CHAMP_DATE(DateCreation),
                             TAV_CHAMP(GenreIndividu), TAV_CHAMP(IdentIndividu), TAV_CHAMP(Duree))

struct TDescriptionNetOffreDeStage {
    static const TReferenceVuz<TypeOffreDeStage, TypeNetOffreDeStage> References[3];
    static const TReferenceGenreVuz<TypeOffreDeStage, TypeNetOffreDeStage> Genres[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.SujetDetaille = ADe.SujetDetaille;
        AVers.Commentaire = ADe.Commentaire;
        AVers.Nombre = ADe.Nombre;
        AVers.PublicationWeb = ADe.PublicationWeb;
        AVers.DateCreation = ADe.DateCreation;
        AVers.GenreIndividu = ADe.GenreIndividu;
        AVers.Duree = ADe.Duree;
    }
};

class TNetOffreDeStage : public TNetRelationGenreVuz<TypeOffreDeStage, TypeNetOffreDeStage,
                                                     TDescriptionNetOffreDeStage> {
    TAV_CLASSE(TNetOffreDeStage, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored from 20 in a Dizudo or timetable base, 10 in a Dorvane one, always in the others.
struct TInstanciateurOffreDeStage {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
