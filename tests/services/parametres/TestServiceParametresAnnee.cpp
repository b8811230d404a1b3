/*
 * Checks how a change to the school year's dates, frequency weeks or colours spreads to periods,
 * class relations, courses and calendars. One fixture prepares the dates, the other the weeks.
 * Each adds fakes to the service list of the shared test base, and the service under test calls
 * them for the steps it hands on: some write rows, others only log. A fake told to refuse throws,
 * and the tests then check that the earlier state is kept. Starting values are set directly on the
 * parameter block, while the change under test goes through the service.
 */
#include "services/contrats/ServicesAutourDesParametres.h"
#include "services/parametres/EssaiParametres.h"
#include "services/parametres/ServiceParametresAnnee.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ServiceBase.h"
#include "services/support/AllerRetourService.h"
#include "services/support/FauxServicesCours.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresAnnee.h"

#include "core/dates/Calendrier.h"
#include "core/services/InvocateurMultiple.h"

#include <QStringList>

namespace {

// Dates are doubles counted in days, so the tests can add whole days to them, and a fraction such
// as 0.5 is a time of day.
double J(int AAnnee, int AMois, int AJour) {
    return TMethodesCalendrier::EncoderDate(AAnnee, AMois, AJour);
}

TypeDomaine Semaines(std::initializer_list<int32_t> ASemaines) {
    return TypeDomaine::FromArray(ASemaines);
}

// Counts what the year's displays are told.
class TAfficheurAnnee : public TObjetInterfacable, public INotifieurCSAnnee {
    // Subscribed as a display in the fixture. Its counter tells whether a change of dates was
    // announced, and that it was announced once rather than once per row written.
    TAV_INTERFACES(TAfficheurAnnee, TObjetInterfacable, INotifieurCSAnnee)
public:
    TAfficheurAnnee() : TObjetInterfacable(true) {}
    void ApresChangementDatesAnnee() override { ++Changements; }
    int Changements = 0;
};

// Writes each date into the relation's row, so that the rows show what followed.
class TRelationsPeriodesEssai : public TFauxServiceCours,
                                public IServiceRelationPeriodeNotationClasse {
    TAV_INTERFACES(TRelationsPeriodesEssai, TFauxServiceCours,
                   IServiceRelationPeriodeNotationClasse)
    TAV_CLASSE(TRelationsPeriodesEssai, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    // Each of the six setters changes a single field, so a test can see from the row exactly which
    // dates the year service chose to move.
    void ModifierDateClotureVS(uint32_t N, double D) override {
        Ecrire(N, [D](auto &r) { r.DateClotureVS = D; });
    }
    void ModifierDateNoteCloture(uint32_t N, double D) override {
        Ecrire(N, [D](auto &r) { r.DateNoteCloture = D; });
    }
    void ModifierDateAppCloture(uint32_t N, double D) override {
        Ecrire(N, [D](auto &r) { r.DateAppCloture = D; });
    }
    void ModifierDateBulletin(uint32_t N, double D) override {
        Ecrire(N, [D](auto &r) { r.DatePublicationBulletin = D; });
    }
    void ModifierDatePublicationBulletinCompetence(uint32_t N, double D) override {
        Ecrire(N, [D](auto &r) { r.DatePublicationBulletinCompetence = D; });
    }
    void ModifierDateReleve(uint32_t N, double D) override {
        Ecrire(N, [D](auto &r) { r.DatePublicationReleve = D; });
    }
    // Checks nothing about the dates: it only logs that the control was asked for, or throws when
    // the fake is told to refuse.
    void ControleValiditeDatesCloturesEtPublications(uint32_t N) override {
        Refus();
        Appels.append(QStringLiteral("controle %1").arg(N));
    }
    void Creer(uint32_t, uint32_t, uint32_t &ANumeroCree) override { ANumeroCree = 0; }

protected:
    // Publishes the fake under the interface's identifier, which is how calls from the year
    // service reach it.
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRelationPeriodeNotationClasse::IID));
    }

