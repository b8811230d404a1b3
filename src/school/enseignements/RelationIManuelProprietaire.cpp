/*
 * Records who owns which digital textbook and under which activation key. An owner is identified
 * by a kind and a number together, so both go into each search by owner. Unique indexes keep one
 * row per textbook and owner and one row per key, and the key search heeds case because the field
 * has its own comparison.
 */
#include "school/enseignements/RelationIManuelProprietaire.h"

#include "core/comparaisons/Comparaisons.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationIManuelProprietaire;

namespace {
// Keys differing by case are two keys: the layer's text comparison would merge them.
int32_t ComparerCles(const void *A, const void *B) {
    // ComparerChaine delivers its result through this variable. Keys "abC" and "abc" compare as
    // different, so both can be stored.
    int32_t r = 0;
    ComparerChaine(*static_cast<const QString *>(A), *static_cast<const QString *>(B), r);
    return r;
}
} // namespace

TXiRelationIManuelProprietaire_Base::TXiRelationIManuelProprietaire_Base(
    TXiEleve &AEleves, TXiIManuel &AManuels, TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiRelationIManuelProprietaire"_s), FEleves(AEleves), FManuels(AManuels),
      FProfesseurs(AProfesseurs) {
    // Set before the indexes are created, so that the unique index on CleActivation orders and
    // matches keys with this comparison.
    DefinirComparateurChamp(*this, u"CleActivation"_s, &ComparerCles);
    FIndexManuelProprietaire =
        CreerIndex(true, {u"NumeroIManuel"_s, u"GenreProprietaire"_s, u"NumeroProprietaire"_s});
    FIndexCle = CreerIndex(true, {u"CleActivation"_s});
    FIndexProprietaire = CreerIndex(false, {u"GenreProprietaire"_s, u"NumeroProprietaire"_s});
    Referencements().ProposerIndex(*FIndexManuelProprietaire);
    Referencements().ProposerIndex(*FIndexProprietaire);
}

void TXiRelationIManuelProprietaire_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroIManuel"_s}, &FManuels, false);
    // The table NumeroProprietaire points into is chosen by GenreProprietaire, so a single fixed
    // table cannot be declared as for the textbook.
    DeclarerReferencementParGenre(InfoType<TypeGenreProprietaireIManuel>(), false,
                                  {u"NumeroProprietaire"_s}, u"GenreProprietaire"_s, false);
}

void TXiRelationIManuelProprietaire::ValeursParDefautDe(TypeRelation &ARecord) const {
    // Empties the record first; the other order would wipe the status set below.
    ViderArticle(&ARecord);
    ARecord.Statut = 4;
}

uint32_t TXiRelationIManuelProprietaire::NumeroRelation(uint32_t AManuel,
                                                        TypeGenreProprietaireIManuel AGenre,
                                                        uint32_t AProprietaire) const {
    TypeRelation cle{};
    cle.NumeroIManuel = AManuel;
    cle.GenreProprietaire = AGenre;
    cle.NumeroProprietaire = AProprietaire;
    return FIndexManuelProprietaire->NumeroDeCle(&cle);
}

uint32_t TXiRelationIManuelProprietaire::NumeroRelationDeCle(const QString &ACle) const {
    // The index has this one field, so no count of leading fields is passed. The key must match in
    // case as well.
    return NumeroDeChamp(*FIndexCle, &TypeRelation::CleActivation, ACle);
}

TCardinalDynArray
TXiRelationIManuelProprietaire::RelationsDeProprietaire(uint32_t AProprietaire,
                                                        TypeGenreProprietaireIManuel AGenre) const {
    TypeRelation cle{};
    cle.GenreProprietaire = AGenre;
    cle.NumeroProprietaire = AProprietaire;
    // Kind and number are both needed: teacher 12 and pupil 12 are different owners.
    return FIndexProprietaire->NumerosDeCle(&cle);
}

TCardinalDynArray TXiRelationIManuelProprietaire::RelationsDIManuel(uint32_t AManuel) const {
    // Uses only the first of the three index fields, so the rows come out sorted by the other two.
    return NumerosDeChamp(*FIndexManuelProprietaire, &TypeRelation::NumeroIManuel, AManuel, 1);
}
