/*
 * Declares the record of an outside structure and its table, which keeps names unique and ties
 * each row to an optional address record.
 */
#pragma once

#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

class TXiCoordonnees;

// An outside structure that receives a sanctioned pupil.
struct TypeStructureAccueil {
    uint32_t Ident;
    QString Nom;                // unique
    uint32_t NumeroCoordonnees; // its address and contacts; 0: none
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeStructureAccueil, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(NumeroCoordonnees))

class TXiStructureAccueil : public TXiClientServeur<TypeStructureAccueil> {
    TAV_CLASSE_XI(TXiStructureAccueil, TXiClientServeur_)
public:
    explicit TXiStructureAccueil(TXiCoordonnees &ACoordonnees);
    void DeclarerReferencements() override;

private:
    // Held by reference, so the address table must outlive this one.
    TXiCoordonnees &FCoordonnees;
    TIndexComparaison<TypeStructureAccueil> *FIndexNom;
    // Not unique: several structures may share one address record, and many may have 0.
    TIndexComparaison<TypeStructureAccueil> *FIndexCoordonnees;
};
