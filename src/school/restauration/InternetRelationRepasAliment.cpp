/*
 * Links menus to foods through two indexes over the same pair of fields in opposite orders, so
 * that each lookup reads the index led by the field it is given. The menu-first index also refuses
 * a repeated pair.
 */
#include "school/restauration/InternetRelationRepasAliment.h"

#include "data/tables/references/Referencement.h"
#include "school/restauration/InternetAliment.h"
#include "school/restauration/InternetRepas.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeInternetRelationRepasAliment;

TXiInternetRelationRepasAliment_Base::TXiInternetRelationRepasAliment_Base(
    TXiInternetAliment &AAliments, TXiInternetRepas &ARepas)
    : TXiClientServeur(u"TXiInternetRelationRepasAliment"_s), FAliments(AAliments), FRepas(ARepas) {
    FIndexRepasAliment = CreerIndex(true, {u"NumeroInternetRepas"_s, u"NumeroInternetAliment"_s});
    // Left non-unique because the index above already refuses a second row for the same menu and
    // food.
    FIndexAlimentRepas = CreerIndex(false, {u"NumeroInternetAliment"_s, u"NumeroInternetRepas"_s});
    Referencements().ProposerIndex(*FIndexRepasAliment);
    Referencements().ProposerIndex(*FIndexAlimentRepas);
}

void TXiInternetRelationRepasAliment_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // Each row points to a food and to a menu, so both fields are declared against the tables
    // received by the constructor.
    DeclarerReferencement({u"NumeroInternetAliment"_s}, &FAliments, false);
    DeclarerReferencement({u"NumeroInternetRepas"_s}, &FRepas, false);
}

TCardinalDynArray TXiInternetRelationRepasAliment::RelationsDeRepas(uint32_t ARepas) const {
    return NumerosDeChamp(*FIndexRepasAliment, &TypeRelation::NumeroInternetRepas, ARepas, 1);
}

TCardinalDynArray TXiInternetRelationRepasAliment::RelationsDeAliment(uint32_t AAliment) const {
    return NumerosDeChamp(*FIndexAlimentRepas, &TypeRelation::NumeroInternetAliment, AAliment, 1);
}
