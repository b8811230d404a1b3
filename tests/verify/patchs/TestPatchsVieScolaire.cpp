/*
 * Runs the correction patches of a reading against a trial base and checks which service calls
 * they ask for. Each test creates rows without control, installs a fake service as an extension of
 * the base, then calls MessagesLecture with the version read and a flag that is true for the
 * conversion tests. The patches reach the fake, which notes the call in Appels and, for most
 * methods, also writes to the tables. The test then compares the messages, the notes and the rows.
 * Numbers meant to fail must be put into Leves or Refuses before the reading, because the fakes
 * consult them at call time.
 */
#include "verify/patchs/FauxServicesPatchs.h"

#include "verify/contrats/ServicesPunitionsVerifiees.h"

#include "school/etablissement/Bulletin.h"
#include "school/notation/CreditAnnuel.h"
#include "school/notation/Mention.h"
#include "school/stages/RequetesAbsenceEleve.h"
#include "school/suivi/AvisChefDEtablissement.h"
#include "school/viescolaire/AbsenceEleve.h"
#include "school/viescolaire/MotifAbsenceEleve.h"
#include "school/viescolaire/NaturePunition.h"
#include "school/viescolaire/ProgrammationPunition.h"
#include "school/viescolaire/Punition.h"
#include "school/viescolaire/ReportPunition.h"
#include "school/viescolaire/SuiviAbsenceRetard.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The school-life services, each call noted; a number of Leves raises; the deletions of
// sessions fail for the rows of Refuses inside the result.
class TFauxServicesVieScolaire : public TObjetInterfacable,
                                 public IServiceAbsenceElevePatch,
                                 public IServiceSuiviAbsenceRetardPatch,
                                 public IServiceProgrammationPunition,
                                 public IServiceProgrammationPunitionPatch,
                                 public IServicePunitionPatch {
    TAV_INTERFACES(TFauxServicesVieScolaire, TObjetInterfacable, IServiceAbsenceElevePatch,
                   IServiceSuiviAbsenceRetardPatch, IServiceProgrammationPunition,
                   IServiceProgrammationPunitionPatch, IServicePunitionPatch)
public:
    explicit TFauxServicesVieScolaire(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    // Leves makes a call raise, while Refuses is read by SupprimerTableau alone, which reports the
    // row in its result without raising. The two give a patch two different ways to fail.
    TCardinalDynArray Leves, Refuses;

    void ModifierDJBulletin(uint32_t AAbsence, int32_t ADemiJournees,
                            TypeModeCalculDJBulletin AMode) override {
        // The note comes before Lever, so a call that raises is still in Appels and the expected
        // lists must include it. The base is not written here: the absence keeps its old half-days
        // after the reading.
        Appels << u"ModifierDJBulletin %1 %2 %3"_s.arg(AAbsence).arg(ADemiJournees).arg(int(AMode));
        Lever(AAbsence);
    }
    void Supprimer(std::span<const uint32_t> ANumeros) override {
        // The number is noted only when the call carries exactly one; several give 0. A test that
        // expects the row's own number therefore also checks that it was deleted alone. The span
        // must hold at least one number, since the next step reads its first.
        Appels << u"Supprimer %1"_s.arg(ANumeros.size() == 1 ? ANumeros[0] : 0);
        Lever(ANumeros[0]);
        FBase.XiSuiviAbsenceRetard->SupprimerNumeros(TCardinalDynArray{ANumeros[0]});
    }
    void CreerSurModele(TypeProgrammationPunition &AProgrammation, uint32_t &ACree) override {
        Appels << u"CreerSurModele %1"_s.arg(AProgrammation.NumeroPunition);
        Lever(AProgrammation.NumeroPunition);
        // The session is really created, and its number handed back through ACree, so that tests
        // can count the sessions in the base.
        ACree = CreerSansControle(*FBase.XiProgrammationPunition, AProgrammation);
    }
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ANumeros,
                                     TypeOptionOperationTableau AOption) override {
        Appels << u"SupprimerTableau %1 option %2"_s.arg(ANumeros.size()).arg(int(AOption));
        QList<uint32_t> echecs;
        for (const uint32_t n : ANumeros) {
            // Each row is deleted on its own, so a refused one does not hold back the others: it
            // stays in the table and its number goes into the failures.
            if (Refuses.contains(n))
                echecs << n;
            else
                FBase.XiProgrammationPunition->SupprimerNumeros(TCardinalDynArray{n});
        }
        // An empty pointer stands for full success. Otherwise the result carries the number of
        // rows deleted and the failures: one number asked and refused gives 1 - 1 = 0 and a list
        // of that one number.
        if (echecs.isEmpty()) return {};
        const TPtr<TResultatTableauEssai> r =
            Creer<TResultatTableauEssai>(int32_t(ANumeros.size() - echecs.size()), echecs);
        return TPtr<IResultat>(static_cast<IResultat *>(r.get()));
    }
    void ModifierDureeExecution(uint32_t AProgrammation, double ADuree) override {
        // The length arrives as a fraction of a day and is noted in minutes: 0.0625 * 1440 = 90.
        Appels << u"ModifierDureeExecution %1 %2"_s.arg(AProgrammation).arg(ADuree * 1440);
        Lever(AProgrammation);
    }
    void ModifierRetenueMultiple(uint32_t APunition, bool ARetenue) override {
        // This call neither raises nor writes; its only trace is the note, with the flag as 0 or
        // 1.
        Appels << u"ModifierRetenueMultiple %1 %2"_s.arg(APunition).arg(int(ARetenue));
    }
    template <class I> void Installer1() {
        // The cast first picks the part of the object that implements I, so the pointer registered
        // matches the IID given with it. With several interfaces on one object, each has its own
        // part.
        InstallerExtension(FBase, I::IID, TPtr<IInterface>(static_cast<I *>(this)));
    }
    void Installer() {
        Installer1<IServiceAbsenceElevePatch>();
        Installer1<IServiceSuiviAbsenceRetardPatch>();
        Installer1<IServiceProgrammationPunition>();
        Installer1<IServiceProgrammationPunitionPatch>();
        Installer1<IServicePunitionPatch>();
    }

private:
    void Lever(uint32_t ANumero) {
        // The text "panne" matters: the postponements' test finds it again at the end of the
        // message of an abandoned reading.
        if (Leves.contains(ANumero)) throw EListError(u"panne"_s);
    }
    TBaseViVur &FBase;
};

