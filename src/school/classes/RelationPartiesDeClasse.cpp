/*
 * Links between class parts are stored as directed rows and looked up from either end. Two
 * mirrored indexes, one led by the first part and one by the second, serve the queries, which
 * build a partial key on the stack. A link (A, B) and a link (B, A) are separate rows, so a caller
 * who doesn't care about direction needs the queries that read both ways.
 */
#include "school/classes/RelationPartiesDeClasse.h"

#include "data/tables/references/Referencement.h"

using namespace Qt::StringLiterals;

TXiRelationPartiesDeClasse_Base::TXiRelationPartiesDeClasse_Base(TXiPartieDeClasse &AParties)
    : TXiClientServeur(u"TXiRelationPartiesDeClasse"_s), FParties(AParties) {
    FIndexParties12 = CreerIndex(true, {u"NumeroPartie1"_s, u"NumeroPartie2"_s});
    FIndexParties21 = CreerIndex(false, {u"NumeroPartie2"_s, u"NumeroPartie1"_s});
    Referencements().ProposerIndex(*FIndexParties12);
    Referencements().ProposerIndex(*FIndexParties21);
}

void TXiRelationPartiesDeClasse_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroPartie1"_s}, &FParties, false);
    DeclarerReferencement({u"NumeroPartie2"_s}, &FParties, false);
}

void TXiRelationPartiesDeClasse::DeclarerValeursInterdites() {
    TXiRelationPartiesDeClasse_Base::DeclarerValeursInterdites();
    // When the number is 0 there is no placeholder to refuse, and neither field gets a forbidden
    // value.
    if (const uint32_t defaut = FParties.NumeroPartieParDefaut()) {
        DeclarerValeurInterdite(u"NumeroPartie1"_s, defaut);
        DeclarerValeurInterdite(u"NumeroPartie2"_s, defaut);
    }
}

uint32_t TXiRelationPartiesDeClasse::NumeroRelation(uint32_t APartie1, uint32_t APartie2) const {
    const TypeRelationPartiesDeClasse cle{0, APartie1, APartie2, false};
    return FIndexParties12->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationPartiesDeClasse::RelationsEntreParties(uint32_t APartieA,
                                                                    uint32_t APartieB) const {
    TCardinalDynArray r;
    // If both arguments are the same part, the two lookups find the same row and it is listed
    // twice.
    for (const uint32_t n :
         {NumeroRelation(APartieA, APartieB), NumeroRelation(APartieB, APartieA)})
        if (n != 0) r.append(n);
    return r;
}

TCardinalDynArray TXiRelationPartiesDeClasse::RelationsDePartie(uint32_t APartie) const {
    // The part fills both fields because each index compares its own leading field: NumeroPartie1
    // in the first, NumeroPartie2 in the second.
    const TypeRelationPartiesDeClasse cle{0, APartie, APartie, false};
    return FIndexParties12->NumerosDeCle(&cle, 1) + FIndexParties21->NumerosDeCle(&cle, 1);
}

TCardinalDynArray TXiRelationPartiesDeClasse::PartiesLiees(uint32_t APartie) const {
    TCardinalDynArray r;
    const TypeRelationPartiesDeClasse cle{0, APartie, 0, false};
    for (const uint32_t n : FIndexParties12->NumerosDeCle(&cle, 1)) r.append(Get(n)->NumeroPartie2);
    return r;
}
