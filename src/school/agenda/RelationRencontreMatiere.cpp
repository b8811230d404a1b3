/*
 * Links a meeting to its subjects, where each row can carry both an original subject and one
 * chosen by the user. Uniqueness depends on the row: a real subject occurs once per meeting, while
 * rows without subject may repeat, so the index asks ModeIndexRencontreMatiere for its mode record
 * by record. The queries differ in which subject they read: MatieresDeRencontre puts the user's
 * choice first, MatieresReellesDeRencontre ignores it, and RelationsSansMatiere looks for rows
 * where neither is set.
 */
#include "school/agenda/RelationRencontreMatiere.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationRencontreMatiere;

namespace {

TypeRelation Cle(uint32_t ARencontre, uint32_t AMatiere) {
    TypeRelation r{};
    r.NumeroRencontre = ARencontre;
    r.NumeroMatiere = AMatiere;
    return r;
}

} // namespace

TXiRelationRencontreMatiere_Base::TXiRelationRencontreMatiere_Base(TXiMatiere &AMatieres,
                                                                   TXiRencontre &ARencontres)
    : TXiClientServeur(u"TXiRelationRencontreMatiere"_s), FMatieres(AMatieres),
      FRencontres(ARencontres) {
    FIndexRencontreMatiere =
        CreerIndexAvecMode(AdapterModeIndex<TypeRelation>([this](const TypeRelation &A) {
                               // This calls a virtual method that is pure in the base class, so
                               // the lambda must not run until the derived object is built.
                               return ModeIndexRencontreMatiere(A);
                           }),
                           {u"NumeroRencontre"_s, u"NumeroMatiere"_s});
    FIndexMatiere = CreerIndex(false, {u"NumeroMatiere"_s});
    FIndexMatiereUtilisateur = CreerIndex(false, {u"NumeroMatiereUtilisateur"_s});
}

void TXiRelationRencontreMatiere_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // Here true goes with the two subject fields, which may be 0, and false with the required
    // meeting.
    DeclarerReferencement({u"NumeroMatiere"_s}, &FMatieres, true);
    DeclarerReferencement({u"NumeroMatiereUtilisateur"_s}, &FMatieres, true);
    DeclarerReferencement({u"NumeroRencontre"_s}, &FRencontres, false);
}

TypeModeIndexation
TXiRelationRencontreMatiere::ModeIndexRencontreMatiere(const TypeRelation &ARecord) const {
    return ARecord.NumeroMatiere != 0 ? TypeModeIndexation::modeUnique
                                      : TypeModeIndexation::modeNonUnique;
}

uint32_t TXiRelationRencontreMatiere::NumeroRelation(uint32_t ARencontre, uint32_t AMatiere) const {
    // Several rows can match subject 0, so no single number would stand for them;
    // RelationsDeRencontreEtMatiere returns them all.
    if (AMatiere == 0) return 0;
    const TypeRelation cle = Cle(ARencontre, AMatiere);
    return FIndexRencontreMatiere->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationRencontreMatiere::RelationsDeRencontre(uint32_t ARencontre) const {
    return NumerosDeChamp(*FIndexRencontreMatiere, &TypeRelation::NumeroRencontre, ARencontre, 1);
}

TCardinalDynArray
TXiRelationRencontreMatiere::RelationsDeRencontreEtMatiere(uint32_t ARencontre,
                                                           uint32_t AMatiere) const {
    // Matches both columns, so a real subject gives at most one row and subject 0 any number.
    const TypeRelation cle = Cle(ARencontre, AMatiere);
    return FIndexRencontreMatiere->NumerosDeCle(&cle);
}

TCardinalDynArray TXiRelationRencontreMatiere::RelationsDeMatiere(uint32_t AMatiere) const {
    return NumerosDeChamp(*FIndexMatiere, &TypeRelation::NumeroMatiere, AMatiere);
}

TCardinalDynArray
TXiRelationRencontreMatiere::RelationsDeMatiereUtilisateur(uint32_t AMatiere) const {
    return NumerosDeChamp(*FIndexMatiereUtilisateur, &TypeRelation::NumeroMatiereUtilisateur,
                          AMatiere);
}

TCardinalDynArray TXiRelationRencontreMatiere::MatieresDeRencontre(uint32_t ARencontre,
                                                                   bool ATrier) const {
    const uint32_t vide = FMatieres.NumeroMatiereVide();
    TypeEnsembleCardinal matieres;
    for (const uint32_t n : RelationsDeRencontre(ARencontre)) {
        const TypeRelation &r = GetExistant(n);
        // Without the test on vide, a missing empty subject (0) would equal the 0 of rows the user
        // never changed and drop them all.
        if (vide != 0 && r.NumeroMatiereUtilisateur == vide) continue;
        // With empty subject 40, rows written as subject/user choice 12/0, 15/18, 18/0, 20/40 and
        // 0/0 give 12 and 18: the second and third merge in the set, the fourth is skipped above
        // and the last has nothing to show.
        if (const uint32_t m =
                r.NumeroMatiereUtilisateur ? r.NumeroMatiereUtilisateur : r.NumeroMatiere)
            matieres.Add(m);
    }
    TCardinalDynArray r = matieres.Items();
    if (ATrier) FMatieres.IndexLibelleCode().TrierNumeros(r, r, false);
    return r;
}

TypeEnsembleCardinal TXiRelationRencontreMatiere::RelationsSansMatiere(uint32_t ARencontre) const {
    const uint32_t vide = FMatieres.NumeroMatiereVide();
    TypeEnsembleCardinal r;
    for (const uint32_t n : RelationsDeRencontreEtMatiere(ARencontre, 0)) {
        const uint32_t u = GetExistant(n).NumeroMatiereUtilisateur;
        // A row without original subject is left out once the user has given it a real one. No
        // guard on vide is needed here, since 0 is accepted anyway.
        if (u == 0 || u == vide) r.Add(n);
    }
    return r;
}

TypeEnsembleCardinal
TXiRelationRencontreMatiere::MatieresReellesDeRencontre(uint32_t ARencontre) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : RelationsDeRencontre(ARencontre))
        if (const uint32_t m = GetExistant(n).NumeroMatiere) r.Add(m);
    return r;
}
