/*
 * Checks the queries that look up, date, list and count a pupil's competence results, against
 * small hand-built data sets. The fixture extends the service fixture, and its helpers write
 * records straight into the base's tables: an evaluation, then an item tying it to a competence,
 * then a pupil's result on that item. The tests then call the queries through Q and compare dates,
 * record numbers or tallies with values worked out by hand. Most tests are tables of labelled
 * cases, the label being printed on failure. SetUp has to run first, since the levels, stage,
 * pillar and competence it creates are used by number throughout.
 */
#include "school/requetes/RequetesCompetenceEleve.h"

#include "school/requetes/ServicesEleveEssai.h"

#include "school/classes/Niveau.h"
#include "school/cours/GenrePilierDeCompetence.h"
#include "school/cours/Matiere.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/enseignements/GenreService.h"
#include "school/familles/EvaluationHistorique.h"
#include "school/familles/ProfesseurHistorique.h"
#include "school/familles/RelationEleveCompetence.h"
#include "school/familles/RelationEleveSousItem.h"
#include "school/familles/RelationEvaluationEleve.h"
#include "school/familles/RelationEvaluationSousItem.h"
#include "school/notation/Competence.h"
#include "school/notation/ElementPilierDeCompetence.h"
#include "school/notation/Evaluation.h"
#include "school/notation/GenreElementCompetence.h"
#include "school/notation/GenreEvaluation.h"
#include "school/notation/GenreReferentiel.h"
#include "school/notation/InfosAcquisitions.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/notation/OrigineCreationNiveauDAcquisition.h"
#include "school/notation/OrigineCreationPalier.h"
#include "school/notation/Palier.h"
#include "school/notation/RelationEleveElementPilier.h"
#include "school/notation/RelationElevePilierDeCompetence.h"
#include "school/notation/RelationPalierPilierDeCompetence.h"
#include "school/notation/SousItem.h"
#include "school/requetes/RequetesCalculMoyenne.h"
#include "school/types/DatePeriode.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"
#include "school/types/Note.h"
#include "school/types/OptionsImpressionService.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The classes, group, pupils and services of TServicesEleveEssai with four acquisition levels
// (expert, acquired, absent, not assessed), a stage, a pillar placed on it with one element,
// competence and sub-item, and helpers that give a pupil a result in an evaluation.
struct TCompetencesEleveEssai : TServicesEleveEssai {
    // Borrowed from Base in SetUp and not owned here, so it is null until SetUp has run.
    TRequetesCompetenceEleve *Q = nullptr;
    // Record numbers returned by the base. Number 0 is none of them: the tests pass it as a level
    // to store a result that is not positioned.
    uint32_t Expert = 0, Acquis = 0, Absent = 0, NonEvalue = 0;
    uint32_t Cycle3 = 0, Pilier = 0, Element = 0, Comp = 0, Sous = 0;
    // One counter shared by Placer and Evaluation. SetUp places a pillar first and takes 1, so the
    // first evaluation of a test is labelled "Évaluation 2". The values are distinct but neither
    // use gets a gapless sequence.
    int32_t Rang = 0;

    // The order matters: the parent's SetUp supplies Base, and every record below the levels
    // refers to the number of one created before it, from stage and pillar down to sub-item.
    void SetUp() override {
        TServicesEleveEssai::SetUp();
        Q = &*Base->RequetesCompetenceEleve;
        Expert = Niveau(OCNDA_Expert, 1, 4, u"A+"_s);
        Acquis = Niveau(OCNDA_Acquis, 2, 3, u"A"_s);
        // NoteVide leaves this level and the next without points. Expert has 4 and acquired 3, the
        // two numbers from which the expected average in MoyenneGeneraleAnnuelleParLesResultats is
        // worked out.
        Absent = Niveau(OCNDA_Absent, 10, NoteVide, u"Abs"_s);
        NonEvalue = Niveau(OCNDA_NonEvalue, 11, NoteVide, u"NE"_s);
        Cycle3 = Palier(u"Cycle 3"_s, 3, OCPA_Cycle3);
        Pilier = CreerPilier(u"D1"_s, 1);
        Placer(Cycle3, Pilier);
        Element = CreerElement(Pilier, Cycle3, 1);
        Comp = CreerCompetence(Element, 1);
        Sous = CreerSousItem(Comp, 1);
    }

    // Like the other creators below, fills a record with the table's defaults, overrides only what
    // the tests depend on, and returns the new record's number. A field added to the record
    // therefore keeps its default here unless it is set explicitly.
    uint32_t Niveau(TypeOrigineCreationNiveauDAcquisition AOrigine, int32_t AOrdre,
                    TypeNote APoints, const QString &AAbreviation) {
        TypeNiveauDAcquisition r;
        Base->XiNiveauDAcquisition->ValeursParDefautDe(r);
        r.OrigineCreation = AOrigine;
        r.Ordre = AOrdre;
        r.NbPoints = APoints;
        r.Abreviation = AAbreviation;
        r.Libelle = u"Niveau "_s + AAbreviation;
        return Base->XiNiveauDAcquisition->Creer(r);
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
                         TypeGenrePilierDeCompetence AGenre = {}) {
        TypePilierDeCompetence r;
        Base->XiPilierDeCompetence->ValeursParDefautDe(r);
        r.Code = r.Libelle = ACode;
        r.Ordre = AOrdre;
        r.Genre = AGenre;
        return Base->XiPilierDeCompetence->Creer(r);
    }
    // Being on a stage is a record of its own, separate from the pillar. A pillar made by
    // CreerPilier alone is not placed, which ValidationDuPilier uses to get a pillar that has
    // results but no stage.
    uint32_t Placer(uint32_t APalier, uint32_t APilier) {
        TypeRelationPalierPilierDeCompetence r;
        Base->XiRelationPalierPilierDeCompetence->ValeursParDefautDe(r);
        r.NumeroPalier = APalier;
        r.GenreReferentiel = GR_PilierDeCompetence;
        r.NumeroReferentiel = APilier;
        r.OrdreDansPalier = ++Rang;
        return Base->XiRelationPalierPilierDeCompetence->Creer(r);
    }
    // The element names both its pillar and a stage, but this does not place the pillar on that
    // stage; only Placer does.
    uint32_t CreerElement(uint32_t APilier, uint32_t APalier, int32_t AOrdre) {
        TypeElementPilierDeCompetence r;
        Base->XiElementPilierDeCompetence->ValeursParDefautDe(r);
        r.GenreReferentiel = GR_PilierDeCompetence;
        r.NumeroReferentiel = APilier;
        r.NumeroPalier = APalier;
        r.Ordre = AOrdre;
        r.Libelle = u"Élément "_s + QString::number(AOrdre);
        return Base->XiElementPilierDeCompetence->Creer(r);
    }
    // The label and the identifier get the same text, built from the parent's number and the rank,
    // so competences of different elements do not collide.
    uint32_t CreerCompetence(uint32_t AElement, int32_t AOrdre) {
        TypeCompetence r;
        Base->XiCompetence->ValeursParDefautDe(r);
        r.NumeroElementPilierDeCompetence = AElement;
        r.Ordre = AOrdre;
        r.Libelle = r.IdCompetence = u"Compétence %1-%2"_s.arg(AElement).arg(AOrdre);
        return Base->XiCompetence->Creer(r);
    }
    uint32_t CreerSousItem(uint32_t ACompetence, int32_t AOrdre) {
        TypeSousItem r;
        Base->XiSousItem->ValeursParDefautDe(r);
        r.NumeroCompetence = ACompetence;
        r.Ordre = AOrdre;
        r.Libelle = r.IdSousItem = u"Sous-item %1-%2"_s.arg(ACompetence).arg(AOrdre);
        return Base->XiSousItem->Creer(r);
    }