// Used by the conversion tests. Its first number is above the bounds of the version-bound patches
// tested below (26, 27 and 2017), so those are not due in these readings.
const TypeVersion KVersionLue{2018};

// ReinitialiserDJBulletinsAbsencesMotifDispense [73], on conversion: an absence whose reason
// is not counted gets the half-days and mode the absence queries give; one of 0 half-days,
// one of a counted reason are left; a change that raises counts as not corrected.
TEST(PatchsVieScolaire, DemiJourneesDesAbsencesDispensees73) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    const uint32_t eleve = base.CreerEleve(u"Martin"_s);
    essai.Completer();
    const auto motif = [&](const QString &ALibelle, bool ANePasCompter) {
        TypeMotifAbsenceEleve m{};
        m.Libelle = ALibelle;
        m.NePasComptabiliserBulletin = ANePasCompter;
        return CreerSansControle(*base.XiMotifAbsenceEleve, m);
    };
    const uint32_t dispense = motif(u"Dispense"_s, true), malade = motif(u"Malade"_s, false);
    // APlace spaces the pupil's absences out: each covers APlace to APlace + 3, here 10-13, 40-43,
    // 70-73 and 100-103, so none overlaps another.
    const auto absence = [&](uint32_t AMotif, int32_t ADemiJournees, uint32_t APlace) {
        TypeAbsenceEleve a{};
        a.NumeroEleve = eleve;
        a.NumeroMotif = AMotif;
        a.PlaceDebut = APlace;
        a.PlaceFin = APlace + 3;
        a.DemiJourneesBulletin = ADemiJournees;
        a.ModeCalculDJBulletin = TypeModeCalculDJBulletin::Personnalise;
        return CreerSansControle(*base.XiAbsenceEleve, a);
    };
    const uint32_t a1 = absence(dispense, 4, 10), a2 = absence(dispense, 6, 40);
    // The numbers of these two are not kept: they are the rows to be left alone, and the
    // comparison of the whole list of calls at the end would show a call made for them.
    absence(dispense, 0, 70);
    absence(malade, 4, 100);
    const auto services = Creer<TFauxServicesVieScolaire>(base);
    // Of the two absences to correct, a1 passes and a2 raises, hence "1 corrigées, 1 non
    // corrigées" in the message.
    services->Leves = {a2};
    services->Installer();
    const QStringList messages = MessagesLecture(base, KVersionLue, true);
    EXPECT_TRUE(messages.contains(u"Réinitialisations de DJBulletinsAbsencesMotifDispense - (1 "
                                  u"corrigées, 1 non corrigées)"_s))
        << messages.join(u'|').toStdString();
    QStringList attendus;
    for (const uint32_t a : {a1, a2}) {
        // The expected half-days come from the same query the patch must follow, not from fixed
        // numbers. Asking after the reading is possible because the fake left the absences as they
        // were. The flag the query sets decides the mode expected, 1 or 0.
        bool calculee = false;
        const int32_t dj =
            base.RequetesAbsenceEleve->CalculerDemiJourneesBulletinDAbsence(a, calculee);
        attendus << u"ModifierDJBulletin %1 %2 %3"_s.arg(a).arg(dj).arg(calculee ? 1 : 0);
    }
    EXPECT_EQ(services->Appels, attendus);
}