private:
    // Refus comes first so that a refused call leaves the row alone, and the log entry comes last
    // so that Appels lists only writes that were done. The whole row is read, AChanger alters one
    // field of it, and Modifier stores it.
    template <class F> void Ecrire(uint32_t ANumero, F AChanger) {
        Refus();
        TypeRelationPeriodeNotationClasse r =
            BaseViVur()->XiRelationPeriodeNotationClasse->GetExistant(ANumero);
        AChanger(r);
        BaseViVur()->XiRelationPeriodeNotationClasse->Modifier(ANumero, r);
        Appels.append(QStringLiteral("relation %1").arg(ANumero));
    }
};

// Plays the same part for grading periods: it writes both dates at once into the row and logs the
// period's number.
class TPeriodesNotationEssai : public TFauxServiceCours, public IServicePeriodeNotation {
    TAV_INTERFACES(TPeriodesNotationEssai, TFauxServiceCours, IServicePeriodeNotation)
    TAV_CLASSE(TPeriodesNotationEssai, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    void ModifierDateDebutEtFin(uint32_t ANumero, double ADebut, double AFin) override {
        Refus();
        TypePeriodeNotation p = BaseViVur()->XiPeriodeNotation->GetExistant(ANumero);
        p.DateDebut = ADebut;
        p.DateFin = AFin;
        BaseViVur()->XiPeriodeNotation->Modifier(ANumero, p);
        Appels.append(QStringLiteral("periode %1").arg(ANumero));
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServicePeriodeNotation::IID));
    }
};

struct TEssaiAnnee : TEssaiParametres {
    TParametresAnnee &Bloc = *Base->ParametresAnnee;
    TPtr<IServiceParametresAnnee> Annee = Service<IServiceParametresAnnee>();
    TPtr<TAfficheurAnnee> Afficheur = Creer<TAfficheurAnnee>();
    TPtr<TRelationsPeriodesEssai> Relations = ::Creer<TRelationsPeriodesEssai>(&Liste, Base.get());
    TPtr<TPeriodesNotationEssai> Periodes = ::Creer<TPeriodesNotationEssai>(&Liste, Base.get());
    const double P = J(2021, 9, 1), D = J(2022, 7, 6);
    uint32_t Classe = Base->CreerClasse(QStringLiteral("6A"));

    // The display is subscribed before the dates are set, yet its counter is still 0 when a test
    // starts: writing straight to the block does not announce a change, only the service does.
    TEssaiAnnee() {
        GetInvocateur<INotifieurCSAnnee>(*Base->Stockage()->GetGestionnaireInvocateurs())
            ->Abonner(TPtr<IInterface>(Afficheur->CommeInterface()));
        Bloc.SetPremiereDate(P);
        Bloc.SetDerniereDate(D);
        Bloc.SetDateNotationDebut(P);
        Bloc.SetDateNotationFin(D);
        Bloc.SetDateFinPeriodeNotation(PremierTrimestre, J(2021, 11, 30));
        Bloc.SetDateFinPeriodeNotation(SecondTrimestre, J(2022, 3, 10));
        // The third trimester, the second semester and the continuous period all end on the last
        // day of the year; the other ends lie inside it.
        Bloc.SetDateFinPeriodeNotation(TroisiemeTrimestre, D);
        Bloc.SetDateFinPeriodeNotation(PremierSemestre, J(2022, 1, 31));
        Bloc.SetDateFinPeriodeNotation(SecondSemestre, D);
        Bloc.SetDateFinPeriodeNotation(PeriodeContinue, D);
    }
    uint32_t Officielle(TypePeriodeNotationOfficielle APeriode) const {
        return Base->XiPeriodeNotation->GetPeriodeOfficielle(APeriode);
    }
    // All six dates get the same value, so any field that a test reads back shows whether the
    // relation moved.
    uint32_t Relation(uint32_t APeriode, double ADate) {
        TypeRelationPeriodeNotationClasse r;
        Base->XiRelationPeriodeNotationClasse->ValeursParDefautDe(r);
        r.NumeroClasse = Classe;
        r.NumeroPeriodeNotation = APeriode;
        r.DateClotureVS = r.DateNoteCloture = r.DateAppCloture = r.DatePublicationBulletin =
            r.DatePublicationBulletinCompetence = r.DatePublicationReleve = ADate;
        return Base->XiRelationPeriodeNotationClasse->Creer(r);
    }
    TypeRelationPeriodeNotationClasse Lire(uint32_t ARelation) const {
        return Base->XiRelationPeriodeNotationClasse->GetExistant(ARelation);
    }
    uint32_t PeriodeLibre(const QString &ALibelle, double ADebut, double AFin) {
        TypePeriodeNotation p = Base->XiPeriodeNotation->Defaut();
        p.Libelle = ALibelle;
        p.DateDebut = ADebut;
        p.DateFin = AFin;
        return Base->XiPeriodeNotation->Creer(p);
    }
};

