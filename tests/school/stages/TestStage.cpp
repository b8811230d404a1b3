/*
 * Covers internships and the tables around them: default values, past and current sessions,
 * queries by pupil, session and company, follow-ups, and attached documents. A shared fixture
 * creates the base with one internship type, one currency and one pupil, and its helpers add
 * further rows on top. The tests then compare row numbers returned by the queries with those kept
 * from creation, and check that invalid references, duplicates and deletions of rows still in use
 * raise the expected exception.
 */
#include "school/stages/RelationDocJointEleveEvenementVS.h"
#include "school/stages/Stage.h"
#include "school/stages/SuiviStage.h"
#include "school/suivi/MemoEleve.h"

#include "school/BaseEcoleEssai.h"

#include "core/dates/Calendrier.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "school/etablissement/FichierExterne.h"
#include "school/familles/Entreprise.h"
#include "school/parametres/DeclarationBloc.h"
#include "school/parametres/ParametresGrille.h"
#include "school/stages/Devise.h"
#include "school/stages/OffreDeStage.h"
#include "school/stages/SessionDeStage.h"
#include "school/stages/SessionDeStageHistorique.h"
#include "school/stages/TypeDeStage.h"
#include "school/suivi/DocJointEleve.h"
#include "school/suivi/LienExterne.h"
#include "school/types/DemiJournee.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"
#include "school/types/GenresVieScolaire.h"
#include "school/types/JoursSemaine.h"
#include "school/types/ParametresSelonPays.h"
#include "school/viescolaire/ObjetDossier.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
struct TStagesEssai : ::testing::Test {
    // Must stay the first member: the reference and the row numbers below are initialised from it,
    // in declaration order.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiStage &S = *Base->XiStage;
    // Created before any session or past session, since the past sessions and offers built below
    // refer to it and default sessions are expected to pick it up.
    uint32_t Type =
        Base->XiTypeDeStage->Creer(TypeTypeDeStage{0, OCTDS_Pre_EnEntreprise, u"En entreprise"_s});
    uint32_t Euro = Base->XiDevise->Creer(TypeDevise{0, u"EUR"_s, u"Euro"_s, u"978"_s, u"€"_s});
    uint32_t Eleve = Base->CreerEleve(u"Durand"_s);

    uint32_t Entreprise(const QString &ARaisonSociale) {
        TypeEntreprise r;
        Base->XiEntreprise->ValeursParDefautDe(r);
        r.RaisonSociale = ARaisonSociale;
        r.AccepteStagiaires = true;
        return Base->XiEntreprise->Creer(r);
    }
    uint32_t Session(const QString &ALibelle) {
        TypeSessionDeStage r;
        Base->XiSessionDeStage->ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        return Base->XiSessionDeStage->Creer(r);
    }
    // The year, the type and the label together identify a past session, so a caller can repeat a
    // label by changing the year.
    uint32_t Historique(const QString &ALibelle, int32_t AAnnee = 2023) {
        return Base->XiSessionDeStageHistorique->Creer(
            TypeSessionDeStageHistorique{0, ALibelle, Type, AAnnee});
    }
    uint32_t Offre(uint32_t AEntreprise) {
        TypeOffreDeStage r;
        Base->XiOffreDeStage->ValeursParDefautDe(r);
        r.NumeroEntreprise = AEntreprise;
        r.NumeroTypeDeStage = Type;
        return Base->XiOffreDeStage->Creer(r);
    }
    // A 0 for the session, past session, company or offer means no link. A 0 for the pupil instead
    // selects the fixture's own pupil.
    uint32_t Stage(uint32_t ASession, uint32_t AHistorique, uint32_t AEntreprise = 0,
                   uint32_t AOffre = 0, uint32_t AEleve = 0) {
        TypeStage r;
        S.ValeursParDefautDe(r);
        r.NumeroEleve = AEleve ? AEleve : Eleve;
        r.NumeroSessionDeStage = ASession;
        r.NumeroSessionStageHistorique = AHistorique;
        r.NumeroEntreprise = AEntreprise;
        r.NumeroOffreDeStage = AOffre;
        return S.Creer(r);
    }
};
} // namespace