// CorrigerSuivisAbsencesRetard [75], on conversion: a follow-up of nothing is deleted alone;
// one whose deletion raises counts as not corrected; a follow-up of an absence stays.
TEST(PatchsVieScolaire, SuivisSansElement75) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    // The counter gives the follow-ups media 1, 2 and 3, so that the two without an element still
    // differ from each other.
    uint32_t media = 0;
    const auto suivi = [&](uint32_t AElement) {
        TypeSuiviAbsenceRetard s{};
        s.NumeroElement = AElement;
        s.NumeroMedia = ++media;
        return CreerSansControle(*base.XiSuiviAbsenceRetard, s);
    };
    // Element 0 means a follow-up of nothing. Element 1 is enough for the third row to be kept;
    // the test creates no absence for it.
    const uint32_t perdu = suivi(0), bloque = suivi(0), suivi1 = suivi(1);
    ASSERT_NE(bloque, 0u);
    const auto services = Creer<TFauxServicesVieScolaire>(base);
    services->Leves = {bloque};
    services->Installer();
    const QStringList messages = MessagesLecture(base, KVersionLue, true);
    EXPECT_TRUE(
        messages.contains(u"SuivisAbsencesRetard incohérentes - (1 corrigées, 1 non corrigées)"_s));
    // The refused deletion is noted too, and the order is that of creation. No call for suivi1 may
    // appear.
    EXPECT_EQ(services->Appels,
              (QStringList{u"Supprimer %1"_s.arg(perdu), u"Supprimer %1"_s.arg(bloque)}));
    EXPECT_EQ(base.XiSuiviAbsenceRetard->Get(perdu), nullptr);
    EXPECT_NE(base.XiSuiviAbsenceRetard->Get(suivi1), nullptr);
}

// Rows shared by the punishment tests: a pupil, a kind that can be scheduled and one that cannot.
// The order of the fields counts, since they are initialised as declared: Base refers into Essai,
// Eleve is created through Base, and the kinds call Nature, which uses Base as well.
struct TPunitionsEssai {
    TBasePatchsEssai Essai;
    TBaseEcoleEssai &Base = *Essai.Base;
    uint32_t Eleve = Base.CreerEleve(u"Martin"_s);
    uint32_t Retenue = Nature(u"Retenue"_s, true), Devoir = Nature(u"Devoir"_s, false);
    // The base is completed once the pupil and the kinds exist, but before any punishment is
    // created.
    TPunitionsEssai() { Essai.Completer(); }

    uint32_t Nature(const QString &ALibelle, bool AProgrammable) {
        TypeNaturePunition n{};
        n.Libelle = ALibelle;
        n.Programmable = AProgrammable;
        return CreerSansControle(*Base.XiNaturePunition, n);
    }
    // ADuree is in minutes. The sessions carry only the number of their punishment, so their own
    // length is not set, and ASeances = 0 leaves the punishment without any.
    uint32_t Punition(uint32_t ANature, bool AMultiple, uint32_t ADuree, int ASeances) {
        TypePunition p{};
        p.NumeroEleve = Eleve;
        p.NumeroNaturePunition = ANature;
        p.RetenueMultiple = AMultiple;
        p.DureePunition = ADuree;
        const uint32_t n = CreerSansControle(*Base.XiPunition, p);
        for (int i = 0; i < ASeances; ++i) {
            TypeProgrammationPunition s{};
            s.NumeroPunition = n;
            CreerSansControle(*Base.XiProgrammationPunition, s);
        }
        return n;
    }
    // Reads the table afresh at each call, so a list wanted from before the reading must be kept
    // by the test. The tests take the first as the session kept and the last as one to delete.
    TCardinalDynArray Seances(uint32_t APunition) const {
        return Base.XiProgrammationPunition->ProgrammationsDePunition(APunition);
    }
};

