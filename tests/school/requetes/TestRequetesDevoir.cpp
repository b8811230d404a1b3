/*
 * Checks the queries that find the assessments of a service, a class or a group, and those that
 * place an assessment before or after a date or inside a kiosk window. The fixture creates
 * assessments, links them to services, attaches one service to another and closes periods; each
 * test then compares the returned sets with hand-built ones. The service, class and group queries
 * reach an assessment through its link records, so a test creates the assessment first and links
 * it afterwards. The date and kiosk tests use assessments without a link.
 */
#include "school/requetes/RequetesDevoir.h"

#include "school/notation/ServicesNotationEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/enseignements/GenreService.h"
#include "school/enseignements/Service.h"
#include "school/etablissement/DefinitionBrevet.h"
#include "school/notation/Devoir.h"
#include "school/notation/ExecutionDevoirKiosque.h"
#include "school/notation/NoteDEleve.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationDevoirService.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreRessource.h"
#include "school/types/OptionsImpressionService.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {
// Assessments of the class's three services, linked to them in the first trimester.
struct TRequetesDevoirEssai : TServicesNotationEssai {
    // Base comes from the parent fixture, so it is already built when this initialiser and those
    // of the two periods read it.
    TRequetesDevoir &Q = *Base->RequetesDevoir;
    uint32_t T1 = Base->XiPeriodeNotation->GetPeriodeOfficielle(PremierTrimestre),
             T2 = Base->XiPeriodeNotation->GetPeriodeOfficielle(SecondTrimestre);

    // A main period of 0 stands for T1, so a link made here has a main period in every case; a
    // secondary period of 0 is passed on as it is.
    uint32_t Lier(uint32_t ADevoir, uint32_t AService, uint32_t APrincipale = 0,
                  uint32_t ASecondaire = 0) {
        return Base->XiRelationDevoirService->Creer(TypeRelationDevoirService{
            0, ADevoir, AService, APrincipale ? APrincipale : T1, ASecondaire});
    }
    // An assessment of AService, linked to it.
    uint32_t DevoirLie(uint32_t AService, TDateTime ADate = 45000.0) {
        const uint32_t d = CreerDevoir(AService, ADate);
        Lier(d, AService);
        return d;
    }
    // The attachment is held on AService and stores the Ident of AA, not its number. Both services
    // must exist, since the results of Get are dereferenced directly.
    void Rattacher(uint32_t AService, uint32_t AA) {
        TypeService r = *S.Get(AService);
        r.IdentServiceRattachement = S.Get(AA)->Ident;
        S.Modifier(AService, r);
    }
    // The defaults are filled in before the fields are set; the other way round they could
    // overwrite the class, the period or the closed mark.
    void Cloturer(uint32_t AClasse, uint32_t APeriode) {
        TypeRelationPeriodeNotationClasse r;
        Base->XiRelationPeriodeNotationClasse->ValeursParDefautDe(r);
        r.NumeroClasse = AClasse;
        r.NumeroPeriodeNotation = APeriode;
        r.NoteCloturee = true; // undated: closed at once
        Base->XiRelationPeriodeNotationClasse->Creer(r);
    }
};

TEST_F(TRequetesDevoirEssai, ServiceEtSousServices) {
    const uint32_t sous = SousService(Maths, u"Géométrie"_s);
    const uint32_t d = DevoirLie(Maths), ds = DevoirLie(sous);
    // Linked to the service and to its sub-service: listed once.
    Lier(ds, Maths);
    // The same assessment and service cannot be linked twice. The refused link leaves three in
    // place: d to Maths, ds to the sub-service and ds to Maths.
    EXPECT_THROW(Lier(d, Maths), EExceptionCreationImpossible);
    // Without any option ds is still found, because it has its own link to Maths besides the one
    // to the sub-service.
    EXPECT_EQ(Q.DevoirsDeService(Maths, 0), TypeEnsembleCardinal({d, ds}));
    EXPECT_EQ(Q.DevoirsDeService(Maths, ODS_SousServices), TypeEnsembleCardinal({d, ds}));
    EXPECT_EQ(Q.DevoirsDeService(sous, ODS_SousServices), TypeEnsembleCardinal({ds}));
    EXPECT_EQ(Q.LiensDevoirsDeService(sous, 0).Count(), 1);
    // Links are counted one by one where assessments are merged: two assessments here, but three
    // links.
    EXPECT_EQ(Q.LiensDevoirsDeService(Maths, ODS_SousServices).Count(), 3);
    EXPECT_THROW(Q.DevoirsDeService(999, 0), EExceptionArticleInexistant);
}

