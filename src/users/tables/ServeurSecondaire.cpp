/*
 * Indexes the secondary servers, declares their link to a data server and lists those attached to
 * a given one. The composite index does double duty: it enforces uniqueness and serves the search
 * by data server.
 */
#include "users/tables/ServeurSecondaire.h"

#include "data/tables/references/Referencement.h"

using namespace Qt::StringLiterals;

TXiServeurSecondaire_Base::TXiServeurSecondaire_Base(TXiServeurDonnees &AServeurs)
    : TXiClientServeur(u"TXiServeurSecondaire"_s), FServeurs(AServeurs) {
    FIndexGUID = CreerIndex(true, {u"GUID"_s});
    FIndexServeurGenreNom =
        CreerIndex(true, {u"NumeroServeurDonnees"_s, u"Genre"_s, u"NomPublie"_s});
    // Only this index is offered, as it starts with the one field declared as a reference.
    Referencements().ProposerIndex(*FIndexServeurGenreNom);
}

void TXiServeurSecondaire_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroServeurDonnees"_s}, &FServeurs, false);
}

void TXiServeurSecondaire::ValeursParDefautDe(TypeServeurSecondaire &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.Synchronise = true;
}

TCardinalDynArray TXiServeurSecondaire::ServeursSecondairesDuServeur(uint32_t AServeur) const {
    TypeServeurSecondaire cle{};
    cle.NumeroServeurDonnees = AServeur;
    // Comparing only the first key field returns servers of every kind and name; the full key
    // would also demand kind 0 and an empty name.
    return FIndexServeurGenreNom->NumerosDeCle(&cle, 1);
}