// CorrigerExistenceProgrammationDePunition [76], on conversion: a scheduled punishment
// without a session gets one; one that has a session, one of an unscheduled kind get none.
TEST(PatchsVieScolaire, SeanceManquante76) {
    TPunitionsEssai e;
    const uint32_t sans = e.Punition(e.Retenue, false, 60, 0);
    const uint32_t avec = e.Punition(e.Retenue, false, 60, 1);
    const uint32_t devoir = e.Punition(e.Devoir, false, 60, 0);
    const auto services = Creer<TFauxServicesVieScolaire>(e.Base);
    services->Installer();
    const QStringList messages = MessagesLecture(e.Base, KVersionLue, true);
    // Only the punishment without a session is counted: the two that need nothing appear neither
    // as corrected nor as failed.
    EXPECT_TRUE(messages.contains(
        u"ExistenceProgrammationDePunition incohérentes - (1 corrigées, 0 non corrigées)"_s))
        << messages.join(u'|').toStdString();
    // The base is checked, not the notes, as the fake creates the session for real. A size of 1
    // for "avec" shows that no second one was added.
    EXPECT_EQ(e.Seances(sans).size(), 1);
    EXPECT_EQ(e.Seances(avec).size(), 1);
    EXPECT_TRUE(e.Seances(devoir).isEmpty());
}

// CorrigerDureesPunitions [81], on conversion: a single-session punishment of three sessions
// keeps the first, of its length in minutes, and its flag is written; a multiple one keeps
// its three; a failed step skips the rest of that punishment only.
TEST(PatchsVieScolaire, SeancesEnTrop81) {
    TPunitionsEssai e;
    const uint32_t simple = e.Punition(e.Retenue, false, 90, 3);
    const uint32_t multiple = e.Punition(e.Retenue, true, 90, 3);
    const uint32_t refusee = e.Punition(e.Retenue, false, 30, 2);
    const uint32_t levee = e.Punition(e.Retenue, false, 45, 2);
    // Taken before the reading, which reduces the three sessions to one: the first is then
    // compared with what is left.
    const TCardinalDynArray seances = e.Seances(simple);
    const auto services = Creer<TFauxServicesVieScolaire>(e.Base);
    // With two sessions, the first is kept and the last is the only one asked to be deleted.
    // Refusing it makes SupprimerTableau report a failure without raising, after the length has
    // already been changed.
    services->Refuses = {e.Seances(refusee).last()};
    // Here the first step itself raises, so no deletion is asked and both sessions must remain.
    services->Leves = {e.Seances(levee).first()};
    services->Installer();
    MessagesLecture(e.Base, KVersionLue, true);
    EXPECT_EQ(e.Seances(simple), TCardinalDynArray{seances.first()});
    EXPECT_EQ(e.Seances(multiple).size(), 3);
    // The steps for one punishment are the length of the first session, the deletion of the
    // others, then the flag. "simple" goes through all three, "refusee" stops after the second and
    // "levee" after the first; "multiple" has no line. The first sessions can still be looked up
    // after the reading because none of them was deleted.
    const QStringList attendus{
        u"ModifierDureeExecution %1 90"_s.arg(seances.first()),
        u"SupprimerTableau 2 option 1"_s,
        u"ModifierRetenueMultiple %1 0"_s.arg(simple),
        u"ModifierDureeExecution %1 30"_s.arg(e.Seances(refusee).first()),
        u"SupprimerTableau 1 option 1"_s,
        u"ModifierDureeExecution %1 45"_s.arg(e.Seances(levee).first()),
    };
    EXPECT_EQ(services->Appels, attendus);
    EXPECT_EQ(e.Seances(levee).size(), 2);
}

