/*
 * Checks how internships are verified against the resources of their session, their date ranges
 * and their weekly schedule. The fixture adds to a ready set of pupils a session linked to class
 * 6A, and its helpers write internships, links and ranges straight to the tables. Corrections go
 * through fake services that change the same tables and note each call, so a test can look at both
 * the calls and the resulting rows. The services are reachable only once a test has called
 * Installer.
 */
#include "verify/stages/VerificateurStage.h"

#include "school/requetes/ElevesEssai.h"
#include "verify/VerificationEssai.h"
#include "verify/tables/DeclarationsVerificateurs.h"

#include "verify/contrats/ServicesStagesVerifies.h"

#include "school/parametres/ParametresGrille.h"
#include "school/stages/DatesStage.h"
#include "school/stages/RelationSessionDeStageRessource.h"
#include "school/stages/SessionDeStage.h"
#include "school/stages/SessionDeStageHistorique.h"
#include "school/stages/Stage.h"
#include "school/stages/TypeDeStage.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;
using GR = TypeGenreRessource;

namespace {

// The internship services on their tables, each call noted; RefuserLien makes the session
// links raise.
class TFauxServicesStages : public TObjetInterfacable,
                            public IServiceStage,
                            public IServiceRelationSessionDeStageRessource {
    TAV_INTERFACES(TFauxServicesStages, TObjetInterfacable, IServiceStage,
                   IServiceRelationSessionDeStageRessource)
public:
    explicit TFauxServicesStages(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}

    QStringList Appels;
    bool RefuserLien = false;

    // One object is registered under two identifiers, each time cast to the interface that
    // identifier stands for. SetUp leaves this call to the tests, so that a correcting run without
    // services can be tested too.
    void Installer() {
        auto &x = FBase.DictionnaireExtensions();
        x.AjouterExtension(IServiceStage::IID,
                           TPtr<IInterface>(static_cast<IServiceStage *>(this)));
        x.AjouterExtension(
            IServiceRelationSessionDeStageRessource::IID,
            TPtr<IInterface>(static_cast<IServiceRelationSessionDeStageRessource *>(this)));
    }

    // The given ranges replace the whole set: the old rows are deleted first, then the new ones
    // are written, and an empty array leaves the internship without dates. The note holds the
    // number of ranges passed, so "ModifierDates 4 1" means that internship 4 keeps one. The last
    // parameter is ignored.
    void ModifierDates(uint32_t AStage, const TIntervalDatetimeDynArray &ADates,
                       TDateTime) override {
        Appels.append(u"ModifierDates %1 %2"_s.arg(AStage).arg(ADates.size()));
        FBase.XiDatesStage->SupprimerNumeros(FBase.XiDatesStage->NumerosDatesDeStage(AStage));
        for (const TypeIntervalDateTime &i : ADates)
            FBase.XiDatesStage->Creer(TypeDatesStage{0, GNS_Stage, AStage, i.DateDebut, i.DateFin});
    }
    void ModifierHorairesHebdomadaires(uint32_t AStage,
                                       const TypeHoraireHebdomadaireStage &AHoraires) override {
        Appels.append(u"ModifierHorairesHebdomadaires %1"_s.arg(AStage));
        // The full record is read, changed in one field and written back, so the other fields keep
        // their values.
        TypeStage s = FBase.XiStage->GetExistant(AStage);
        s.HorairesHebdomadaires = AHoraires;
        FBase.XiStage->Modifier(AStage, s);
    }
    void Supprimer(uint32_t AStage) override {
        Appels.append(u"SupprimerStage %1"_s.arg(AStage));
        // The ranges go before the internship, so that none is left naming a deleted row.
        FBase.XiDatesStage->SupprimerNumeros(FBase.XiDatesStage->NumerosDatesDeStage(AStage));
        FBase.XiStage->SupprimerNumeros(TCardinalDynArray{AStage});
    }
    void Creer(uint32_t ASession, TypeGenreRessource AGenre, uint32_t ARessource,
               uint32_t &ANumeroCree) override {
        // The note is taken before the refusal, which lets a test count attempts that failed. A
        // refused call writes no link and leaves ANumeroCree unassigned.
        Appels.append(u"Lier %1 %2"_s.arg(ASession).arg(ARessource));
        if (RefuserLien) throw Exception(u"session verrouillée"_s);
        ANumeroCree = FBase.XiRelationSessionDeStageRessource->Creer(
            TypeRelationSessionDeStageRessource{0, ASession, AGenre, ARessource});
    }

private:
    TBaseViVur &FBase;
};

// The pupils of 6A and 6B over three weeks of September 2018 (Emma in no class); a session
// "Juin" of 6A.
struct VerificateurStage : TElevesEssai {
    TPtr<TFauxServicesStages> Services;
    uint32_t Juin = 0;