TEST_F(TStagesEssai, NouveauStageEtSession) {
    TypeSessionDeStage session;
    Base->XiSessionDeStage->ValeursParDefautDe(session);
    EXPECT_EQ(session.NumeroTypeDeStage, Type);
    EXPECT_EQ(session.NumeroQuestionnaireStage, 0u);
    EXPECT_FALSE(session.AvecAbsenceRessource);

    TypeStage r;
    S.ValeursParDefautDe(r);
    EXPECT_EQ(r.NumeroDevise, Euro);
    EXPECT_TRUE(r.EstExtrait);
    TParametresGrille &grille = *Base->ParametresGrille;
    for (TypeJourSemaine j = 0; j < 7; ++j) {
        // Default mornings must follow the open days of the timetable grid day by day, not a fixed
        // Monday to Friday pattern.
        EXPECT_EQ(r.HorairesHebdomadaires.EstTravaillee(j, TypeDemiJournee::Matin),
                  grille.GetJoursOuvres(TypeIndiceJoursOuvres(j)));
        const TDateTime debut = r.HorairesHebdomadaires.Horaires[j]
                                    .DemiJournee(TypeDemiJournee::ApresMidi)
                                    .HorairesDemiJournee.DateDebut;
        // Only the time of day matters, so the whole days are cut off, and the absolute value
        // covers dates below zero. 14:00 is 14/24, about 0.5833, and the tolerance of 1e-9 day is
        // under a tenth of a millisecond.
        EXPECT_NEAR(std::abs(debut - std::trunc(debut)), TCustomTime::EncoderHeures(14, 0), 1e-9);
    }
    int ouvres = 0;
    for (TypeJourSemaine j = 0; j < 7; ++j)
        ouvres += r.HorairesHebdomadaires.EstTravaillee(j, TypeDemiJournee::Matin);
    EXPECT_EQ(ouvres, 5);
    // The currency is read at the call.
    Base->XiDevise->Supprimer(TCardinalDynArray{Euro});
    // With the only currency created here deleted, the default falls back to 0 instead of keeping
    // the number of the removed row.
    S.ValeursParDefautDe(r);
    EXPECT_EQ(r.NumeroDevise, 0u);
}

TEST_F(TStagesEssai, HistoriquesEtInterrompus) {
    const uint32_t cetteAnnee = Session(u"Juin"_s);
    const uint32_t avant = Historique(u"Juin"_s);
    // Same year, type and label as the row above, so it is refused; the next line changes only the
    // year to 2022 and is accepted.
    EXPECT_THROW(Historique(u"Juin"_s), EExceptionCreationImpossible);
    EXPECT_NE(Historique(u"Juin"_s, 2022), 0u);
    EXPECT_EQ(Base->XiSessionDeStageHistorique->NumeroSessionHistorique(2023, Type, u"Juin"_s),
              avant);

    // Three cases: a past session only, both a past and a current one, and a current one only.
    const uint32_t historique = Stage(0, avant);
    const uint32_t lesDeux = Stage(cetteAnnee, avant);
    const uint32_t present = Stage(cetteAnnee, 0);
    EXPECT_TRUE(S.EstStageHistorique(historique));
    // A current session outweighs the past one, so only the internship without a current session
    // counts as historic. An unknown number answers false rather than throwing.
    EXPECT_FALSE(S.EstStageHistorique(lesDeux));
    EXPECT_FALSE(S.EstStageHistorique(999));

    // The whole row is read, changed and written back, so the interruption date is the only field
    // that differs.
    TypeStage interrompu = S.GetExistant(present);
    interrompu.DateInterruption = TMethodesCalendrier::EncoderDate(2024, 5, 2);
    S.Modifier(present, interrompu);
    // The interrupted internship is left out whatever the flag; the flag only decides whether the
    // historic one is added.
    EXPECT_EQ(S.StagesEnCoursDeEleve(Eleve, false), TableauCardinal({lesDeux}));
    EXPECT_EQ(S.StagesEnCoursDeEleve(Eleve, true), TableauCardinal({historique, lesDeux}));
    // Unlike the query above, this one keeps the interrupted internship; with false it still
    // leaves out the historic one.
    EXPECT_EQ(S.StagesDeEleveFiltres(Eleve, false), TableauCardinal({lesDeux, present}));
    EXPECT_EQ(S.StagesAvecSession(), TableauCardinal({lesDeux, present}));
    // Session 0 is no session at all: one internship does store 0 there, yet the result must be
    // empty.
    EXPECT_TRUE(S.StagesFiltresDeSession(0, 0, 0).isEmpty());
    // The last argument filters on interruption: 1 returns the internship still running and 2 the
    // interrupted one, while 0, used in the next test, leaves nothing out.
    EXPECT_EQ(S.StagesFiltresDeSession(cetteAnnee, 0, 1), TableauCardinal({lesDeux}));
    EXPECT_EQ(S.StagesFiltresDeSession(cetteAnnee, 0, 2), TableauCardinal({present}));
}