    // A teacher's evaluation given to the resource, or through the service when ARessource is 0.
    uint32_t Evaluation(TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADate,
                        uint32_t AService = 0, uint32_t APeriode = 0, int32_t ACoefficient = 1) {
        TypeEvaluation r;
        Base->XiEvaluation->ValeursParDefautDe(r);
        r.Libelle = u"Évaluation %1"_s.arg(++Rang);
        r.NumeroIndividu = Prof;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.NumeroService = AService;
        r.DateValidation = ADate;
        // Period 0 becomes T1 whatever the date, so the period can disagree with ADate. A test
        // that filters by period must pass the right one, as LiensConcernantEleve does with T3 for
        // the 18th.
        r.NumeroPeriodeNotation = APeriode ? APeriode : T1;
        r.Coefficient = ACoefficient;
        return Base->XiEvaluation->Creer(r);
    }
    // An AElement of 0 means the fixture's competence, even if AGenre names another kind. A caller
    // that passes tGEC_SousItem or tGEC_ElementPilier must therefore give the element's number as
    // well.
    uint32_t Item(uint32_t AEvaluation, TypeGenreElementCompetence AGenre = tGEC_Competence,
                  uint32_t AElement = 0, TypeGenreEvaluation AGenreEvaluation = tGE_Evaluation) {
        TypeRelationEvaluationSousItem r;
        Base->XiRelationEvaluationSousItem->ValeursParDefautDe(r);
        r.GenreEvaluation = AGenreEvaluation;
        r.NumeroEvaluation = AEvaluation;
        r.GenreElement = AGenre;
        // Falls back on Comp, which is a competence number and so only fits the default AGenre.
        r.NumeroElement = AElement ? AElement : Comp;
        return Base->XiRelationEvaluationSousItem->Creer(r);
    }
    // Stores the level as given, 0 included, and does not check that the evaluation concerns the
    // pupil. Tests use this to give a pupil a result in a group that is not theirs.
    uint32_t Resultat(uint32_t AItem, uint32_t AEleve, uint32_t ANiveau) {
        return Base->XiRelationEvaluationEleve->Creer(
            TypeRelationEvaluationEleve{0, AItem, AEleve, ANiveau, 0.0, {}});
    }
    // A result of the pupil in a new evaluation of one item; its evaluation.
    uint32_t Evaluer(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
                     TDateTime ADate, uint32_t ANiveau = 0) {
        // No service and the default period: the evaluation belongs directly to the resource.
        const uint32_t e = Evaluation(AGenre, ARessource, ADate);
        // Level 0 means acquired here, unlike in Resultat. To store a result of level 0, call
        // Evaluation, Item and Resultat separately.
        Resultat(Item(e), AEleve, ANiveau ? ANiveau : Acquis);
        return e;
    }
    // A result set directly on the pillar, with no evaluation behind it, and always on Cycle3. The
    // returned number is what finer results, on an element, competence or sub-item, store as their
    // parent pillar result. A level of 0 or a date of 0.0 is kept as given.
    uint32_t ResultatPilier(uint32_t AEleve, uint32_t APilier, uint32_t ANiveau, TDateTime ADate,
                            uint32_t AService = 0) {
        return Base->XiRelationElevePilierDeCompetence->Creer(TypeRelationElevePilierDeCompetence{
            0, AEleve, APilier, Cycle3, AService, ANiveau, 0, {}, ADate});
    }

    // Shortens the longest query name for the tables. When nothing matches the result is 0.0,
    // whereas Premiere below gives Aucune.
    TDateTime Derniere(uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre,
                       TDateTime ADebut, TDateTime AFin) const {
        return Q->DateDerniereEvaluationOuValidationNonAbsDEleveDansLaRessourceEntreLesDates(
            AEleve, ARessource, AGenre, ADebut, AFin);
    }
    TDateTime Premiere(uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre,
                       TDateTime ADebut, TDateTime AFin) const {
        return Q->DatePremiereEvaluationOuValidationNonAbsDEleveDansLaRessourceEntreLesDates(
            AEleve, ARessource, AGenre, ADebut, AFin);
    }
};

constexpr TypeGenreRessource Classe = TypeGenreRessource::Classe;
constexpr TypeGenreRessource Groupe = TypeGenreRessource::Groupe;
// The value the "first date" queries return when they find nothing. It is 2 to the power 63, which
// a double holds exactly, so EXPECT_EQ can compare it without a tolerance.
constexpr TDateTime Aucune = 9223372036854775808.0;

