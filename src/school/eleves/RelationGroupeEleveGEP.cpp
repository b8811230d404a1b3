/*
 * Stores the membership of pupils in groups and lists it from either side. The row queries return
 * relation numbers, and ElevesDeGroupeGEP turns them into pupil numbers.
 */
#include "school/eleves/RelationGroupeEleveGEP.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationGroupeEleveGEP_Base::TXiRelationGroupeEleveGEP_Base(TXiEleveGEP &AEleves,
                                                               TXiGroupeGEP &AGroupes)
    : TXiClientServeur(u"TXiRelationGroupeEleveGEP"_s), FEleves(AEleves), FGroupes(AGroupes) {
    // Unique on the pair, so a pupil enters a group once but may belong to several groups.
    FIndexEleveGroupe = CreerIndex(true, {u"NumeroEleveGEP"_s, u"NumeroGroupeGEP"_s});
    FIndexGroupeEleve = CreerIndex(false, {u"NumeroGroupeGEP"_s, u"NumeroEleveGEP"_s});
    for (auto *index : {FIndexEleveGroupe, FIndexGroupeEleve})
        Referencements().ProposerIndex(*index);
}

void TXiRelationGroupeEleveGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // Both fields are tied to their tables, after the base class has made its own declarations.
    DeclarerReferencement({u"NumeroEleveGEP"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroGroupeGEP"_s}, &FGroupes, false);
}

TCardinalDynArray TXiRelationGroupeEleveGEP::RelationsDeEleveGEP(uint32_t AEleve) const {
    return NumerosDeChamp(*FIndexEleveGroupe, &TypeRelationGroupeEleveGEP::NumeroEleveGEP, AEleve,
                          1);
}

TCardinalDynArray TXiRelationGroupeEleveGEP::RelationsDeGroupeGEP(uint32_t AGroupe) const {
    // The second index field is the pupil, which gives ElevesDeGroupeGEP its order.
    return NumerosDeChamp(*FIndexGroupeEleve, &TypeRelationGroupeEleveGEP::NumeroGroupeGEP, AGroupe,
                          1);
}

TCardinalDynArray TXiRelationGroupeEleveGEP::ElevesDeGroupeGEP(uint32_t AGroupe) const {
    TCardinalDynArray r;
    // No duplicate can appear, because the pair is unique and the group is fixed.
    for (const uint32_t n : RelationsDeGroupeGEP(AGroupe)) r.append(Get(n)->NumeroEleveGEP);
    return r;
}
