/*
 * Sets up the table of web publication settings, with three indexes that all begin with the
 * parent, and declares each setting's reference to its parent in this same table.
 */
#include "school/communication/PublicationSurInternet.h"

#include "data/tables/references/Referencement.h"

using namespace Qt::StringLiterals;

TXiPublicationSurInternet_Base::TXiPublicationSurInternet_Base()
    : TXiClientServeur(u"TXiPublicationSurInternet"_s) {
    FIndexPereNomIndice = CreerIndex(true, {u"IdentPere"_s, u"Nom"_s, u"Indice"_s});
    FIndexPereNomRang = CreerIndex(false, {u"IdentPere"_s, u"Nom"_s, u"Rang"_s, u"Indice"_s});
    FIndexPere = CreerIndex(false, {u"IdentPere"_s});
    // The reference is held by IdentPere alone, as is this index.
    Referencements().ProposerIndex(*FIndexPere);
}

void TXiPublicationSurInternet_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // A root setting has no parent.
    DeclarerReferencementParIdent({u"IdentPere"_s}, this, true);
}
