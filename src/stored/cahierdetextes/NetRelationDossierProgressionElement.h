#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/cahierdetextes/RelationDossierProgressionElement.h"

#include <cstdint>

// "RELATIONDOSSIERPROGRESSIONELEMENT": a lesson content or a homework of a progression folder, at
// its rank, with the teacher it belongs to.
struct TypeNetRelationDossierProgressionElement {
    uint32_t Ident;
    uint32_t IdentDossierProgression;
    TypeGenreElementCDT GenreElementCDT;
    uint32_t IdentElementCDT;
    int32_t Ordre;
    bool EstPublic;
    uint32_t IdentProfesseur;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationDossierProgressionElement, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentDossierProgression), TAV_CHAMP(GenreElementCDT),
                             TAV_CHAMP(IdentElementCDT), TAV_CHAMP(Ordre), TAV_CHAMP(EstPublic),
                             TAV_CHAMP(IdentProfesseur))

struct TDescriptionNetRelationDossierProgressionElement {
    static const TReferenceVuz<TypeRelationDossierProgressionElement,
                               TypeNetRelationDossierProgressionElement>
        References[2];
    static const TReferenceGenreVuz<TypeRelationDossierProgressionElement,
                                    TypeNetRelationDossierProgressionElement>
        Genres[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreElementCDT = ADe.GenreElementCDT;
        AVers.Ordre = ADe.Ordre;
        AVers.EstPublic = ADe.EstPublic;
    }
};

class TNetRelationDossierProgressionElement
    : public TNetRelationGenreVuz<TypeRelationDossierProgressionElement,
                                  TypeNetRelationDossierProgressionElement,
                                  TDescriptionNetRelationDossierProgressionElement> {
    TAV_CLASSE(TNetRelationDossierProgressionElement, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored from 20.
struct TInstanciateurRelationDossierProgressionElement {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
