/*
 * Checks the competence queries on rows that the tests build themselves: a grid holds pillars,
 * which lead down to elements, competences and sub-items, and an evaluation's item rows point into
 * that tree. The fixture builds one such branch and links class A to it, leaving class B off the
 * grid as the counter-example. Tests then add evaluations, pupils' results, period closures or
 * teachers' rights, often repeating a question before and after the change. Rows have to be
 * created from parent to child, since a child stores the number returned for its parent.
 */
#include "school/requetes/RequetesCompetence.h"

#include "school/requetes/ServicesEleveEssai.h"

#include "school/classes/Niveau.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/cours/GenrePilierDeCompetence.h"
#include "school/cours/Matiere.h"
#include "school/cours/OrigineCreationPilier.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/enseignements/GenreService.h"
#include "school/familles/EvaluationHistorique.h"
#include "school/familles/RelationClassePP.h"
#include "school/familles/RelationEvaluationEleve.h"
#include "school/familles/RelationEvaluationSousItem.h"
#include "school/familles/RelationPersonnelRessource.h"
#include "school/notation/CategorieCompetence.h"
#include "school/notation/Competence.h"
#include "school/notation/ElementPilierDeCompetence.h"
#include "school/notation/Evaluation.h"
#include "school/notation/GenreElementCompetence.h"
#include "school/notation/GenreEvaluation.h"
#include "school/notation/GenreReferentiel.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/notation/OrigineCreationPalier.h"
#include "school/notation/Palier.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationClassePilierDeCompetence.h"
#include "school/notation/RelationEleveElementPilier.h"
#include "school/notation/RelationElevePilierDeCompetence.h"
#include "school/notation/RelationNiveauPalier.h"
#include "school/notation/RelationPalierPilierDeCompetence.h"
#include "school/notation/SousItem.h"
#include "school/personnels/AutorisationProfesseur.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/suivi/InfosBrevetEleve.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"
#include "school/types/OptionsImpressionService.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The classes, group, periods and services of TServicesEleveEssai with a user stage whose
// grid holds one pillar with an element, a competence and a sub-item, the class A linked to
// it, and helpers for evaluations and the national stages' digital-skills grids.
struct TRequetesCompetenceEssai : TServicesEleveEssai {
    // Borrowed from Base, which keeps ownership; it is null until SetUp has run.
    TRequetesCompetence *Q = nullptr;
    uint32_t Grille = 0, Pilier = 0, Lien = 0, Element = 0, Comp = 0, Sous = 0;
    // One counter shared by the helpers to keep labels, identifiers and ranks distinct within a
    // test. SetUp leaves it at 4: the link takes 1, the element 2, the competence 3 (identifier
    // C3) and the sub-item 4 (S4). Adding a helper call to SetUp shifts the later numbers, which
    // is harmless as long as tests do not spell them out.
    int32_t Rang = 0;

    // The base fixture goes first because the class A used below comes from it. The rest follows
    // the tree downwards, and only A is linked at the end; many negative checks on B depend on
    // that omission.
    void SetUp() override {
        TServicesEleveEssai::SetUp();
        Q = &*Base->RequetesCompetence;
        Grille = Palier(u"Ma grille"_s, 1, OCPA_Utilisateur);
        Pilier = CreerPilier(u"D1"_s, 1);
        Lien = Placer(Grille, GR_PilierDeCompetence, Pilier);
        Element = CreerElement(Pilier, Grille, 1);
        Comp = CreerCompetence(Element, 1, u"C"_s);
        Sous = CreerSousItem(Comp, 1, u"S"_s);
        LierClasse(A, Grille, GR_PilierDeCompetence, Pilier);
    }

