/*
 * Records which disciplines a teacher teaches and what each contributes to his hours, and answers
 * questions from both sides. Three indexes carry the work: one finds a pair, one lists the links
 * of a discipline, one lists a teacher's links from the largest contribution down. The other
 * answers are stacked on these lookups: the total sums the contributions read discipline by
 * discipline, and the main discipline starts from the contribution order. The total may also go
 * through a duration tool that the current base offers.
 */
#include "school/professeurs/RelationProfesseurDiscipline.h"

#include "data/base/BaseXi.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"
#include "school/types/OutilDuree.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationProfesseurDiscipline;

TXiRelationProfesseurDiscipline_Base::TXiRelationProfesseurDiscipline_Base(
    TXiDiscipline &ADisciplines, TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiRelationProfesseurDiscipline"_s), FDisciplines(ADisciplines),
      FProfesseurs(AProfesseurs) {
    // A duration compares as its one double.
    DefinirComparateurChamp(*this, u"ApportHoraire"_s, &TBaseComparer::ComparerDouble);
    FIndexProfesseurDiscipline = CreerIndex(true, {u"NumeroProfesseur"_s, u"NumeroDiscipline"_s});
    FIndexDisciplineProfesseur = CreerIndex(false, {u"NumeroDiscipline"_s, u"NumeroProfesseur"_s});
    // The ! makes the contribution descending: links worth 2, 6 and 4 are listed as 6, 4, 2. The
    // order of equal contributions is not set by these fields.
    FIndexProfesseurApport = CreerIndex(false, {u"NumeroProfesseur"_s, u"!ApportHoraire"_s});
    Referencements().ProposerIndex(*FIndexProfesseurDiscipline);
    Referencements().ProposerIndex(*FIndexDisciplineProfesseur);
}

void TXiRelationProfesseurDiscipline_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroDiscipline"_s}, &FDisciplines, false);
    DeclarerReferencement({u"NumeroProfesseur"_s}, &FProfesseurs, false);
}

void TXiRelationProfesseurDiscipline_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    // With 0 there is no number to forbid, and the inherited declarations stand alone.
    if (const uint32_t vide = FProfesseurs.PremierProfesseurReserve())
        DeclarerValeurInterdite(u"NumeroProfesseur"_s, vide);
}