TEST_F(TEssaiAnnee, PlageDeNotationResteOrdonnee) {
    const double debut = J(2021, 10, 1), fin = J(2022, 5, 1);
    // From a range of 1 October to 1 May, a start of 1 June lies after the end: the old end
    // becomes the start and 1 June the end. An end of 15 September lies before the start: it
    // becomes the start and 1 October the end. The third date keeps the order and replaces only
    // the start.
    const struct {
        bool Debut;
        double Date, DebutAttendu, FinAttendue;
    } cas[] = {
        {true, J(2022, 6, 1), fin, J(2022, 6, 1)},      // a start after the end
        {false, J(2021, 9, 15), J(2021, 9, 15), debut}, // an end before the start
        {true, J(2021, 9, 20), J(2021, 9, 20), fin},
    };
    for (const auto &c : cas) {
        // The range is restored before each case, because the previous one may have moved both of
        // its ends.
        Bloc.SetDateNotationDebut(debut);
        Bloc.SetDateNotationFin(fin);
        if (c.Debut)
            Annee->ModifierDateNotationDebut(c.Date);
        else
            Annee->ModifierDateNotationFin(c.Date);
        EXPECT_EQ(Bloc.GetDateNotationDebut(), c.DebutAttendu) << c.Date;
        EXPECT_EQ(Bloc.GetDateNotationFin(), c.FinAttendue) << c.Date;
    }
}

TEST_F(TEssaiAnnee, MemesDatesNeTouchentRien) {
    Relation(Officielle(PremierTrimestre), J(2021, 11, 29));
    // This period begins on 1 August, a month before the year. It would be an obvious candidate
    // for correction, so finding it unchanged shows that giving the same two dates skips the whole
    // treatment.
    PeriodeLibre(QStringLiteral("Stage"), J(2021, 8, 1), J(2021, 10, 1));
    const TInstantaneBase avant = Instantane();
    Annee->ModifierPremiereEtDerniereDate(P, D);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    EXPECT_EQ(Afficheur->Changements, 0);
    EXPECT_TRUE(Relations->Appels.isEmpty());
    EXPECT_TRUE(Periodes->Appels.isEmpty());
}

TEST_F(TEssaiAnnee, SeuleLaDerniereDateAvance) {
    const double nouvelle = J(2022, 1, 15);
    // Puts the grading start after the coming last date of 15 January, to bring about the swap
    // checked at the end of the test.
    Bloc.SetDateNotationDebut(J(2022, 2, 1));
    Annee->ModifierPremiereEtDerniereDate(P, nouvelle);
    EXPECT_EQ(Bloc.GetDerniereDate(), nouvelle);
    // An end after the new last date goes back to its default; one before it stays.
    EXPECT_EQ(Bloc.GetDateFinPeriodeNotation(PremierTrimestre), J(2021, 11, 30));
    // The default ends are counted from the first day of the year: 1 September plus 182 days is 2
    // March 2022, and plus 140 days is 19 January 2022.
    EXPECT_EQ(Bloc.GetDateFinPeriodeNotation(SecondTrimestre), P + 182);
    EXPECT_EQ(Bloc.GetDateFinPeriodeNotation(PremierSemestre), P + 140);
    for (const auto p : {TroisiemeTrimestre, SecondSemestre, PeriodeContinue})
        EXPECT_EQ(Bloc.GetDateFinPeriodeNotation(p), nouvelle) << int(p);
    // The grading start lay after the new end: the pair is swapped.
    EXPECT_EQ(Bloc.GetDateNotationDebut(), nouvelle);
    EXPECT_EQ(Bloc.GetDateNotationFin(), J(2022, 2, 1));
    EXPECT_EQ(Afficheur->Changements, 1);
}