// Covers the answer of each query when the pupil has no result: 0.0 for a last date, Aucune for a
// first date, and an empty list or set elsewhere.
TEST_F(TCompetencesEleveEssai, SansResultat) {
    // Someone else's result changes nothing for Anne.
    Evaluer(Bruno, Classe, A, J(2018, 9, 5));
    const uint32_t classes[] = {A, B};
    const uint32_t groupes[] = {G};
    const uint32_t parties[] = {A1};
    // The queries are wrapped in functions so that each one runs inside the loop, next to the
    // label that names it on failure.
    const struct {
        const char *cas;
        std::function<TDateTime()> date;
        TDateTime attendu;
    } cas[] = {
        {"dernière dans la classe", [&] { return Derniere(Anne, A, Classe, Debut, Fin); }, 0.0},
        {"dernière dans le groupe", [&] { return Derniere(Anne, G, Groupe, Debut, Fin); }, 0.0},
        {"dernière dans les classes",
         [&] {
             return Q->DateDerniereEvaluationOuValidationNonAbsDEleveDansLesRessourcesEntreLesDates(
                 Anne, classes, Classe, Debut, Fin);
         },
         0.0},
        {"dernière dans les parties",
         [&] {
             return Q->DateDerniereEvaluationOuValidationNonAbsDEleveDansLesPartiesEntreLesDates(
                 Anne, parties, Debut, Fin);
         },
         0.0},
        {"dernière hors des classes",
         [&] {
             return Q
                 ->DateDerniereEvaluationOuValidationNonAbsDEleveSaufPourLesRessourcesEntreLesDates(
                     Anne, classes, Classe, Debut, Fin);
         },
         0.0},
        {"dernière de toutes",
         [&] {
             return Q->DateDerniereEvaluationOuValidationNonAbsDEleveEntreLesDates(Anne, Debut,
                                                                                   Fin);
         },
         0.0},
        {"dernière hors classe et groupes",
         [&] {
             return Q
                 ->DateDerniereEvaluationOuValidationNonAbsDEleveHorsClasseEtGroupesEntreLesDates(
                     Anne, A, groupes, Debut, Fin);
         },
         0.0},
        {"première dans la classe", [&] { return Premiere(Anne, A, Classe, Debut, Fin); }, Aucune},
        {"première hors de la classe",
         [&] {
             return Q
                 ->DatePremiereEvaluationOuValidationNonAbsDEleveSaufPourLaRessourceEntreLesDates(
                     Anne, B, Classe, Debut, Fin);
         },
         Aucune},
        {"première de toutes",
         [&] {
             return Q->DatePremiereEvaluationOuValidationNonAbsDEleveEntreLesDates(Anne, Debut,
                                                                                   Fin);
         },
         Aucune},
    };
    for (const auto &c : cas) EXPECT_EQ(c.date(), c.attendu) << c.cas;
    // Ties the public constant to the literal behind Aucune; if one changes, this line fails
    // rather than leaving the tables comparing against an outdated value.
    EXPECT_EQ(DatePremiereEvaluationAucune, 9223372036854775808.0);

    EXPECT_TRUE(
        Q->EvaluationsDEleveDansLaRessourceEntreLesDatesAvecAbsents(Anne, Classe, A, Debut, Fin)
            .isEmpty());
    EXPECT_TRUE(
        Q->DatesEvaluationsNonAbsDEleveDansLesGroupesEntreLesDates(Anne, groupes, Debut, Fin)
            .isEmpty());
    EXPECT_TRUE(Q->ResultatsDEleveDansLesRessourcesEntreLesDates(Anne, classes, Classe, Debut, Fin)
                    .IsEmpty());
    EXPECT_TRUE(Q->LiensHistoriquesDEleveDansMatiereDuService(Anne, MathsA).IsEmpty());
    TInfosAcquisitions infos;
    Q->AjouterAcquisitionsDEleve(Anne, infos, false);
    // Bruno's result is at the acquired level, so a tally that ignored the pupil would give 1
    // here.
    EXPECT_EQ(infos.GetNombre(Acquis), 0);
}

// Shows which levels count as a presence. Absent and not assessed are skipped by the NonAbs
// queries, while acquired and level 0 are kept. The queries that take absents, the result sets and
// the tally keep all four.
TEST_F(TCompetencesEleveEssai, NiveauxAbsentEtNonEvalue) {
    const TDateTime date = J(2018, 9, 5);
    const uint32_t classes[] = {A};
    const struct {
        const char *cas;
        uint32_t niveau;
        bool present;
    } cas[] = {
        {"acquis", Acquis, true},
        {"absent", Absent, false},
        {"non évalué", NonEvalue, false},
        {"non positionné", 0, true},
    };
    for (const auto &c : cas) {
        // A new pupil for each case: the evaluations pile up on 6A, but each pupil has exactly one
        // result, so the expected size is 1 or 0.
        const uint32_t eleve = Base->CreerEleve(QString::fromUtf8(c.cas));
        const uint32_t e = Evaluation(Classe, A, date);
        const uint32_t ligne = Resultat(Item(e), eleve, c.niveau);
        EXPECT_EQ(Derniere(eleve, A, Classe, Debut, Fin), c.present ? date : 0.0) << c.cas;
        EXPECT_EQ(Q->DatePremiereEvaluationOuValidationNonAbsDEleveEntreLesDates(eleve, Debut, Fin),
                  c.present ? date : Aucune)
            << c.cas;
        // The list follows the same rule as the two dates above, so the three must agree for each
        // level.
        EXPECT_EQ(
            Q->EvaluationsNonAbsDEleveDansLaRessourceEntreLesDates(eleve, Classe, A, Debut, Fin)
                .size(),
            c.present ? 1 : 0)
            << c.cas;
        // Counted whatever the level by the forms that take absents.
        EXPECT_EQ(Q->EvaluationsDEleveDansLaRessourceEntreLesDatesAvecAbsents(eleve, Classe, A,
                                                                              Debut, Fin),
                  TableauCardinal({e}))
            << c.cas;
        EXPECT_EQ(
            Q->ResultatsDEleveDansLesRessourcesEntreLesDates(eleve, classes, Classe, Debut, Fin),
            TypeEnsembleCardinal({ligne}))
            << c.cas;
        TInfosAcquisitions infos;
        Q->AjouterAcquisitionsDEleve(eleve, infos, false);
        // Without coefficients a result adds 1 under its own level number. For the last case that
        // number is 0, so results that are not positioned have their own count.
        EXPECT_EQ(infos.GetNombre(c.niveau), 1) << c.cas;
    }
}

TEST_F(TCompetencesEleveEssai, NiveauZeroSansNiveauNonEvalue) {
    // Without a not-assessed level its lookup gives 0, and a result of level 0 is then taken
    // for one.
    const TDateTime date = J(2018, 9, 5);
    // The acquired result on the 5th is the fallback: once the result of the 6th is no longer
    // counted, the last date has to move back to this one.
    Evaluer(Anne, Classe, A, date, Acquis);
    const uint32_t nonPositionne = Evaluation(Classe, A, date + 1);
    Resultat(Item(nonPositionne), Anne, 0);
    EXPECT_EQ(Derniere(Anne, A, Classe, Debut, Fin), date + 1);
    // With the level deleted, its number is looked up as 0, which equals the level stored on the
    // 6th. That result is now skipped as not assessed, and the last date goes from the 6th to the
    // 5th.
    Base->XiNiveauDAcquisition->Supprimer(TableauCardinal({NonEvalue}));
    EXPECT_EQ(Derniere(Anne, A, Classe, Debut, Fin), date);
    // The form that takes absents does not compare levels, so both evaluations stay listed after
    // the deletion.
    EXPECT_EQ(
        Q->EvaluationsDEleveDansLaRessourceEntreLesDatesAvecAbsents(Anne, Classe, A, Debut, Fin)
            .size(),
        2);
}

