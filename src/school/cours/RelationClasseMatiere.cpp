/*
 * Stores a weight per class and subject pair and reads it back with a fallback for pairs that have
 * no row. Two indexes hold the same two columns in opposite orders, so a search can start from the
 * class or from the subject. The weight lookup goes through the pair's row number, and the list of
 * a class's subjects is built from its list of rows.
 */
#include "school/cours/RelationClasseMatiere.h"

#include "data/tables/references/Referencement.h"
#include "school/classes/Classe.h"
#include "school/cours/Matiere.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationClasseMatiere_Base::TXiRelationClasseMatiere_Base(TXiClasse &AClasses,
                                                             TXiMatiere &AMatieres)
    : TXiClientServeur(u"TXiRelationClasseMatiere"_s), FClasses(AClasses), FMatieres(AMatieres) {
    FIndexClasseMatiere = CreerIndex(true, {u"NumeroClasse"_s, u"NumeroMatiere"_s});
    // With the subject first, the rows of one subject lie together, sorted by class.
    FIndexMatiereClasse = CreerIndex(false, {u"NumeroMatiere"_s, u"NumeroClasse"_s});
    Referencements().ProposerIndex(*FIndexClasseMatiere);
    Referencements().ProposerIndex(*FIndexMatiereClasse);
}

void TXiRelationClasseMatiere_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroClasse"_s}, &FClasses, false);
    DeclarerReferencement({u"NumeroMatiere"_s}, &FMatieres, false);
}

void TXiRelationClasseMatiere_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    // A number of 0 means no empty class is known at this point, and nothing is then forbidden for
    // the column; the subject below follows the same rule.
    if (const uint32_t vide = FClasses.NumeroClasseVide())
        DeclarerValeurInterdite(u"NumeroClasse"_s, vide);
    if (const uint32_t vide = FMatieres.NumeroMatiereVide())
        DeclarerValeurInterdite(u"NumeroMatiere"_s, vide);
}

void TXiRelationClasseMatiere::ValeursParDefautDe(TypeRelationClasseMatiere &ARecord) const {
    ViderArticle(&ARecord);
    // Must match the fallback in PoidsDeMatiere, so that creating a row with default values leaves
    // the pair's weight unchanged.
    ARecord.Poids = 1;
}

uint32_t TXiRelationClasseMatiere::NumeroRelation(uint32_t AClasse, uint32_t AMatiere) const {
    // Filled by position: Ident, class, subject, weight. Reordering the record's fields would
    // still compile but search for the wrong pair.
    const TypeRelationClasseMatiere cle{0, AClasse, AMatiere, 0};
    return FIndexClasseMatiere->NumeroDeCle(&cle);
}

bool TXiRelationClasseMatiere::PoidsDeMatiere(uint32_t AClasse, uint32_t AMatiere,
                                              int32_t &APoids) const {
    // A missing pair gives number 0, hence a null row. The result tells a stored weight of 1 from
    // the fallback of 1.
    const TypeRelationClasseMatiere *r = Get(NumeroRelation(AClasse, AMatiere));
    APoids = r ? r->Poids : 1;
    return r != nullptr;
}

TCardinalDynArray TXiRelationClasseMatiere::RelationsDeClasse(uint32_t AClasse) const {
    return NumerosDeChamp(*FIndexClasseMatiere, &TypeRelationClasseMatiere::NumeroClasse, AClasse,
                          1);
}

TCardinalDynArray TXiRelationClasseMatiere::RelationsDeMatiere(uint32_t AMatiere) const {
    return NumerosDeChamp(*FIndexMatiereClasse, &TypeRelationClasseMatiere::NumeroMatiere, AMatiere,
                          1);
}

TCardinalDynArray TXiRelationClasseMatiere::MatieresDeClasse(uint32_t AClasse) const {
    TCardinalDynArray matieres;
    // The index order makes the subjects ascending and its uniqueness makes them distinct: rows
    // (5,3) and (5,9) give 3, 9 for class 5.
    for (const uint32_t n : RelationsDeClasse(AClasse)) matieres.append(Get(n)->NumeroMatiere);
    return matieres;
}