// The postponements' and templates' services, each write noted and made; a number of Leves
// raises.
class TFauxServicesReportsEtBulletins : public TObjetInterfacable,
                                        public IServiceReportPunitionPatch,
                                        public IServiceBulletinPatch {
    TAV_INTERFACES(TFauxServicesReportsEtBulletins, TObjetInterfacable, IServiceReportPunitionPatch,
                   IServiceBulletinPatch)
public:
    explicit TFauxServicesReportsEtBulletins(TBaseViVur &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    TCardinalDynArray Leves;
    void ModifierDateReport(uint32_t AReport, double ADate) override {
        // Four decimals make a time of day visible: a date left at 14:30 would be noted
        // 44500.6042, a truncated one 44500.0000.
        Appels << u"ModifierDateReport %1 %2"_s.arg(AReport).arg(ADate, 0, 'f', 4);
        if (Leves.contains(AReport)) throw EListError(u"panne"_s);
        // The whole row is read, one field changed and the row written back, so the other fields
        // keep their values. A number of Leves has raised before this point and its row is
        // unchanged.
        TypeReportPunition r = FBase.XiReportPunition->GetExistant(AReport);
        r.DateReport = ADate;
        FBase.XiReportPunition->ModifierArticleXi(AReport, r);
    }
    void Modifier(uint32_t ABulletin, const TypeBulletin &AModele) override {
        // After the number come the points flag, then the elements flag: "Modifier 12 1 0" is
        // template 12 with points shown and elements hidden.
        Appels << u"Modifier %1 %2 %3"_s.arg(ABulletin)
                      .arg(int(AModele.AfficherNbPointsEleve))
                      .arg(int(AModele.AvecElementsTravailles));
        if (Leves.contains(ABulletin)) throw EListError(u"panne"_s);
        // The model replaces the whole row, so the patch must pass a complete template and not
        // only the field it changes.
        FBase.XiBulletin->ModifierArticleXi(ABulletin, AModele);
    }
    void Installer() {
        InstallerExtension(FBase, IServiceReportPunitionPatch::IID,
                           TPtr<IInterface>(static_cast<IServiceReportPunitionPatch *>(this)));
        InstallerExtension(FBase, IServiceBulletinPatch::IID,
                           TPtr<IInterface>(static_cast<IServiceBulletinPatch *>(this)));
    }

private:
    TBaseViVur &FBase;
};

// TronquerDatesReportsPunition [122], below 27.0.2.4: a postponement at 14:30 keeps its day;
// one at midnight is written all the same; a write that raises abandons the reading, naming
// the patch; from 27.0.2.4 nothing is written.
TEST(PatchsVieScolaire, JoursDesReports122) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    const auto report = [&](double ADate) {
        TypeReportPunition r{};
        r.DateReport = ADate;
        return CreerSansControle(*base.XiReportPunition, r);
    };
    // 14.5 / 24 is 14:30 as a fraction of a day; the second date has no fraction and so nothing to
    // truncate.
    const uint32_t apresMidi = report(44500 + 14.5 / 24), minuit = report(44510);
    const auto services = Creer<TFauxServicesReportsEtBulletins>(base);
    services->Installer();
    services->Leves = {minuit};
    // The raise from the fake must come out of MessagesLecture as an abandoned reading. Without an
    // exception ADD_FAILURE is reached, so the test cannot pass silently.
    try {
        MessagesLecture(base, TypeVersion{27, 0, 2, 3}, false);
        ADD_FAILURE() << "no abandon";
    } catch (const EExceptionAbandonLecture &x) {
        EXPECT_EQ(x.Message(), u"Patch TronquerDatesReportsPunition : panne"_s);
    }
    // Without this the midnight postponement would raise again, and the notes of the abandoned
    // reading would mix with those of the next.
    services->Leves.clear();
    services->Appels.clear();
    EXPECT_TRUE(MessagesLecture(base, TypeVersion{27, 0, 2, 3}, false).isEmpty());
    // The competence templates' patch writes through the same fake.
    const auto reports = [&] { return services->Appels.filter(u"ModifierDateReport"_s); };
    EXPECT_EQ(reports(), (QStringList{u"ModifierDateReport %1 44500.0000"_s.arg(apresMidi),
                                      u"ModifierDateReport %1 44510.0000"_s.arg(minuit)}));
    EXPECT_EQ(base.XiReportPunition->GetExistant(apresMidi).DateReport, 44500);
    services->Appels.clear();
    MessagesLecture(base, TypeVersion{27, 0, 2, 4}, false);
    EXPECT_TRUE(reports().isEmpty());
}

// Creates a template and returns its number. The points flag is left at its default, which the
// competence templates' test relies on being false.
uint32_t Bulletin(TBaseEcoleEssai &ABase, TypeOrigineCreationBulletin AOrigine,
                  TypeGenreMaquetteBulletin AGenre, bool AElements) {
    TypeBulletin b{};
    // The name follows the last number given in the table, so templates created one after the
    // other get different names: after 41 comes "Essai 42".
    b.Nom = u"Essai %1"_s.arg(ABase.XiBulletin->SauverEtat().DernierIdent + 1);
    b.OrigineCreation = AOrigine;
    b.GenreMaquette = AGenre;
    b.AvecElementsTravailles = AElements;
    return CreerSansControle(*ABase.XiBulletin, b);
}

// CorrigerBulletins [148], below 2017.0.2.5: every competence template shows the pupils'
// points, whatever it showed, a failed write not stopping the next; a template of marks is
// left alone.
TEST(PatchsVieScolaire, PointsDesBulletinsDeCompetences148) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    const uint32_t notes = Bulletin(base, OCB_Utilisateur, tGMB_Notes, false);
    const uint32_t c1 = Bulletin(base, OCB_Utilisateur, tGMB_Competences, false);
    const uint32_t c2 = Bulletin(base, OCB_Utilisateur, tGMB_Competences, false);
    const auto services = Creer<TFauxServicesReportsEtBulletins>(base);
    services->Leves = {c1};
    services->Installer();
    MessagesLecture(base, TypeVersion{2017, 0, 2, 4}, false);
    // The call for c1 is noted although it raises, and c2 being written shows that the patch went
    // on. The lists are searched, not compared whole, since the reading may write other competence
    // templates.
    EXPECT_TRUE(services->Appels.contains(u"Modifier %1 1 0"_s.arg(c1)));
    EXPECT_TRUE(services->Appels.contains(u"Modifier %1 1 0"_s.arg(c2)));
    // The fake raises before writing, so c1 keeps its old flag.
    EXPECT_FALSE(base.XiBulletin->GetExistant(c1).AfficherNbPointsEleve);
    EXPECT_TRUE(base.XiBulletin->GetExistant(c2).AfficherNbPointsEleve);
    EXPECT_FALSE(base.XiBulletin->GetExistant(notes).AfficherNbPointsEleve);
    // The space after the number belongs to the prefix: without it, template 1 would also match
    // "Modifier 12 1 0".
    for (const QString &a : services->Appels)
        EXPECT_FALSE(a.startsWith(u"Modifier %1 "_s.arg(notes))) << a.toStdString();
}