    uint32_t Palier(const QString &ALibelle, int32_t AOrdre, TypeOrigineCreationPalier AOrigine) {
        TypePalier r;
        Base->XiPalier->ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        r.Ordre = AOrdre;
        r.OrigineCreation = AOrigine;
        return Base->XiPalier->Creer(r);
    }
    uint32_t CreerPilier(const QString &ACode, int32_t AOrdre,
                         TypeOrigineCreationPilier AOrigine = {},
                         TypeGenrePilierDeCompetence AGenre = TGPC_Standard) {
        TypePilierDeCompetence r;
        Base->XiPilierDeCompetence->ValeursParDefautDe(r);
        r.Code = r.Libelle = ACode;
        r.Ordre = AOrdre;
        r.OrigineCreation = AOrigine;
        r.Genre = AGenre;
        return Base->XiPilierDeCompetence->Creer(r);
    }
    // The rank within the grid comes from the shared counter, so a later placement ranks after an
    // earlier one, with gaps. AReference is only needed by the test on the official texts.
    uint32_t Placer(uint32_t APalier, TypeGenreReferentiel AGenre, uint32_t AReferentiel,
                    const QString &AReference = {}) {
        TypeRelationPalierPilierDeCompetence r;
        Base->XiRelationPalierPilierDeCompetence->ValeursParDefautDe(r);
        r.NumeroPalier = APalier;
        r.GenreReferentiel = AGenre;
        r.NumeroReferentiel = AReferentiel;
        r.OrdreDansPalier = ++Rang;
        r.ReferenceBO = AReference;
        return Base->XiRelationPalierPilierDeCompetence->Creer(r);
    }
    // The grid comes second here but last in the record, after the kind and number of the
    // referential. Swapping two of these numbers would still compile, as they share one type.
    uint32_t LierClasse(uint32_t AClasse, uint32_t APalier, TypeGenreReferentiel AGenre,
                        uint32_t AReferentiel) {
        return Base->XiRelationClassePilierDeCompetence->Creer(
            TypeRelationClassePilierDeCompetence{0, AClasse, AGenre, AReferentiel, APalier});
    }
    // An element names both its pillar and its grid. One pillar can therefore sit in two grids
    // with different elements in each, which the digital-skills test relies on.
    uint32_t CreerElement(uint32_t APilier, uint32_t APalier, int32_t AOrdre) {
        TypeElementPilierDeCompetence r;
        Base->XiElementPilierDeCompetence->ValeursParDefautDe(r);
        r.GenreReferentiel = GR_PilierDeCompetence;
        r.NumeroReferentiel = APilier;
        r.NumeroPalier = APalier;
        r.Ordre = AOrdre;
        r.Libelle = u"Élément %1"_s.arg(++Rang);
        return Base->XiElementPilierDeCompetence->Creer(r);
    }
    // AId is only a prefix: the counter is appended to keep identifiers distinct, so "C" becomes
    // "C3" in SetUp. Tests on official texts choose the prefix and must allow for the digits that
    // follow it.
    uint32_t CreerCompetence(uint32_t AElement, int32_t AOrdre, const QString &AId) {
        TypeCompetence r;
        Base->XiCompetence->ValeursParDefautDe(r);
        r.NumeroElementPilierDeCompetence = AElement;
        r.Ordre = AOrdre;
        r.Libelle = u"Compétence %1"_s.arg(++Rang);
        r.IdCompetence = AId + QString::number(Rang);
        return Base->XiCompetence->Creer(r);
    }
    // ACode stays empty unless a test sorts by code; the identifier is built separately, from AId
    // and the counter.
    uint32_t CreerSousItem(uint32_t ACompetence, int32_t AOrdre, const QString &AId,
                           const QString &ACode = {}) {
        TypeSousItem r;
        Base->XiSousItem->ValeursParDefautDe(r);
        r.NumeroCompetence = ACompetence;
        r.Ordre = AOrdre;
        r.Libelle = u"Sous-item %1"_s.arg(++Rang);
        r.IdSousItem = AId + QString::number(Rang);
        r.Code = ACode;
        return Base->XiSousItem->Creer(r);
    }
    // A teacher's evaluation of the class through MathsA, or a staff member's of a resource.
    uint32_t Evaluation(uint32_t AService = 0, uint32_t APeriode = 0) {
        TypeEvaluation r;
        Base->XiEvaluation->ValeursParDefautDe(r);
        r.Libelle = u"Évaluation %1"_s.arg(++Rang);
        r.NumeroIndividu = Prof;
        r.GenreRessource = TypeGenreRessource::Classe;
        r.NumeroRessource = A;
        r.NumeroService = AService ? AService : MathsA;
        r.NumeroPeriodeNotation = APeriode ? APeriode : T1;
        return Base->XiEvaluation->Creer(r);
    }
    // Current and archived evaluations share this table and are told apart by AGenreEvaluation. An
    // archived evaluation's number must come with tGE_EvaluationHistorique, or the row would be
    // read as belonging to a current one.
    uint32_t Item(uint32_t AEvaluation, TypeGenreElementCompetence AGenre, uint32_t AElement,
                  TypeGenreEvaluation AGenreEvaluation = tGE_Evaluation) {
        TypeRelationEvaluationSousItem r;
        Base->XiRelationEvaluationSousItem->ValeursParDefautDe(r);
        r.GenreEvaluation = AGenreEvaluation;
        r.NumeroEvaluation = AEvaluation;
        r.GenreElement = AGenre;
        r.NumeroElement = AElement;
        return Base->XiRelationEvaluationSousItem->Creer(r);
    }
    // An archived evaluation of Prof's, in a level of its own.
    uint32_t EvaluationArchivee() {
        TypeNiveau n;
        Base->XiNiveau->ValeursParDefautDe(n);
        n.Libelle = u"Niveau %1"_s.arg(++Rang);
        TypeEvaluationHistorique r;
        Base->XiEvaluationHistorique->ValeursParDefautDe(r);
        r.IdentifiantGUID.D1 = uint32_t(++Rang);
        r.GenreIndividu = GIA_Professeur;
        r.NumeroIndividu = Prof;
        r.Libelle = u"Archivée %1"_s.arg(Rang);
        r.NumeroMatiere = Maths;
        r.NumeroNiveau = Base->XiNiveau->Creer(n);
        return Base->XiEvaluationHistorique->Creer(r);
    }
    // Only the item row and the pupil are set. The remaining fields stay zero or empty, so the
    // tests using it depend on the result's existence and not on its content.
    uint32_t Resultat(uint32_t AItem, uint32_t AEleve) {
        return Base->XiRelationEvaluationEleve->Creer(
            TypeRelationEvaluationEleve{0, AItem, AEleve, 0, 0.0, {}});
    }
    // Supplies a non-zero level number, which is what makes a pupil's pillar row count as
    // positioned; a row with level 0 counts as empty.
    uint32_t NiveauAcquis() {
        TypeNiveauDAcquisition n;
        Base->XiNiveauDAcquisition->ValeursParDefautDe(n);
        n.Ordre = 1;
        n.Abreviation = n.Libelle = u"A"_s;
        return Base->XiNiveauDAcquisition->Creer(n);
    }
    // A pupil's result on the grid's pillar, positioned at ANiveau on ADate.
    uint32_t Validation(uint32_t AEleve, uint32_t ANiveau, TDateTime ADate = 0.0) {
        return Base->XiRelationElevePilierDeCompetence->Creer(TypeRelationElevePilierDeCompetence{
            0, AEleve, Pilier, Grille, 0, ANiveau, 0, {}, ADate});
    }
    TypeReferentiel RefPilier() const {
        return TypeReferentiel::Create(GR_PilierDeCompetence, Pilier);
    }
    // Closes the period for that one class only. A group or an evaluation spanning several classes
    // then sees the period as closed because one of its classes is.
    void Cloturer(uint32_t AClasse, uint32_t APeriode) {
        Ligne(AClasse, APeriode,
              [](TypeRelationPeriodeNotationClasse &R) { R.NoteCloturee = true; });
    }
};

// A user grid of pillars only may go, and says so; a national one may not; a meta-subject
// link adds the subjects; an evaluation on one of its referentials forbids it.
TEST_F(TRequetesCompetenceEssai, EstGrilleSupprimable) {
    QString message;
    // The message is filled even when deletion is allowed, where it acts as a warning. Callers
    // must decide on the returned value, not on whether the message is empty.
    EXPECT_TRUE(Q->EstGrilleSupprimable(Grille, message));
    EXPECT_EQ(message, u"La grille est associée à des domaines."_s);

    const uint32_t cycle4 = Palier(u"Cycle 4"_s, 4, OCPA_Cycle4);
    EXPECT_FALSE(Q->EstGrilleSupprimable(cycle4, message));
    EXPECT_EQ(message, u"Cette grille est une grille par défaut."_s);
    EXPECT_FALSE(Q->EstGrilleSupprimable(0, message));

    // An empty grid gives true with no message. Each placement below then changes the text:
    // subjects alone, then domains and subjects. Domains are named first although the subject was
    // placed first.
    const uint32_t vide = Palier(u"Vide"_s, 2, OCPA_Personnalise);
    EXPECT_TRUE(Q->EstGrilleSupprimable(vide, message));
    EXPECT_TRUE(message.isEmpty());
    Placer(vide, GR_Metamatiere, MetaMatiere(u"Lettres"_s));
    EXPECT_TRUE(Q->EstGrilleSupprimable(vide, message));
    EXPECT_EQ(message, u"La grille est associée à des matières."_s);
    Placer(vide, GR_PilierDeCompetence, CreerPilier(u"D2"_s, 2));
    EXPECT_TRUE(Q->EstGrilleSupprimable(vide, message));
    EXPECT_EQ(message, u"La grille est associée à des domaines et des matières."_s);

    // The item targets an element, not the pillar or the grid itself, so the query has to
    // recognise the grid from something lower in its tree. The evaluation's message then replaces
    // the warning about domains seen at the start.
    Item(Evaluation(), tGEC_ElementPilier, Element);
    EXPECT_FALSE(Q->EstGrilleSupprimable(Grille, message));
    EXPECT_EQ(message, u"Des évaluations ont été saisies pour cette grille."_s);
}

