/*
 * Records which classes and groups a digital textbook is used for. A resource is a kind plus a
 * number, and the kind selects the table the number belongs to. One unique index starts from the
 * textbook and a second index starts from the resource, so both directions are searched without
 * scanning the table.
 */
#include "school/enseignements/RelationIManuelRessource.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationIManuelRessource;

TXiRelationIManuelRessource_Base::TXiRelationIManuelRessource_Base(TXiClasse &AClasses,
                                                                   TXiGroupe &AGroupes,
                                                                   TXiIManuel &AManuels)
    : TXiClientServeur(u"TXiRelationIManuelRessource"_s), FClasses(AClasses), FGroupes(AGroupes),
      FManuels(AManuels) {
    FIndexManuelRessource =
        CreerIndex(true, {u"NumeroIManuel"_s, u"GenreRessource"_s, u"NumeroRessource"_s});
    FIndexRessource = CreerIndex(false, {u"GenreRessource"_s, u"NumeroRessource"_s});
    Referencements().ProposerIndex(*FIndexManuelRessource);
    Referencements().ProposerIndex(*FIndexRessource);
}

void TXiRelationIManuelRessource_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroIManuel"_s}, &FManuels, false);
    // The kind in GenreRessource picks the referenced table, so the resource is declared by kind
    // and not against FClasses or FGroupes directly.
    DeclarerReferencementParGenre(InfoType<TypeGenreRessource>(), false, {u"NumeroRessource"_s},
                                  u"GenreRessource"_s, false);
}

uint32_t TXiRelationIManuelRessource::NumeroRelation(uint32_t AManuel, TypeGenreRessource AGenre,
                                                     uint32_t ARessource) const {
    // Positional, so it follows the field order of the structure; the leading 0 is Ident, which
    // the index does not contain.
    const TypeRelation cle{0, AManuel, AGenre, ARessource};
    return FIndexManuelRessource->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationIManuelRessource::RelationsDeRessource(uint32_t ARessource,
                                                  TypeGenreRessource AGenre) const {
    // The textbook stays 0 because FIndexRessource holds only the kind and the number.
    const TypeRelation cle{0, 0, AGenre, ARessource};
    return FIndexRessource->NumerosDeCle(&cle);
}

TCardinalDynArray TXiRelationIManuelRessource::RelationsDIManuel(uint32_t AManuel) const {
    return NumerosDeChamp(*FIndexManuelRessource, &TypeRelation::NumeroIManuel, AManuel, 1);
}