// ActiverElementsTravaillesMaquettesBulletins [116], from 27 to 27.0.1.2: the cycle 3 and
// cycle 4 example templates show the elements worked on, in that order; one that already
// shows them is not written; no message.
TEST(PatchsVieScolaire, ElementsTravaillesDesExemples116) {
    for (const bool dejaCycle3 : {false, true}) {
        TBasePatchsEssai essai;
        TBaseEcoleEssai &base = *essai.Base;
        TXiBulletin &bulletins = *base.XiBulletin;
        // Reuses the template of that origin if the base already has one and creates it otherwise,
        // so that the test does not depend on the base's initial content. In both cases the
        // elements flag is forced to the value wanted.
        const auto exemple = [&](TypeOrigineCreationBulletin AOrigine, bool AElements) {
            uint32_t n = bulletins.NumeroDOrigine(AOrigine);
            if (n == 0) return Bulletin(base, AOrigine, tGMB_Notes, AElements);
            TypeBulletin b = bulletins.GetExistant(n);
            b.AvecElementsTravailles = AElements;
            bulletins.ModifierArticleXi(n, b);
            return n;
        };
        // Cycle 4 is prepared before cycle 3, while the calls are expected with cycle 3 first: the
        // order does not come from that of creation.
        const uint32_t cycle4 = exemple(OCB_Exemple_4emeCycle, false);
        const uint32_t cycle3 = exemple(OCB_Exemple_3emeCycle, dejaCycle3);
        // The origin must lead to the rows prepared here, otherwise the checks below would look at
        // other templates than the patch does.
        ASSERT_EQ(bulletins.NumeroDOrigine(OCB_Exemple_3emeCycle), cycle3);
        ASSERT_EQ(bulletins.NumeroDOrigine(OCB_Exemple_4emeCycle), cycle4);
        const auto services = Creer<TFauxServicesReportsEtBulletins>(base);
        services->Installer();
        // 27 is also below 2017 as a first number, which is why the competence templates' patch is
        // due in this reading too.
        EXPECT_TRUE(MessagesLecture(base, TypeVersion{27, 0, 1, 1}, false).isEmpty());
        // Only the final 1, the elements flag, is fixed. The points flag is not this patch's
        // concern, so its expected value is read from the row.
        QStringList attendus;
        if (!dejaCycle3)
            attendus << u"Modifier %1 %2 1"_s.arg(cycle3).arg(
                int(bulletins.GetExistant(cycle3).AfficherNbPointsEleve));
        attendus << u"Modifier %1 %2 1"_s.arg(cycle4).arg(
            int(bulletins.GetExistant(cycle4).AfficherNbPointsEleve));
        // The competence templates' patch writes others in the same reading.
        QStringList exemples;
        for (const QString &a : services->Appels)
            if (a.startsWith(u"Modifier %1 "_s.arg(cycle3)) ||
                a.startsWith(u"Modifier %1 "_s.arg(cycle4)))
                exemples << a;
        EXPECT_EQ(exemples, attendus);
        EXPECT_TRUE(bulletins.GetExistant(cycle3).AvecElementsTravailles);
        EXPECT_TRUE(bulletins.GetExistant(cycle4).AvecElementsTravailles);
    }
}