// A positioned pupil's result on one of its pillars forbids deleting the grid.
TEST_F(TRequetesCompetenceEssai, EstGrilleSupprimableValidee) {
    // No evaluation exists here, so the refusal can only come from the pupil's result, and the
    // message speaks of validations instead of evaluations.
    Validation(Anne, NiveauAcquis(), J(2018, 9, 5));
    QString message;
    EXPECT_FALSE(Q->EstGrilleSupprimable(Grille, message));
    EXPECT_EQ(message, u"Des validations ont été saisies pour cette grille."_s);
}

// A staff member's evaluation is made on his own class or group, and concerns a resource
// only when he is linked to it.
TEST_F(TRequetesCompetenceEssai, EvaluationDePersonnel) {
    TypePersonnel p;
    Base->XiPersonnel->ValeursParDefautDe(p);
    p.Nom = u"BLANC"_s;
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = Base->CreerAuthentifiant(u"blanc"_s);
    const uint32_t personnel = Base->XiPersonnel->Creer(p);
    // Evaluation() always produces a teacher's row on MathsA, so the lambda copies the stored row,
    // changes the author and resource, and writes it back. Clearing the service matters: otherwise
    // the classes could still be reached through MathsA.
    const auto evaluation = [&](TypeGenreRessource AGenre, uint32_t ARessource) {
        const uint32_t e = Evaluation();
        TypeEvaluation r = *Base->XiEvaluation->Get(e);
        r.GenreIndividu = GIA_Personnel;
        r.NumeroIndividu = personnel;
        r.NumeroService = 0;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        Base->XiEvaluation->Modifier(e, r);
        return e;
    };
    const uint32_t deClasse = evaluation(TypeGenreRessource::Classe, A);
    const uint32_t deGroupe = evaluation(TypeGenreRessource::Groupe, G);
    // With neither resource nor service there is nothing to derive a class from, and the list of
    // classes is expected to be empty.
    const uint32_t sansRessource = evaluation(TypeGenreRessource::Classe, 0);
    Item(deClasse, tGEC_Competence, Comp);

    EXPECT_TRUE(Q->EstEvaluationDePersonnel(tGE_Evaluation, deClasse));
    EXPECT_FALSE(Q->EstEvaluationDePersonnel(tGE_Evaluation, Evaluation()));
    EXPECT_EQ(Q->ClassesDeLEvaluation(deClasse).Items(), TCardinalDynArray{A});
    // The group stands for the classes its pupils come from, hence both A and B.
    EXPECT_EQ(Q->ClassesDeLEvaluation(deGroupe).Items(), (TCardinalDynArray{A, B}));
    EXPECT_TRUE(Q->ClassesDeLEvaluation(sansRessource).IsEmpty());

    // Class A is on the grid and the item is on that grid, yet the answer is no: for a staff
    // author the personal link is also needed. The same question is repeated once the link exists.
    EXPECT_FALSE(
        Q->EvaluationConcerneRessource(tGE_Evaluation, deClasse, TypeGenreRessource::Classe, A));
    EXPECT_FALSE(
        Q->EvaluationConcerneRessource(tGE_Evaluation, deClasse, TypeGenreRessource::Groupe, G));
    Base->XiRelationPersonnelRessource->Creer(
        TypeRelationPersonnelRessource{0, personnel, TypeGenreRessource::Classe, A});
    EXPECT_TRUE(
        Q->EvaluationConcerneRessource(tGE_Evaluation, deClasse, TypeGenreRessource::Classe, A));
    // The link names class A only, but group G is accepted as well, since it includes A. Class B
    // is still refused.
    EXPECT_TRUE(
        Q->EvaluationConcerneRessource(tGE_Evaluation, deClasse, TypeGenreRessource::Groupe, G));
    EXPECT_FALSE(
        Q->EvaluationConcerneRessource(tGE_Evaluation, deClasse, TypeGenreRessource::Classe, B));
}

// A pillar link is used by the class's pupils' results of the year (one from before the
// year only noted), else by the class's evaluations on it.
TEST_F(TRequetesCompetenceEssai, EstRelationPalierPilierUtilisee) {
    // Set to true beforehand so that the check below shows the call resets it when there is no
    // earlier result.
    bool avant = true;
    EXPECT_FALSE(Q->EstRelationPalierPilierUtilisee(Lien, A, avant));
    EXPECT_FALSE(avant);
    EXPECT_FALSE(Q->EstRelationPalierPilierUtilisee(9999, A, avant));

    const uint32_t acquis = NiveauAcquis();
    // The school year starts between the two dates used here. The June 2018 result only raises the
    // flag, while the one of 5 September counts as use.
    Validation(Anne, acquis, J(2018, 6, 1));
    EXPECT_FALSE(Q->EstRelationPalierPilierUtilisee(Lien, A, avant));
    EXPECT_TRUE(avant);
    // Chloe belongs to B, so her result of the year makes the link used for B and leaves A as it
    // was. B needs no link to the grid for this.
    Validation(Chloe, acquis, J(2018, 9, 5));
    EXPECT_FALSE(Q->EstRelationPalierPilierUtilisee(Lien, A, avant));
    EXPECT_TRUE(Q->EstRelationPalierPilierUtilisee(Lien, B, avant));
    EXPECT_FALSE(avant);
}