TEST_F(TEssaiAnnee, LaPremiereDateDeplaceeRederiveTout) {
    const uint32_t t1 = Relation(Officielle(PremierTrimestre), J(2021, 11, 29));
    const uint32_t t3 = Relation(Officielle(TroisiemeTrimestre), D);
    const uint32_t sansDebut = PeriodeLibre(QStringLiteral("Libre"), 0, J(2021, 10, 1));
    const uint32_t apres = PeriodeLibre(QStringLiteral("Après"), J(2022, 8, 1), J(2022, 8, 20));
    const uint32_t relationLibre = Relation(apres, J(2022, 8, 1));
    const double p = J(2021, 9, 6), d = J(2022, 7, 1);
    // Both ends of the year move: the first from 1 to 6 September, the last from 6 to 1 July.
    Annee->ModifierPremiereEtDerniereDate(p, d);

    // Once the first day moves, every official end is computed again, even one still inside the
    // year: the first trimester's 30 November becomes 6 September plus 84 days, 29 November. The
    // last period of each division ends on the last day.
    const struct {
        TypePeriodeNotationOfficielle Periode;
        double Fin;
    } fins[] = {{PremierTrimestre, p + 84}, {SecondTrimestre, p + 182}, {TroisiemeTrimestre, d},
                {PremierSemestre, p + 140}, {SecondSemestre, d},        {PeriodeContinue, d}};
    for (const auto &f : fins)
        EXPECT_EQ(Bloc.GetDateFinPeriodeNotation(f.Periode), f.Fin) << int(f.Periode);
    // The grading start lay outside the new year.
    EXPECT_EQ(Bloc.GetDateNotationDebut(), p);
    EXPECT_EQ(Bloc.GetDateNotationFin(), d);
    // Report publication: the day before the end for the first trimester.
    EXPECT_EQ(Lire(t1).DatePublicationReleve, p + 83);
    // The third trimester ends with the year, and its publication date is that last day itself,
    // not the day before.
    EXPECT_EQ(Lire(t3).DatePublicationReleve, d);
    // A free period's 0 stays; one wholly after the year sits on its last day.
    EXPECT_EQ(Base->XiPeriodeNotation->GetExistant(sansDebut).DateDebut, 0.0);
    EXPECT_EQ(Base->XiPeriodeNotation->GetExistant(sansDebut).DateFin, J(2021, 10, 1));
    EXPECT_EQ(Base->XiPeriodeNotation->GetExistant(apres).DateDebut, d);
    EXPECT_EQ(Base->XiPeriodeNotation->GetExistant(apres).DateFin, d);
    // The relation hangs on a free period, and the control of its dates is asked for as well once
    // that period has moved.
    EXPECT_TRUE(Relations->Appels.contains(QStringLiteral("controle %1").arg(relationLibre)));
    // One announcement for the whole operation, however many rows were written.
    EXPECT_EQ(Afficheur->Changements, 1);
}

TEST_F(TEssaiAnnee, LesDatesDeClasseSuiventLaFinDePeriode) {
    const double ancienne = D, nouvelle = J(2022, 6, 20);
    const uint32_t t3 = Base->XiPeriodeNotation->GetPeriodeOfficielle(TroisiemeTrimestre);
    TypeRelationPeriodeNotationClasse r;
    Base->XiRelationPeriodeNotationClasse->ValeursParDefautDe(r);
    r.NumeroClasse = Classe;
    r.NumeroPeriodeNotation = t3;
    r.DateClotureVS = 0;                // outside the year: follows
    r.DateNoteCloture = ancienne + 0.5; // on the old end, time of day aside: follows
    r.DateAppCloture = J(2022, 5, 2);   // set by the user inside the year: stays
    r.DatePublicationBulletin = ancienne;
    r.DatePublicationBulletinCompetence = J(2022, 5, 3);
    const uint32_t n = Base->XiRelationPeriodeNotationClasse->Creer(r);
    // The end moves from 6 July to 20 June. A class date follows if it lies outside the year or on
    // the old end; any other is taken as chosen by the user and kept.
    Annee->ModifierDateFinPeriodeNotationOfficielle(TroisiemeTrimestre, nouvelle);
    const TypeRelationPeriodeNotationClasse l = Lire(n);
    EXPECT_EQ(l.DateClotureVS, nouvelle);
    EXPECT_EQ(l.DateNoteCloture, nouvelle);
    EXPECT_EQ(l.DateAppCloture, J(2022, 5, 2));
    EXPECT_EQ(l.DatePublicationBulletin, nouvelle);
    EXPECT_EQ(l.DatePublicationBulletinCompetence, J(2022, 5, 3));

    // The first trimester's class dates sit on the day before its end; an old end before
    // the year makes every date follow.
    const uint32_t t1 = Relation(Officielle(PremierTrimestre), J(2021, 10, 10));
    // The old end is staged outside the year directly on the block. The class dates of 10 October
    // lie inside the year and off the old end, so they would otherwise have been kept.
    Bloc.SetDateFinPeriodeNotation(PremierTrimestre, J(2021, 8, 1));
    Annee->ModifierDateFinPeriodeNotationOfficielle(PremierTrimestre, J(2021, 12, 1));
    // The new end is 1 December, so the class dates land on 30 November.
    EXPECT_EQ(Lire(t1).DateAppCloture, J(2021, 11, 30));
    EXPECT_EQ(Lire(t1).DatePublicationBulletinCompetence, J(2021, 11, 30));
}