TEST_F(TRequetesDevoirEssai, FiltreDesProfesseurs) {
    const uint32_t d = DevoirLie(Maths);
    const uint32_t autre = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Roux"_s, u"B"_s));
    const std::vector<uint32_t> leProfesseur{Professeur}, unAutre{autre};
    // The list of teachers narrows the result: the fixture's teacher keeps d, while one just
    // created, with no part in the service, gets an empty set.
    EXPECT_EQ(Q.DevoirsDeService(Maths, 0, leProfesseur), TypeEnsembleCardinal({d}));
    EXPECT_TRUE(Q.DevoirsDeService(Maths, 0, unAutre).IsEmpty());
}

TEST_F(TRequetesDevoirEssai, PeriodesCloturees) {
    // Each assessment is named after the place T2 takes in its link: absent, secondary period or
    // main period.
    const uint32_t ouvert = CreerDevoir(Maths, 45000.0), secondaire = CreerDevoir(Maths, 45001.0),
                   principale = CreerDevoir(Maths, 45002.0);
    Lier(ouvert, Maths, T1);
    Lier(secondaire, Maths, T1, T2);
    Lier(principale, Maths, T2);
    Cloturer(Classe, T2);
    EXPECT_EQ(Q.DevoirsDeService(Maths, 0), TypeEnsembleCardinal({ouvert, secondaire, principale}));
    // One closed period is enough to drop an assessment, whether it is the main or the secondary
    // one: the second assessment goes although its main period T1 is open.
    EXPECT_EQ(Q.DevoirsDeService(Maths, ODS_SansPeriodesCloturees), TypeEnsembleCardinal({ouvert}));
}

TEST_F(TRequetesDevoirEssai, ServiceDeGroupe) {
    const uint32_t groupe = Groupe(u"G1"_s), autreClasse = Base->CreerClasse(u"6B"_s);
    const uint32_t matiere = Matiere(u"SVT"_s);
    // The group's service has no class of its own; the two parts below name it as their last
    // argument and each carry one class.
    const uint32_t enGroupe = Service(GS_Matiere, matiere, 0, groupe);
    const uint32_t partA = Service(GS_Matiere, matiere, Classe, groupe, enGroupe),
                   partB = Service(GS_Matiere, matiere, autreClasse, groupe, enGroupe);
    const uint32_t da = DevoirLie(partA), db = DevoirLie(partB), dm = DevoirLie(Maths);
    // Nothing is linked to the group's service itself: its assessments are those of its parts,
    // even without an option.
    EXPECT_EQ(Q.DevoirsDeService(enGroupe, 0), TypeEnsembleCardinal({da, db}));
    EXPECT_EQ(Q.DevoirsDeGroupe(groupe), TypeEnsembleCardinal({da, db}));
    // A class gets its own part of the group and its whole-class services, so da and dm but not
    // db, which belongs to the other class's part.
    EXPECT_EQ(Q.DevoirsDeClasse(Classe), TypeEnsembleCardinal({da, dm}));
    EXPECT_EQ(Q.DevoirsDeClasse(autreClasse), TypeEnsembleCardinal({db}));
    // Of a class and a group: never a service without assessments.
    EXPECT_FALSE(Q.ServiceSansDevoirs(partA));
}

TEST_F(TRequetesDevoirEssai, ServicesRattaches) {
    const uint32_t df = DevoirLie(Francais), dm = DevoirLie(Maths);
    Rattacher(Maths, Francais);
    EXPECT_EQ(Q.DevoirsDeService(Maths, 0), TypeEnsembleCardinal({dm}));
    EXPECT_EQ(Q.DevoirsDeService(Maths, ODS_Rattaches), TypeEnsembleCardinal({dm, df}));
    // df is linked to Francais alone, yet it is common to both because Maths is attached to
    // Francais. dm is not: the attachment is not followed backwards.
    EXPECT_EQ(Q.DevoirsDeServiceCommuns(Maths, Francais), TypeEnsembleCardinal({df}));
    Lier(dm, Anglais);
    // Here no attachment is involved: dm is common because it is linked to both services.
    EXPECT_EQ(Q.DevoirsDeServiceCommuns(Maths, Anglais), TypeEnsembleCardinal({dm}));
    EXPECT_TRUE(Q.DevoirsDeServiceCommuns(Anglais, Francais).IsEmpty());
}