// SurSousItem only when a sub-item row is met first: a competence row alone gives true
// without it; groups' evaluations count only when asked.
TEST_F(TRequetesCompetenceEssai, EvaluationsPortentSurReferentiel) {
    bool surSousItem = true;
    EXPECT_FALSE(Q->EvaluationsPortentSurReferentiel(Grille, RefPilier(), A, true, surSousItem));
    EXPECT_FALSE(surSousItem);

    const uint32_t e = Evaluation();
    // With a competence row alone, the answer is true and the flag is false. The flag therefore
    // qualifies a true answer and says nothing about whether evaluations exist.
    Item(e, tGEC_Competence, Comp);
    EXPECT_TRUE(Q->EvaluationsPortentSurReferentiel(Grille, RefPilier(), A, false, surSousItem));
    EXPECT_FALSE(surSousItem);
    EXPECT_TRUE(Q->ClassesAvecEvaluationsSurReferentiel(Grille, RefPilier(), surSousItem));
    EXPECT_FALSE(surSousItem);

    // The sub-item row is created after the competence row and the flag still becomes true, so the
    // order of creation does not decide which row is met first.
    Item(e, tGEC_SousItem, Sous);
    EXPECT_TRUE(Q->EvaluationsPortentSurReferentiel(Grille, RefPilier(), A, false, surSousItem));
    EXPECT_TRUE(surSousItem);
    EXPECT_FALSE(Q->EvaluationsPortentSurReferentiel(Grille, RefPilier(), B, true, surSousItem));

    // This pillar is never placed in the grid and has no element, so the existing items cannot
    // reach it.
    const uint32_t autre = CreerPilier(u"D9"_s, 9);
    EXPECT_FALSE(Q->EvaluationsPortentSurReferentiel(
        Grille, TypeReferentiel::Create(GR_PilierDeCompetence, autre), A, true, surSousItem));
}

// A teacher's evaluation carries no resource of its own and reaches its class through its
// service: it still uses the class's grid.
TEST_F(TRequetesCompetenceEssai, EvaluationParLeService) {
    const uint32_t e = Evaluation();
    TypeEvaluation r = *Base->XiEvaluation->Get(e);
    // The service is left at MathsA, which is now the only path from the evaluation to class A. A
    // query reading only the resource would miss it and wrongly let the grid be deleted.
    r.NumeroRessource = 0;
    Base->XiEvaluation->Modifier(e, r);
    Item(e, tGEC_Competence, Comp);

    QString message;
    EXPECT_FALSE(Q->EstGrilleSupprimable(Grille, message));
    EXPECT_EQ(message, u"Des évaluations ont été saisies pour cette grille."_s);
    bool surSousItem = true;
    EXPECT_TRUE(Q->EvaluationsPortentSurReferentiel(Grille, RefPilier(), A, false, surSousItem));
    EXPECT_FALSE(Q->EvaluationsPortentSurReferentiel(Grille, RefPilier(), B, true, surSousItem));
    EXPECT_TRUE(Q->ClassesAvecEvaluationsSurReferentiel(Grille, RefPilier(), surSousItem));
    bool avant = true;
    // There is no pupil's result in this test, so the link counts as used through the evaluation
    // alone, and the flag for earlier results plays no part.
    EXPECT_TRUE(Q->EstRelationPalierPilierUtilisee(Lien, A, avant));
    EXPECT_FALSE(Q->EstRelationPalierPilierUtilisee(Lien, B, avant));
    // Class 0 is no class, though evaluations without a resource of their own exist.
    EXPECT_FALSE(Q->EvaluationsPortentSurReferentiel(Grille, RefPilier(), 0, true, surSousItem));
    EXPECT_FALSE(Q->EstRelationPalierPilierUtilisee(Lien, 0, avant));
}

// The archived evaluations' rows on the class's grid reach the class through its pupils'
// results; a current evaluation's rows and a class off the grid give nothing.
TEST_F(TRequetesCompetenceEssai, EvaluationsArchiveesDeClasse) {
    const uint32_t archivee = EvaluationArchivee();
    // The rows are arranged to separate the cases: deAnne has results from both classes, deChloe
    // only from a pupil of B, and the current evaluation's row has one from Anne. A wrong filter
    // on class or on kind would therefore change at least one list below.
    const uint32_t deAnne = Item(archivee, tGEC_Competence, Comp, tGE_EvaluationHistorique);
    const uint32_t deChloe = Item(archivee, tGEC_SousItem, Sous, tGE_EvaluationHistorique);
    const uint32_t courante = Item(Evaluation(), tGEC_Competence, Comp);
    const uint32_t resultatAnne = Resultat(deAnne, Anne);
    Resultat(deAnne, Chloe);
    Resultat(deChloe, Chloe);
    Resultat(courante, Anne);
    const TypeReferentiel autre =
        TypeReferentiel::Create(GR_PilierDeCompetence, CreerPilier(u"D9"_s, 9));

    const struct {
        const char *cas;
        uint32_t classe;
        TypeReferentiel referentiel;
        TCardinalDynArray attendu;
    } relations[] = {
        {"a pupil of the class", A, RefPilier(), {deAnne}},
        {"class off the grid", B, RefPilier(), {}},
        {"another referential", A, autre, {}},
    };
    // For A only deAnne comes back: deChloe is on the same grid, but no pupil of A has a result on
    // it.
    for (const auto &c : relations)
        EXPECT_EQ(Q->RelationsEvaluationSousItemDeClasse(c.classe, c.referentiel, Grille).Items(),
                  c.attendu)
            << c.cas;

    const struct {
        const char *cas;
        uint32_t classe, relation;
        TCardinalDynArray attendu;
    } resultats[] = {
        {"a pupil of the class", A, deAnne, {resultatAnne}},
        {"no pupil of the class", A, deChloe, {}},
        {"current evaluation", A, courante, {}},
        {"class off the grid", B, deAnne, {}},
        {"absent row", A, 9999, {}},
    };
    // In the first case Chloe also has a result on the same row, but only Anne's is returned,
    // because results are filtered by the pupil's class as well as by row.
    for (const auto &c : resultats)
        EXPECT_EQ(Q->RelationsEvaluationEleveDeClasse(c.classe, c.relation).Items(), c.attendu)
            << c.cas;

    // Chloé's class 6B is off the grid until linked.
    const struct {
        const char *cas;
        uint32_t relation;
        TCardinalDynArray attendu;
    } classes[] = {
        {"a pupil of the class", deAnne, {A}},
        {"pupils of a class off the grid", deChloe, {}},
        {"current evaluation", courante, {}},
        {"absent row", 9999, {}},
    };
    for (const auto &c : classes)
        EXPECT_EQ(Q->ClassesEvalueesSurRelation(c.relation, RefPilier(), Grille).Items(), c.attendu)
            << c.cas;
    // Nothing but the class link is added, and B's results, present from the start, become
    // visible: deAnne now gives A and B, and B sees both archived rows. This must stay after the
    // loops, which expect B to give nothing.
    LierClasse(B, Grille, GR_PilierDeCompetence, Pilier);
    EXPECT_EQ(Q->ClassesEvalueesSurRelation(deAnne, RefPilier(), Grille).Items(),
              (TCardinalDynArray{A, B}));
    EXPECT_EQ(Q->RelationsEvaluationSousItemDeClasse(B, RefPilier(), Grille).Items(),
              (TCardinalDynArray{deAnne, deChloe}));
}

