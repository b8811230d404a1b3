/*
 * Finds the token row of a user for one cloud service, through an index on the same three fields
 * that the lookup fills in its key.
 */
#include "school/synchro/ClientsRestOAuth2CP.h"

#include "data/tables/references/Referencement.h"

using namespace Qt::StringLiterals;

TXiClientsRestOAuth2CP_Base::TXiClientsRestOAuth2CP_Base()
    : TXiClientServeur(u"TXiClientsRestOAuth2CP"_s) {
    FIndexUtilisateurClient =
        CreerIndex(false, {u"_GenreUtilisateur"_s, u"NumeroUtilisateur"_s, u"TypeClientRest"_s});
    // Genre and number come first, so the rows of one owner lie together whatever the service.
    Referencements().ProposerIndex(*FIndexUtilisateurClient);
}

uint32_t TXiClientsRestOAuth2CP::NumeroClientRest(int32_t AGenreUtilisateur,
                                                  uint32_t ANumeroUtilisateur,
                                                  TypeClientRest AClient) const {
    TypeClientsRestOAuth2CP cle{};
    cle.GenreUtilisateur_ = AGenreUtilisateur;
    cle.NumeroUtilisateur = ANumeroUtilisateur;
    cle.TypeClientRest = AClient;
    return FIndexUtilisateurClient->NumeroDeCle(&cle);
}
