/*
 * Stores the level a pupil reached in a competence, within a given pillar relation, together with
 * the author and date of the evaluation. Each search by pupil, competence, pillar relation, level
 * or author has an index that starts with the field searched. Searches that add a date range or a
 * level to these take the indexed list and filter it row by row. The last methods read one field
 * of a row from its number.
 */
#include "school/familles/RelationEleveCompetence.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationEleveCompetence;

TXiRelationEleveCompetence_Base::TXiRelationEleveCompetence_Base(
    TXiCompetence &ACompetences, TXiEleve &AEleves, TXiNiveauDAcquisition &ANiveaux,
    TXiPersonnel &APersonnels, TXiPersonnelHistorique &APersonnelsHistoriques,
    TXiProfesseur &AProfesseurs, TXiProfesseurHistorique &AProfesseursHistoriques,
    TXiRelationElevePilierDeCompetence &ARelationsPilier)
    : TXiClientServeur(u"TXiRelationEleveCompetence"_s), FCompetences(ACompetences),
      FEleves(AEleves), FNiveaux(ANiveaux), FPersonnels(APersonnels),
      FPersonnelsHistoriques(APersonnelsHistoriques), FProfesseurs(AProfesseurs),
      FProfesseursHistoriques(AProfesseursHistoriques), FRelationsPilier(ARelationsPilier) {
    const QString eleve = u"NumeroEleve"_s, competence = u"NumeroCompetence"_s,
                  relation = u"NumeroRelationElevePilier"_s;
    // The pillar relation is part of the unique key: pupil 7 may have competence 3 twice, under
    // relations 1 and 2, but not twice under relation 1.
    FIndexEleve = CreerIndex(true, {eleve, competence, relation});
    FIndexCompetence = CreerIndex(false, {competence, eleve});
    FIndexRelationPilier = CreerIndex(false, {relation, eleve, competence});
    FIndexNiveau = CreerIndex(false, {u"NumeroNiveauDAcquisition"_s});
    // Kind before number, because a person's number means nothing without the kind that tells
    // which people it belongs to.
    FIndexAuteur = CreerIndex(false, {u"GenreIndividu"_s, u"NumeroIndividu"_s});
}

void TXiRelationEleveCompetence_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroCompetence"_s}, &FCompetences, false);
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroRelationElevePilier"_s}, &FRelationsPilier, false);
    // The level alone is optional among these four links, so a row may exist with no level yet.
    DeclarerReferencement({u"NumeroNiveauDAcquisition"_s}, &FNiveaux, true);
    // An author is designated by two fields, hence a separate call instead of a plain reference to
    // one table.
    DeclarerReferenceAuteur(*this, u"NumeroIndividu"_s, u"GenreIndividu"_s, true);
}

void TXiRelationEleveCompetence::ValeursParDefautDe(TypeRelation &ARecord) const {
    // Comes first, since it clears the record and would wipe the defaults set below.
    ViderArticle(&ARecord);
    ARecord.Importee = false;
    ARecord.GenreIndividu = GIA_Administratif;
    // Number 0 with the administrative kind is the starting state: no person is named yet.
    ARecord.NumeroIndividu = 0;
}

uint32_t TXiRelationEleveCompetence::RelationEleveCompetence(uint32_t AEleve, uint32_t ACompetence,
                                                             uint32_t ARelationPilier) const {
    // The three fields set here are the whole unique key, so at most one row can match. The rest
    // of the record is not compared.
    TypeRelation cle{};
    cle.NumeroEleve = AEleve;
    cle.NumeroCompetence = ACompetence;
    cle.NumeroRelationElevePilier = ARelationPilier;
    return FIndexEleve->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationEleveCompetence::RelationsEleveCompetenceDeCompetence(uint32_t ACompetence) const {
    return NumerosDeChamp(*FIndexCompetence, &TypeRelation::NumeroCompetence, ACompetence, 1);
}

TCardinalDynArray
TXiRelationEleveCompetence::RelationsEleveCompetenceDEleve(uint32_t AEleve) const {
    // Uses the leading field of the unique index, so the rows come sorted by competence, then by
    // pillar relation.
    return NumerosDeChamp(*FIndexEleve, &TypeRelation::NumeroEleve, AEleve, 1);
}

TCardinalDynArray
TXiRelationEleveCompetence::RelationsEleveCompetenceDeNiveau(uint32_t ANiveau) const {
    // This index has the level as its single field. Passing 0 looks for the rows without a level.
    return NumerosDeChamp(*FIndexNiveau, &TypeRelation::NumeroNiveauDAcquisition, ANiveau);
}

TCardinalDynArray
TXiRelationEleveCompetence::RelationsEleveCompetenceDAuteur(uint32_t ANumeroIndividu,
                                                            TypeGenreIndividuAuteur AGenre) const {
    // Both fields are needed: a teacher and a staff member may bear the same number, and the kind
    // keeps their evaluations apart.
    TypeRelation cle{};
    cle.GenreIndividu = AGenre;
    cle.NumeroIndividu = ANumeroIndividu;
    return FIndexAuteur->NumerosDeCle(&cle);
}

TCardinalDynArray TXiRelationEleveCompetence::RelationsEleveCompetenceDeRelationPilier(
    uint32_t ARelationPilier) const {
    return NumerosDeChamp(*FIndexRelationPilier, &TypeRelation::NumeroRelationElevePilier,
                          ARelationPilier, 1);
}

TypeEnsembleCardinal TXiRelationEleveCompetence::RelationsEleveCompetenceDAuteurEntreDates(
    uint32_t ANumeroIndividu, TypeGenreIndividuAuteur AGenre, TDateTime ADebut,
    TDateTime AFin) const {
    // A set of relation numbers, so the index order of the list below is not passed on to the
    // caller.
    TypeEnsembleCardinal r;
    for (const uint32_t n : RelationsEleveCompetenceDAuteur(ANumeroIndividu, AGenre)) {
        const TDateTime date = Get(n)->DateEvaluation;
        // Both ends are included: from 10 to 20, a row dated 20 is kept and one dated 21 is not.
        // If ADebut is after AFin, nothing is kept.
        if (ADebut <= date && date <= AFin) r.Add(n);
    }
    return r;
}

TCardinalDynArray
TXiRelationEleveCompetence::RelationsEleveCompetenceDEleveEtNiveau(uint32_t AEleve,
                                                                   uint32_t ANiveau) const {
    TCardinalDynArray r;
    // No index joins pupil and level, so the pupil's rows are read one by one. They keep the order
    // of the pupil index, by competence.
    for (const uint32_t n : RelationsEleveCompetenceDEleve(AEleve))
        if (Get(n)->NumeroNiveauDAcquisition == ANiveau) r.append(n);
    return r;
}

uint32_t
TXiRelationEleveCompetence::RelationPilierDeRelationEleveCompetence(uint32_t ANumero) const {
    // ChampOu covers a number with no row, giving the default value of the field, here 0, instead
    // of reading through a null pointer.
    return ChampOu(Get(ANumero), &TypeRelation::NumeroRelationElevePilier);
}

uint32_t TXiRelationEleveCompetence::NiveauDeRelationEleveCompetence(uint32_t ANumero) const {
    // A 0 can mean either an unknown row or a row without a level.
    return ChampOu(Get(ANumero), &TypeRelation::NumeroNiveauDAcquisition);
}

uint32_t TXiRelationEleveCompetence::CompetenceDeRelationEleveCompetence(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeRelation::NumeroCompetence);
}

TDateTime
TXiRelationEleveCompetence::DateEvaluationDeRelationEleveCompetence(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeRelation::DateEvaluation);
}