// The opinions' service, each change noted and made; an opinion of Leves raises.
class TFauxServiceAvis : public TObjetInterfacable, public IServiceAvisChefDEtablissementPatch {
    TAV_INTERFACES(TFauxServiceAvis, TObjetInterfacable, IServiceAvisChefDEtablissementPatch)
public:
    explicit TFauxServiceAvis(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    TCardinalDynArray Leves;
    void ModifierDocumentsConcernes(uint32_t AAvis,
                                    const TypesDocumentsConcernes &ADocuments) override {
        // The documents are noted as numbers in the order of this list, whatever order the set was
        // built in: opinion 7 with the first and last would give both numbers joined by a comma.
        // An empty set leaves nothing after the space.
        QStringList d;
        for (const TypeDocumentConcerne x : {Doc_FicheBrevet, Doc_LivretScolaireStandard,
                                             Doc_LivretScolaireGeneral, Doc_LivretScolairePro})
            if (ADocuments.Contient(x)) d << QString::number(int(x));
        Appels << u"%1 %2"_s.arg(AAvis).arg(d.join(u','));
        if (Leves.contains(AAvis)) throw EListError(u"panne"_s);
        TypeAvisChefDEtablissement a = FBase.XiAvisChefDEtablissement->GetExistant(AAvis);
        a.DocumentsConcernes = ADocuments;
        FBase.XiAvisChefDEtablissement->ModifierArticleXi(AAvis, a);
    }
    void Installer() {
        InstallerExtension(
            FBase, IServiceAvisChefDEtablissementPatch::IID,
            TPtr<IInterface>(static_cast<IServiceAvisChefDEtablissementPatch *>(this)));
    }

private:
    TBaseViVur &FBase;
};

// CorrigerAvisChefDEtablissement [133], below 27.0.2.8: a predefined opinion
// whose documents differ from its meaning's is asked for them (the "rather favourable" one
// of all four documents reduced to the vocational booklet), one that has them is not; a
// change that raises does not stop the next; no message.
TEST(PatchsVieScolaire, DocumentsDesAvisPredefinis133) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    TXiAvisChefDEtablissement &avis = *base.XiAvisChefDEtablissement;
    const TypesDocumentsConcernes livrets{Doc_LivretScolaireStandard, Doc_LivretScolaireGeneral,
                                          Doc_LivretScolairePro};
    const TypesDocumentsConcernes tous = TypesDocumentsConcernes::Plein();
    // Finds or creates the opinion of an origin, then sets its documents in both cases, so the
    // state before the reading is the one given here.
    const auto opinion = [&](TypeOrigineCreationAvisChefDEtablissement AOrigine,
                             TypesDocumentsConcernes ADocuments) {
        uint32_t n = avis.NumeroDOrigine(AOrigine);
        if (n == 0) {
            TypeAvisChefDEtablissement a{};
            a.OrigineCreation = AOrigine;
            a.Libelle = u"Avis %1"_s.arg(int(AOrigine));
            n = CreerSansControle(avis, a);
        }
        TypeAvisChefDEtablissement a = avis.GetExistant(n);
        a.DocumentsConcernes = ADocuments;
        avis.ModifierArticleXi(n, a);
        return n;
    };
    // Six opinions, of which two differ from what is expected: "assez" has all four documents in
    // place of the vocational booklet (3), and "jury" has none in place of the standard one (1).
    // The other four already have theirs and must not be asked for.
    opinion(OCACDE_TresFavorable, livrets);
    opinion(OCACDE_Favorable, tous);
    const uint32_t assez = opinion(OCACDE_AssezFavorable, tous);
    opinion(OCACDE_DoitFaireSesPreuves, tous);
    const uint32_t jury = opinion(OCACDE_CasSoumisAuJury, {});
    opinion(OCACDE_Defavorable, {Doc_LivretScolaireStandard});
    ASSERT_EQ(avis.NumeroDOrigine(OCACDE_AssezFavorable), assez);
    const auto service = Creer<TFauxServiceAvis>(base);
    // "assez" is the first of the two calls, so its raise is what shows that "jury" is still
    // handled. No message is expected even so.
    service->Leves = {assez};
    service->Installer();
    EXPECT_TRUE(MessagesLecture(base, TypeVersion{27, 0, 2, 7}, false).isEmpty());
    EXPECT_EQ(service->Appels, (QStringList{u"%1 3"_s.arg(assez), u"%1 1"_s.arg(jury)}));
    EXPECT_EQ(avis.GetExistant(jury).DocumentsConcernes,
              TypesDocumentsConcernes{Doc_LivretScolaireStandard});
    service->Appels.clear();
    // "assez" still has its four documents, since its change raised. That nothing is asked now is
    // due to the version alone, not to the rows being right already.
    MessagesLecture(base, TypeVersion{27, 0, 2, 8}, false);
    EXPECT_TRUE(service->Appels.isEmpty());
}