TEST_F(TEssaiAnnee, UnRefusAnnuleToutLeChangementDeDates) {
    // The relation sits on the day before the second trimester's end of 10 March, so it has to
    // follow that end. This brings the change to the fake, which refuses.
    Relation(Officielle(SecondTrimestre), J(2022, 3, 9));
    Relations->Refuser = true;
    const TInstantaneBase avant = Instantane();
    EXPECT_THROW(Annee->ModifierPremiereEtDerniereDate(J(2021, 9, 6), D), EEtapeRefusee);
    // The snapshot covers the whole base, so the dates of the block must be back as well as the
    // rows, and the display must have heard nothing.
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    EXPECT_EQ(Afficheur->Changements, 0);
}

TEST_F(TEssaiAnnee, EcrituresSimples) {
    Journaliser(Bloc);
    Annee->ModifierNombreSemaines(40);
    Annee->ModifierFrequencesActives(true);
    Annee->ModifierAnneeScolaire(QStringLiteral("2021-2022"));
    EXPECT_EQ(Bloc.GetNombreSemaines(), 40u);
    EXPECT_TRUE(Bloc.GetFrequencesActives());
    EXPECT_EQ(Bloc.GetAnneeScolaire(), QStringLiteral("2021-2022"));
    const qsizetype dits = Journal->FChangements.size();
    // Writing the value already held must add nothing to the journal, hence the count taken just
    // before.
    Annee->ModifierAnneeScolaire(QStringLiteral("2021-2022"));
    EXPECT_EQ(Journal->FChangements.size(), dits);
}

// Records the weeks taken off each substitute.
class TSubstitutsEssai : public TFauxSubstitut {
    TAV_CLASSE(TSubstitutsEssai, TFauxSubstitut)
public:
    using TFauxSubstitut::TFauxSubstitut;
    // Only logs the substitute's number and the weeks as a number; the substitute's own row is not
    // changed, so tests must look at Appels and not at its weeks.
    void EnleverDomaineSubstitutMemeVerrouille(uint32_t ASubstitut, TypeDomaine ADomaine,
                                               uint32_t) override {
        Appels.append(QStringLiteral("%1 -%2").arg(ASubstitut).arg(ADomaine.Valeur));
    }
};

// The fakes for placement, substitutes, cancellations, memos and labels are kept as members so
// that a test can read their calls or make the facade refuse a given course.
struct TEssaiFrequences : TEssaiParametres {
    TParametresAnnee &Bloc = *Base->ParametresAnnee;
    TPtr<IServiceParametresAnnee> Annee = Service<IServiceParametresAnnee>();
    TPtr<TFauxFacadeCours> Facade = ::Creer<TFauxFacadeCours>(&Liste, Base.get());
    TPtr<TSubstitutsEssai> Substituts = ::Creer<TSubstitutsEssai>(&Liste, Base.get());
    TPtr<TFauxSubstitutDirect> SubstitutsDirects =
        ::Creer<TFauxSubstitutDirect>(&Liste, Base.get());
    TPtr<TFauxAnnulationCours> Annulations = ::Creer<TFauxAnnulationCours>(&Liste, Base.get());
    TPtr<TFauxMemoCours> Memos = ::Creer<TFauxMemoCours>(&Liste, Base.get());
    TPtr<TFauxRelationCoursEtiquette> Etiquettes =
        ::Creer<TFauxRelationCoursEtiquette>(&Liste, Base.get());