// One row or none comes back as given; several are ordered by element, competence and
// sub-item order; on cycle 4 the digital-skills sub-items go by the digits of their code.
TEST_F(TRequetesCompetenceEssai, TrierParDefaut) {
    const uint32_t e = Evaluation();
    // The second element, competence and sub-item have order 2 beside the fixture's order 1, so
    // each level of the sort has something to decide.
    const uint32_t element2 = CreerElement(Pilier, Grille, 2);
    const uint32_t comp2 = CreerCompetence(Element, 2, u"C"_s);
    const uint32_t sous2 = CreerSousItem(Comp, 2, u"S"_s);
    const uint32_t rElement2 = Item(e, tGEC_ElementPilier, element2);
    const uint32_t rSous2 = Item(e, tGEC_SousItem, sous2);
    const uint32_t rComp2 = Item(e, tGEC_Competence, comp2);
    const uint32_t rSous = Item(e, tGEC_SousItem, Sous);
    const uint32_t rElement = Item(e, tGEC_ElementPilier, Element);

    EXPECT_TRUE(Q->TrierParDefautLesRelationsEvaluationSousItem({}).isEmpty());
    // No row has this number. It comes back unchanged, which shows that a single number is not
    // looked up, so callers cannot use the sort to drop absent rows.
    const uint32_t un[] = {9999};
    EXPECT_EQ(Q->TrierParDefautLesRelationsEvaluationSousItem(un), TCardinalDynArray{9999});
    // Given out of order on purpose. Element 1 goes first, then its competence 1 with sub-items 1
    // and 2, then competence 2, then element 2. A row on an element comes before the rows on what
    // lies beneath it.
    const uint32_t rangs[] = {rElement2, rSous2, rComp2, rSous, rElement};
    EXPECT_EQ(Q->TrierParDefautLesRelationsEvaluationSousItem(rangs),
              (TCardinalDynArray{rElement, rSous, rSous2, rComp2, rElement2}));

    // Both conditions of the special order are set up here: a cycle 4 grid and a pillar of origin
    // OCPIL_INFCOM placed in it.
    const uint32_t cycle4 = Palier(u"Cycle 4"_s, 4, OCPA_Cycle4);
    const uint32_t infcom = CreerPilier(u"B2i"_s, 2, OCPIL_INFCOM);
    Placer(cycle4, GR_PilierDeCompetence, infcom);
    const uint32_t c = CreerCompetence(CreerElement(infcom, cycle4, 1), 1, u"C"_s);
    // Ordre says a, b, c; the codes say c (2), a (10), b (no digit: 0 first).
    const uint32_t a = Item(e, tGEC_SousItem, CreerSousItem(c, 1, u"S"_s, u"C.1.0"_s));
    const uint32_t b = Item(e, tGEC_SousItem, CreerSousItem(c, 2, u"S"_s, u"C.x"_s));
    // This is the row the note above calls c; that name is already taken by the competence holding
    // the three sub-items.
    const uint32_t d = Item(e, tGEC_SousItem, CreerSousItem(c, 3, u"S"_s, u"C.2"_s));
    const uint32_t numeriques[] = {a, b, d};
    EXPECT_EQ(Q->TrierParDefautLesRelationsEvaluationSousItem(numeriques),
              (TCardinalDynArray{b, d, a}));
}

// The digital-skills grids against the current official texts.
TEST_F(TRequetesCompetenceEssai, EstGrilleInfComAJour) {
    const uint32_t cycle3 = Palier(u"Cycle 3"_s, 3, OCPA_Cycle3);
    const uint32_t lycee = Palier(u"Lycée"_s, 5, OCPA_Lycee);
    // A user grid is reported up to date, whatever it contains, in contrast with the lycée grid
    // below, which is not while it lacks the pillar.
    EXPECT_TRUE(Q->EstGrilleInfComAJour(Grille));
    // Without the digital-skills pillar: a cycle is up to date, the lycée is not.
    EXPECT_TRUE(Q->EstGrilleInfComAJour(cycle3));
    EXPECT_FALSE(Q->EstGrilleInfComAJour(lycee));

    const uint32_t infcom = CreerPilier(u"B2i"_s, 2, OCPIL_INFCOM);
    // The pillar now exists but is not placed in the grid, so the answer does not change.
    EXPECT_TRUE(Q->EstGrilleInfComAJour(cycle3));
    Placer(cycle3, GR_PilierDeCompetence, infcom);
    const uint32_t c = CreerCompetence(CreerElement(infcom, cycle3, 1), 1, u"C"_s);
    CreerSousItem(c, 1, u"BO2011_"_s);
    EXPECT_TRUE(Q->EstGrilleInfComAJour(cycle3));
    // One sub-item with the BO2012_ prefix is enough to make the cycle 3 grid outdated, even
    // beside an accepted BO2011_ one.
    CreerSousItem(c, 2, u"BO2012_"_s);
    EXPECT_FALSE(Q->EstGrilleInfComAJour(cycle3));

    // The lycée grid is judged on the reference text of the link as well as on its competences, so
    // a placed pillar with another reference is still outdated.
    const uint32_t lien = Placer(lycee, GR_PilierDeCompetence, infcom, u"Autre texte"_s);
    EXPECT_FALSE(Q->EstGrilleInfComAJour(lycee));
    TypeRelationPalierPilierDeCompetence r = *Base->XiRelationPalierPilierDeCompetence->Get(lien);
    r.ReferenceBO = u"Bulletin Officiel n°31 du 29 Août 2013"_s;
    Base->XiRelationPalierPilierDeCompetence->Modifier(lien, r);
    // The pillar is shared with the cycle 3 grid, but this element belongs to the lycée. The
    // sub-item that made cycle 3 outdated therefore does not affect the result here.
    const uint32_t element = CreerElement(infcom, lycee, 1);
    CreerCompetence(element, 1, u"2013_IL"_s);
    EXPECT_TRUE(Q->EstGrilleInfComAJour(lycee));
    // With the counter appended, the identifiers are 2013_IL12, which is accepted, and 2013_I13,
    // which is not. One refused competence is enough to make the grid outdated.
    CreerCompetence(element, 2, u"2013_I"_s);
    EXPECT_FALSE(Q->EstGrilleInfComAJour(lycee));
}

