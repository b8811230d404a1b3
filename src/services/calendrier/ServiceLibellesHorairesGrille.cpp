/*
 * Passes the grids' two edits, a time and a sequence code, to the services that own those tables,
 * looking each one up in the base at the moment of the call and adding no check of its own.
 */
#include "services/calendrier/ServiceLibellesHorairesGrille.h"
#include "services/calendrier/ServiceLibelleHoraire.h"
#include "services/calendrier/ServiceSequenceHoraire.h"

#include "services/socle/ProxyServiceLocal.h"

#include "data/base/ServicesBase.h"

void TServiceLibellesHorairesGrille::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceLibellesHorairesGrille::IID));
}

void TServiceLibellesHorairesGrille::ModifierHoraire(TypePositionPlage APosition,
                                                     uint32_t APlaceDansJour,
                                                     const TDateTime &AHoraire) {
    // No transaction is opened here and nothing is caught, so a pair without a row comes back to
    // the grid as the time-label service's own exception.
    DonnerService<IServiceLibelleHoraire>(*BaseXi())->ModifierHoraire(APosition, APlaceDansJour,
                                                                      AHoraire);
}

void TServiceLibellesHorairesGrille::ModifierCodeSequence(uint32_t ASequence,
                                                          const QString &ACode) {
    DonnerService<IServiceSequenceHoraire>(*BaseXi())->ModifierCode(ASequence, ACode);
}