    TEssaiFrequences() {
        Bloc.SetPremiereDate(J(2021, 9, 1));
        Bloc.SetDerniereDate(J(2022, 7, 1));
        // Courses of SemaineA follow the weeks of QZ1, here the odd ones, and courses of SemaineB
        // those of QZ2, the even ones.
        Bloc.SetDomaineFrequence(TypeFrequencePlace::QZ1, Semaines({1, 3, 5, 7}));
        Bloc.SetDomaineFrequence(TypeFrequencePlace::QZ2, Semaines({2, 4, 6, 8}));
    }
    uint32_t Cours(TypeGenrePeriode APeriode, TypeEtatCours AEtat, TypeDomaine APotentiel,
                   TypeStatutCours AStatut = EnseignementNormal, uint32_t APere = 0) {
        TypeCours c = Base->XiCours->Defaut();
        c.Periode = APeriode;
        c.Etat = AEtat;
        c.StatutCours = AStatut;
        // The possible and the actual weeks start out equal, so a later difference comes from the
        // service.
        c.DomainePotentiel = APotentiel;
        c.DomaineCours = APotentiel;
        c.NumeroCoursPere = APere;
        return Base->XiCours->Creer(c);
    }
    TypeCours Lire(uint32_t ACours) const { return Base->XiCours->GetExistant(ACours); }
    void Lien(uint32_t ANormal, uint32_t ASubstitut, TypeDomaine ADomaine) {
        TypeRelationCoursSubstitut r = Base->XiRelationCoursSubstitut->Defaut();
        r.NumeroCoursNormal = ANormal;
        r.NumeroCoursSubstitut = ASubstitut;
        r.Domaine = ADomaine;
        Base->XiRelationCoursSubstitut->Creer(r);
    }
};

TEST_F(TEssaiFrequences, SansActualisationSeulLeParametreChange) {
    const uint32_t c = Cours(TypeGenrePeriode::SemaineA, Pose, Semaines({1, 3}));
    const TInstantaneBase avant = Instantane();
    // With the last argument false the courses are not brought up to date: the course stays placed
    // in weeks 1 and 3 although neither belongs to the new set.
    Annee->ModifierDomainesFrequences(TypeDateEffet::MakeAnnuelAction, TypeFrequencePlace::QZ1,
                                      Semaines({5, 7}), false);
    EXPECT_EQ(Bloc.GetDomaineFrequence(TypeFrequencePlace::QZ1), Semaines({5, 7}));
    EXPECT_EQ(Lire(c).DomaineCours, Semaines({1, 3}));
    EXPECT_EQ(Lire(c).Etat, Pose);
    EXPECT_TRUE(Memos->Appels.isEmpty());
    EXPECT_NE(TInstantaneBase::Difference(avant, Instantane()), QString());
}