    void SetUp() override {
        // The parent's set-up comes first because the lines below use its base and its class
        // numbers.
        TElevesEssai::SetUp();
        Services = Creer<TFauxServicesStages>(*Base);
        Base->XiTypeDeStage->Creer(TypeTypeDeStage{0, OCTDS_Pre_EnEntreprise, u"En entreprise"_s});
        Juin = Session(u"Juin"_s);
        // Only 6A is linked. Anne's internship is therefore sound, while those of Chloé, in 6B,
        // and Emma, in no class, each lead to a different correction.
        Lien(Juin, GR::Classe, A);
    }
    uint32_t Session(const QString &ALibelle) {
        TypeSessionDeStage r;
        Base->XiSessionDeStage->ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        return Base->XiSessionDeStage->Creer(r);
    }
    uint32_t Lien(uint32_t ASession, GR AGenre, uint32_t ARessource) {
        return Base->XiRelationSessionDeStageRessource->Creer(
            TypeRelationSessionDeStageRessource{0, ASession, AGenre, ARessource});
    }
    // With its schedule set, unless told otherwise.
    uint32_t Stage(uint32_t AEleve, uint32_t ASession, bool AHoraires = true) {
        TypeStage r;
        Base->XiStage->ValeursParDefautDe(r);
        r.NumeroEleve = AEleve;
        r.NumeroSessionDeStage = ASession;
        // The schedule is cleared before the choice is made, so that passing false gives an
        // uninitialised one whatever the default values contain.
        r.HorairesHebdomadaires = {};
        if (AHoraires) r.HorairesHebdomadaires.Initialiser(Base->ParametresGrille);
        return Base->XiStage->Creer(r);
    }
    uint32_t Periode(uint32_t AStage, TDateTime ADebut, TDateTime AFin) {
        return Base->XiDatesStage->Creer(TypeDatesStage{0, GNS_Stage, AStage, ADebut, AFin});
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurStage>(*Base, Base->XiStage, ACorriger);
    }
};

TEST_F(VerificateurStage, LElevePresentDansAucuneRessourceDeLaSession) {
    const uint32_t deAnne = Stage(Anne, Juin);
    const uint32_t deChloe = Stage(Chloe, Juin);
    const uint32_t deEmma = Stage(Emma, Juin);
    const uint32_t sansSession = Stage(Chloe, 0);
    // This internship has no current session but points to a past one, also labelled "Juin". It
    // must not be reported, although Chloé's class is not linked to the current session of that
    // label.
    const uint32_t passee = [&] {
        TypeStage r = Base->XiStage->GetExistant(Stage(Chloe, 0));
        r.NumeroSessionStageHistorique = Base->XiSessionDeStageHistorique->Creer(
            TypeSessionDeStageHistorique{0, u"Juin"_s, 1, 2017});
        Base->XiStage->Modifier(r.Ident, r);
        return r.Ident;
    }();

    const QString essai = Verifier(false);
    // Keeps only the entries about one internship, so that what is reported for one pupil cannot
    // satisfy or break a check on another.
    const auto entrees = [&](uint32_t AStage) {
        return EntreesDeLArticle(essai, u"TXiStage"_s, AStage);
    };
    EXPECT_TRUE(entrees(deChloe).contains(u"L'élève Chloé"_s)) << essai.toStdString();
    EXPECT_TRUE(entrees(deChloe).contains(
        u"n'est présent dans aucune des ressources de la session Juin du stage."_s));
    for (const uint32_t n : {deAnne, sansSession, passee})
        EXPECT_TRUE(entrees(n).isEmpty()) << n << essai.toStdString();

    // Without the services nothing changes.
    EXPECT_TRUE(Verifier(true).contains(u"Service IServiceStage absent"_s));
    // Emma's internship is the one that the correction deletes once the services are there, so it
    // is the row to look at here.
    EXPECT_TRUE(Base->XiStage->Existe(deEmma));

    Services->Installer();
    const QString texte = Verifier(true);
    // The pupil's class decides the correction. Chloé has one, so 6B is linked to the session and
    // her internship stays; Emma has none that could be added, so her internship is deleted.
    EXPECT_TRUE(texte.contains(u"La classe 6B a été ajoutée à la session Juin du stage."_s))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains(u"Suppression du stage car l'élève Emma"_s)) << texte.toStdString();
    EXPECT_FALSE(Base->XiStage->Existe(deEmma));
    EXPECT_NE(Base->XiRelationSessionDeStageRessource->NumeroRelationSessionRessource(
                  Juin, GR::Classe, B),
              0u);
    // Nothing is left to report: the new link to 6B covers Chloé, and Emma's row no longer exists.
    EXPECT_TRUE(Verifier(true).isEmpty());
}

