#include "services/annee/UtilitaireAnneeScolaire.h"

#include <algorithm>
#include <cstdlib>

namespace {

TypeDomaine Intervalle(int32_t ADebut, int32_t AFin) {
    TypeDomaine r;
    if (ADebut < 1) ADebut = 1;
    if (AFin > 62) AFin = 62;
    if (ADebut <= AFin) r.AjouterIntervalle(uint32_t(ADebut), uint32_t(AFin));
    return r;
}

} // namespace

TypeDomaine TUtilitaireAnneeScolaire::AnneeNouvelle() const {
    return Intervalle(1, FNouveauDernierCycle - FDecalage);
}

bool TUtilitaireAnneeScolaire::DecalerDomaineSiPossible(TypeDomaine &ADomaine, bool AEtendre,
                                                        bool AGarderPlein) const {
    if (!FActif || ADomaine == DomainePlein) return true;
    if (ADomaine == Intervalle(1, FAncienDernierCycle)) {
        ADomaine = AGarderPlein ? DomainePlein : AnneeNouvelle();
        return true;
    }
    const int32_t premier = ADomaine.PremierCycle(), dernier = ADomaine.DernierCycle();
    if (dernier < FDecalage + 1 || premier > FNouveauDernierCycle) {
        ADomaine.Vider();
        return false;
    }
    TypeDomaine r;
    if (AEtendre && FDecalage < 0 && premier == 1)
        r.AjouterDomaine(Intervalle(1, std::min(62, std::abs(FDecalage))));
    const int32_t ancienFinNouveau = FAncienDernierCycle - FDecalage;
    if (AEtendre && FNouveauDernierCycle > FAncienDernierCycle && dernier == FAncienDernierCycle &&
        ancienFinNouveau > 0 && ancienFinNouveau <= 62)
        r.AjouterDomaine(Intervalle(ancienFinNouveau, FNouveauDernierCycle - FDecalage));
    const int32_t fin = std::min(62, FNouveauDernierCycle - FDecalage);
    for (int32_t c = premier; c <= dernier; ++c) {
        if (!ADomaine.Contient(uint32_t(c))) continue;
        const int32_t nouveau = c - FDecalage;
        if (nouveau > 0 && nouveau <= fin) r.AjouterCycle(uint32_t(nouveau));
    }
    ADomaine = AGarderPlein && r == AnneeNouvelle() ? DomainePlein : r;
    return true;
}