TEST_F(TEssaiFrequences, LesCoursPosesSuiventLesNouvellesSemaines) {
    // Left with no week: the family is unplaced, its weeks untouched.
    const uint32_t pere = Cours(TypeGenrePeriode::SemaineA, Pose, Semaines({1, 3}));
    // The son has only week 1, which the new weeks 3, 5 and 7 do not contain. That is enough to
    // unplace the whole family, although the father's own week 3 would remain.
    const uint32_t fils =
        Cours(TypeGenrePeriode::SemaineA, Pose, Semaines({1}), EnseignementNormal, pere);
    Base->XiCours->Modifier(pere, [&] {
        TypeCours c = Lire(pere);
        c.Periode = TypeGenrePeriode::SemaineAB;
        return c;
    }());
    // Keeps weeks 3 and 5; its substitutes lose the weeks it no longer has.
    const uint32_t garde = Cours(TypeGenrePeriode::SemaineA, Impose, Semaines({1, 3, 5}));
    const uint32_t s1 =
        Cours(TypeGenrePeriode::SemaineA, Pose, Semaines({1, 3}), EnseignementRemplacement);
    const uint32_t s2 =
        Cours(TypeGenrePeriode::SemaineA, Pose, Semaines({1}), EnseignementRemplacement);
    const uint32_t histo =
        Cours(TypeGenrePeriode::SemaineA, Pose, Semaines({1}), EnseignementHistorique);
    // The three links give the three outcomes: s1 still shares week 3 with the course, s2 shares
    // nothing any more, and histo is a history course.
    Lien(garde, s1, Semaines({1, 3}));
    Lien(garde, s2, Semaines({1}));
    Lien(garde, histo, Semaines({1}));
    // Never touched: unplaced, failed, history.
    const uint32_t aPoser = Cours(TypeGenrePeriode::SemaineA, APoser, Semaines({1}));
    const uint32_t echec = Cours(TypeGenrePeriode::SemaineA, EnEchec, Semaines({1}));
    const TypeCours avantHisto = Lire(histo);

    Annee->ModifierDomainesFrequences(TypeDateEffet::MakeAnnuelAction, TypeFrequencePlace::QZ1,
                                      Semaines({3, 5, 7}), true);

    EXPECT_EQ(Lire(fils).DomaineCours, Semaines({1}));
    EXPECT_EQ(Lire(pere).Etat, APoser);
    EXPECT_EQ(Lire(garde).DomaineCours, Semaines({3, 5}));
    EXPECT_EQ(Lire(garde).Etat, Impose);
    // s1 loses only week 1. The link of s2 covered nothing else, so the full domain is taken off
    // it. The history course does not appear in the list at all.
    EXPECT_EQ(Substituts->Appels,
              (QStringList{QStringLiteral("%1 -%2").arg(s1).arg(Semaines({1}).Valeur),
                           QStringLiteral("%1 -%2").arg(s2).arg(DomainePlein.Valeur)}));
    // Only the course that stays placed with fewer weeks has its memos and labels adjusted; the
    // unplaced family does not.
    EXPECT_EQ(Memos->Appels, QStringList{QStringLiteral("memos %1").arg(garde)});
    EXPECT_EQ(Etiquettes->Appels, QStringList{QStringLiteral("etiquette %1").arg(garde)});
    EXPECT_EQ(Lire(aPoser).DomaineCours, Semaines({1}));
    EXPECT_EQ(Lire(echec).DomaineCours, Semaines({1}));
    EXPECT_EQ(Lire(histo).DomaineCours, avantHisto.DomaineCours);
    EXPECT_EQ(Bloc.GetDomaineFrequence(TypeFrequencePlace::QZ1), Semaines({3, 5, 7}));
}

// Through the generic proxy, as a client calls it: the date of effect, the frequency and
// the weeks cross, and the refusal comes back whole.
TEST_F(TEssaiFrequences, ParLeProxyGenerique) {
    // The call goes through a client proxy instead of the service pointer, so arguments and
    // exceptions have to survive the round trip.
    TAllerRetourService route(Liste, *Base, IServiceParametresAnnee::IID);
    const auto client = route.Client<IServiceParametresAnnee>();
    const uint32_t c = Cours(TypeGenrePeriode::SemaineB, Pose, Semaines({2, 4}));
    client->ModifierDomainesFrequences(TypeDateEffet::MakeAnnuelAction, TypeFrequencePlace::QZ2,
                                       Semaines({4, 6}), true);
    EXPECT_EQ(Bloc.GetDomaineFrequence(TypeFrequencePlace::QZ2), Semaines({4, 6}));
    // Weeks 2 and 4 crossed with the new 4 and 6 leave week 4.
    EXPECT_EQ(Lire(c).DomaineCours, Semaines({4}));
    // The next change to week 8 leaves the course no week, so it has to be unplaced, and the
    // facade refuses that. The caller must receive the same exception type, and the weeks must
    // still be those of the first, successful change.
    Facade->Refuses = {c};
    EXPECT_THROW(client->ModifierDomainesFrequences(TypeDateEffet::MakeAnnuelAction,
                                                    TypeFrequencePlace::QZ2, Semaines({8}), true),
                 EEtapeRefusee);
    EXPECT_EQ(Bloc.GetDomaineFrequence(TypeFrequencePlace::QZ2), Semaines({4, 6}));
}

