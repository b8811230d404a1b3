/*
 * Answers which teachers share a progression and which progressions a teacher has, from rows that
 * pair the two. The lookups choose the index by the grouping or order they need: by teacher number
 * within a progression, by ownership, or by teacher alone. Row numbers found there are turned into
 * teacher or progression numbers with GetExistant. For title order, level and subject,
 * FProgressions does its part of the work.
 */
#include "school/cahierdetextes/RelationProgressionProfesseur.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationProgressionProfesseur;

TXiRelationProgressionProfesseur_Base::TXiRelationProgressionProfesseur_Base(
    TXiProfesseur &AProfesseurs, TXiProgression &AProgressions)
    : TXiClientServeur(u"TXiRelationProgressionProfesseur"_s), FProfesseurs(AProfesseurs),
      FProgressions(AProgressions) {
    // Unique, so a teacher has at most one row per progression and the lists built from these rows
    // hold no duplicates.
    FIndexProgressionProfesseur = CreerIndex(true, {u"NumeroProgression"_s, u"NumeroProfesseur"_s});
    FIndexProgressionProprietaire = CreerIndex(false, {u"NumeroProgression"_s, u"Proprietaire"_s});
    FIndexProfesseur = CreerIndex(false, {u"NumeroProfesseur"_s});
    // The proposed indexes start with the progression and with the teacher, the two columns
    // referenced in DeclarerReferencements.
    Referencements().ProposerIndex(*FIndexProgressionProfesseur);
    Referencements().ProposerIndex(*FIndexProfesseur);
}

void TXiRelationProgressionProfesseur_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroProfesseur"_s}, &FProfesseurs, false);
    DeclarerReferencement({u"NumeroProgression"_s}, &FProgressions, false);
}

uint32_t TXiRelationProgressionProfesseur::NumeroDeRelation(uint32_t AProgression,
                                                            uint32_t AProfesseur) const {
    TypeRelation cle{};
    cle.NumeroProgression = AProgression;
    cle.NumeroProfesseur = AProfesseur;
    return FIndexProgressionProfesseur->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationProgressionProfesseur::NumerosDeProgression(uint32_t AProgression) const {
    // Reads the index whose second column is Proprietaire, where false sorts before true; this
    // puts the owners last.
    return NumerosDeChamp(*FIndexProgressionProprietaire, &TypeRelation::NumeroProgression,
                          AProgression, 1);
}

TCardinalDynArray
TXiRelationProgressionProfesseur::NumerosDeProfesseur(uint32_t AProfesseur) const {
    return NumerosDeChamp(*FIndexProfesseur, &TypeRelation::NumeroProfesseur, AProfesseur);
}

TypeListeCardinal
TXiRelationProgressionProfesseur::ProfesseursDeProgression(uint32_t AProgression) const {
    TypeListeCardinal r;
    // Uses the progression and teacher index because NumerosDeProgression groups by ownership:
    // owner 2 and non-owner 8 come out as 2, 8 here but as 8, 2 there.
    for (const uint32_t n : NumerosDeChamp(*FIndexProgressionProfesseur,
                                           &TypeRelation::NumeroProgression, AProgression, 1))
        r.Add(GetExistant(n).NumeroProfesseur);
    return r;
}

TypeListeCardinal
TXiRelationProgressionProfesseur::ProgressionsDeProfesseur(uint32_t AProfesseur) const {
    TCardinalDynArray relations = NumerosDeProfesseur(AProfesseur);
    // Sorting the row numbers gives the result the order stated in the header.
    std::sort(relations.begin(), relations.end());
    TypeListeCardinal r;
    for (const uint32_t n : relations) r.Add(GetExistant(n).NumeroProgression);
    return r;
}

bool TXiRelationProgressionProfesseur::ProfesseurAProgression(uint32_t AProgression,
                                                              uint32_t AProfesseur) const {
    // NumeroDeRelation gives 0 when no row matches, and that converts to false.
    return AProgression != 0 && AProfesseur != 0 && NumeroDeRelation(AProgression, AProfesseur);
}

TypeListeCardinal
TXiRelationProgressionProfesseur::ProgressionsDeProfesseurParTitre(uint32_t AProfesseur) const {
    TypeListeCardinal r;
    if (AProfesseur == 0) return r;
    // The teacher's rows put in the progressions' title order, rather than a walk of every
    // progression asking each whether the teacher has it: the same answer.
    TCardinalDynArray progressions;
    for (const uint32_t n : NumerosDeProfesseur(AProfesseur))
        progressions.append(GetExistant(n).NumeroProgression);
    for (const uint32_t p : FProgressions.TrierParTitre(progressions)) r.Add(p);
    return r;
}

TypeEnsembleCardinal
TXiRelationProgressionProfesseur::ProfesseursDeProgressionProprietaires(uint32_t AProgression,
                                                                        bool AProprietaire) const {
    // Both columns of the index are set, so AProprietaire selects one side exactly: false gives
    // the non-owners, not everybody.
    TypeRelation cle{};
    cle.NumeroProgression = AProgression;
    cle.Proprietaire = AProprietaire;
    TypeEnsembleCardinal r;
    for (const uint32_t n : FIndexProgressionProprietaire->NumerosDeCle(&cle))
        r.Add(GetExistant(n).NumeroProfesseur);
    return r;
}

TypeEnsembleCardinal TXiRelationProgressionProfesseur::ProgressionsDeProfesseurNiveauEtMatiere(
    uint32_t AProfesseur, uint32_t ANiveau, uint32_t AMatiere) const {
    TypeEnsembleCardinal r;
    // Starts from the progressions of the level and subject and tests each with a key search, so
    // the cost grows with their number. A teacher number of 0 gives an empty set.
    for (const uint32_t p : FProgressions.NumerosDeNiveauEtMatiere(ANiveau, AMatiere))
        if (ProfesseurAProgression(p, AProfesseur)) r.Add(p);
    return r;
}

uint32_t TXiRelationProgressionProfesseur::GetNumeroProgression(uint32_t ARelation) const {
    return ChampOu(Get(ARelation), &TypeRelation::NumeroProgression);
}
