/*
 * Implements the table of forecast teaching structures, in which a record is identified by a
 * combination of eight fields. The constructor installs the comparison of lengths, then creates
 * the unique key and four single-field indexes, which the lookups read. Link and forbidden-value
 * declarations set what a record may refer to. Changing the fields of the key affects
 * NumeroStructure, which fills all of them, and StructuresDeNiveau, which relies on the first.
 */
#include "school/cours/StructurePRV.h"

#include "data/tables/references/Referencement.h"
#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"
#include "school/cours/Ponderation.h"
#include "school/personnels/Discipline.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

namespace {
// Lengths have no comparer of their own: the key orders them in the total order of doubles,
// so that a key lookup finds exactly the stored length.
int32_t ComparerDureesStructure(const void *A, const void *B) {
    int32_t r = 0;
    TypeDuree::ComparerDureeExact(*static_cast<const TypeDuree *>(A),
                                  *static_cast<const TypeDuree *>(B), r);
    return r;
}
} // namespace

TXiStructurePRV_Base::TXiStructurePRV_Base(TXiDiscipline &ADisciplines, TXiMatiere &AMatieres,
                                           TXiNiveau &ANiveaux, TXiPonderation &APonderations)
    : TXiClientServeur(u"TXiStructurePRV"_s), FDisciplines(ADisciplines), FMatieres(AMatieres),
      FNiveaux(ANiveaux), FPonderations(APonderations) {
    // Must precede the creation of FIndexCle, whose key includes DureeMEF.
    DefinirComparateurChamp(*this, u"DureeMEF"_s, ComparerDureesStructure);
    // Two structures may agree on seven of these fields and differ only in weighting, but not
    // agree on all eight. The level comes first so that StructuresDeNiveau can use this index too.
    FIndexCle = CreerIndex(true, {u"NumeroNiveau"_s, u"NumeroMatiere"_s, u"Modalite"_s,
                                  u"NumeroSousMatiere"_s, u"NumeroDiscipline"_s, u"GenreDuree"_s,
                                  u"DureeMEF"_s, u"NumeroPonderation"_s});
    FIndexMatiere = CreerIndex(false, {u"NumeroMatiere"_s});
    FIndexDiscipline = CreerIndex(false, {u"NumeroDiscipline"_s});
    FIndexSousMatiere = CreerIndex(false, {u"NumeroSousMatiere"_s});
    FIndexPonderation = CreerIndex(false, {u"NumeroPonderation"_s});
    for (auto *i :
         {FIndexCle, FIndexMatiere, FIndexDiscipline, FIndexSousMatiere, FIndexPonderation})
        Referencements().ProposerIndex(*i);
}

void TXiStructurePRV_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // True marks the links that may be 0, here discipline and level; subject, sub-subject and
    // weighting pass false because they are required.
    DeclarerReferencement({u"NumeroDiscipline"_s}, &FDisciplines, true);
    DeclarerReferencement({u"NumeroMatiere"_s}, &FMatieres, false);
    DeclarerReferencement({u"NumeroSousMatiere"_s}, &FMatieres, false);
    DeclarerReferencement({u"NumeroNiveau"_s}, &FNiveaux, true);
    DeclarerReferencement({u"NumeroPonderation"_s}, &FPonderations, false);
}

void TXiStructurePRV_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    // A result of 0 means there is no empty subject, and nothing is then forbidden. Were its
    // number 7, 7 would be refused both as subject and as sub-subject.
    if (const uint32_t vide = FMatieres.NumeroMatiereVide()) {
        DeclarerValeurInterdite(u"NumeroMatiere"_s, vide);
        DeclarerValeurInterdite(u"NumeroSousMatiere"_s, vide);
    }
}

uint32_t TXiStructurePRV::NumeroStructure(uint32_t ANiveau, uint32_t AMatiere,
                                          TypeModaliteDElection AModalite, uint32_t ASousMatiere,
                                          uint32_t ADiscipline, TypeGenreDureePrev AGenre,
                                          TypeDuree ADuree, uint32_t APonderation) const {
    // Fields outside the key, such as the headcount and the division counts, stay zero and play no
    // part in the search.
    TypeStructurePRV cle{};
    cle.NumeroNiveau = ANiveau;
    cle.NumeroMatiere = AMatiere;
    cle.Modalite = AModalite;
    cle.NumeroSousMatiere = ASousMatiere;
    cle.NumeroDiscipline = ADiscipline;
    cle.GenreDuree = AGenre;
    // Compared to the last bit: a length recomputed with a different rounding finds no structure,
    // even if it displays the same.
    cle.DureeMEF = ADuree;
    cle.NumeroPonderation = APonderation;
    return FIndexCle->NumeroDeCle(&cle);
}

TCardinalDynArray TXiStructurePRV::StructuresDeNiveau(uint32_t ANiveau) const {
    // The level leads the key, so the structures of one level lie side by side in FIndexCle and
    // need no separate index.
    return NumerosDeChamp(*FIndexCle, &TypeStructurePRV::NumeroNiveau, ANiveau, 1);
}

TCardinalDynArray TXiStructurePRV::StructuresDeMatiere(uint32_t AMatiere) const {
    return NumerosDeChamp(*FIndexMatiere, &TypeStructurePRV::NumeroMatiere, AMatiere);
}

TCardinalDynArray TXiStructurePRV::StructuresDeDiscipline(uint32_t ADiscipline) const {
    return NumerosDeChamp(*FIndexDiscipline, &TypeStructurePRV::NumeroDiscipline, ADiscipline);
}

TCardinalDynArray TXiStructurePRV::StructuresDeSousMatiere(uint32_t ASousMatiere) const {
    return NumerosDeChamp(*FIndexSousMatiere, &TypeStructurePRV::NumeroSousMatiere, ASousMatiere);
}

TCardinalDynArray TXiStructurePRV::StructuresDePonderation(uint32_t APonderation) const {
    return NumerosDeChamp(*FIndexPonderation, &TypeStructurePRV::NumeroPonderation, APonderation);
}

uint32_t TXiStructurePRV::NombreDivisions(uint32_t AStructure, TypeGenreStructure AGenre) const {
    const TypeStructurePRV *s = Get(AStructure);
    // A caller can't tell this 0 from a structure that has no divisions.
    if (!s) return 0;
    // With 3 classes and 2 groups, GS_Groupe gives 2 and any other kind gives 3.
    return AGenre == TypeGenreStructure::GS_Groupe ? s->NombreGroupes : s->NombreClasses;
}