TEST_F(TStagesEssai, StagesDesEntreprises) {
    const uint32_t a = Entreprise(u"A"_s), b = Entreprise(u"B"_s);
    const uint32_t session = Session(u"Mars"_s);
    const uint32_t offreA = Offre(a), offreB = Offre(b);
    const uint32_t autre = Base->CreerEleve(u"Autre"_s);
    const uint32_t complet = Stage(session, 0, a, offreA);
    // Each of the next three rows breaks one condition for company A: this one has no session, the
    // second no offer, and the third belongs to company B.
    Stage(0, 0, a, offreA);
    Stage(session, 0, a, 0);
    Stage(session, 0, b, offreB, autre);
    const uint32_t completAutre = Stage(session, 0, a, offreA, autre);
    // Company, offer and session must all be present, while the pupil plays no part: the rows of
    // both pupils are returned.
    EXPECT_EQ(S.StagesDeEntrepriseAvecOffreEtSession(a), TableauCardinal({complet, completAutre}));
    EXPECT_TRUE(S.StagesDeEntrepriseAvecOffreEtSession(Entreprise(u"C"_s)).isEmpty());
    // Four of the five internships carry this session; the one created with session 0 is not
    // counted.
    EXPECT_EQ(S.StagesFiltresDeSession(session, 1, 0).size(), 4);
    // Company B is still named by an offer and an internship, so deleting it must fail.
    EXPECT_THROW(Base->XiEntreprise->Supprimer(TCardinalDynArray{b}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TStagesEssai, SuivisEtDocuments) {
    const uint32_t stage = Stage(0, 0);
    TXiSuiviStage &suivis = *Base->XiSuiviStage;
    TypeSuiviStage suivi;
    suivis.ValeursParDefautDe(suivi);
    EXPECT_TRUE(suivi.PublicationWeb);
    EXPECT_EQ(suivi.GenreIndividu, GIA_Administratif);
    suivi.NumeroStage = stage;
    // The internship is already set, so it is the missing subject, still 0, that makes the
    // creation fail.
    EXPECT_THROW(suivis.Creer(suivi), EExceptionReferencementInvalide);
    TypeObjetDossier objet;
    Base->XiObjetDossier->ValeursParDefautDe(objet);
    objet.Libelle = u"Visite"_s;
    suivi.NumeroObjetDossier = Base->XiObjetDossier->Creer(objet);
    suivi.Date = 45000;
    const uint32_t ancien = suivis.Creer(suivi);
    suivi.Date = 45010;
    const uint32_t recent = suivis.Creer(suivi);
    // The newest follow-up comes first: 45010 before 45000, the reverse of the order of creation.
    EXPECT_EQ(suivis.SuivisDeStage(stage), TableauCardinal({recent, ancien}));
    // An unknown follow-up gives date 0 instead of an exception.
    EXPECT_EQ(suivis.GetDate(999), 0.0);

    TXiDocJointEleve &docs = *Base->XiDocJointEleve;
    TXiRelationDocJointEleveEvenementVS &liens = *Base->XiRelationDocJointEleveEvenementVS;
    const auto document = [&](const QString &AChemin) {
        TypeDocJointEleve d{};
        d.NumeroEleve = Eleve;
        // An empty path leaves the link without a file, for a document that is not one.
        if (!AChemin.isEmpty()) {
            d.LienExterne.NatureDocument = DJ_Fichier;
            d.LienExterne.NumeroFichierExterne =
                Base->XiFichierExterne->FichierDeChemin(1, AChemin);
            // The file row is looked up by path and created only when absent, so two documents
            // with the same path share one file row.
            if (!d.LienExterne.NumeroFichierExterne)
                d.LienExterne.NumeroFichierExterne =
                    Base->XiFichierExterne->Creer(TypeFichierExterne{0, 1, AChemin, 1, u""_s});
        }
        return docs.Creer(d);
    };
    const uint32_t convention = document(u"stages\\convention.pdf"_s);
    const uint32_t copie = document(u"stages\\convention.pdf"_s);
    const uint32_t rapport = document(u"stages\\a.pdf"_s);
    const uint32_t web = document(QString());
    for (const uint32_t d : {convention, copie, rapport, web})
        liens.Creer(TypeRelationDocJointEleveEvenementVS{0, d, GEVS_Stage, stage});
    // The same document, genre and event were linked in the loop above, and a second identical
    // relation is refused.
    EXPECT_THROW(liens.Creer(TypeRelationDocJointEleveEvenementVS{0, copie, GEVS_Stage, stage}),
                 EExceptionCreationImpossible);
    // Four linked documents give two paths: the shared file appears once, the one without a file
    // adds nothing, and the list is sorted by path rather than by creation.
    EXPECT_EQ(liens.CheminsDocumentsDeGenre(GEVS_Stage),
              (QStringList{u"stages\\a.pdf"_s, u"stages\\convention.pdf"_s}));
    EXPECT_TRUE(liens.CheminsDocumentsDeGenre(GEVS_SuiviStage).isEmpty());
    EXPECT_EQ(liens.DocumentsDeEvenement(stage, GEVS_Stage),
              TableauCardinal({convention, copie, rapport, web}));

    TypeMemoEleve memo;
    Base->XiMemoEleve->ValeursParDefautDe(memo);
    memo.NumeroEleve = Eleve;
    const uint32_t m = Base->XiMemoEleve->Creer(memo);
    const uint32_t lienMemo =
        liens.Creer(TypeRelationDocJointEleveEvenementVS{0, web, GEVS_MemoEleve, m});
    EXPECT_EQ(liens.NumeroRelation(web, GEVS_MemoEleve, m), lienMemo);
    // This document is also linked to the internship. One relation of another genre is enough to
    // be listed, so the query does not mean "never linked to this genre".
    EXPECT_EQ(liens.DocumentsHorsGenre(GEVS_Stage), TableauCardinal({web}));
    EXPECT_EQ(liens.RelationsDeDocument(web).size(), 2);
    // The event is checked in the table of its genre.
    EXPECT_THROW(liens.Creer(TypeRelationDocJointEleveEvenementVS{0, web, GEVS_MemoEleve, 999}),
                 EExceptionReferencementInvalide);
    // Follow-ups and document relations still point at the internship, so it cannot be deleted.
    EXPECT_THROW(S.Supprimer(TCardinalDynArray{stage}),
                 EExceptionReferencementArticleSurSuppression);
}
