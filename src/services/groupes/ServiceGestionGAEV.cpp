#include "services/groupes/ServiceGestionGAEV.h"

#include "services/socle/ProxyServiceLocal.h"

#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/requetes/RequetesRessource.h"

using G = TypeGenreRessource;

void TServiceGestionGAEV::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceIntegriteGAEV::IID));
}

bool TServiceGestionGAEV::ComposanteCompatibleAvecGroupe(uint32_t ANumeroGroupe,
                                                         TypeGenreRessource AGenreComposante,
                                                         uint32_t ANumeroComposante) {
    const TBaseViVur &base = *BaseViVur();
    const TXiRelationGroupeComposante &composantes = *base.XiRelationGroupeComposante;
    if (composantes.GroupeSansComposante(ANumeroGroupe)) return true;
    // Only groups and parts can be variable-size.
    const auto gaev = [&](G AGenre, uint32_t ANumero) {
        return (AGenre == G::Groupe || AGenre == G::PartieDivision) &&
               base.RequetesRessource->EstRessourceGaev(AGenre, ANumero);
    };
    const bool groupeGaev = gaev(G::Groupe, ANumeroGroupe);
    if (gaev(AGenreComposante, ANumeroComposante) != groupeGaev) return false;
    if (groupeGaev && AGenreComposante == G::PartieDivision &&
        composantes.ClassesDuGroupe(ANumeroGroupe)
            .contains(base.XiPartieDeClasse->GetNumeroClasse(ANumeroComposante)))
        return false;
    return true;
}