// Archived evaluations live in a table of their own, so their numbers can coincide with those of
// current ones. The test forces such a coincidence and checks that only
// LiensHistoriquesDEleveDansMatiereDuService sees the archived result.
TEST_F(TCompetencesEleveEssai, ResultatsArchives) {
    TypeMatiere m;
    Base->XiMatiere->ValeursParDefautDe(m);
    m.Code = m.Libelle = u"FRA"_s;
    const uint32_t francais = Base->XiMatiere->Creer(m);
    // Gives 6A a service in French. The query takes a service and searches by its subject, so this
    // is how the archived French evaluation is reached.
    const uint32_t francaisA = Service(GS_Matiere, francais, A, 0);
    TypeEvaluationHistorique h;
    Base->XiEvaluationHistorique->ValeursParDefautDe(h);
    h.IdentifiantGUID.D1 = 7;
    h.NumeroMatiere = francais;
    h.NumeroNiveau = Base->XiNiveau->TousLesNumeros().first();
    h.GenreIndividu = GIA_ProfesseurHistorique;
    h.NumeroIndividu =
        Base->XiProfesseurHistorique->Creer(TypeProfesseurHistorique{0, u"PIC"_s, u"Ana"_s, 0});
    h.DateValidation = J(2018, 9, 5);
    h.Coefficient = 1;
    const uint32_t archivee = Base->XiEvaluationHistorique->Creer(h);
    // A current evaluation of the same number, so that only the item's kind tells them apart.
    uint32_t courante = 0;
    // Creates current evaluations until their number catches up with the archived one; this relies
    // on numbers going up by one. The earlier ones get no item, so they carry no result and do not
    // disturb the checks below.
    do courante = Evaluation(Classe, A, J(2018, 9, 6), MathsA);
    while (courante < archivee);
    // ASSERT rather than EXPECT: if the numbers differ, the rest of the test would pass or fail
    // for the wrong reason, so it stops here.
    ASSERT_EQ(courante, archivee);
    // Refers to the same evaluation number as itemCourant below; only tGE_EvaluationHistorique
    // sends it to the archive table.
    const uint32_t itemArchive = Item(archivee, tGEC_Competence, 0, tGE_EvaluationHistorique);
    Resultat(itemArchive, Anne, Acquis);
    const uint32_t itemCourant = Item(courante);
    Resultat(itemCourant, Anne, Expert);

    // The set holds item numbers, not evaluation or result numbers.
    EXPECT_EQ(Q->LiensHistoriquesDEleveDansMatiereDuService(Anne, francaisA),
              TypeEnsembleCardinal({itemArchive}));
    // The maths service of the same class has another subject, so the archived item is not found
    // through it. A service number of 0 gives an empty set too.
    EXPECT_TRUE(Q->LiensHistoriquesDEleveDansMatiereDuService(Anne, MathsA).IsEmpty());
    EXPECT_TRUE(Q->LiensHistoriquesDEleveDansMatiereDuService(Anne, 0).IsEmpty());
    // Everywhere else the archived result is not there.
    EXPECT_EQ(
        Q->EvaluationsDEleveDansLaRessourceEntreLesDatesAvecAbsents(Anne, Classe, A, Debut, Fin),
        TableauCardinal({courante}));
    EXPECT_EQ(Premiere(Anne, A, Classe, Debut, Fin), J(2018, 9, 6));
    const uint32_t items[] = {itemArchive, itemCourant};
    // Both items are offered, but only the current one is kept: its evaluation goes through the
    // maths service of 6A, Anne's class.
    EXPECT_EQ(Q->LiensConcernantEleve(items, Anne, 0), TypeEnsembleCardinal({itemCourant}));
    TInfosAcquisitions infos;
    Q->AjouterAcquisitionsDEleve(Anne, infos, false);
    // The two results have different levels on purpose: the archived one would show up as
    // acquired, the current one is counted as expert.
    EXPECT_EQ(infos.GetNombre(Acquis), 0);
    EXPECT_EQ(infos.GetNombre(Expert), 1);
}

// Both bounds are included and compared to the instant, not to the day. An end date without a time
// is midnight at the start of that day, so it leaves out what happens later that day.
TEST_F(TCompetencesEleveEssai, BornesEtHeureDuJour) {
    // The result is at 0.75 of the day, which is 18:00 on the 5th. An end at 0.5, noon, falls
    // before it, and a start at moment + 0.01, about 14 minutes later, falls after it.
    const TDateTime jour = J(2018, 9, 5), moment = jour + 0.75;
    const uint32_t e = Evaluer(Anne, Classe, A, moment);
    const struct {
        const char *cas;
        TDateTime debut, fin;
        bool dedans;
    } cas[] = {
        {"les deux bornes", moment, moment, true},
        {"finit à midi du jour", Debut, jour + 0.5, false},
        {"commence au moment", moment, Fin, true},
        {"commence après le moment", moment + 0.01, Fin, false},
        {"finit au jour sans heure", Debut, jour, false},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(Derniere(Anne, A, Classe, c.debut, c.fin), c.dedans ? moment : 0.0) << c.cas;
        EXPECT_EQ(Premiere(Anne, A, Classe, c.debut, c.fin), c.dedans ? moment : Aucune) << c.cas;
        EXPECT_EQ(
            Q->EvaluationsNonAbsDEleveDansLaRessourceEntreLesDates(Anne, Classe, A, c.debut, c.fin),
            c.dedans ? TableauCardinal({e}) : TCardinalDynArray{})
            << c.cas;
    }
}

TEST_F(TCompetencesEleveEssai, RessourceDeLEvaluation) {
    // Given to nothing: in no resource, even for the forms over every resource.
    const uint32_t sansRessource = Evaluation(Classe, 0, J(2018, 9, 4));
    Resultat(Item(sansRessource), Anne, Acquis);
    EXPECT_EQ(Q->DateDerniereEvaluationOuValidationNonAbsDEleveEntreLesDates(Anne, Debut, Fin),
              0.0);
    EXPECT_EQ(Q->DatePremiereEvaluationOuValidationNonAbsDEleveEntreLesDates(Anne, Debut, Fin),
              Aucune);
    EXPECT_TRUE(
        Q->EvaluationsDEleveDansLaRessourceEntreLesDatesAvecAbsents(Anne, Classe, 0, Debut, Fin)
            .isEmpty());
    // Through its service, the service's class or group.
    const uint32_t parMaths = Evaluation(Classe, 0, J(2018, 9, 5), MathsA);
    Resultat(Item(parMaths), Anne, Acquis);
    const uint32_t parEspagnol = Evaluation(Classe, 0, J(2018, 9, 6), EspA);
    Resultat(Item(parEspagnol), Anne, Acquis);
    // This list covers the class itself and its services but not the groups linked to it: the
    // Spanish evaluation of the 6th is missing here, although Derniere on a class does look into
    // those groups.
    EXPECT_EQ(Q->EvaluationsNonAbsDEleveDansLaRessourceEntreLesDates(Anne, Classe, A, Debut, Fin),
              TableauCardinal({parMaths}));
    // The evaluation was created with the class kind, but its service is taught to a part of 6A
    // within G, so it is found under the group.
    EXPECT_EQ(Q->EvaluationsNonAbsDEleveDansLaRessourceEntreLesDates(Anne, Groupe, G, Debut, Fin),
              TableauCardinal({parEspagnol}));
    EXPECT_EQ(Q->DatePremiereEvaluationOuValidationNonAbsDEleveEntreLesDates(Anne, Debut, Fin),
              J(2018, 9, 5));
    EXPECT_EQ(Q->DateDerniereEvaluationOuValidationNonAbsDEleveEntreLesDates(Anne, Debut, Fin),
              J(2018, 9, 6));
}

