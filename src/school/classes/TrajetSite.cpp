/*
 * Stores directed travel times between sites and finds them by departure, by arrival or by exact
 * pair. Two indexes hold the same two fields in opposite orders, one for each listing, and the
 * first also serves the exact lookup.
 */
#include "school/classes/TrajetSite.h"

#include "data/tables/references/Referencement.h"
#include "school/classes/Site.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiTrajetSite_Base::TXiTrajetSite_Base(TXiSite &ASites)
    : TXiClientServeur(u"TXiTrajetSite"_s), FSites(ASites) {
    // Unique for the ordered pair: 1 to 2 and 2 to 1 are separate rows and may have different
    // times.
    FIndexAB = CreerIndex(true, {u"NumeroSiteA"_s, u"NumeroSiteB"_s});
    FIndexBA = CreerIndex(false, {u"NumeroSiteB"_s, u"NumeroSiteA"_s});
    Referencements().ProposerIndex(*FIndexAB);
    Referencements().ProposerIndex(*FIndexBA);
}

void TXiTrajetSite_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroSiteA"_s}, &FSites, false);
    DeclarerReferencement({u"NumeroSiteB"_s}, &FSites, false);
}

TCardinalDynArray TXiTrajetSite::TrajetsDepuisSite(uint32_t ASite) const {
    return NumerosDeChamp(*FIndexAB, &TypeTrajetSite::NumeroSiteA, ASite, 1);
}

TCardinalDynArray TXiTrajetSite::TrajetsVersSite(uint32_t ASite) const {
    return NumerosDeChamp(*FIndexBA, &TypeTrajetSite::NumeroSiteB, ASite, 1);
}

bool TXiTrajetSite::DureeTrajet(uint32_t ASiteA, uint32_t ASiteB, TypeDuree &ADuree) const {
    // Only the two indexed fields matter for the search. When no row matches, ADuree is left
    // untouched.
    TypeTrajetSite cle{};
    cle.NumeroSiteA = ASiteA;
    cle.NumeroSiteB = ASiteB;
    const TypeTrajetSite *t = Get(FIndexAB->NumeroDeCle(&cle));
    if (!t) return false;
    ADuree = t->DureeTrajet;
    return true;
}