// Periods open in every class of the evaluation, kept when active for its service;
// closed everywhere gives none; an absent evaluation is closed and has none.
TEST_F(TRequetesCompetenceEssai, PeriodesDeLEvaluation) {
    // Activates every period for the service first, so that a period missing from the lists below
    // can only be missing because it is closed.
    for (const uint32_t periode : Base->XiPeriodeNotation->TousLesNumeros())
        Reglage(periode, MathsA);
    const uint32_t e = Evaluation(MathsA, T1);
    const TCardinalDynArray toutes = Q->PeriodesPossiblesDeLEvaluation(e);
    EXPECT_TRUE(toutes.contains(T1));
    EXPECT_TRUE(toutes.contains(T2));
    EXPECT_FALSE(Q->EstEvaluationCloturee(e));

    Cloturer(A, T1);
    EXPECT_TRUE(Q->EstEvaluationCloturee(e));
    const TCardinalDynArray ouvertes = Q->PeriodesPossiblesDeLEvaluation(e);
    EXPECT_FALSE(ouvertes.contains(T1));
    EXPECT_TRUE(ouvertes.contains(T2));
    // The first evaluation is closed and the second, in T2, is still open: one closed evaluation
    // in the list is enough for true.
    const uint32_t evaluations[] = {e, Evaluation(MathsA, T2)};
    EXPECT_TRUE(Q->UneEvaluationEstCloturee(evaluations));

    // T1 is left out because it was closed above. Once the remaining periods are closed too, the
    // list must be empty and must not fall back on the active periods.
    for (const uint32_t periode : Base->XiPeriodeNotation->TousLesNumeros())
        if (periode != T1) Cloturer(A, periode);
    EXPECT_TRUE(Q->PeriodesPossiblesDeLEvaluation(e).isEmpty());

    // An absent evaluation counts as closed, so a caller that checks this before editing is
    // stopped for a bad number too.
    EXPECT_TRUE(Q->EstEvaluationCloturee(0));
    EXPECT_TRUE(Q->EstEvaluationCloturee(9999));
    EXPECT_TRUE(Q->PeriodesPossiblesDeLEvaluation(9999).isEmpty());
}

// The service's active periods only, in display order.
TEST_F(TRequetesCompetenceEssai, PeriodesOuvertesDuService) {
    // T2 is set before T1, yet T1 comes first in the result, so the order does not follow
    // creation. T3 has a setting but is inactive, and periods without a setting do not appear
    // either.
    Reglage(T2, MathsA);
    Reglage(T1, MathsA);
    Reglage(T3, MathsA, false);
    EXPECT_EQ(Q->PeriodesOuvertesDuService(MathsA), (TCardinalDynArray{T1, T2}));
    EXPECT_EQ(Q->PeriodesPossiblesDeLEvaluation(Evaluation(MathsA)), (TCardinalDynArray{T1, T2}));
}

// The extra number is only tested for 0; a main teacher may validate in his class.
TEST_F(TRequetesCompetenceEssai, ProfesseurPeutValider) {
    // Refused at first because the teacher is not yet the main teacher of A. Adding that one row
    // turns the same call into true, and the calls after it each spoil a single argument with 0.
    EXPECT_FALSE(Q->ProfesseurPeutValiderDansClasse(Prof, 7, Pilier, A, GAI_Indefini));
    Base->XiRelationClassePP->Creer(TypeRelationClassePP{0, A, Prof});
    EXPECT_TRUE(Q->ProfesseurPeutValiderDansClasse(Prof, 7, Pilier, A, GAI_Indefini));
    EXPECT_FALSE(Q->ProfesseurPeutValiderDansClasse(Prof, 0, Pilier, A, GAI_Indefini));
    EXPECT_FALSE(Q->ProfesseurPeutValiderDansClasse(Prof, 7, 0, A, GAI_Indefini));
    // The teacher is the main teacher by now, so these two refusals come only from the extra
    // number 0 and from the pupil 0.
    EXPECT_FALSE(Q->ProfesseurPeutValiderPilier(GAI_Indefini, Prof, 0, Pilier, Anne, A, false, 0));
    EXPECT_FALSE(Q->ProfesseurPeutValiderPilier(GAI_Indefini, Prof, 7, Pilier, 0, A, false, 0));
}

