/*
 * Links internships to the teachers following them, whether current or former. A teacher is
 * identified by genre and number, since the two kinds live in separate tables, so searches by
 * teacher carry both. One index finds an exact link, one sorts an internship's rows by rank, and
 * one starts from the teacher. Lists of teachers or internships are built by reading the rows
 * behind the numbers these indexes return.
 */
#include "school/stages/RelationStageProfesseur.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationStageProfesseur;

namespace {
// Fills the three columns shared by two of the indexes and zeroes the rest. A column passed as 0
// because it is unknown must be left out of the comparison by the caller.
TypeRelation Cle(uint32_t AStage, TypeGenreIndividuAuteur AGenre, uint32_t AProfesseur) {
    TypeRelation cle{};
    cle.NumeroStage = AStage;
    cle.GenreProfesseur = AGenre;
    cle.NumeroProfesseur = AProfesseur;
    return cle;
}
} // namespace

TXiRelationStageProfesseur_Base::TXiRelationStageProfesseur_Base(
    TXiProfesseur &AProfesseurs, TXiProfesseurHistorique &AProfesseursHistoriques,
    TXiStage &AStages)
    : TXiClientServeur(u"TXiRelationStageProfesseur"_s), FProfesseurs(AProfesseurs),
      FProfesseursHistoriques(AProfesseursHistoriques), FStages(AStages) {
    // The genre belongs to the key: current teacher 5 and former teacher 5 may both follow the
    // same internship.
    FIndexStageProfesseur =
        CreerIndex(true, {u"NumeroStage"_s, u"GenreProfesseur"_s, u"NumeroProfesseur"_s});
    // Not unique, so several teachers of an internship may share a rank.
    FIndexStageOrdre = CreerIndex(false, {u"NumeroStage"_s, u"OrdreHierarchique"_s});
    FIndexProfesseurStage =
        CreerIndex(false, {u"GenreProfesseur"_s, u"NumeroProfesseur"_s, u"NumeroStage"_s});
    // These two start with the internship and with the genre and number, the columns declared as
    // references below. The rank index is not offered.
    for (auto *index : {FIndexStageProfesseur, FIndexProfesseurStage})
        Referencements().ProposerIndex(*index);
}

void TXiRelationStageProfesseur_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroStage"_s}, &FStages, false);
    // The list restricts the author genres to the two kinds of teacher, and GenreProfesseur tells
    // which one each row means.
    DeclarerReferenceAuteur(*this, u"NumeroProfesseur"_s, u"GenreProfesseur"_s, false,
                            {GIA_Professeur, GIA_ProfesseurHistorique});
}

uint32_t TXiRelationStageProfesseur::NumeroRelationStageProfesseur(uint32_t AStage,
                                                                   TypeGenreIndividuAuteur AGenre,
                                                                   uint32_t AProfesseur) const {
    const TypeRelation cle = Cle(AStage, AGenre, AProfesseur);
    return FIndexStageProfesseur->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationStageProfesseur::NumerosRelationsDeProfesseur(uint32_t AProfesseur,
                                                         TypeGenreIndividuAuteur AGenre) const {
    // Internship 0 is only a filler: the count of 2 compares genre and number and lets the
    // internship sort the rows.
    const TypeRelation cle = Cle(0, AGenre, AProfesseur);
    return FIndexProfesseurStage->NumerosDeCle(&cle, 2);
}

TCardinalDynArray
TXiRelationStageProfesseur::NumerosRelationsDeStageProfesseur(uint32_t AStage) const {
    return NumerosDeChamp(*FIndexStageOrdre, &TypeRelation::NumeroStage, AStage, 1);
}

QString TXiRelationStageProfesseur::AppreciationDeRelationProfesseur(uint32_t ARelation) const {
    // An absent relation and a row with an empty appreciation give the same result, so this cannot
    // serve to test whether the relation exists.
    return ChampOu(Get(ARelation), &TypeRelation::Appreciation);
}

TCardinalDynArray TXiRelationStageProfesseur::ProfesseursDeStage(uint32_t AStage) const {
    TCardinalDynArray r;
    for (const uint32_t n : NumerosRelationsDeStageProfesseur(AStage)) {
        const TypeRelation *ligne = Get(n);
        // The result holds bare numbers, so a former teacher's number would be taken for a current
        // teacher's. With teacher 5 at rank 1, former teacher 8 at rank 2 and teacher 2 at rank 3,
        // the list is 5, 2.
        if (ligne->GenreProfesseur == GIA_Professeur) r.append(ligne->NumeroProfesseur);
    }
    return r;
}

uint32_t TXiRelationStageProfesseur::NumeroRelationProfesseurAOrdre(uint32_t AStage,
                                                                    int32_t AOrdre) const {
    // The teacher's genre and number are not columns of this index, so the row found may be that
    // of a former teacher. If several rows share the rank, one number is returned.
    TypeRelation cle{};
    cle.NumeroStage = AStage;
    cle.OrdreHierarchique = AOrdre;
    return FIndexStageOrdre->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationStageProfesseur::StagesDeProfesseur(uint32_t AProfesseur,
                                               TypeGenreIndividuAuteur AGenre) const {
    TCardinalDynArray r;
    // The genre keeps out the internships of the other kind of teacher bearing the same number.
    for (const uint32_t n : NumerosRelationsDeProfesseur(AProfesseur, AGenre))
        r.append(Get(n)->NumeroStage);
    TrierSansDoublons(r);
    return r;
}
