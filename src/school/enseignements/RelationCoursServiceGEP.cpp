/*
 * Links courses to services and reads the links from either end. The constructor builds two
 * indexes over the same two fields in opposite orders, and each lookup uses the index that starts
 * with the number it is given.
 */
#include "school/enseignements/RelationCoursServiceGEP.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationCoursServiceGEP_Base::TXiRelationCoursServiceGEP_Base(TXiClientServeur_ &ACours,
                                                                 TXiServiceGEP &AServices)
    : TXiClientServeur(u"TXiRelationCoursServiceGEP"_s), FCours(ACours), FServices(AServices) {
    FIndexCoursService = CreerIndex(true, {u"NumeroCoursTav"_s, u"NumeroServiceGEP"_s});
    // The reversed pair keeps one service's rows together: service 7 linked to courses 3 and 5
    // gives neighbouring entries (7, 3) and (7, 5).
    FIndexServiceCours = CreerIndex(false, {u"NumeroServiceGEP"_s, u"NumeroCoursTav"_s});
    // Both pointers are dereferenced here, so this must follow the two CreerIndex calls.
    for (auto *index : {FIndexCoursService, FIndexServiceCours})
        Referencements().ProposerIndex(*index);
}

void TXiRelationCoursServiceGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroCoursTav"_s}, &FCours, false);
    DeclarerReferencement({u"NumeroServiceGEP"_s}, &FServices, false);
}

TCardinalDynArray TXiRelationCoursServiceGEP::RelationsDeCours(uint32_t ACours) const {
    return NumerosDeChamp(*FIndexCoursService, &TypeRelationCoursServiceGEP::NumeroCoursTav, ACours,
                          1);
}

TCardinalDynArray TXiRelationCoursServiceGEP::RelationsDeServiceGEP(uint32_t AService) const {
    return NumerosDeChamp(*FIndexServiceCours, &TypeRelationCoursServiceGEP::NumeroServiceGEP,
                          AService, 1);
}