// The first and last date queries on a class also look at the groups linked to that class, and on
// a group at the groups that share a component with it. Anne's results are on the 4th in 6A, the
// 12th in G, the 14th in H and the 20th in K.
TEST_F(TCompetencesEleveEssai, GroupesLiesALaRessource) {
    // H shares 6A with G; K is made of B2 only.
    const uint32_t h = CreerGroupe(u"H"_s, {{Classe, A}});
    const uint32_t k = CreerGroupe(u"K"_s, {{TypeGenreRessource::PartieDivision, B2}});
    Evaluer(Anne, Classe, A, J(2018, 9, 4));
    Evaluer(Anne, Groupe, G, J(2018, 9, 12));
    Evaluer(Anne, Groupe, h, J(2018, 9, 14));
    Evaluer(Anne, Groupe, k, J(2018, 9, 20)); // not Anne's group, yet counted where linked
    // For 6A the last date is the 14th, from H; K holds only B2 and is left out. Ending on the
    // 13th drops H and gives the 12th. For G the first date is the 12th, since 6A itself is not
    // added. K is linked to nothing and gives the 20th twice.
    const struct {
        const char *cas;
        uint32_t ressource;
        TypeGenreRessource genre;
        TDateTime debut, fin;
        TDateTime derniere, premiere;
    } cas[] = {
        {"la classe et les groupes de ses élèves", A, Classe, Debut, Fin, J(2018, 9, 14),
         J(2018, 9, 4)},
        {"groupes pris dans la période", A, Classe, Debut, J(2018, 9, 13), J(2018, 9, 12),
         J(2018, 9, 4)},
        {"le groupe et ceux qui partagent une composante", G, Groupe, Debut, Fin, J(2018, 9, 14),
         J(2018, 9, 12)},
        {"un groupe sans composante commune", k, Groupe, Debut, Fin, J(2018, 9, 20),
         J(2018, 9, 20)},
        {"une partie n'a pas de groupes liés", A1, TypeGenreRessource::PartieDivision, Debut, Fin,
         0.0, Aucune},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(Derniere(Anne, c.ressource, c.genre, c.debut, c.fin), c.derniere) << c.cas;
        EXPECT_EQ(Premiere(Anne, c.ressource, c.genre, c.debut, c.fin), c.premiere) << c.cas;
    }
    const uint32_t lesDeux[] = {A, B};
    // The form for several resources adds linked groups as well: the 12th comes from G, not from
    // 6A or 6B.
    EXPECT_EQ(Q->DateDerniereEvaluationOuValidationNonAbsDEleveDansLesRessourcesEntreLesDates(
                  Anne, lesDeux, Classe, Debut, J(2018, 9, 13)),
              J(2018, 9, 12));
}

TEST_F(TCompetencesEleveEssai, DansLesParties) {
    // Bruno is in B1, part of G, from Monday 10 only.
    Evaluer(Bruno, Groupe, G, J(2018, 9, 5));
    Evaluer(Bruno, Classe, B, J(2018, 9, 13));
    const uint32_t b1[] = {B1};
    const uint32_t a2[] = {A2};
    const auto derniere = [&](std::span<const uint32_t> AParties) {
        return Q->DateDerniereEvaluationOuValidationNonAbsDEleveDansLesPartiesEntreLesDates(
            Bruno, AParties, Debut, Fin);
    };
    // Neither result counts: the one in G is dated before Bruno joined B1, and the one of the 13th
    // belongs to class 6B, while this form looks only at groups that hold the part.
    EXPECT_EQ(derniere(b1), 0.0);
    EXPECT_EQ(derniere(a2), 0.0); // no group holds A2
    Evaluer(Bruno, Groupe, G, J(2018, 9, 12));
    // Dated after the 10th, in a group holding B1, so it is found even though the class result of
    // the 13th is later.
    EXPECT_EQ(derniere(b1), J(2018, 9, 12));
    // Ending on the 11th leaves out the result of the 12th, and the earlier one in G still does
    // not count.
    EXPECT_EQ(Q->DateDerniereEvaluationOuValidationNonAbsDEleveDansLesPartiesEntreLesDates(
                  Bruno, b1, Debut, J(2018, 9, 11)),
              0.0);
}

// The forms that exclude resources. Bruno's results are on the 4th in 6A, the 5th in G and the
// 13th in 6B, so each expected date shows which of the three is left.
TEST_F(TCompetencesEleveEssai, HorsDesRessources) {
    Evaluer(Bruno, Classe, A, J(2018, 9, 4));
    Evaluer(Bruno, Groupe, G, J(2018, 9, 5));
    Evaluer(Bruno, Classe, B, J(2018, 9, 13));
    const uint32_t g[] = {G};
    const uint32_t a[] = {A};
    const uint32_t ab[] = {A, B};
    const uint32_t aucun[] = {0};
    // The queries run while the table is being built, which is fine because the data no longer
    // changes. Excluding both classes still gives the 5th, so linked groups are not excluded with
    // them. Excluding G's number as a class also gives the 5th: kind and number must both match.
    // Excluding resource 0 removes nothing and gives the 13th.
    const struct {
        const char *cas;
        TDateTime obtenu, attendu;
    } cas[] = {
        {"hors 6B et G",
         Q->DateDerniereEvaluationOuValidationNonAbsDEleveHorsClasseEtGroupesEntreLesDates(
             Bruno, B, g, Debut, Fin),
         J(2018, 9, 4)},
        {"hors 6B",
         Q->DateDerniereEvaluationOuValidationNonAbsDEleveHorsClasseEtGroupesEntreLesDates(
             Bruno, B, std::span<const uint32_t>{}, Debut, Fin),
         J(2018, 9, 5)},
        {"hors 6A et G avant le 13",
         Q->DateDerniereEvaluationOuValidationNonAbsDEleveHorsClasseEtGroupesEntreLesDates(
             Bruno, A, g, Debut, J(2018, 9, 12)),
         0.0},
        {"sauf 6A",
         Q->DateDerniereEvaluationOuValidationNonAbsDEleveSaufPourLesRessourcesEntreLesDates(
             Bruno, a, Classe, Debut, Fin),
         J(2018, 9, 13)},
        {"sauf les deux classes",
         Q->DateDerniereEvaluationOuValidationNonAbsDEleveSaufPourLesRessourcesEntreLesDates(
             Bruno, ab, Classe, Debut, Fin),
         J(2018, 9, 5)},
        {"sauf le numéro de G parmi les classes",
         Q->DateDerniereEvaluationOuValidationNonAbsDEleveSaufPourLaRessourceEntreLesDates(
             Bruno, G, Classe, Debut, J(2018, 9, 12)),
         J(2018, 9, 5)},
        {"sauf la ressource 0",
         Q->DateDerniereEvaluationOuValidationNonAbsDEleveSaufPourLesRessourcesEntreLesDates(
             Bruno, aucun, Classe, Debut, Fin),
         J(2018, 9, 13)},
        {"première sauf 6A",
         Q->DatePremiereEvaluationOuValidationNonAbsDEleveSaufPourLaRessourceEntreLesDates(
             Bruno, A, Classe, Debut, Fin),
         J(2018, 9, 5)},
        {"première sauf G",
         Q->DatePremiereEvaluationOuValidationNonAbsDEleveSaufPourLaRessourceEntreLesDates(
             Bruno, G, Groupe, J(2018, 9, 5), Fin),
         J(2018, 9, 13)},
    };
    for (const auto &c : cas) EXPECT_EQ(c.obtenu, c.attendu) << c.cas;
}