uint32_t TXiRelationProfesseurDiscipline::NumeroRelation(uint32_t AProfesseur,
                                                         uint32_t ADiscipline) const {
    // The fields outside the index keep their default, as the search needs just the teacher and
    // the discipline.
    TypeRelation cle{};
    cle.NumeroProfesseur = AProfesseur;
    cle.NumeroDiscipline = ADiscipline;
    return FIndexProfesseurDiscipline->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationProfesseurDiscipline::RelationsDeLaDiscipline(uint32_t ADiscipline) const {
    return NumerosDeChamp(*FIndexDisciplineProfesseur, &TypeRelation::NumeroDiscipline, ADiscipline,
                          1);
}

TCardinalDynArray
TXiRelationProfesseurDiscipline::RelationsDuProfesseur(uint32_t AProfesseur) const {
    return NumerosDeChamp(*FIndexProfesseurApport, &TypeRelation::NumeroProfesseur, AProfesseur, 1);
}

TCardinalDynArray
TXiRelationProfesseurDiscipline::DisciplinesDuProfesseur(uint32_t AProfesseur) const {
    // Uses the pair index rather than RelationsDuProfesseur, whose order would follow the
    // contributions and not the discipline numbers.
    TCardinalDynArray r = NumerosDeChamp(*FIndexProfesseurDiscipline,
                                         &TypeRelation::NumeroProfesseur, AProfesseur, 1);
    for (uint32_t &n : r) n = Get(n)->NumeroDiscipline;
    return r;
}

TCardinalDynArray
TXiRelationProfesseurDiscipline::ProfesseursAvecDiscipline(uint32_t ADiscipline) const {
    TCardinalDynArray r = RelationsDeLaDiscipline(ADiscipline);
    for (uint32_t &n : r) n = Get(n)->NumeroProfesseur;
    return r;
}

TCardinalDynArray
TXiRelationProfesseurDiscipline::DisciplinesParApportDecroissant(uint32_t AProfesseur) const {
    TCardinalDynArray r;
    // Keeps the order of the links: discipline 5 worth 2 and discipline 9 worth 6 give 9, then 5.
    // A link number without a row is skipped.
    for (const uint32_t n : RelationsDuProfesseur(AProfesseur))
        if (const TypeRelation *ligne = Get(n)) r.append(ligne->NumeroDiscipline);
    return r;
}

TCardinalDynArray TXiRelationProfesseurDiscipline::ProfesseursSansDiscipline() const {
    TCardinalDynArray r;
    // Starts from the teacher table, because a teacher without a link has no row here to be found
    // by. A result of 0 means that no link was found.
    for (const uint32_t p : FProfesseurs.EnsembleNumerosProfesseursReels())
        if (NumeroDeChamp(*FIndexProfesseurApport, &TypeRelation::NumeroProfesseur, p, 1) == 0)
            r.append(p);
    return r;
}

TCardinalDynArray
TXiRelationProfesseurDiscipline::ProfesseursDeLaDiscipline(uint32_t ADiscipline) const {
    // 0 stands for the absence of a discipline, so it selects the unlinked teachers instead of
    // searching for links to a discipline 0.
    return ADiscipline != 0 ? ProfesseursAvecDiscipline(ADiscipline) : ProfesseursSansDiscipline();
}

TypeDuree TXiRelationProfesseurDiscipline::ApportHoraire(uint32_t AProfesseur,
                                                         uint32_t ADiscipline) const {
    // Without a link the number is 0, and ChampOu supplies the duration for the row that was not
    // found.
    return ChampOu(Get(NumeroRelation(AProfesseur, ADiscipline)), &TypeRelation::ApportHoraire);
}

bool TXiRelationProfesseurDiscipline::AUnApportHoraire(uint32_t AProfesseur,
                                                       uint32_t ADiscipline) const {
    // A link that contributes 0 answers false, just as a missing link does.
    return ApportHoraire(AProfesseur, ADiscipline).Valeur > 0;
}

TypeTableauDurees
TXiRelationProfesseurDiscipline::ApportsHorairesDuProfesseur(uint32_t AProfesseur) const {
    TypeTableauDurees r;
    // One pair search per discipline, so that entry i here belongs to entry i of
    // DisciplinesDuProfesseur.
    for (const uint32_t d : DisciplinesDuProfesseur(AProfesseur))
        r.append(ApportHoraire(AProfesseur, d));
    return r;
}

bool TXiRelationProfesseurDiscipline::APlusieursDisciplines(uint32_t AProfesseur) const {
    return DisciplinesDuProfesseur(AProfesseur).size() > 1;
}

TypeDuree TXiRelationProfesseurDiscipline::ApportHoraireTotal(uint32_t AProfesseur) const {
    const TypeTableauDurees apports = ApportsHorairesDuProfesseur(AProfesseur);
    TPtr<IOutilDuree> outil;
    // The tool needs both a current base and its extension; when either is lacking, the Valeur
    // fields are added one by one.
    if (const TBaseXi *base = BaseXi(); base && base->TryGetExtension(outil))
        return outil->Somme(apports);
    TypeDuree r;
    for (const TypeDuree &a : apports) r.Valeur += a.Valeur;
    return r;
}

uint32_t TXiRelationProfesseurDiscipline::DisciplinePrincipale(uint32_t AProfesseur) const {
    const TCardinalDynArray disciplines = DisciplinesParApportDecroissant(AProfesseur);
    if (disciplines.isEmpty()) return 0;
    // Recruitment decides between several links, and just when it is one of them. With discipline
    // 5 worth 6 and discipline 9 worth 2, a recruitment in 9 gives 9, while a recruitment in 7 or
    // none gives 5, the first by contribution.
    if (disciplines.size() > 1)
        if (const uint32_t recrutement = FProfesseurs.NumeroDisciplineRecrut(AProfesseur);
            recrutement != 0 && disciplines.contains(recrutement))
            return recrutement;
    return disciplines.first();
}