// A teacher authorised on pillars who teaches the pupil may validate; on a modern-language
// pillar, under control, he must teach the given service, or the pupil in a modern language
// when no service is given; the main teacher of the class always may.
TEST_F(TRequetesCompetenceEssai, ProfesseurPeutValiderPilier) {
    TypeAutorisationProfesseur a;
    Base->XiAutorisationProfesseur->ValeursParDefautDe(a);
    a.Libelle = u"Valide"_s;
    a.AutModeEnseignant.AutCompetence.ValiderCompetences = true;
    const uint32_t valide = Base->XiAutorisationProfesseur->Creer(a);
    TypeProfesseur p = *Base->XiProfesseur->Get(Prof);
    // The authorisation must exist before a teacher can name it. Both teachers receive the same
    // one, so the table's outcomes differ by what they teach and by application, not by their
    // rights.
    p.NumeroAutorisation = valide;
    Base->XiProfesseur->Modifier(Prof, p);
    TypeProfesseur q = Base->NouveauProfesseur(u"AUTRE"_s, u"Léa"_s);
    q.NumeroAutorisation = valide;
    const uint32_t autre = Base->XiProfesseur->Creer(q);
    // Prof teaches Anne Spanish, a modern language, and maths; the other teacher maths only.
    TypeMatiere m = *Base->XiMatiere->Get(Espagnol);
    // The subject row is changed, not the service, so the Spanish services already set up by the
    // base fixture become modern-language ones.
    m.EstLVE = true;
    Base->XiMatiere->Modifier(Espagnol, m);
    // Gives the other teacher a service of his own in class A. It makes him Anne's teacher, in
    // maths only, which most of the cases below depend on.
    const uint32_t mathsAutre = Service(GS_Matiere, Maths, A, 0, 0, autre);
    const uint32_t lve = CreerPilier(u"LV"_s, 5, {}, TGPC_LVE);

    // The pupil and class come last, after the expected value, so take care when adding a case.
    // The service counts only for the modern-language pillar under control: mathsAutre is accepted
    // because he teaches it, although it is maths, while EspA is refused because it is not his.
    // With service 0 the question becomes whether he teaches the pupil a modern language.
    const struct {
        const char *cas;
        TypeGenreApplicationOrlek genre;
        uint32_t professeur, pilier;
        bool controle;
        uint32_t service;
        bool attendu;
        uint32_t eleve, classe;
    } cas[] = {
        {"authorised teacher of the pupil", GAI_Client, autre, Pilier, true, 0, true, Anne, A},
        {"not authorised in that application", GAI_Indefini, autre, Pilier, false, 0, false, Anne,
         A},
        {"modern language without control", GAI_Client, autre, lve, false, 0, true, Anne, A},
        {"teacher of the given service", GAI_Client, autre, lve, true, mathsAutre, true, Anne, A},
        {"not the given service's teacher", GAI_Client, autre, lve, true, EspA, false, Anne, A},
        {"teaches the pupil a modern language", GAI_Client, Prof, lve, true, 0, true, Anne, A},
        {"teaches the pupil no modern language", GAI_Client, autre, lve, true, 0, false, Anne, A},
        {"not the pupil's teacher", GAI_Client, autre, Pilier, false, 0, false, Chloe, B},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(Q->ProfesseurPeutValiderPilier(c.genre, c.professeur, 7, c.pilier, c.eleve,
                                                 c.classe, c.controle, c.service),
                  c.attendu)
            << c.cas;
    }

    // Added only after the loop, as it would turn refused cases into accepted ones. Both calls use
    // GAI_Indefini, where his authorisation was refused, and the second is on the modern-language
    // pillar under control without a service: being main teacher overrides both.
    Base->XiRelationClassePP->Creer(TypeRelationClassePP{0, A, autre});
    EXPECT_TRUE(Q->ProfesseurPeutValiderPilier(GAI_Indefini, autre, 7, Pilier, Anne, A, false, 0));
    EXPECT_TRUE(Q->ProfesseurPeutValiderPilier(GAI_Indefini, autre, 7, lve, Anne, A, true, 0));
}

// A level's links leave out the digital-skills pillar on a cycle, a former-base link.
TEST_F(TRequetesCompetenceEssai, RelationsPalierPilierDuNiveauSansAncienSocle) {
    const uint32_t cycle4 = Palier(u"Cycle 4"_s, 4, OCPA_Cycle4);
    const uint32_t infcom =
        Placer(cycle4, GR_PilierDeCompetence, CreerPilier(u"B2i"_s, 2, OCPIL_INFCOM));
    const uint32_t autre = Placer(cycle4, GR_PilierDeCompetence, CreerPilier(u"D3"_s, 3));
    // A fatal check, because the final list proves nothing unless this link really is classed as
    // AncienSocle.
    ASSERT_EQ(Q->CategorieDeRelation(infcom), TypeCategorieCompetence::AncienSocle);
    TypeNiveau n;
    Base->XiNiveau->ValeursParDefautDe(n);
    n.Libelle = u"Mon niveau"_s;
    const uint32_t niveau = Base->XiNiveau->Creer(n);
    Base->XiRelationNiveauPalier->Creer(TypeRelationNiveauPalier{0, niveau, Grille});
    // The level is tied to two grids, so the result must gather links from both. Of the three
    // candidates only the digital-skills one is dropped, leaving Lien and then the D3 link.
    Base->XiRelationNiveauPalier->Creer(TypeRelationNiveauPalier{0, niveau, cycle4});
    EXPECT_EQ(Q->RelationsPalierPilierDuNiveau(niveau), (TCardinalDynArray{Lien, autre}));
}

// A period closed in one class of several is not open for them together.
TEST_F(TRequetesCompetenceEssai, PeriodesOuvertesDesClasses) {
    Cloturer(B, T1);
    const uint32_t classes[] = {A, B};
    const TCardinalDynArray ensemble = Q->PeriodesOuvertesDesClasses(classes);
    EXPECT_FALSE(ensemble.contains(T1));
    EXPECT_TRUE(ensemble.contains(T2));
    // Asked alone, A still has T1 open, which shows the closure is stored for B only. Group G
    // includes B and so loses T1.
    EXPECT_TRUE(Q->PeriodesOuvertesDeClasse(A).contains(T1));
    EXPECT_FALSE(Q->PeriodesOuvertesDeGroupe(G).contains(T1));
}

// The next sub-item's identifier after the pillar's code; the classes, levels and pupils a
// grid concerns.
TEST_F(TRequetesCompetenceEssai, CodesEtReferentiels) {
    // Sous is the only sub-item made here, so the next number follows its Ident: an Ident of 4
    // would give D1.5.
    EXPECT_EQ(Q->CodeNouveauSousItem(Pilier),
              u"D1.%1"_s.arg(Base->XiSousItem->Get(Sous)->Ident + 1));
    EXPECT_TRUE(Q->ClasseAReferentiel(A, RefPilier(), Grille));
    EXPECT_FALSE(Q->ClasseAReferentiel(B, RefPilier(), Grille));
    // B is off the grid, so a group has the referential as soon as one of its classes has it.
    EXPECT_TRUE(Q->GroupeAReferentiel(G, RefPilier(), Grille));
    EXPECT_TRUE(Q->RessourceAReferentiel(TypeGenreRessource::Groupe, G,
                                         TypeReferentielEtendu::Create(Grille, RefPilier())));
    // The number is that of a linked class, but the kind is a room, so the number must not be read
    // as a class.
    EXPECT_FALSE(Q->RessourceAReferentiel(TypeGenreRessource::Salle, A,
                                          TypeReferentielEtendu::Create(Grille, RefPilier())));
    EXPECT_TRUE(Q->ElevesDeClasseAvecReferentiel(B, RefPilier(), Grille).isEmpty());
    EXPECT_TRUE(Q->RelationsPalierPilierDeClasse(A, true, false).Contains(Lien));
    EXPECT_TRUE(Q->RelationsPalierPilierDeClasse(A, false, true).IsEmpty());
    // The pillar is found by climbing from the sub-item through its competence and element. The
    // extended form below also returns the grid, which the element carries.
    EXPECT_EQ(Q->ReferentielDElement({tGEC_SousItem, Sous}), RefPilier());
    EXPECT_EQ(Q->ReferentielEtenduDElement({tGEC_Competence, Comp}),
              TypeReferentielEtendu::Create(Grille, RefPilier()));
    // A grid lies above the pillars and has no single one to name, so the default referential is
    // returned, not an error.
    EXPECT_EQ(Q->ReferentielDElement({tGEC_Palier, Grille}), TypeReferentiel());

    TypeNiveau n;
    Base->XiNiveau->ValeursParDefautDe(n);
    n.Libelle = u"Mon niveau"_s;
    const uint32_t niveau = Base->XiNiveau->Creer(n);
    Base->XiRelationNiveauPalier->Creer(TypeRelationNiveauPalier{0, niveau, Grille});
    EXPECT_EQ(Q->RelationsPalierPilierDuNiveau(niveau), TCardinalDynArray{Lien});
}

