#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/suivi/VisiteMedicale.h"

#include <QString>

#include <cstdint>

// "VISITEMEDICALE": a pupil's medical visit (the pupil required), the visitor optional through
// the table of its genre; enciphered from 27.
struct TypeNetVisiteMedicale {
    uint32_t Ident;
    TDateTime Date;
    uint32_t IdentEleve;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t IdentIndividu;
    double Taille;
    double Poids;
    QString Commentaire;
    TypeAvisMedicalDerogation AvisMedicalDerogation;
    QString CommentaireStage;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetVisiteMedicale, TAV_CHAMP(Ident), TAV_CHAMP_DATE(Date),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(IdentIndividu), TAV_CHAMP(Taille), TAV_CHAMP(Poids),
                             TAV_CHAMP(Commentaire), TAV_CHAMP(AvisMedicalDerogation),
                             TAV_CHAMP(CommentaireStage))

struct TDescriptionNetVisiteMedicale {
    static const TReferenceVuz<TypeVisiteMedicale, TypeNetVisiteMedicale> References[1];
    static const TReferenceGenreVuz<TypeVisiteMedicale, TypeNetVisiteMedicale> Genres[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Date = ADe.Date;
        AVers.GenreIndividu = ADe.GenreIndividu;
        AVers.Taille = ADe.Taille;
        AVers.Poids = ADe.Poids;
        AVers.Commentaire = ADe.Commentaire;
        AVers.AvisMedicalDerogation = ADe.AvisMedicalDerogation;
        AVers.CommentaireStage = ADe.CommentaireStage;
    }
};

class TNetVisiteMedicale : public TNetRelationGenreVuz<TypeVisiteMedicale, TypeNetVisiteMedicale,
                                                       TDescriptionNetVisiteMedicale> {
    TAV_CLASSE(TNetVisiteMedicale, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored from 26 whatever the product.
struct TInstanciateurVisiteMedicale {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
