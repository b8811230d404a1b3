/*
 * Adds a staff member's link to a resource as a new row of the school base and hands back its
 * number.
 */
#include "services/professeurs/ServiceRelationPersonnelRessource.h"

#include "services/socle/ProxyServiceLocal.h"

#include "school/base/BaseViVur.h"
#include "school/familles/RelationPersonnelRessource.h"

void TServiceRelationPersonnelRessource::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRelationPersonnelRessource::IID));
}

void TServiceRelationPersonnelRessource::Creer(uint32_t ANumeroPersonnel,
                                               TypeGenreRessource AGenreRessource,
                                               uint32_t ANumeroRessource, uint32_t &ANumeroCree) {
    TXiRelationPersonnelRessource &liens = *BaseViVur()->XiRelationPersonnelRessource;
    // The table's default record supplies the fields this call is not given.
    TypeRelationPersonnelRessource r = liens.Defaut();
    r.NumeroPersonnel = ANumeroPersonnel;
    r.GenreRessource = AGenreRessource;
    r.NumeroRessource = ANumeroRessource;
    // Zeroed first, so that a creation that throws leaves 0 with the caller, not an older number.
    ANumeroCree = 0;
    ANumeroCree = liens.Creer(r);
}
