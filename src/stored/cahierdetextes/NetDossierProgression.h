/*
 * Describes the stored form of a progression's folder and its link with the article in memory. The
 * relation base takes the progression from References and the plain fields from CopierValeurs,
 * whose single template serves both reading and writing.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/cahierdetextes/DossierProgression.h"

#include <QString>

#include <cstdint>

// "DOSSIERPROGRESSION": a folder of a teaching progression, the progression required.
struct TypeNetDossierProgression {
    uint32_t Ident;
    uint32_t IdentProgression;
    QString Titre;
    int32_t Ordre;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDossierProgression, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentProgression), TAV_CHAMP(Titre), TAV_CHAMP(Ordre))

struct TDescriptionNetDossierProgression {
    static const TReferenceVuz<TypeDossierProgression, TypeNetDossierProgression> References[1];
    // Relies on equal field names in record and article. The progression is left out because it
    // changes from identifier to number.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Titre = ADe.Titre;
        AVers.Ordre = ADe.Ordre;
    }
};

class TNetDossierProgression
    : public TNetRelationVuz<TypeDossierProgression, TypeNetDossierProgression,
                             TDescriptionNetDossierProgression> {
    TAV_CLASSE(TNetDossierProgression, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20.
struct TInstanciateurDossierProgression {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