TEST_F(TCompetencesEleveEssai, RepetitionsGardees) {
    // One evaluation of two items, both assessed: listed once per result.
    const uint32_t e = Evaluation(Groupe, G, J(2018, 9, 5));
    // Three items of three kinds on the same evaluation. The last one is absent, which separates
    // the two lists: two entries without absents, three with them.
    Resultat(Item(e, tGEC_Competence, Comp), Anne, Acquis);
    Resultat(Item(e, tGEC_SousItem, Sous), Anne, Expert);
    Resultat(Item(e, tGEC_ElementPilier, Element), Anne, Absent);
    EXPECT_EQ(Q->EvaluationsNonAbsDEleveDansLaRessourceEntreLesDates(Anne, Groupe, G, Debut, Fin),
              TableauCardinal({e, e}));
    EXPECT_EQ(
        Q->EvaluationsDEleveDansLaRessourceEntreLesDatesAvecAbsents(Anne, Groupe, G, Debut, Fin),
        TableauCardinal({e, e, e}));
    const uint32_t groupes[] = {G};
    // Dates are repeated in the same way, one for each result that counts, so a caller must not
    // take the list's size for a number of evaluations.
    EXPECT_EQ(Q->DatesEvaluationsNonAbsDEleveDansLesGroupesEntreLesDates(Anne, groupes, Debut, Fin),
              QList<TDateTime>({J(2018, 9, 5), J(2018, 9, 5)}));
    // Another group, although it shares 6A with G.
    const uint32_t autre[] = {CreerGroupe(u"H"_s, {{Classe, A}})};
    // Unlike the last-date query on a group, this one does not follow shared components, so asking
    // for H does not bring back G's dates.
    EXPECT_TRUE(Q->DatesEvaluationsNonAbsDEleveDansLesGroupesEntreLesDates(Anne, autre, Debut, Fin)
                    .isEmpty());
}

