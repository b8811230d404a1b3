/*
 * Records which classes, groups and class parts each staff member is in charge of, and searches
 * these links by person or by resource. A resource is identified by its genre and number together,
 * so the searches that start from a resource take both. ClassesDePersonnelParNiveau builds on
 * RessourcesDePersonnel and then reads the class table to sort the classes by level.
 */
#include "school/familles/RelationPersonnelRessource.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeLien = TypeRelationPersonnelRessource;

TXiRelationPersonnelRessource_Base::TXiRelationPersonnelRessource_Base(TXiClasse &AClasses,
                                                                       TXiGroupe &AGroupes,
                                                                       TXiPartieDeClasse &AParties,
                                                                       TXiPersonnel &APersonnels)
    : TXiClientServeur(u"TXiRelationPersonnelRessource"_s), FClasses(AClasses), FGroupes(AGroupes),
      FParties(AParties), FPersonnels(APersonnels) {
    // Unique: a person is linked at most once to a given resource of a given genre.
    FIndexPersonnelGenreRessource =
        CreerIndex(true, {u"NumeroPersonnel"_s, u"GenreRessource"_s, u"NumeroRessource"_s});
    FIndexPersonnelGenre = CreerIndex(false, {u"NumeroPersonnel"_s, u"GenreRessource"_s});
    FIndexPersonnel = CreerIndex(false, {u"NumeroPersonnel"_s});
    // The genre completes the key because resources of different genres may have the same number.
    FIndexRessourceGenre = CreerIndex(false, {u"NumeroRessource"_s, u"GenreRessource"_s});
    Referencements().ProposerIndex(*FIndexPersonnelGenreRessource);
}

void TXiRelationPersonnelRessource_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroPersonnel"_s}, &FPersonnels, false);
    // The genre of the row decides which table NumeroRessource refers to.
    DeclarerReferencementParGenre(InfoType<TypeGenreRessource>(), false, {u"NumeroRessource"_s},
                                  u"GenreRessource"_s, false);
}

uint32_t TXiRelationPersonnelRessource::NumeroRelation(uint32_t APersonnel,
                                                       TypeGenreRessource AGenre,
                                                       uint32_t ARessource) const {
    // Filled by position in the order of the struct; the leading 0 is the identifier, which the
    // index does not contain.
    const TypeLien cle{0, APersonnel, AGenre, ARessource};
    return FIndexPersonnelGenreRessource->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationPersonnelRessource::RelationsDeRessource(uint32_t ARessource,
                                                    TypeGenreRessource AGenre) const {
    // The person stays 0 because FIndexRessourceGenre does not contain that field.
    const TypeLien cle{0, 0, AGenre, ARessource};
    return FIndexRessourceGenre->NumerosDeCle(&cle);
}

TCardinalDynArray TXiRelationPersonnelRessource::RelationsDePersonnel(uint32_t APersonnel) const {
    return NumerosDeChamp(*FIndexPersonnel, &TypeLien::NumeroPersonnel, APersonnel);
}

TypeEnsembleCardinal
TXiRelationPersonnelRessource::RessourcesDePersonnel(uint32_t APersonnel,
                                                     TypeGenreRessource AGenre) const {
    const TypeLien cle{0, APersonnel, AGenre, 0};
    TypeEnsembleCardinal r;
    // Turns link numbers into resource numbers. The resource left at 0 in the key is not a field
    // of this index.
    for (const uint32_t n : FIndexPersonnelGenre->NumerosDeCle(&cle))
        r.Add(Get(n)->NumeroRessource);
    return r;
}

void TXiRelationPersonnelRessource::ClassesDePersonnelParNiveau(
    uint32_t APersonnel, std::map<uint32_t, TypeEnsembleCardinal> &AParNiveau,
    TypeEnsembleCardinal &AClasses) const {
    // Both results are emptied first, so nothing from an earlier call remains.
    AParNiveau.clear();
    AClasses.Clear();
    for (const uint32_t classe : RessourcesDePersonnel(APersonnel, TypeGenreRessource::Classe)) {
        const TypeClasse *c = FClasses.Get(classe);
        // Skipped before the map is touched, so an unreadable class appears in neither result and
        // creates no empty level.
        if (!c) continue;
        // The first class of a level creates its entry. Classes 3 and 7 in level 2 and class 9 in
        // level 4 give 2: {3, 7} and 4: {9}, with AClasses {3, 7, 9}.
        AParNiveau[c->NumeroNiveau].Add(classe);
        AClasses.Add(classe);
    }
}