// The mentions' service, each call noted and made.
class TFauxServiceMention : public TObjetInterfacable, public IServiceMentionPatch {
    TAV_INTERFACES(TFauxServiceMention, TObjetInterfacable, IServiceMentionPatch)
public:
    explicit TFauxServiceMention(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    void ModifierLibelle(uint32_t AMention, const QString &ALibelle) override {
        Appels << u"ModifierLibelle %1 %2"_s.arg(AMention).arg(ALibelle);
        TypeMention m = FBase.XiMention->GetExistant(AMention);
        m.Libelle = ALibelle;
        FBase.XiMention->ModifierArticleXi(AMention, m);
    }
    void Supprimer(uint32_t AMention) override {
        Appels << u"Supprimer %1"_s.arg(AMention);
        FBase.XiMention->SupprimerNumeros(TCardinalDynArray{AMention});
    }
    void Installer() {
        InstallerExtension(FBase, IServiceMentionPatch::IID,
                           TPtr<IInterface>(static_cast<IServiceMentionPatch *>(this)));
    }

private:
    TBaseViVur &FBase;
};

// RenommerMentionsAvertissement [102], below 26.0.1.1: an old warning mention takes its
// current label; when a user mention already has that label, it takes the predefined origin
// and the old one goes; a label the user changed, or a mention a row refers to, is left.
TEST(PatchsVieScolaire, MentionsDAvertissement102) {
    enum class Cas { Seules, Doublon, Modifiee, Referencee };
    // Each case gets a base of its own, as the patch changes or deletes mentions.
    for (const Cas c : {Cas::Seules, Cas::Doublon, Cas::Modifiee, Cas::Referencee}) {
        SCOPED_TRACE(int(c));
        TBasePatchsEssai essai;
        TBaseEcoleEssai &base = *essai.Base;
        TXiMention &mentions = *base.XiMention;
        int32_t ordre = 1000;
        const auto mention = [&](TypeOrigineCreationMention AOrigine, const QString &ALibelle) {
            // A predefined origin leads to one mention, which is reused if present. The user
            // origin is not looked up: a new mention is created each time, with order 1001, 1002
            // and so on.
            uint32_t n =
                AOrigine == OCMent_Utilisateur ? 0 : mentions.NumeroMentionDOrigine(AOrigine);
            if (n == 0) {
                TypeMention m{};
                m.OrigineCreation = AOrigine;
                m.Libelle = ALibelle;
                m.Ordre = ++ordre;
                return CreerSansControle(mentions, m);
            }
            TypeMention m = mentions.GetExistant(n);
            m.Libelle = ALibelle;
            mentions.ModifierArticleXi(n, m);
            return n;
        };
        // The added " !" is enough for the label to count as changed by the user, so the mention
        // is to be left alone.
        const uint32_t travail = mention(OCMent_Expl_AvertissementDeTravail,
                                         c == Cas::Modifiee ? u"Avertissement de travail !"_s
                                                            : u"Avertissement de travail"_s);
        const uint32_t conduite =
            mention(OCMent_Expl_AvertissementDeConduite, u"Avertissement de conduite"_s);
        const uint32_t utilisateur =
            c == Cas::Doublon ? mention(OCMent_Utilisateur, u"Mise en garde pour le travail"_s) : 0;
        // A single annual credit that names the mention makes it a referenced one; its label is
        // still the old one, so only the reference protects it.
        if (c == Cas::Referencee) {
            TypeCreditAnnuel credit{};
            credit.NumeroMention = travail;
            ASSERT_NE(CreerSansControle(*base.XiCreditAnnuel, credit), 0u);
        }
        ASSERT_NE(travail, 0u);
        ASSERT_NE(conduite, 0u);
        const auto service = Creer<TFauxServiceMention>(base);
        service->Installer();
        EXPECT_TRUE(MessagesLecture(base, TypeVersion{26, 0, 1, 0}, false).isEmpty());
        QStringList attendus;
        // The conduct mention is renamed in all four cases, which shows that the patch ran even
        // when the work mention is left. "Seules" adds a renaming before it, "Doublon" a deletion;
        // the two others add nothing.
        if (c == Cas::Seules)
            attendus << u"ModifierLibelle %1 Mise en garde pour le travail"_s.arg(travail);
        if (c == Cas::Doublon) attendus << u"Supprimer %1"_s.arg(travail);
        attendus << u"ModifierLibelle %1 Mise en garde pour la conduite"_s.arg(conduite);
        EXPECT_EQ(service->Appels, attendus);
        if (c == Cas::Doublon) {
            // The user mention's new origin passes through neither of the fake's two methods, so
            // the notes do not show it and the base must be asked.
            EXPECT_EQ(mentions.NumeroMentionDOrigine(OCMent_Expl_AvertissementDeTravail),
                      utilisateur);
            EXPECT_EQ(mentions.Get(travail), nullptr);
        }
        if (c == Cas::Modifiee || c == Cas::Referencee) {
            EXPECT_EQ(mentions.GetExistant(travail).OrigineCreation,
                      OCMent_Expl_AvertissementDeTravail);
        }
    }
}

} // namespace