// The results of a resource's evaluations, for any pupil, at any level and with no date range.
// Each expected set holds result numbers.
TEST_F(TCompetencesEleveEssai, ResultatsDesEvaluationsDUneRessource) {
    const uint32_t donneeA = Evaluation(Classe, A, J(2018, 9, 4));
    const uint32_t item = Item(donneeA);
    const uint32_t anne = Resultat(item, Anne, Acquis);
    // Absent, yet expected in the set for 6A: this query does not filter on the level.
    const uint32_t david = Resultat(item, David, Absent);
    const uint32_t parMaths = Evaluation(Classe, 0, J(2018, 9, 5), MathsA);
    const uint32_t anneMaths = Resultat(Item(parMaths), Anne, Acquis);
    const uint32_t groupe = Evaluation(Groupe, G, J(2018, 9, 5));
    const uint32_t chloe = Resultat(Item(groupe), Chloe, Acquis);
    // Through 6A's class-part service, the evaluation is made on G.
    const uint32_t parEspA = Evaluation(Classe, 0, J(2018, 9, 6), EspA);
    const uint32_t anneEsp = Resultat(Item(parEspA), Anne, Acquis);
    Evaluation(Classe, B, J(2018, 9, 5)); // no item
    // Results made through a service go to the resource that service is taught to: anneMaths to
    // 6A, anneEsp to G. G's results do not appear under 6A, so linked groups are not added. A
    // class part gives an empty set.
    const struct {
        const char *cas;
        uint32_t numero;
        TypeGenreRessource genre;
        TypeEnsembleCardinal attendu;
    } cas[] = {
        {"classe et ses services", A, Classe, {anne, david, anneMaths}},
        {"groupe et service de partie", G, Groupe, {chloe, anneEsp}},
        {"évaluation sans item", B, Classe, {}},
        {"partie", A1, TypeGenreRessource::PartieDivision, {}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Q->ResultatsDEvaluationsDeRessource(c.numero, c.genre), c.attendu) << c.cas;
}

TEST_F(TCompetencesEleveEssai, LiensConcernantEleve) {
    // Through the service of 6A in the first trimester (Monday 3 to 10), validated on the 5th:
    // Bruno was in 6A then; David only from the 17th.
    const uint32_t t1 = Evaluation(Classe, 0, J(2018, 9, 5) + 0.5, MathsA, T1);
    const uint32_t t1a = Item(t1, tGEC_Competence, Comp), t1b = Item(t1, tGEC_SousItem, Sous);
    // Dated the 18th, after David's arrival on the 17th, so this is the one maths item that
    // concerns him.
    const uint32_t t3 = Evaluation(Classe, 0, J(2018, 9, 18), MathsA, T3);
    const uint32_t t3a = Item(t3);
    // A teacher's evaluation given to 6A without service has no class of its own.
    const uint32_t sansService = Evaluation(Classe, A, J(2018, 9, 5));
    const uint32_t libre = Item(sansService);
    // The group service's evaluation reaches G's pupils.
    const uint32_t espagnol = Evaluation(Classe, 0, J(2018, 9, 12), EspG, T2);
    const uint32_t esp = Item(espagnol);
    // The last number matches no item; it has to be ignored without disturbing the others.
    const uint32_t liens[] = {t1a, t1b, t3a, libre, esp, 999};
    // Period 0 means no filter on the period. For Bruno, the maths items of the 5th fall while he
    // was in 6A and the Spanish one of the 12th once he was in G, but not the maths item of the
    // 18th. The item of the evaluation without a service appears in no row.
    const struct {
        const char *cas;
        uint32_t eleve, periode;
        TypeEnsembleCardinal attendu;
    } cas[] = {
        {"toute l'année", Anne, 0, {t1a, t1b, t3a, esp}},
        {"au premier trimestre", Anne, T1, {t1a, t1b}},
        {"parti de 6A au 10", Bruno, 0, {t1a, t1b, esp}},
        {"arrivé en 6A au 17", David, 0, {t3a}},
        {"hors de G", David, T2, {}},
        {"sans classe", Emma, 0, {}},
        {"élève 0", 0, 0, {}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Q->LiensConcernantEleve(liens, c.eleve, c.periode), c.attendu) << c.cas;

    // The same selection, narrowed to evaluations made through the given service: with MathsA,
    // Anne loses the Spanish item, and with the 6B service nothing is left.
    EXPECT_EQ(Q->LiensDEleveDuService(liens, Anne, MathsA, 0),
              TypeEnsembleCardinal({t1a, t1b, t3a}));
    EXPECT_EQ(Q->LiensDEleveDuService(liens, Anne, EspG, 0), TypeEnsembleCardinal({esp}));
    EXPECT_TRUE(Q->LiensDEleveDuService(liens, Anne, MathsB, 0).IsEmpty());

    // Over the period, but not on the validation day: Bruno left 6A on the 9th.
    const uint32_t tard = Evaluation(Classe, 0, J(2018, 9, 10), MathsA, T1);
    // Membership is judged on the validation day, not over the whole period. Anne is still in 6A
    // on the 10th; Bruno was there earlier in the same trimester, which is not enough. An unknown
    // evaluation gives false.
    EXPECT_TRUE(Q->EleveConcerneParEvaluation(tard, Anne));
    EXPECT_FALSE(Q->EleveConcerneParEvaluation(tard, Bruno));
    EXPECT_FALSE(Q->EleveConcerneParEvaluation(999, Anne));
}

// Counts Anne's results by level, either one for each result or the coefficient of its evaluation.
TEST_F(TCompetencesEleveEssai, AcquisitionsDEleve) {
    const auto resultat = [&](int32_t ACoefficient, uint32_t ANiveau) {
        // The two zeros are the service and the period, passed only to reach the coefficient.
        const uint32_t e = Evaluation(Classe, A, J(2018, 9, 5), 0, 0, ACoefficient);
        Resultat(Item(e), Anne, ANiveau);
    };
    resultat(2, Acquis);
    resultat(3, Acquis);
    resultat(0, Expert);
    resultat(1, Absent);
    resultat(4, 0);
    // Acquired has coefficients 2 and 3: 2 results, or 5 when weighted. Expert has coefficient 0:
    // 1 result, or 0 when weighted. Absent has 1 and gives 1 both ways. Not positioned has 4: 1
    // result, or 4 when weighted.
    const struct {
        const char *cas;
        bool avecCoefficients;
        int32_t acquis, expert, absent, nonPositionne;
    } cas[] = {
        {"un par résultat", false, 2, 1, 1, 1},
        {"pondérés, coefficient 0 écarté", true, 5, 0, 1, 4},
    };
    for (const auto &c : cas) {
        TInfosAcquisitions infos;
        Q->AjouterAcquisitionsDEleve(Anne, infos, c.avecCoefficients);
        EXPECT_EQ(infos.GetNombre(Acquis), c.acquis) << c.cas;
        EXPECT_EQ(infos.GetNombre(Expert), c.expert) << c.cas;
        EXPECT_EQ(infos.GetNombre(Absent), c.absent) << c.cas;
        EXPECT_EQ(infos.GetNombre(0), c.nonPositionne) << c.cas;
    }
    // The tally adds to what it holds.
    TInfosAcquisitions infos;
    infos.Ajouter(Acquis, 10);
    Q->AjouterAcquisitionsDEleve(Anne, infos, false);
    // The 10 already in the tally plus Anne's two acquired results. A caller can therefore add up
    // several pupils in one tally, but must start from a new one to get a single pupil's figures.
    EXPECT_EQ(infos.GetNombre(Acquis), 12);
}

TEST_F(TCompetencesEleveEssai, MoyenneGeneraleAnnuelleParLesResultats) {
    // Emma has no mark: the base's averages fall back on her results, weighed by their
    // evaluations' coefficients, out of the expert level's points.
    const auto resultat = [&](int32_t ACoefficient, uint32_t ANiveau) {
        const uint32_t e = Evaluation(Classe, A, J(2018, 9, 5), 0, 0, ACoefficient);
        Resultat(Item(e), Emma, ANiveau);
    };
    resultat(1, Expert);
    resultat(3, Acquis);
    TypeNote moyenne, bareme;
    Base->RequetesCalculMoyenne->MoyenneGeneraleAnnuelleEleve(Emma, moyenne, bareme);
    // One expert result at 4 points and an acquired one at 3 points with coefficient 3: (4 + 9) /
    // 4 = 3.25. A double holds this exactly, so the strict comparison is sound.
    EXPECT_EQ(moyenne, (4 + 3 * 3) / 4.0);
    // The scale is the expert level's 4 points, so the average reads as 3.25 out of 4.
    EXPECT_EQ(bareme, 4.0);
    // Without results either, nothing.
    Base->RequetesCalculMoyenne->MoyenneGeneraleAnnuelleEleve(Chloe, moyenne, bareme);
    // moyenne still held 3.25 from Emma, so this also checks that the call overwrites its output
    // when there is nothing to average.
    EXPECT_FALSE(EstNoteNumerique(moyenne));
}

// A pillar counts as validated on a stage when it is placed there and some pupil has a level above
// 0 on it, or any result on one of its elements, competences or sub-items.
TEST_F(TCompetencesEleveEssai, ValidationDuPilier) {
    const uint32_t autre = CreerPilier(u"D2"_s, 2); // never placed on the stage
    const uint32_t elementAutre = CreerElement(autre, Cycle3, 1);
    EXPECT_FALSE(Q->ExisteValidationDuPilier(Pilier, Cycle3));
    // A pillar result of level 0 is not a validation by itself. It stays for the whole test
    // because the finer results created below need a parent pillar result.
    const uint32_t p = ResultatPilier(Anne, Pilier, 0, J(2018, 9, 5));
    EXPECT_FALSE(Q->ExisteValidationDuPilier(Pilier, Cycle3)) << "pilier de niveau 0";
    ResultatPilier(Anne, autre, Acquis, J(2018, 9, 5));
    Base->XiRelationEleveElementPilier->Creer(
        TypeRelationEleveElementPilier{0, Anne, elementAutre, p, Acquis, J(2018, 9, 5), {}});
    EXPECT_FALSE(Q->ExisteValidationDuPilier(autre, Cycle3)) << "pilier non placé";
    // The query on an element does not ask whether its pillar is placed, so it finds the result
    // that the pillar query has just left out.
    EXPECT_TRUE(Q->ExisteResultatDElement(elementAutre));

    // Any finer result counts, whatever its level.
    const struct {
        const char *cas;
        std::function<void()> creer;
    } cas[] = {
        {"élément de niveau 0",
         [&] {
             Base->XiRelationEleveElementPilier->Creer(
                 TypeRelationEleveElementPilier{0, Anne, Element, p, 0, 0.0, {}});
         }},
        {"compétence",
         [&] {
             TypeRelationEleveCompetence r;
             Base->XiRelationEleveCompetence->ValeursParDefautDe(r);
             r.NumeroEleve = Anne;
             r.NumeroCompetence = Comp;
             r.NumeroRelationElevePilier = p;
             Base->XiRelationEleveCompetence->Creer(r);
         }},
        {"sous-item",
         [&] {
             TypeRelationEleveSousItem r;
             Base->XiRelationEleveSousItem->ValeursParDefautDe(r);
             r.NumeroEleve = Anne;
             r.NumeroSousItem = Sous;
             r.NumeroRelationElevePilier = p;
             Base->XiRelationEleveSousItem->Creer(r);
         }},
        {"pilier positionné", [&] { ResultatPilier(Bruno, Pilier, Acquis, J(2018, 9, 5)); }},
    };
    // Each case is undone after it runs, so only one result can explain the true answer.
    for (const auto &c : cas)
        FaireEtAnnuler(*Base, [&] {
            // No case may start with a result on the element; this would fail if an earlier case
            // had not been undone.
            EXPECT_FALSE(Q->ExisteResultatDElement(Element)) << c.cas;
            c.creer();
            EXPECT_TRUE(Q->ExisteValidationDuPilier(Pilier, Cycle3)) << c.cas;
        });
    // Checks the undoing of the last case, which no following case would otherwise reveal.
    EXPECT_FALSE(Q->ExisteValidationDuPilier(Pilier, Cycle3));
}

TEST_F(TCompetencesEleveEssai, ValidationDansClasse) {
    // 6A's pupils over the year are Anne, Bruno and David, walked in that order.
    const TDateTime avant = Debut - 30, pendant = J(2018, 9, 5);
    // The flag avant tells whether a result older than the year was met before the search ended.
    // With Anne during the year and David before it, the search succeeds on Anne and never reaches
    // David, so the flag is false. In the reverse order it is true.
    const struct {
        const char *cas;
        std::function<void()> creer;
        bool attendu, avant;
    } cas[] = {
        {"rien", [] {}, false, false},
        {"seulement avant l'année", [&] { ResultatPilier(Anne, Pilier, Acquis, avant); }, false,
         true},
        {"avant puis pendant",
         [&] {
             ResultatPilier(Anne, Pilier, Acquis, avant);
             ResultatPilier(David, Pilier, Acquis, pendant);
         },
         true, true},
        {"pendant d'abord",
         [&] {
             ResultatPilier(Anne, Pilier, Acquis, pendant);
             ResultatPilier(David, Pilier, Acquis, avant);
         },
         true, false},
        {"le premier jour de l'année", [&] { ResultatPilier(Bruno, Pilier, Acquis, Debut); }, true,
         false},
        {"niveau 0 ou sans date",
         [&] {
             ResultatPilier(Anne, Pilier, 0, pendant);
             ResultatPilier(Bruno, Pilier, Acquis, 0.0);
         },
         false, false},
        {"un sous-item de l'année",
         [&] {
             TypeRelationEleveSousItem r;
             Base->XiRelationEleveSousItem->ValeursParDefautDe(r);
             r.NumeroEleve = Anne;
             r.NumeroSousItem = Sous;
             // The parent pillar result has neither level nor date, so it cannot count; only the
             // sub-item's own level and date make the case true.
             r.NumeroRelationElevePilier = ResultatPilier(Anne, Pilier, 0, 0.0);
             r.NumeroNiveauDAcquisition = Expert;
             r.Date = pendant;
             Base->XiRelationEleveSousItem->Creer(r);
         },
         true, false},
        {"un élève d'une autre classe", [&] { ResultatPilier(Chloe, Pilier, Acquis, pendant); },
         false, false},
    };
    for (const auto &c : cas)
        FaireEtAnnuler(*Base, [&] {
            c.creer();
            // Starts from the opposite of the expected value, so the check below fails if the
            // query leaves its output argument untouched.
            bool existeAvant = !c.avant;
            EXPECT_EQ(Q->ExisteValidationDansClasse(A, Cycle3, Pilier, existeAvant), c.attendu)
                << c.cas;
            EXPECT_EQ(existeAvant, c.avant) << c.cas;
        });
}

// Lists the services through which a pillar can be assessed. An ordinary pillar is not tied to a
// service and gives the single number 0; a foreign-language pillar gives the pupil's services in
// language subjects.
TEST_F(TCompetencesEleveEssai, ServicesDuPilier) {
    const uint32_t langues = CreerPilier(u"LV"_s, 3, TGPC_LVE);
    // Works on a copy of the record, then writes it back. Spanish has to be marked as a foreign
    // language, or the language pillar would find no service.
    TypeMatiere m = *Base->XiMatiere->Get(Espagnol);
    m.EstLVE = true;
    Base->XiMatiere->Modifier(Espagnol, m);
    // The order is compared too, with the empty service 0 first when it is asked for. Bruno gets
    // both Spanish services because he changes class during the year. Emma has none and gets an
    // empty list, whereas an ordinary pillar gives 0 even without a pupil.
    const struct {
        const char *cas;
        uint32_t pilier, eleve;
        bool avecServiceVide;
        TCardinalDynArray attendu;
    } cas[] = {
        {"pilier ordinaire", Pilier, Anne, true, {0}},
        {"pilier ordinaire sans élève", Pilier, 0, false, {0}},
        {"langue, sans service vide", langues, Bruno, false, {EspA, EspB}},
        {"langue, avec service vide", langues, Anne, true, {0, EspA}},
        {"langue, élève sans service", langues, Emma, false, {}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Q->ServicesDEleveDuPilier(Cycle3, c.pilier, c.eleve, c.avecServiceVide),
                  c.attendu)
            << c.cas;
}

TEST_F(TCompetencesEleveEssai, PremiereClasseSurPeriode) {
    // The first week ends on the 7th, before Bruno moves to 6B on the 10th; the third case depends
    // on this gap.
    const TypeDatePeriode annee{Debut, Fin}, semaine1{Debut, J(2018, 9, 7)};
    const uint32_t b[] = {B};
    // Bruno is in 6A, then in 6B. Over the year the first class is 6A; limited to 6B it is 6B;
    // limited to 6B during the first week there is none, so 0. A pupil without a class and pupil 0
    // also give 0.
    const struct {
        const char *cas;
        uint32_t eleve;
        uint8_t genre;
        std::span<const uint32_t> ressources;
        TypeDatePeriode periode;
        uint32_t attendu;
    } cas[] = {
        {"première classe", Bruno, 0, {}, annee, A},
        {"parmi les classes données", Bruno, 2, b, annee, B},
        {"aucune parmi celles données", Bruno, 2, b, semaine1, 0},
        {"sans classe", Emma, 0, {}, annee, 0},
        {"élève 0", 0, 0, {}, annee, 0},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Q->PremiereClasseDEleveSurPeriode(c.eleve, c.genre, c.ressources, c.periode),
                  c.attendu)
            << c.cas;
}

} // namespace
