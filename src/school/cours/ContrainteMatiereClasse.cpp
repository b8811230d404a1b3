/*
 * Stores and queries the rules that tie two subjects of a class together, one row per class,
 * ordered pair of subjects and kind. The base class builds the indexes and declares which classes
 * and subjects a row may name. The derived class answers lookups by filling a partial row with Cle
 * and handing it to the index whose leading fields match the question, so the chosen index also
 * fixes the order of the result. The order of the two subjects matters throughout: a row for
 * subjects 12 and 30 is not found when asking for 30 and 12, except through ExisteSymetrique.
 */
#include "school/cours/ContrainteMatiereClasse.h"

#include "data/tables/references/Referencement.h"
#include "school/classes/Classe.h"
#include "school/cours/Matiere.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiContrainteMatiereClasse_Base::TXiContrainteMatiereClasse_Base(TXiClasse &AClasses,
                                                                 TXiMatiere &AMatieres)
    : TXiClientServeur(u"TXiContrainteMatiereClasse"_s), FClasses(AClasses), FMatieres(AMatieres) {
    // Being unique on these four fields, the index lets one class and ordered pair hold several
    // rows, provided their kinds differ. MaxHeures and GenreSuccessionImposee are not in the key,
    // so two rows cannot differ by those alone.
    FIndexClasseMatieresGenre = CreerIndex(
        true, {u"NumeroClasse"_s, u"NumeroMatiere1"_s, u"NumeroMatiere2"_s, u"Incompatibilite"_s});
    FIndexMatieresClasse =
        CreerIndex(false, {u"NumeroMatiere1"_s, u"NumeroMatiere2"_s, u"NumeroClasse"_s});
    FIndexClasseMatiere2Genre =
        CreerIndex(false, {u"NumeroClasse"_s, u"NumeroMatiere2"_s, u"Incompatibilite"_s});
    FIndexMatiere2 = CreerIndex(false, {u"NumeroMatiere2"_s});
    // The index on class, second subject and kind is not proposed here; the unique index already
    // starts with NumeroClasse.
    for (auto *index : {FIndexClasseMatieresGenre, FIndexMatieresClasse, FIndexMatiere2})
        Referencements().ProposerIndex(*index);
}

void TXiContrainteMatiereClasse_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The last argument follows the rule on zero: class 0 is a real value meaning every class,
    // whereas both subjects must name a row.
    DeclarerReferencement({u"NumeroClasse"_s}, &FClasses, true);
    DeclarerReferencement({u"NumeroMatiere1"_s}, &FMatieres, false);
    DeclarerReferencement({u"NumeroMatiere2"_s}, &FMatieres, false);
}

void TXiContrainteMatiereClasse_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    // A number of 0 means there is no empty row to forbid, so nothing is declared; forbidding 0
    // itself would shut out the rules that hold for every class.
    if (const uint32_t vide = FClasses.NumeroClasseVide())
        DeclarerValeurInterdite(u"NumeroClasse"_s, vide);
    if (const uint32_t vide = FMatieres.NumeroMatiereVide()) {
        DeclarerValeurInterdite(u"NumeroMatiere1"_s, vide);
        DeclarerValeurInterdite(u"NumeroMatiere2"_s, vide);
    }
}

void TXiContrainteMatiereClasse::ValeursParDefautDe(TypeContrainteMatiereClasse &ARecord) const {
    // The clearing has to come first, since it would wipe the two kinds set below.
    ViderArticle(&ARecord);
    ARecord.Incompatibilite = Rien;
    ARecord.GenreSuccessionImposee = gsiAucune;
}

namespace {
// The default kind is only a filler for lookups that stop before the Incompatibilite field. A
// caller that compares the whole key has to pass the kind it wants.
TypeContrainteMatiereClasse Cle(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
                                TypeIncompatibiliteMatiereClasse AGenre = MemeDemiJournee) {
    TypeContrainteMatiereClasse cle{};
    cle.NumeroClasse = AClasse;
    cle.NumeroMatiere1 = AMatiere1;
    cle.NumeroMatiere2 = AMatiere2;
    cle.Incompatibilite = AGenre;
    return cle;
}
} // namespace

uint32_t
TXiContrainteMatiereClasse::NumeroDeContrainte(uint32_t AClasse, uint32_t AMatiere1,
                                               uint32_t AMatiere2,
                                               TypeIncompatibiliteMatiereClasse AGenre) const {
    const TypeContrainteMatiereClasse cle = Cle(AClasse, AMatiere1, AMatiere2, AGenre);
    return FIndexClasseMatieresGenre->NumeroDeCle(&cle);
}

bool TXiContrainteMatiereClasse::ExisteSymetrique(const TypeContrainteMatiereClasse &ARecord,
                                                  uint32_t &ANumero) const {
    // Set before the early return, so the caller's number is 0 on that path too. For one subject
    // twice, the swapped key would find the record's own row. Otherwise a row (class 5, subjects
    // 12 and 30) looks for (5, 30, 12) with the same kind.
    ANumero = 0;
    if (ARecord.NumeroMatiere1 == ARecord.NumeroMatiere2 ||
        IncompatibilitesOrientees.Contient(ARecord.Incompatibilite))
        return false;
    return ExisteContrainte(ARecord.NumeroClasse, ARecord.NumeroMatiere2, ARecord.NumeroMatiere1,
                            ARecord.Incompatibilite, ANumero);
}

