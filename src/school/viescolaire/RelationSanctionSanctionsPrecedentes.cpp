/*
 * Stores pairs of sanctions and reads them in either direction. Both numbers of a pair refer to
 * the same sanction table, so there is one index for each side and one reference declaration for
 * each field. SanctionsPrecedentes goes through RelationsDeSanction and then replaces each
 * relation with the earlier sanction it names.
 */
#include "school/viescolaire/RelationSanctionSanctionsPrecedentes.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/Sanction.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationSanctionSanctionsPrecedentes;

TXiRelationSanctionSanctionsPrecedentes::TXiRelationSanctionSanctionsPrecedentes(
    TXiSanction &ASanctions)
    : TXiClientServeur(u"TXiRelationSanctionSanctionsPrecedentes"_s), FSanctions(ASanctions) {
    // The pair is unique, while its first field alone finds all the links of one sanction.
    FIndexSanction = CreerIndex(true, {u"NumeroSanction"_s, u"NumeroSanctionPrecedente"_s});
    FIndexPrecedente = CreerIndex(false, {u"NumeroSanctionPrecedente"_s});
    Referencements().ProposerIndex(*FIndexSanction);
    Referencements().ProposerIndex(*FIndexPrecedente);
}

void TXiRelationSanctionSanctionsPrecedentes::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroSanction"_s}, &FSanctions, false);
    // The same table is declared a second time because this field is a separate reference to it.
    DeclarerReferencement({u"NumeroSanctionPrecedente"_s}, &FSanctions, false);
}

TCardinalDynArray
TXiRelationSanctionSanctionsPrecedentes::RelationsDeSanction(uint32_t ASanction) const {
    // The final 1 limits the comparison to NumeroSanction, the first of the two key fields.
    return NumerosDeChamp(*FIndexSanction, &TypeRelation::NumeroSanction, ASanction, 1);
}

TCardinalDynArray
TXiRelationSanctionSanctionsPrecedentes::RelationsDeSanctionPrecedente(uint32_t ASanction) const {
    return NumerosDeChamp(*FIndexPrecedente, &TypeRelation::NumeroSanctionPrecedente, ASanction);
}

TypeListeCardinal
TXiRelationSanctionSanctionsPrecedentes::SanctionsPrecedentes(uint32_t ASanction) const {
    // The unique key runs by earlier sanction within the sanction: ascending already.
    TypeListeCardinal resultat;
    for (const uint32_t n : RelationsDeSanction(ASanction))
        resultat.Add(Get(n)->NumeroSanctionPrecedente);
    return resultat;
}
