/*
 * Ties the orientation comment record to its table: the base class holds the label index and the
 * concrete class adds nothing to it.
 */
#pragma once

#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// A ready-made orientation comment.
struct TypeCommentaireOrientation {
    uint32_t Ident;
    QString Libelle; // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeCommentaireOrientation, TAV_CHAMP(Ident), TAV_CHAMP(Libelle))

class TXiCommentaireOrientation_Base : public TXiClientServeur<TypeCommentaireOrientation> {
    TAV_CLASSE_XI(TXiCommentaireOrientation_Base, TXiClientServeur_)
public:
    TXiCommentaireOrientation_Base();

protected:
    // Set by the constructor; two rows with equal labels cannot both enter it.
    TIndexComparaison<TypeCommentaireOrientation> *FIndexLibelle; // unique
};

class TXiCommentaireOrientation : public TXiCommentaireOrientation_Base {
    TAV_CLASSE_XI(TXiCommentaireOrientation, TXiCommentaireOrientation_Base)
};
