/*
 * Defines the stored form of a host structure and the handler that converts it, driven by a
 * description: the plain values are copied by name and the contact details go through a reference.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/viescolaire/StructureAccueil.h"

#include <QString>

#include <cstdint>

// "STRUCTUREACCUEIL": the structures that take excluded pupils in, their contact details optional.
struct TypeNetStructureAccueil {
    uint32_t Ident;
    QString Nom;
    // Not a row number: it has to be translated through the contact details table.
    uint32_t IdentCoordonnees;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetStructureAccueil, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(IdentCoordonnees))

struct TDescriptionNetStructureAccueil {
    static const TReferenceVuz<TypeStructureAccueil, TypeNetStructureAccueil> References[1];
    // Either type can be the source, so one body serves both directions; a new plain field must
    // bear the same name in both.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Nom = ADe.Nom;
    }
};

class TNetStructureAccueil : public TNetRelationVuz<TypeStructureAccueil, TypeNetStructureAccueil,
                                                    TDescriptionNetStructureAccueil> {
    TAV_CLASSE(TNetStructureAccueil, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 22.
struct TInstanciateurStructureAccueil {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