TCardinalDynArray TXiContrainteMatiereClasse::ListeDeClasse(uint32_t AClasse) const {
    // Only rows stored under exactly this class come out. The rules stored under class 0 must be
    // asked for separately with AClasse 0.
    return NumerosDeChamp(*FIndexClasseMatiere2Genre, &TypeContrainteMatiereClasse::NumeroClasse,
                          AClasse, 1);
}

TCardinalDynArray TXiContrainteMatiereClasse::ListeDeClasseEtMatiere1(uint32_t AClasse,
                                                                      uint32_t AMatiere1) const {
    // Comparing 2 fields leaves the second subject and the kind free, so the 0 given here is not
    // searched for.
    const TypeContrainteMatiereClasse cle = Cle(AClasse, AMatiere1, 0);
    return FIndexClasseMatieresGenre->NumerosDeCle(&cle, 2);
}

TCardinalDynArray TXiContrainteMatiereClasse::ListeDeClasseEtMatieres(uint32_t AClasse,
                                                                      uint32_t AMatiere1,
                                                                      uint32_t AMatiere2) const {
    const TypeContrainteMatiereClasse cle = Cle(AClasse, AMatiere1, AMatiere2);
    return FIndexClasseMatieresGenre->NumerosDeCle(&cle, 3);
}

TCardinalDynArray TXiContrainteMatiereClasse::ListeDeClasseMatiere2EtGenre(
    uint32_t AClasse, uint32_t AMatiere2, TypeIncompatibiliteMatiereClasse AGenre) const {
    // The first subject is not a field of this index, so its 0 has no effect on the search.
    TypeContrainteMatiereClasse cle = Cle(AClasse, 0, AMatiere2, AGenre);
    return FIndexClasseMatiere2Genre->NumerosDeCle(&cle, 3);
}

TCardinalDynArray TXiContrainteMatiereClasse::ListeDeMatiere1(uint32_t AMatiere) const {
    return NumerosDeChamp(*FIndexMatieresClasse, &TypeContrainteMatiereClasse::NumeroMatiere1,
                          AMatiere, 1);
}

TCardinalDynArray TXiContrainteMatiereClasse::ListeDeMatiere2(uint32_t AMatiere) const {
    return NumerosDeChamp(*FIndexMatiere2, &TypeContrainteMatiereClasse::NumeroMatiere2, AMatiere,
                          1);
}

TCardinalDynArray TXiContrainteMatiereClasse::ListeDeMatieres(uint32_t AMatiere1,
                                                              uint32_t AMatiere2) const {
    // Class comes third in this index and only 2 fields are compared, so the 0 does not restrict
    // the result to the rules for every class.
    const TypeContrainteMatiereClasse cle = Cle(0, AMatiere1, AMatiere2);
    return FIndexMatieresClasse->NumerosDeCle(&cle, 2);
}

TypeEnsembleCardinal TXiContrainteMatiereClasse::EnsembleDeMatiere(uint32_t AMatiere) const {
    TypeEnsembleCardinal r;
    // A row naming the subject in both places appears in both lists, and the set keeps it once.
    for (const uint32_t n : ListeDeMatiere1(AMatiere)) r.Add(n);
    for (const uint32_t n : ListeDeMatiere2(AMatiere)) r.Add(n);
    return r;
}

TypeEnsembleCardinal
TXiContrainteMatiereClasse::MatieresIncompatiblesDeClasse(uint32_t AClasse,
                                                          uint32_t AMatiere1) const {
    TypeEnsembleCardinal r;
    const TypeContrainteMatiereClasse cle = Cle(AClasse, AMatiere1, 0);
    // The kind is not looked at: a row of any kind, Rien included, contributes its second subject.
    // Several kinds for one pair still give that subject once.
    for (const uint32_t n : FIndexClasseMatieresGenre->NumerosDeCle(&cle, 2))
        r.Add(Get(n)->NumeroMatiere2);
    return r;
}

TypeEnsembleCardinal TXiContrainteMatiereClasse::MatieresIncompatibles(uint32_t AMatiere1) const {
    TypeEnsembleCardinal r;
    // Covers every class at once, class 0 included, but only rows naming the subject first. A row
    // (30, 12) adds nothing for subject 12.
    for (const uint32_t n : ListeDeMatiere1(AMatiere1)) r.Add(Get(n)->NumeroMatiere2);
    return r;
}

uint32_t TXiContrainteMatiereClasse::NumeroClasseDe(uint32_t ANumero) const {
    // A result of 0 is ambiguous: it stands for a missing row as well as for a rule that applies
    // to every class.
    return ChampOu(Get(ANumero), &TypeContrainteMatiereClasse::NumeroClasse);
}

uint32_t TXiContrainteMatiereClasse::MaxHeuresDe(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeContrainteMatiereClasse::MaxHeures);
}