// A teacher's evaluation concerns the classes and groups linked to its items' referentials.
TEST_F(TRequetesCompetenceEssai, EvaluationConcerneRessource) {
    const uint32_t e = Evaluation();
    // Without an item the evaluation has no referential to compare, so not even its own class is
    // concerned.
    EXPECT_FALSE(Q->EvaluationConcerneRessource(tGE_Evaluation, e, TypeGenreRessource::Classe, A));
    Item(e, tGEC_Competence, Comp);
    EXPECT_TRUE(Q->EvaluationConcerneRessource(tGE_Evaluation, e, TypeGenreRessource::Classe, A));
    EXPECT_FALSE(Q->EvaluationConcerneRessource(tGE_Evaluation, e, TypeGenreRessource::Classe, B));
    // The group is accepted through class A, although B on its own has just been refused.
    EXPECT_TRUE(Q->EvaluationConcerneRessource(tGE_Evaluation, e, TypeGenreRessource::Groupe, G));
    EXPECT_FALSE(Q->EvaluationConcerneRessource(tGE_Evaluation, e, TypeGenreRessource::Classe, 0));
    EXPECT_FALSE(Q->EvaluationConcerneRessource(tGE_Evaluation, 0, TypeGenreRessource::Classe, A));
}

// A modern-language service keeps its kind of subject once pupils' pillar results or
// evaluations on a modern-language referential use it; other changes stay free.
TEST_F(TRequetesCompetenceEssai, PeutChangerMatiereDuService) {
    const auto matiere = [&](const QString &ACode, bool ALVE) {
        TypeMatiere r;
        Base->XiMatiere->ValeursParDefautDe(r);
        r.Code = r.Libelle = ACode;
        r.EstLVE = ALVE;
        return Base->XiMatiere->Creer(r);
    };
    const uint32_t anglais = matiere(u"ANG"_s, true), allemand = matiere(u"ALL"_s, true);
    const uint32_t service = Service(GS_Matiere, anglais, A, 0);
    // The pillar's kind, TGPC_LVE, is what restricts the service; its code and label play no part
    // in the setup of the other pillar.
    const uint32_t lve = CreerPilier(u"LV"_s, 5, {}, TGPC_LVE);
    Placer(Grille, GR_PilierDeCompetence, lve);
    const uint32_t element = CreerElement(lve, Grille, 1);

    EXPECT_TRUE(Q->PeutChangerMatiereDuService(service, Maths));
    const uint32_t e = Evaluation(service);
    // An item on the standard pillar leaves the change free. Only the next one, on the
    // modern-language pillar's element, blocks it.
    Item(e, tGEC_ElementPilier, Element);
    EXPECT_TRUE(Q->PeutChangerMatiereDuService(service, Maths));
    Item(e, tGEC_ElementPilier, element);
    EXPECT_FALSE(Q->PeutChangerMatiereDuService(service, Maths));
    // German is also a modern language, so the existing evaluation still fits. What is protected
    // is the kind of subject, not the subject itself.
    EXPECT_TRUE(Q->PeutChangerMatiereDuService(service, allemand));
    // MathsA does not start as a modern-language service, so nothing holds it back. Service 0 is
    // likewise accepted, unlike many other queries here, where 0 gives false.
    EXPECT_TRUE(Q->PeutChangerMatiereDuService(MathsA, anglais));
    EXPECT_TRUE(Q->PeutChangerMatiereDuService(0, Maths));
}

// A pupil's pillar row is in use once positioned or referred to, the diploma rows aside.
TEST_F(TRequetesCompetenceEssai, EstRelationElevePilierUtilisee) {
    TypeNiveauDAcquisition n;
    Base->XiNiveauDAcquisition->ValeursParDefautDe(n);
    n.Ordre = 1;
    n.Abreviation = n.Libelle = u"A"_s;
    const uint32_t acquis = Base->XiNiveauDAcquisition->Creer(n);
    TXiRelationElevePilierDeCompetence &t = *Base->XiRelationElevePilierDeCompetence;
    // The two rows differ, apart from the pupil, only by the level number: 0 here and acquis in
    // the next. That makes the level the reason for the two different answers.
    const uint32_t vide =
        t.Creer(TypeRelationElevePilierDeCompetence{0, Anne, Pilier, Grille, 0, 0, 0, {}, 0});
    const uint32_t valide =
        t.Creer(TypeRelationElevePilierDeCompetence{0, Bruno, Pilier, Grille, 0, acquis, 0, {}, 0});
    EXPECT_FALSE(Q->EstRelationElevePilierUtilisee(vide));
    EXPECT_TRUE(Q->EstRelationElevePilierUtilisee(valide));
    EXPECT_FALSE(Q->EstRelationElevePilierUtilisee(0));

    // A diploma row naming an empty row leaves it unused; an element result under it uses it.
    TypeInfosBrevetEleve b;
    Base->XiInfosBrevetEleve->ValeursParDefautDe(b);
    b.NumeroEleve = Anne;
    b.NumeroPalier = Grille;
    // The diploma row refers to the pupil's row directly, which would count as use if references
    // of this kind were not set aside.
    b.NumeroRelationElevePilierHorsSocle = vide;
    Base->XiInfosBrevetEleve->Creer(b);
    EXPECT_FALSE(Q->EstRelationElevePilierUtilisee(vide));
    // The element result names the empty row as its parent. The row itself still has no level, so
    // this reference alone makes it used, and deleting it would leave the result without its
    // parent.
    Base->XiRelationEleveElementPilier->Creer(
        TypeRelationEleveElementPilier{0, Anne, Element, vide, 0, 0.0, {}});
    EXPECT_TRUE(Q->EstRelationElevePilierUtilisee(vide));
}

} // namespace
