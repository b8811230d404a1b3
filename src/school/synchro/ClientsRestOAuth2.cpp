/*
 * Ties each token row to its owner, in the table that the owner's genre selects.
 */
#include "school/synchro/ClientsRestOAuth2.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

void TXiClientsRestOauth2::DeclarerReferencements() {
    TXiClientsRestOAuth2CP::DeclarerReferencements();
    DeclarerReferenceAuteur(*this, u"NumeroUtilisateur"_s, u"_GenreUtilisateur"_s, true);
}