TEST_F(VerificateurStage, UnLienRefuseEstSignaleEtLaisseLeStage) {
    Services->Installer();
    Services->RefuserLien = true;
    const uint32_t deChloe = Stage(Chloe, Juin);
    const QString texte = Verifier(true);
    EXPECT_TRUE(texte.contains(u"La classe 6B n'a pas été ajoutée à la session Juin du stage."_s))
        << texte.toStdString();
    // The link is tried once, and its failure goes into the report. It does not fall back on
    // deleting the internship, which is the outcome for a pupil without a class.
    EXPECT_EQ(Services->Appels.count(u"Lier %1 %2"_s.arg(Juin).arg(B)), 1);
    EXPECT_TRUE(Base->XiStage->Existe(deChloe));
}

// Chloé is in no resource of the session: her ranges in the year are dropped, one ended
// before the year is kept.
TEST_F(VerificateurStage, LesDatesSansRessourceDeLEleveSontSupprimees) {
    Services->Installer();
    // The first internship has a single range in September 2018, and the second has one in June
    // and one in September. Together they show a set emptied completely and a set only partly
    // reduced.
    const uint32_t s1 = Stage(Chloe, Juin);
    Periode(s1, J(2018, 9, 10), J(2018, 9, 14));
    const uint32_t s2 = Stage(Chloe, Juin);
    Periode(s2, J(2018, 6, 4), J(2018, 6, 8));
    Periode(s2, J(2018, 9, 10), J(2018, 9, 14));
    const uint32_t deAnne = Stage(Anne, Juin);
    Periode(deAnne, J(2018, 9, 10), J(2018, 9, 14));
    // A session without resources reports nothing.
    const uint32_t s3 = Stage(Chloe, Session(u"Mai"_s));
    Periode(s3, J(2018, 9, 10), J(2018, 9, 14));

    const QString essai = Verifier(false);
    for (const uint32_t n : {s1, s2})
        EXPECT_TRUE(EntreesDeLArticle(essai, u"TXiStage"_s, n)
                        .contains(u"Il n'y a pas de ressource liée à l'élève Chloé"_s))
            << essai.toStdString();
    for (const uint32_t n : {deAnne, s3})
        EXPECT_FALSE(EntreesDeLArticle(essai, u"TXiStage"_s, n).contains(u"Il n'y a pas"_s)) << n;

    TPtr<IErreur> resultat;
    // Only the check on dates is run here. A full correcting run also links 6B to the session, as
    // the first test shows, and that would give Chloé a resource and remove the reason for
    // dropping her dates.
    VerifierUnitaire<TVerificateurStage, TVerificateurCoherenceStageClasseEtGroupe>(
        *Base, Base->XiStage, resultat);
    const QString texte = TexteErreur(resultat);
    EXPECT_TRUE(texte.contains(u"Suppression des dates du stage incohérentes"_s))
        << texte.toStdString();
    EXPECT_TRUE(Services->Appels.contains(u"ModifierDates %1 0"_s.arg(s1)));
    EXPECT_TRUE(Base->XiDatesStage->NumerosDatesDeStage(s1).isEmpty());
    // The ranges to keep are passed to the service, not the ones to drop: of the two ranges of s2,
    // only 4 to 8 June goes in, hence the count of 1, against 0 for s1.
    EXPECT_TRUE(Services->Appels.contains(u"ModifierDates %1 1"_s.arg(s2)));
    const TCardinalDynArray gardees = Base->XiDatesStage->NumerosDatesDeStage(s2);
    ASSERT_EQ(gardees.size(), 1);
    EXPECT_EQ(Base->XiDatesStage->GetExistant(gardees[0]).DateDebut, J(2018, 6, 4));
    EXPECT_EQ(Base->XiDatesStage->NumerosDatesDeStage(deAnne).size(), 1);
}