TEST_F(TEssaiFrequences, UnRefusDeDeposeRemonte) {
    // The course has only week 2 and the new set only week 4, so nothing is left and unplacing it
    // is the step that fails. The new weeks must not be kept in the block either.
    const uint32_t c = Cours(TypeGenrePeriode::SemaineB, Pose, Semaines({2}));
    Facade->Refuses = {c};
    EXPECT_THROW(Annee->ModifierDomainesFrequences(TypeDateEffet::MakeAnnuelAction,
                                                   TypeFrequencePlace::QZ2, Semaines({4}), true),
                 EEtapeRefusee);
    EXPECT_EQ(Bloc.GetDomaineFrequence(TypeFrequencePlace::QZ2), Semaines({2, 4, 6, 8}));
}

TEST_F(TEssaiFrequences, CouleurEtPeriodesDuCalendrierHebdomadaire) {
    const auto calendrier = [&](TypeModeleCalendrier AModele, uint32_t ARang) {
        return Base->XiCalendrier->Creer(
            TypeCalendrier{0, QStringLiteral("Essai %1").arg(ARang), AModele, 100 + ARang});
    };
    const auto periode = [&](const QString &ALibelle, TypeDomaine ASemaines) {
        TypePeriodeCalendrier r;
        Base->XiPeriodeCalendrier->ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        r.DomainePeriode = ASemaines;
        // Every period starts with colour 30. Whether a period follows a change depends on its
        // colour being the frequency's old one, so the tests below first bring the frequency to
        // 30.
        r.Couleur = 30;
        return Base->XiPeriodeCalendrier->Creer(r);
    };
    const auto lier = [&](uint32_t APeriode, uint32_t ACalendrier) {
        Base->XiRelationAlternancePeriodeCalendrierCalendrier->Creer(
            TypeRelationAlternancePeriodeCalendrierCalendrier{
                0, OCRAPCC_Utilisateur, Base->XiAlternance->NumeroAlternancePredefinie(OCA_Pre_H),
                APeriode, ACalendrier});
    };
    const auto couleur = [&](uint32_t APeriode) {
        return Base->XiPeriodeCalendrier->GetExistant(APeriode).Couleur;
    };
    Bloc.SetCouleurFrequence(TypeFrequencePlace::QZ1, 10);
    // No weekly calendar: only the colour.
    Annee->ModifierCouleursFrequences(TypeFrequencePlace::QZ1, 20, true, OOT_AnnulerSiErreur);
    EXPECT_EQ(Bloc.GetCouleurFrequence(TypeFrequencePlace::QZ1), 20);

    // One weekly calendar whose only period is shared with another calendar: the period
    // keeps its colour, though it held the frequency's.
    const uint32_t hebdo = calendrier(Hebdomadaire, 1);
    const uint32_t autre = calendrier(Trimestriel, 2);
    const uint32_t partagee = periode(QStringLiteral("Partagée"), Semaines({1, 3}));
    lier(partagee, hebdo);
    lier(partagee, autre);
    // The first call only brings the frequency to 30, the period's own colour. In the second, from
    // 30 to 40, the period then matches by colour and weeks, so sharing is the only reason left
    // for keeping 30.
    Annee->ModifierCouleursFrequences(TypeFrequencePlace::QZ1, 30, true, OOT_AnnulerSiErreur);
    Annee->ModifierCouleursFrequences(TypeFrequencePlace::QZ1, 40, true, OOT_AnnulerSiErreur);
    EXPECT_EQ(Bloc.GetCouleurFrequence(TypeFrequencePlace::QZ1), 40);
    EXPECT_EQ(couleur(partagee), 30);

    // A period of its own inside the frequency's weeks, of the old colour, takes the new
    // one; without the flag nothing changes.
    const uint32_t propre = periode(QStringLiteral("Propre"), Semaines({3, 5}));
    lier(propre, hebdo);
    // Takes the frequency from 40 back to 30 without touching periods, so that its colour again
    // equals that of the new period before the real change.
    Annee->ModifierCouleursFrequences(TypeFrequencePlace::QZ1, 30, false, OOT_AnnulerSiErreur);
    EXPECT_EQ(couleur(propre), 30);
    // From 30 to 50 with the flag: weeks 3 and 5 lie within 1, 3, 5 and 7, the colour matches and
    // no other calendar uses the period, so it is recoloured. The shared one still holds 30.
    Annee->ModifierCouleursFrequences(TypeFrequencePlace::QZ1, 50, true, OOT_AnnulerSiErreur);
    EXPECT_EQ(couleur(propre), 50);
    EXPECT_EQ(couleur(partagee), 30);
}

} // namespace
