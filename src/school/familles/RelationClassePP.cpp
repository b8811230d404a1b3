/*
 * Records which teachers are principal teachers of which classes, a class being allowed several
 * and a teacher several classes. Two indexes over the same pair serve the searches from each side,
 * and the lists of teachers or classes are made by reading the rows those searches return. The
 * placeholder class and teacher are barred as values, so that a link joins real rows.
 */
#include "school/familles/RelationClassePP.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationClassePP_Base::TXiRelationClassePP_Base(TXiClasse &AClasses, TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiRelationClassePP"_s), FClasses(AClasses), FProfesseurs(AProfesseurs) {
    FIndexClasseProfesseur = CreerIndex(true, {u"NumeroClasse"_s, u"NumeroProfesseur"_s});
    // Not declared unique, but the index above already refuses a repeated pair; this one only adds
    // the order by teacher.
    FIndexProfesseurClasse = CreerIndex(false, {u"NumeroProfesseur"_s, u"NumeroClasse"_s});
    Referencements().ProposerIndex(*FIndexClasseProfesseur);
    Referencements().ProposerIndex(*FIndexProfesseurClasse);
}

void TXiRelationClassePP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroClasse"_s}, &FClasses, false);
    DeclarerReferencement({u"NumeroProfesseur"_s}, &FProfesseurs, false);
}

void TXiRelationClassePP_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    // A result of 0 means there is no empty class to bar, and nothing is declared.
    if (const uint32_t vide = FClasses.NumeroClasseVide())
        DeclarerValeurInterdite(u"NumeroClasse"_s, vide);
    if (const uint32_t vide = FProfesseurs.PremierProfesseurReserve())
        DeclarerValeurInterdite(u"NumeroProfesseur"_s, vide);
}

uint32_t TXiRelationClassePP::NumeroDeRelation(uint32_t AClasse, uint32_t AProfesseur) const {
    const TypeRelationClassePP cle{0, AClasse, AProfesseur};
    return FIndexClasseProfesseur->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationClassePP::RelationsDeClasse(uint32_t AClasse) const {
    return NumerosDeChamp(*FIndexClasseProfesseur, &TypeRelationClassePP::NumeroClasse, AClasse, 1);
}

TCardinalDynArray TXiRelationClassePP::RelationsDeProfesseur(uint32_t AProfesseur) const {
    return NumerosDeChamp(*FIndexProfesseurClasse, &TypeRelationClassePP::NumeroProfesseur,
                          AProfesseur, 1);
}

TCardinalDynArray TXiRelationClassePP::ProfesseursPrincipauxDeClasse(uint32_t AClasse) const {
    TCardinalDynArray r = RelationsDeClasse(AClasse);
    // Swaps each relation number for its teacher. Rows of one class are sorted by teacher, so the
    // result is ascending and without repeats.
    for (uint32_t &n : r) n = Get(n)->NumeroProfesseur;
    return r;
}

TCardinalDynArray TXiRelationClassePP::ClassesDuProfesseurPrincipal(uint32_t AProfesseur) const {
    TCardinalDynArray r = RelationsDeProfesseur(AProfesseur);
    for (uint32_t &n : r) n = Get(n)->NumeroClasse;
    return r;
}

TypeEnsembleCardinal
TXiRelationClassePP::ProfesseursPrincipauxDeClasses(std::span<const uint32_t> AClasses) const {
    TypeEnsembleCardinal r;
    // The set merges teachers shared by several classes: if teacher 12 leads classes 3 and 5, the
    // result holds 12 once. An empty span gives an empty set.
    for (const uint32_t classe : AClasses)
        for (const uint32_t professeur : ProfesseursPrincipauxDeClasse(classe)) r.Add(professeur);
    return r;
}

bool TXiRelationClassePP::EstProfesseurPrincipal(uint32_t AProfesseur) const {
    // Existence is tested first, so a leftover link to a deleted teacher is not even searched.
    return FProfesseurs.Existe(AProfesseur) &&
           NumeroDeChamp(*FIndexProfesseurClasse, &TypeRelationClassePP::NumeroProfesseur,
                         AProfesseur, 1) != 0;
}

bool TXiRelationClassePP::EstProfesseurPrincipalDeClasse(uint32_t AProfesseur,
                                                         uint32_t AClasse) const {
    // The arguments change order here, since NumeroDeRelation takes the class first.
    return NumeroDeRelation(AClasse, AProfesseur) != 0;
}