TEST_F(VerificateurStage, DesHorairesNonInitialisesRecoiventCeuxParDefaut) {
    // Both internships have the same pupil and session and differ only in their schedule, so an
    // entry for the first alone must come from the schedule.
    const uint32_t sans = Stage(Anne, Juin, false);
    const uint32_t avec = Stage(Anne, Juin);
    const QString essai = Verifier(false);
    EXPECT_TRUE(EntreesDeLArticle(essai, u"TXiStage"_s, sans)
                    .contains(u"Les horaires ne sont pas initialisés"_s))
        << essai.toStdString();
    EXPECT_TRUE(EntreesDeLArticle(essai, u"TXiStage"_s, avec).isEmpty());

    Services->Installer();
    TPtr<IErreur> resultat;
    TVerificateurStage::CorrecteurHorairesStageEnDateTime(*Base, resultat);
    EXPECT_TRUE(TexteErreur(resultat).startsWith(u"RÉSUMÉ CORRECTIONS"_s))
        << TexteErreur(resultat).toStdString();
    // Comparing the whole list, not just searching it, proves that the internship with a schedule
    // is not rewritten and that no other service call is made.
    EXPECT_EQ(Services->Appels, QStringList{u"ModifierHorairesHebdomadaires %1"_s.arg(sans)});
    EXPECT_TRUE(Base->XiStage->GetExistant(sans).HorairesHebdomadaires.EstInitialise());
    EXPECT_TRUE(Verifier(true).isEmpty());
}

TEST(DeclarationsVerificateurs, Stage) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    constexpr auto S = TGenreCorrecteur::Suppression;
    constexpr auto M = TGenreCorrecteur::Modification;
    // The expected declaration pairs each reference field with its kind of corrector, deletion or
    // modification, then names the additional checks. Adding, removing or changing one in the
    // verifier means updating this list too.
    const TDeclarationVerificateur ligne{TAV_DECLARATION(Stage),
                                         u"TXiStage",
                                         {{u"NumeroEleve", S},
                                          {u"NumeroSessionDeStage", M},
                                          {u"NumeroOffreDeStage", S},
                                          {u"NumeroEntreprise", S},
                                          {u"NumeroSujetDeStage", S},
                                          {u"NumeroSessionStageHistorique", M},
                                          {u"NumeroDevise", S}},
                                         {u"TVerificateurElevePresentRessourceSession"_s,
                                          u"TVerificateurCoherenceStageClasseEtGroupe"_s,
                                          u"TVerificateurHorairesStage"_s}};
    EXPECT_EQ(EcartsDeclaration(*base, ligne), QStringList());
}

} // namespace
