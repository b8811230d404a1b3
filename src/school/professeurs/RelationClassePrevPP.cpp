/*
 * Keeps the links between forecast classes and their main teachers, searchable from both sides.
 * Two indexes hold the same pair of fields in opposite order, one for each direction; the
 * class-first one is unique and also finds the link of an exact pair. ProfesseursPrincipaux builds
 * on RelationsDeClassePrev and turns links into teacher numbers.
 */
#include "school/professeurs/RelationClassePrevPP.h"

#include "data/tables/references/Referencement.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/professeurs/Professeur.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationClassePrevPP_Base::TXiRelationClassePrevPP_Base(TXiClassePrev &AClasses,
                                                           TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiRelationClassePrevPP"_s), FClasses(AClasses),
      FProfesseurs(AProfesseurs) {
    FIndexClasseProfesseur = CreerIndex(true, {u"NumeroClassePrev"_s, u"NumeroProfesseur"_s});
    FIndexProfesseurClasse = CreerIndex(false, {u"NumeroProfesseur"_s, u"NumeroClassePrev"_s});
    Referencements().ProposerIndex(*FIndexClasseProfesseur);
    Referencements().ProposerIndex(*FIndexProfesseurClasse);
}

void TXiRelationClassePrevPP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // False, since a link means nothing without both its class and its teacher.
    DeclarerReferencement({u"NumeroClassePrev"_s}, &FClasses, false);
    DeclarerReferencement({u"NumeroProfesseur"_s}, &FProfesseurs, false);
}

void TXiRelationClassePrevPP_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    // A result of 0 means there is no empty teacher to forbid, so nothing is declared.
    if (const uint32_t vide = FProfesseurs.NumeroProfesseurVide())
        DeclarerValeurInterdite(u"NumeroProfesseur"_s, vide);
}

uint32_t TXiRelationClassePrevPP::NumeroRelation(uint32_t AClasse, uint32_t AProfesseur) const {
    // Filled by position, in the order Ident, class, teacher. All three are uint32_t, so
    // reordering the struct's fields would still compile but search for the wrong pair. Ident
    // stays 0 because it is not part of the index.
    const TypeRelationClassePrevPP cle{0, AClasse, AProfesseur};
    return FIndexClasseProfesseur->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationClassePrevPP::RelationsDeClassePrev(uint32_t AClasse) const {
    return NumerosDeChamp(*FIndexClasseProfesseur, &TypeRelationClassePrevPP::NumeroClassePrev,
                          AClasse, 1);
}

TCardinalDynArray TXiRelationClassePrevPP::RelationsDeProfesseur(uint32_t AProfesseur) const {
    return NumerosDeChamp(*FIndexProfesseurClasse, &TypeRelationClassePrevPP::NumeroProfesseur,
                          AProfesseur, 1);
}

TCardinalDynArray TXiRelationClassePrevPP::ProfesseursPrincipaux(uint32_t AClasse) const {
    TCardinalDynArray professeurs;
    // The links come by teacher number, so the result needs no sort: teachers 9 and 2 come out as
    // 2, 9. The unique index keeps a teacher from appearing twice.
    for (const uint32_t n : RelationsDeClassePrev(AClasse))
        professeurs.append(Get(n)->NumeroProfesseur);
    return professeurs;
}