// A damaged base where two services are attached to each other: the walk ends.
TEST_F(TRequetesDevoirEssai, RattachementsEnCycle) {
    const uint32_t df = DevoirLie(Francais), dm = DevoirLie(Maths);
    Rattacher(Maths, Francais);
    Rattacher(Francais, Maths);
    // From Maths the walk reaches Francais, which leads back to Maths; each assessment still comes
    // out once.
    EXPECT_EQ(Q.DevoirsDeService(Maths, ODS_SousServices | ODS_Rattaches),
              TypeEnsembleCardinal({dm, df}));
    EXPECT_EQ(Q.LiensDevoirsDeService(Francais, ODS_Rattaches).Count(), 2);
    EXPECT_FALSE(Q.ServiceSansDevoirs(Maths));
}

TEST_F(TRequetesDevoirEssai, ServicesSansDevoir) {
    const uint32_t sous = SousService(Maths, u"Algèbre"_s);
    EXPECT_TRUE(Q.EstServiceSansDevoir(Maths));
    EXPECT_TRUE(Q.ServiceSansDevoirs(Maths));
    DevoirLie(sous);
    // With sub-subject services, theirs count.
    EXPECT_FALSE(Q.EstServiceSansDevoir(Maths));
    EXPECT_FALSE(Q.ServiceSansDevoirs(Maths));
    EXPECT_FALSE(Q.ServiceSansDevoirs(sous)); // not a subject service
    // An unknown service gives false here, whereas DevoirsDeService throws for the same number.
    EXPECT_FALSE(Q.ServiceSansDevoirs(999));
    EXPECT_TRUE(Q.ServiceSansDevoirs(Anglais));
    // Attached services count.
    Rattacher(Anglais, Francais);
    DevoirLie(Francais);
    // The two queries part here: Anglais has no assessment of its own, so this one still answers
    // true, while the next one also counts df through the attachment and answers false.
    EXPECT_TRUE(Q.EstServiceSansDevoir(Anglais));
    EXPECT_FALSE(Q.ServiceSansDevoirs(Anglais));
}

// Both comparisons are strict: at 45005.0, b is neither before nor after, whereas at 45007.5 it is
// before. The service does not matter, as b belongs to Francais and the others to Maths.
TEST_F(TRequetesDevoirEssai, DevoirsAvantEtApresUneDate) {
    const uint32_t a = CreerDevoir(Maths, 45000.0), b = CreerDevoir(Francais, 45005.0),
                   c = CreerDevoir(Maths, 45010.0);
    const struct {
        TDateTime date;
        TCardinalDynArray avant, apres;
    } cas[] = {
        {45000.0, {}, TableauCardinal({c, b})},
        {45005.0, TableauCardinal({a}), TableauCardinal({c})},
        {45007.5, TableauCardinal({a, b}), TableauCardinal({c})},
        {45010.0, TableauCardinal({a, b}), {}},
        {45011.0, TableauCardinal({a, b, c}), {}},
    };
    for (const auto &x : cas) {
        EXPECT_EQ(Q.DevoirsAvantDate(x.date), x.avant) << x.date;
        EXPECT_EQ(Q.DevoirsApresDate(x.date), x.apres) << x.date;
    }
}

TEST_F(TRequetesDevoirEssai, KiosqueOuvertPourEleve) {
    const uint32_t eleve = Base->CreerEleve(u"Durand"_s), note = Base->CreerEleve(u"Martin"_s);
    const uint32_t execution = Base->XiExecutionDevoirKiosque->Creer(
        TypeExecutionDevoirKiosque{0, 45000.0, 45010.0, {}, {}});
    // The assessment's own date, 44990.0, lies outside the window of 45000.0 to 45010.0, so the
    // cases show that the execution's dates decide.
    TypeDevoir r = Devoir(Maths, 44990.0);
    r.NumeroExecutionDevoirKiosque = execution;
    const uint32_t kiosque = Base->XrEverer->Creer(r), sansKiosque = CreerDevoir(Maths, 44990.0);
    // A mark on the assessment closes the kiosk for that pupil, even at 45005.0, in the middle of
    // the window.
    Base->XiNoteDEleve->Creer(TypeNoteDEleve{0, 12.0, note, kiosque, {}});
    // Both ends of the window are open: 45010.0 is accepted and 45010.1 refused. An assessment
    // without a kiosk execution, or an unknown one, gives false and does not throw.
    const struct {
        uint32_t devoir, eleve;
        TDateTime date;
        bool ouvert;
    } cas[] = {
        {kiosque, eleve, 45000.0, true},  {kiosque, eleve, 45010.0, true},
        {kiosque, eleve, 44999.9, false}, {kiosque, eleve, 45010.1, false},
        {kiosque, note, 45005.0, false},  {sansKiosque, eleve, 45005.0, false},
        {999, eleve, 45005.0, false},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Q.EstDevoirKiosqueOuvertPourEleve(c.devoir, c.date, c.eleve), c.ouvert)
            << c.devoir << ' ' << c.date;
}
} // namespace
