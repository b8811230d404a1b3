/*
 * Checks what happens to a school base when the first and last dates of its year change: which
 * rows move, are clipped or are deleted, and what is left after a refusal. The tests drive the
 * year service through the fixture's helpers; the service reaches small fakes that write to the
 * base's tables or log their calls, and the tests read both back. Places are counted from the
 * year's first date, so starting a week later lowers a place by seven days' worth, while a
 * calendar date inside the new year keeps its value. A set-up that writes the first date or the
 * grid mode directly invalidates the date queries before going on.
 */
#include "services/annee/ChangementDatesAnnee.h"
#include "services/annee/RoutinesAnneeScolaire.h"
#include "services/calendrier/ServiceJourFerie.h"
#include "services/contrats/ChangementDatesAnnee.h"
#include "services/contrats/ServiceParametresAnnee.h"
#include "services/parametres/EssaiParametres.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ServiceDizudo.h"
#include "services/support/AllerRetourService.h"

#include "calc/contrats/ExceptionsServices.h"
#include "verify/contrats/ServiceAbsenceRessource.h"
#include "verify/contrats/ServiceTravailAFaire.h"

#include "school/agenda/SessionRencontre.h"
#include "school/base/InformationBase.h"
#include "school/cahierdetextes/TravailAFaire.h"
#include "school/calendrier/JourFerie.h"
#include "school/classes/Salle.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"
#include "school/cours/EtiquetteCours.h"
#include "school/cours/Matiere.h"
#include "school/cours/MemoCours.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/cours/OrigineCreationMotifAbsenceRessource.h"
#include "school/cours/RelationCoursEtiquette.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/etablissement/Etablissement.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresAbsenceEleve.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/stages/DatesSession.h"
#include "school/stages/SessionDeStage.h"
#include "school/stages/TypeDeStage.h"
#include "school/viescolaire/AbsenceEleve.h"
#include "school/viescolaire/Dispense.h"
#include "school/viescolaire/InfosDemandeRemplacement.h"
#include "school/viescolaire/MotifAbsenceEleve.h"
#include "school/viescolaire/MotifRetard.h"
#include "school/viescolaire/NaturePunition.h"
#include "school/viescolaire/Observation.h"
#include "school/viescolaire/ObservationIndividuEleve.h"
#include "school/viescolaire/Punition.h"
#include "school/viescolaire/Retard.h"

#include "core/dates/Calendrier.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>

namespace {

// Dates are plain doubles counted in days, so the tests can write P + 7 for a week later and P +
// 20.5 for noon on day 20.
double J(int AAnnee, int AMois, int AJour) {
    return TMethodesCalendrier::EncoderDate(AAnnee, AMois, AJour);
}

// Week numbers start at 1: Semaines({2, 5}) holds the second and fifth weeks of the year, and an
// empty list would give an empty domain.
TypeDomaine Semaines(std::initializer_list<int32_t> ASemaines) {
    return TypeDomaine::FromArray(ASemaines);
}

// Last place of an absence that has no end yet. It is a marker rather than a position, so a shift
// must leave it as it is instead of subtracting days from it.
constexpr uint32_t Ouverte = std::numeric_limits<uint32_t>::max();

// The dated rows' services at their smallest: each write goes to the table; a listed row is
// refused, and ARefuserTout refuses every call.
template <class I> class TFauxDatesAnnee : public TServiceDizudo, public I {
    TAV_INTERFACES(TFauxDatesAnnee, TServiceDizudo, I)
    TAV_CLASSE(TFauxDatesAnnee, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    // Trace of the calls in the order they came, for the fakes whose effect is checked as text
    // instead of in a table. Comparing the whole list also catches a call too many or a missing
    // one.
    QStringList Appels;
    // Row numbers that Verifier refuses each time. A test fills this after creating its rows,
    // since the numbers come from Creer.
    TCardinalDynArray Refuses;
    bool RefuserTout = false;

protected:
    // Must run before the write, so that a refused row is left untouched in its table. Only the
    // methods that call it can refuse a row: TFauxAbsences::Supprimer, for example, deletes
    // whatever this list holds.
    void Verifier(uint32_t ANumero) {
        if (RefuserTout || Refuses.contains(ANumero))
            throw EOperationNonApplicable(QStringLiteral("Ligne %1 refusée").arg(ANumero));
    }
    // The proxy is keyed by the IID of I, so one template serves all the fakes and each answers
    // for the single interface it was given.
    void DefinirProxies() override { AjouterProxy(::Creer<TProxyServiceLocal>(I::IID)); }
};

// Writes absences to the table and can refuse a row in two ways: once, through RefusesUneFois, or
// each time, through the inherited Refuses. The recomputation of half-days does no work here and
// leaves only a line in Appels.
class TFauxAbsences : public TFauxDatesAnnee<IServiceAbsenceEleveDatesAnnee> {
public:
    using TFauxDatesAnnee::TFauxDatesAnnee;
    TCardinalDynArray RefusesUneFois;
    void Modifier(uint32_t ANumero, const TypeAbsenceEleve &AAbsence) override {
        // removeOne both tests and consumes the entry: the first call for a listed row throws, and
        // the second finds nothing to remove and goes on to Verifier and the write. This is what
        // lets a retry succeed.
        if (RefusesUneFois.removeOne(ANumero))
            throw EOperationNonApplicable(QStringLiteral("Place prise"));
        Verifier(ANumero);
        BaseViVur()->XiAbsenceEleve->Modifier(ANumero, AAbsence);
    }
    void Supprimer(const TCardinalDynArray &ANumeros) override {
        BaseViVur()->XiAbsenceEleve->Supprimer(ANumeros);
    }
    void RecalculerDJBulletinDesAbsences(bool ABrute, bool, TypeOptionOperationTableau) override {
        // Only the first argument is kept; MemesDates compares it with the setting held by the
        // base's pupil absence parameters.
        Appels.append(QStringLiteral("demi-journées %1").arg(ABrute));
    }
};

class TFauxRetards : public TFauxDatesAnnee<IServiceRetardDatesAnnee> {
public:
    using TFauxDatesAnnee::TFauxDatesAnnee;
    void ModifierPlace(uint32_t ANumero, uint32_t APlace) override {
        Verifier(ANumero);
        // The interface passes just the new place, so the row is read back first and written
        // whole, which keeps its pupil and its reason.
        TypeRetard r = BaseViVur()->XiRetard->GetExistant(ANumero);
        r.Place = APlace;
        BaseViVur()->XiRetard->Modifier(ANumero, r);
    }
    void Supprimer(const TCardinalDynArray &ANumeros) override {
        BaseViVur()->XiRetard->Supprimer(ANumeros);
    }
};

class TFauxDispenses : public TFauxDatesAnnee<IServiceDispenseDatesAnnee> {
public:
    using TFauxDatesAnnee::TFauxDatesAnnee;
    void Modifier(uint32_t ANumero, const TypeDispense &ADispense) override {
        Verifier(ANumero);
        BaseViVur()->XiDispense->Modifier(ANumero, ADispense);
    }
    void Supprimer(const TCardinalDynArray &ANumeros) override {
        BaseViVur()->XiDispense->Supprimer(ANumeros);
    }
};

// Both methods check the row, so a session listed in Refuses can be neither moved nor deleted and
// any attempt throws. UnRefusEnCoursDeRouteRemetToutEnEtat uses that to break a change partway.
class TFauxSessionsConseil : public TFauxDatesAnnee<IServiceSessionConseilDatesAnnee> {
public:
    using TFauxDatesAnnee::TFauxDatesAnnee;
    void TraiterSurModificationPlageDates(uint32_t ANumero, const TDateTime &ADebut,
                                          const TDateTime &AFin, bool) override {
        Verifier(ANumero);
        TypeSessionConseil s = BaseViVur()->XiSessionConseil->GetExistant(ANumero);
        s.DateDebut = ADebut;
        s.DateFin = AFin;
        BaseViVur()->XiSessionConseil->Modifier(ANumero, s);
    }
    void Supprimer(uint32_t ANumero) override {
        Verifier(ANumero);
        BaseViVur()->XiSessionConseil->Supprimer({ANumero});
    }
};

class TFauxSessionsDeStage : public TFauxDatesAnnee<IServiceSessionDeStageDatesAnnee> {
public:
    using TFauxDatesAnnee::TFauxDatesAnnee;
    // Intervals received, one entry per call, at the same index as the session number in Appels.
    // Nothing is written to the table, so a test must read the new dates here and not in
    // XiDatesSession.
    QList<TIntervalDatetimeDynArray> Dates;
    void ModifierDates(uint32_t ANumero, const TIntervalDatetimeDynArray &ADates) override {
        Verifier(ANumero);
        Appels.append(QString::number(ANumero));
        Dates.append(ADates);
    }
};

// Work to do is reached through two interfaces, one for deletion and one for the date, hence this
// fake and TFauxDatesTravaux. Both act on the same table, so a test sees their combined effect
// there.
class TFauxSuppressionTravaux : public TFauxDatesAnnee<IServiceTravailAFaire> {
public:
    using TFauxDatesAnnee::TFauxDatesAnnee;
    void Supprimer(std::span<const uint32_t> ANumeros, bool) override {
        // The interface hands over a span while the table's Supprimer is given an array of
        // numbers, so the numbers are copied first.
        BaseViVur()->XiTravailAFaire->Supprimer(
            TCardinalDynArray(ANumeros.begin(), ANumeros.end()));
    }
};

class TFauxDatesTravaux : public TFauxDatesAnnee<IServiceTravailAFaireDatesAnnee> {
public:
    using TFauxDatesAnnee::TFauxDatesAnnee;
    void ModifierDate(uint32_t ANumero, const TDateTime &ADate) override {
        TypeTravailAFaire t = BaseViVur()->XiTravailAFaire->GetExistant(ANumero);
        t.Date = ADate;
        BaseViVur()->XiTravailAFaire->Modifier(ANumero, t);
    }
};

// Logs moves as "number first-last" and writes nothing, so the rows in XiAbsenceRessource keep
// their old places. Both deletion methods do nothing and leave no trace: the test expects
// deletions to come through TFauxSuppressionAbsencesRessources.
class TFauxAbsencesRessources : public TFauxDatesAnnee<IServiceAbsenceRessource> {
public:
    using TFauxDatesAnnee::TFauxDatesAnnee;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t>,
                                     TypeOptionOperationTableau) override {
        return {};
    }
    void Supprimer(const TCardinalDynArray &) override {}
    void ModifierLesPlaces(uint32_t ANumero, uint32_t ADebut, uint32_t AFin) override {
        Appels.append(QStringLiteral("%1 %2-%3").arg(ANumero).arg(ADebut).arg(AFin));
    }
};

class TFauxSuppressionAbsencesRessources
    : public TFauxDatesAnnee<IServiceAbsenceRessourceDatesAnnee> {
public:
    using TFauxDatesAnnee::TFauxDatesAnnee;
    // The row stays in the table; only the line in Appels tells that its deletion was asked for.
    void TraiterSuppression(uint32_t ANumero, bool, bool, bool) override {
        Appels.append(QStringLiteral("%1 supprimée").arg(ANumero));
    }
};

// Only the change of place can be refused. Deletion and the change of date skip Verifier, so a
// punishment whose move was refused can still be deleted afterwards, as
// PremiereDateDecaleeRecaleJourParJour needs.
class TFauxPunitions : public TFauxDatesAnnee<IServicePunitionDatesAnnee> {
public:
    using TFauxDatesAnnee::TFauxDatesAnnee;
    void ModifierPlaceDemandee(uint32_t ANumero, uint32_t APlace) override {
        Verifier(ANumero);
        TypePunition p = BaseViVur()->XiPunition->GetExistant(ANumero);
        p.PlaceDemandee = APlace;
        BaseViVur()->XiPunition->Modifier(ANumero, p);
    }
    void ModifierDateDemande(uint32_t ANumero, const TDateTime &ADate) override {
        TypePunition p = BaseViVur()->XiPunition->GetExistant(ANumero);
        p.DateDemande = ADate;
        BaseViVur()->XiPunition->Modifier(ANumero, p);
    }
    void Supprimer(uint32_t ANumero) override { BaseViVur()->XiPunition->Supprimer({ANumero}); }
};

class TFauxObservations : public TFauxDatesAnnee<IServiceObservationIndividuEleveDatesAnnee> {
public:
    using TFauxDatesAnnee::TFauxDatesAnnee;
    // Takes the complete row from the caller and stores it as given, unlike the fakes that read
    // the row back and change one field.
    void ModifierSurModele(uint32_t ANumero,
                           const TypeObservationIndividuEleve &AObservation) override {
        Verifier(ANumero);
        BaseViVur()->XiObservationIndividuEleve->Modifier(ANumero, AObservation);
    }
    void Supprimer(uint32_t ANumero) override {
        BaseViVur()->XiObservationIndividuEleve->Supprimer({ANumero});
    }
};

// A year of Monday 1 September 2025 to Friday 3 July 2026, its rows' services faked.
struct TEssaiChangementDates : TEssaiParametres {
    // A reference into the base, so the tests see the dates as soon as the service has changed
    // them.
    TParametresAnnee &Annee = *Base->ParametresAnnee;
    // The service under test. It is the one collaborator here that is not a fake, and the dates go
    // through it except where a set-up writes them directly.
    TPtr<IServiceParametresAnnee> Annees = DonnerService<IServiceParametresAnnee>(*Base);
    // The fakes are created on the fixture's own list and base, and they are held here so that a
    // test can set their refusals and read their traces.
    TPtr<TFauxAbsences> Absences = ::Creer<TFauxAbsences>(&Liste, Base.get());
    TPtr<TFauxRetards> Retards = ::Creer<TFauxRetards>(&Liste, Base.get());
    TPtr<TFauxDispenses> Dispenses = ::Creer<TFauxDispenses>(&Liste, Base.get());
    TPtr<TFauxSessionsConseil> Sessions = ::Creer<TFauxSessionsConseil>(&Liste, Base.get());
    TPtr<TFauxSessionsDeStage> SessionsDeStage = ::Creer<TFauxSessionsDeStage>(&Liste, Base.get());
    TPtr<TFauxSuppressionTravaux> SuppressionTravaux =
        ::Creer<TFauxSuppressionTravaux>(&Liste, Base.get());
    TPtr<TFauxDatesTravaux> DatesTravaux = ::Creer<TFauxDatesTravaux>(&Liste, Base.get());
    TPtr<TFauxAbsencesRessources> AbsencesRessources =
        ::Creer<TFauxAbsencesRessources>(&Liste, Base.get());
    TPtr<TFauxPunitions> Punitions = ::Creer<TFauxPunitions>(&Liste, Base.get());
    TPtr<TFauxObservations> Observations = ::Creer<TFauxObservations>(&Liste, Base.get());
    TPtr<TFauxSuppressionAbsencesRessources> SuppressionAbsencesRessources =
        ::Creer<TFauxSuppressionAbsencesRessources>(&Liste, Base.get());
    // D is P + 305, so the year counts 306 days with both ends included and touches 44 weeks
    // starting on Monday. P falls on the first day of a week, which makes a move of seven days a
    // move of exactly one week.
    const double P = J(2025, 9, 1), D = J(2026, 7, 3);
    uint32_t Eleve = Base->CreerEleve(QStringLiteral("Martin"));
    // Zero until the constructor body reads the grid. Place k of day d is d * N + k, with days and
    // places counted from 0 and weekends included: 10 * N + 2 is the third place of Thursday 11
    // September.
    uint32_t N = 0; // places per day
    // Members are initialised in the order they are declared, after the base class, so Base can
    // already be used in these lambdas. N is still zero at this point and must not be.
    uint32_t MotifAbsence = [this] {
        TypeMotifAbsenceEleve m;
        Base->XiMotifAbsenceEleve->ValeursParDefautDe(m);
        m.Code = m.Libelle = QStringLiteral("Maladie");
        return Base->XiMotifAbsenceEleve->Creer(m);
    }();
    uint32_t MotifRetard = [this] {
        TypeMotifRetard m = Base->XiMotifRetard->ArticlePredefini(
            TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu);
        m.Libelle = QStringLiteral("Motif non encore connu");
        return Base->XiMotifRetard->Creer(m);
    }();

    // Writes the dates straight into the parameters, without the service, so no row is moved and
    // no journal entry is added while the year is being prepared.
    TEssaiChangementDates() {
        Annee.SetPremiereDate(P);
        Annee.SetDerniereDate(D);
        // The dates changed without the service's knowledge, so the date queries are told to
        // forget what they worked out before. It comes after both dates are set, so they are
        // worked out again from the finished year.
        Base->RequetesDatesCycles->Invalider();
        N = Base->ParametresGrille->GetPlacesParJour();
    }
    // The year moved one week later at both ends.
    void UneSemainePlusTard(bool ASupprimerCoursDeDomaineVide = false) {
        TypePartiesAvecDatesDEleveDynArray erreurs;
        Annees->AffecterPremiereDateEtDerniere(TypeDateEffet::MakeAnnuelAction, P + 7, D + 7, false,
                                               false, ASupprimerCoursDeDomaineVide, false, erreurs);
    }
    // Passes any pair of dates, valid or not, and lets the exception out. The tests expect a
    // failure entry in the journal whatever AJournal says, and look for success entries only after
    // calls that set it.
    void Changer(double AP, double AD, bool AJournal = false) {
        TypePartiesAvecDatesDEleveDynArray erreurs;
        Annees->AffecterPremiereDateEtDerniere(TypeDateEffet::MakeAnnuelAction, AP, AD, false,
                                               false, false, AJournal, erreurs);
    }
    // Counts the journal rows about a change of school year with the given result. It scans the
    // whole table, so the count includes what earlier calls in the same test have added.
    int32_t Entrees(TypeInfoBaseResultatOperation AResultat) const {
        int32_t r = 0;
        const TXiInformationBase &t = *Base->XiInformationBase;
        for (const uint32_t n : t.TousLesNumeros())
            if (t.GetExistant(n).Operation == IBO_ModificationAnneeScolaire &&
                t.GetExistant(n).ResultatOperation == AResultat)
                ++r;
        return r;
    }
    // Every table but the information journal, which records the failure.
    static TInstantaneBase SansJournal(TInstantaneBase AInstantane) {
        // Works on the copy received by value, so the caller's snapshot keeps its tables. Without
        // this, a refused change would always differ from the state before it, by its own failure
        // entry.
        AInstantane.Tables.removeIf(
            [](const TInstantaneBase::TTable &T) { return T.Nom.contains(u"InformationBase"); });
        return AInstantane;
    }
    // AEleve at 0 stands for the fixture's pupil. Nothing is checked here, so a test can create an
    // absence outside the year, as MemesDates does.
    uint32_t Absence(uint32_t ADebut, uint32_t AFin, uint32_t AEleve = 0) {
        TypeAbsenceEleve r;
        Base->XiAbsenceEleve->ValeursParDefautDe(r);
        r.NumeroEleve = AEleve ? AEleve : Eleve;
        r.NumeroMotif = r.NumeroMotifParent = MotifAbsence;
        r.PlaceDebut = ADebut;
        r.PlaceFin = AFin;
        return Base->XiAbsenceEleve->Creer(r);
    }
    // {0, 0} means the row is gone. An absence that survives on place 0 alone would read the same,
    // so a case that expects one should test Existe as well.
    std::pair<uint32_t, uint32_t> PlacesAbsence(uint32_t A) const {
        if (!Base->XiAbsenceEleve->Existe(A)) return {0, 0};
        const TypeAbsenceEleve a = Base->XiAbsenceEleve->GetExistant(A);
        return {a.PlaceDebut, a.PlaceFin};
    }
    // Each punishment gets a nature of its own, with the requested genre.
    uint32_t Punition(TypeGenrePunition AGenre, TDateTime ADemande, uint32_t APlace) {
        TypeNaturePunition n;
        Base->XiNaturePunition->ValeursParDefautDe(n);
        // The count is taken before the nature is created, so successive labels differ: "Punition
        // 0", then "Punition 1" when the table starts empty.
        n.Libelle = QStringLiteral("Punition %1").arg(Base->XiNaturePunition->NombreArticles());
        n.GenrePunition = AGenre;
        TypePunition r{};
        r.NumeroEleve = Eleve;
        r.NumeroNaturePunition = Base->XiNaturePunition->Creer(n);
        r.DateDemande = ADemande;
        r.PlaceDemandee = APlace;
        return Base->XiPunition->Creer(r);
    }
    // Fills just the potential weeks. A test that asks for Pose must then copy them into
    // DomaineCours itself, or take CoursTenu, which sets both.
    uint32_t Cours(TypeDomaine APotentiel, TypeEtatCours AEtat = APoser) {
        TypeCours c = Base->XiCours->Defaut();
        c.Periode = TypeGenrePeriode::SemaineAB;
        c.Etat = AEtat;
        c.StatutCours = EnseignementNormal;
        c.DomainePotentiel = APotentiel;
        return Base->XiCours->Creer(c);
    }
    // A placed course of that status held on its weeks.
    uint32_t CoursTenu(TypeDomaine ASemaines, TypeStatutCours AStatut = EnseignementNormal) {
        TypeCours c = Base->XiCours->Defaut();
        c.Periode = TypeGenrePeriode::SemaineAB;
        c.Etat = Pose;
        c.StatutCours = AStatut;
        // A placed course has its actual weeks and its potential weeks; giving both the same value
        // lets a test follow either one through the shift.
        c.DomaineCours = c.DomainePotentiel = ASemaines;
        return Base->XiCours->Creer(c);
    }
    // A substitute of ANormal over its weeks, with its link.
    uint32_t Substitut(uint32_t ANormal, TypeDomaine ASemaines) {
        const uint32_t n = CoursTenu(ASemaines, EnseignementRemplacement);
        TypeRelationCoursSubstitut l = Base->XiRelationCoursSubstitut->Defaut();
        l.NumeroCoursNormal = ANormal;
        l.NumeroCoursSubstitut = n;
        // The link carries the same weeks as the substitute, so that both can be expected to move
        // alike.
        l.Domaine = ASemaines;
        Base->XiRelationCoursSubstitut->Creer(l);
        return n;
    }
    // The weeks are those of the course that are cancelled; the course itself keeps them in its
    // own domain.
    uint32_t Annulation(uint32_t ACours, TypeDomaine ASemaines) {
        TypeAnnulationCours a = Base->XiAnnulationCours->Defaut();
        a.NumeroCours = ACours;
        a.GenreCauseAnnulation = cacManuelle;
        a.DomaineAnnulation = ASemaines;
        return Base->XiAnnulationCours->Creer(a);
    }
    uint32_t Memo(uint32_t ACours, TypeDomaine ASemaines) {
        TypeMemoCours m = Base->XiMemoCours->Defaut();
        m.NumeroCours = ACours;
        m.Domaine = ASemaines;
        return Base->XiMemoCours->Creer(m);
    }
};

// Runs three refused pairs of dates one after the other on the same base. Since none may change
// anything, one snapshot taken before the loop serves for all of them.
TEST_F(TEssaiChangementDates, RefusAvecMessageEtEntreeEnErreur) {
    struct TCas {
        const char *Nom;
        double Premiere, Derniere;
        const char *Message;
    };
    const TCas cas[] = {
        {"début après fin", D, P, "Date de début d'année postérieure à la date de fin d'année"},
        {"364 jours d'écart", P, P + 364, "Plage de dates pour l'année scolaire trop grande"},
        {"plus d'un an", P, P + 400, "Plage de dates pour l'année scolaire trop grande"},
    };
    const TInstantaneBase avant = SansJournal(Instantane());
    int32_t echecs = Entrees(IBR_Echec);
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.Nom);
        try {
            Changer(c.Premiere, c.Derniere, true);
            // Reached only if nothing was thrown. It marks the test as failed without leaving the
            // loop, so the other cases still run.
            ADD_FAILURE() << "accepté";
        } catch (const EOperationNonApplicable &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
        }
        // Exactly one more failure entry per case: the expected count grows with the loop instead
        // of starting again.
        EXPECT_EQ(Entrees(IBR_Echec), ++echecs);
        EXPECT_EQ(Entrees(IBR_Ok), 0);
        EXPECT_EQ(TInstantaneBase::Difference(avant, SansJournal(Instantane())), QString());
    }
}

TEST_F(TEssaiChangementDates, LimitesAcceptees) {
    // The two ends of the accepted range: a year of a single day, where first and last dates are
    // equal, and one of 364 days. The second change starts from the one-day year left by the
    // first.
    for (const double derniere : {P, P + 363}) {
        Changer(P, derniere, true);
        EXPECT_EQ(Annee.GetDerniereDate(), derniere);
    }
    EXPECT_EQ(Entrees(IBR_Ok), 2);
    EXPECT_EQ(Entrees(IBR_Echec), 0);
}

// A peer sees the refusal as the service raised it.
TEST_F(TEssaiChangementDates, LeRefusTraverseLeProxyGenerique) {
    TAllerRetourService allerRetour(Liste, *Base, IServiceParametresAnnee::IID);
    // The client goes through the round trip instead of holding the service directly. Catching by
    // type checks that the exception keeps its class on the way, and the comparison checks its
    // text.
    const auto client = allerRetour.Client<IServiceParametresAnnee>();
    TypePartiesAvecDatesDEleveDynArray erreurs;
    try {
        client->AffecterPremiereDateEtDerniere(TypeDateEffet::MakeAnnuelAction, D, P, false, false,
                                               false, false, erreurs);
        ADD_FAILURE() << "accepté";
    } catch (const EOperationNonApplicable &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Date de début d'année postérieure à la date de fin d'année"));
    }
}

// When the caller gives just the first date, the last one is either kept or set to the longest
// year allowed. It is kept if it lies between the first date and 363 days after it, unless the
// caller asks for it to be set.
TEST_F(TEssaiChangementDates, AffecterPremiereDateChoisitLaDerniere) {
    struct TCas {
        const char *Nom;
        double Stockee, Premiere;
        bool AffecterDerniere;
        double Attendue;
    };
    // Monday 25 August, a week before P. D is then F + 312, a date that would be acceptable, so
    // the first case shows that the flag alone is enough to replace it by F + 363.
    const double F = J(2025, 8, 25);
    const TCas cas[] = {
        {"dernière demandée", D, F, true, F + 363},
        {"dernière à 400 jours", F + 400, F, false, F + 363},
        {"dernière à 100 jours gardée", F + 100, F, false, F + 100},
        {"première après la dernière", F - 10, F, false, F + 363},
    };
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.Nom);
        // Each case starts from its own stored last date. The stored first date is already F from
        // the second case on.
        Annee.SetDerniereDate(c.Stockee);
        // Starts with a made-up entry so that the empty list checked below proves the call cleared
        // it.
        TypePartiesAvecDatesDEleveDynArray erreurs{{7, {}}};
        EXPECT_FALSE(Annees->AffecterPremiereDate(TypeDateEffet::MakeAnnuelAction, F,
                                                  c.AffecterDerniere, false, false, false, false,
                                                  erreurs));
        EXPECT_TRUE(erreurs.isEmpty());
        EXPECT_EQ(Annee.GetPremiereDate(), F);
        EXPECT_EQ(Annee.GetDerniereDate(), c.Attendue);
    }
}

// A council session the sessions' service refuses to move: the whole change goes back.
TEST_F(TEssaiChangementDates, UnRefusEnCoursDeRouteRemetToutEnEtat) {
    // The absence and the course are witnesses: both would move in a successful change, so their
    // old values after the exception show that nothing was kept.
    const uint32_t a = Absence(10 * N, 10 * N + 2);
    TypeSessionConseil s = Base->XiSessionConseil->Defaut();
    s.NumeroPeriodeNotation = Base->XiPeriodeNotation->Creer(Base->XiPeriodeNotation->Defaut());
    s.Libelle = QStringLiteral("Trimestre 1");
    // The session runs from P to P + 30 and so crosses the new first date, P + 7. The change has
    // to move its start, and the fake answers that call with an exception.
    s.DateDebut = P;
    s.DateFin = P + 30;
    Sessions->Refuses = {Base->XiSessionConseil->Creer(s)};
    const uint32_t c = Cours(Semaines({2, 3}));
    // Taken once all the rows exist, so the comparison covers what the change did and not the
    // preparation.
    const TInstantaneBase avant = SansJournal(Instantane());
    EXPECT_THROW(UneSemainePlusTard(), EOperationNonApplicable);
    EXPECT_EQ(TInstantaneBase::Difference(avant, SansJournal(Instantane())), QString());
    EXPECT_EQ(Entrees(IBR_Echec), 1);
    EXPECT_EQ(PlacesAbsence(a), std::make_pair(10 * N, 10 * N + 2));
    EXPECT_EQ(Base->XiCours->GetExistant(c).DomainePotentiel, Semaines({2, 3}));
    EXPECT_EQ(Annee.GetPremiereDate(), P);
}

// One week later: places move by seven days; what falls before the new first date goes.
TEST_F(TEssaiChangementDates, AbsencesDesEleves) {
    struct TCas {
        const char *Nom;
        uint32_t Debut, Fin;
        std::pair<uint32_t, uint32_t> Apres; // {0, 0}: deleted
    };
    const TCas cas[] = {
        {"dans l'année", 10 * N, 10 * N + 2, {3 * N, 3 * N + 2}},
        {"avant la nouvelle première date", 2 * N, 2 * N + 1, {0, 0}},
        {"à cheval sur la première date", 5 * N, 9 * N, {0, 2 * N}},
        {"ouverte", 3 * N, Ouverte, {0, Ouverte}},
    };
    // One pupil each: two absences of one pupil would not share their first place.
    QList<uint32_t> numeros;
    for (const TCas &c : cas)
        numeros.append(Absence(c.Debut, c.Fin, Base->CreerEleve(QString::fromUtf8(c.Nom))));
    UneSemainePlusTard();
    // Rows were created in the order of the cases, so the same index finds a case and its absence.
    for (qsizetype i = 0; i < numeros.size(); ++i) {
        SCOPED_TRACE(cas[i].Nom);
        EXPECT_EQ(PlacesAbsence(numeros[i]), cas[i].Apres);
    }
}

// A refused absence is tried again after the pass: one refused once moves, one refused every
// time stays as it was and the change still ends.
TEST_F(TEssaiChangementDates, AbsenceRefuseeReessayee) {
    const uint32_t uneFois = Absence(10 * N, 10 * N);
    const uint32_t toujours = Absence(20 * N, 20 * N);
    Absences->RefusesUneFois = {uneFois};
    // This one goes through Verifier, which does not consume its entry, so the retry is refused as
    // well.
    Absences->Refuses = {toujours};
    UneSemainePlusTard();
    EXPECT_EQ(PlacesAbsence(uneFois), std::make_pair(3 * N, 3 * N));
    // The place keeps its number, 20 * N. The refusal of this one row does not undo the change,
    // unlike that of a council session: the first date does move.
    EXPECT_EQ(PlacesAbsence(toujours), std::make_pair(20 * N, 20 * N));
    EXPECT_EQ(Annee.GetPremiereDate(), P + 7);
}

TEST_F(TEssaiChangementDates, RetardsEtDispenses) {
    const auto retard = [&](uint32_t APlace) {
        TypeRetard r;
        Base->XiRetard->ValeursParDefautDe(r);
        r.NumeroEleve = Eleve;
        r.NumeroMotif = r.NumeroMotifParent = MotifRetard;
        r.Place = APlace;
        return Base->XiRetard->Creer(r);
    };
    TypeMatiere m = Base->XiMatiere->Defaut();
    m.Libelle = m.Code = QStringLiteral("Maths");
    const uint32_t Matiere = Base->XiMatiere->Creer(m);
    const auto dispense = [&](uint32_t ADebut, uint32_t AFin) {
        TypeDispense d{};
        d.NumeroEleve = Eleve;
        d.NumeroMatiere = Matiere;
        d.PlaceDebut = ADebut;
        d.PlaceFin = AFin;
        return Base->XiDispense->Creer(d);
    };
    // A lateness has a single place, so it moves or goes as a whole: 10 * N + 1 becomes 3 * N + 1,
    // and 2 * N lies before the new start.
    const uint32_t retardDedans = retard(10 * N + 1), retardAvant = retard(2 * N);
    // An exemption covers a range and can be cut. Days 2 to 3 end before day 7 and the row goes;
    // days 5 to 20 become 0 to 13, the start held at 0 and the end lowered by seven days.
    const uint32_t dispenseAvant = dispense(2 * N, 3 * N), dispenseCoupee = dispense(5 * N, 20 * N);
    UneSemainePlusTard();
    EXPECT_EQ(Base->XiRetard->GetExistant(retardDedans).Place, 3 * N + 1);
    EXPECT_FALSE(Base->XiRetard->Existe(retardAvant));
    EXPECT_FALSE(Base->XiDispense->Existe(dispenseAvant));
    EXPECT_EQ(Base->XiDispense->GetExistant(dispenseCoupee).PlaceDebut, 0u);
    EXPECT_EQ(Base->XiDispense->GetExistant(dispenseCoupee).PlaceFin, 13 * N);
}

// Same dates: rows inside the year stay where they are, those outside it go.
TEST_F(TEssaiChangementDates, MemesDates) {
    const uint32_t dedans = Absence(10 * N, 10 * N + 2);
    // The year ends on day 305, so day 400 is outside it even though the dates do not change.
    // Setting the same dates again still clears such rows.
    const uint32_t dehors = Absence(400 * N, 401 * N);
    Changer(P, D, true);
    EXPECT_EQ(PlacesAbsence(dedans), std::make_pair(10 * N, 10 * N + 2));
    EXPECT_FALSE(Base->XiAbsenceEleve->Existe(dehors));
    EXPECT_EQ(Entrees(IBR_Ok), 1);
    // One entry and no more: the half-days are recomputed once for the whole change, with the
    // setting held by the base.
    EXPECT_EQ(Absences->Appels,
              QStringList{QStringLiteral("demi-journées %1")
                              .arg(Base->ParametresAbsenceEleve->GetDemiJourneeBruteBulletin())});
}

// A resource absence keeps the school days of the new year: one before the new first date goes,
// one straddling it starts on its first place, one inside moves by the seven days.
TEST_F(TEssaiChangementDates, AbsencesDesRessources) {
    const uint32_t motif = Base->XiMotifAbsenceRessource->Creer(TypeMotifAbsenceRessource{
        0, OCMAR_Pre_Maladie, 0, {}, QStringLiteral("Maladie"), depAucun, 0});
    const uint32_t prof = Base->XiProfesseur->Creer(
        Base->NouveauProfesseur(QStringLiteral("Martin"), QStringLiteral("P")));
    const auto absence = [&](uint32_t ADebut, uint32_t AFin) {
        TypeAbsenceRessource r{};
        r.GenreRessource = TypeGenreRessource::Professeur;
        r.NumeroRessource = prof;
        r.NumeroMotif = motif;
        r.PlaceDebut = ADebut;
        r.PlaceFin = AFin;
        return Base->XiAbsenceRessource->Creer(r);
    };
    // With the new start on day 7, days 1 to 2 are lost, days 3 to 8 become 0 to 1 with the extra
    // place kept at the end, and days 14 to 15 become 7 to 8.
    const uint32_t avant = absence(N, 2 * N), cheval = absence(3 * N, 8 * N + 1),
                   dedans = absence(14 * N, 15 * N);
    UneSemainePlusTard();
    EXPECT_EQ(SuppressionAbsencesRessources->Appels,
              QStringList{QStringLiteral("%1 supprimée").arg(avant)});
    // The deleted absence must not appear among the moves, and the order is that of creation.
    EXPECT_EQ(AbsencesRessources->Appels,
              (QStringList{QStringLiteral("%1 0-%2").arg(cheval).arg(N + 1),
                           QStringLiteral("%1 %2-%3").arg(dedans).arg(7 * N).arg(8 * N)}));
}

TEST_F(TEssaiChangementDates, PunitionsEtObservations) {
    // Place 0 here means that no place was asked for, not the first place of the year. It must
    // stay 0, and the request keeps its date because P + 10 is inside the new year.
    const uint32_t sansPlace = Punition(GP_Retenues, P + 10, 0);
    // Its place, on day 2, falls before the new first date, so the row is deleted and not brought
    // back to the start.
    const uint32_t avant = Punition(GP_Retenues, P + 2, 2 * N);
    const uint32_t deplacee = Punition(GP_ExclusionCours, P + 10, 10 * N + 1);
    TypeObservation genre = Base->XiObservation->Defaut();
    genre.Libelle = QStringLiteral("Bavardage");
    const uint32_t bavardage = Base->XiObservation->Creer(genre);
    const auto observation = [&](uint32_t APlace) {
        TypeObservationIndividuEleve o = Base->XiObservationIndividuEleve->Defaut();
        o.NumeroObservation = bavardage;
        o.NumeroEleve = Eleve;
        o.Place = APlace;
        return Base->XiObservationIndividuEleve->Creer(o);
    };
    const uint32_t observee = observation(10 * N + 2), observeeAvant = observation(2 * N);
    UneSemainePlusTard();
    EXPECT_EQ(Base->XiPunition->GetExistant(sansPlace).PlaceDemandee, 0u);
    EXPECT_EQ(Base->XiPunition->GetExistant(sansPlace).DateDemande, P + 10);
    EXPECT_FALSE(Base->XiPunition->Existe(avant));
    EXPECT_EQ(Base->XiPunition->GetExistant(deplacee).PlaceDemandee, 3 * N + 1);
    EXPECT_EQ(Base->XiObservationIndividuEleve->GetExistant(observee).Place, 3 * N + 2);
    EXPECT_FALSE(Base->XiObservationIndividuEleve->Existe(observeeAvant));
}

// Meeting sessions on a day outside the new dates are deleted.
TEST_F(TEssaiChangementDates, SessionsDeRencontre) {
    const auto session = [&](const QString &ALibelle, TDateTime AJour) {
        TypeSessionRencontre r;
        Base->XiSessionRencontre->ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        r.Jour = AJour;
        return Base->XiSessionRencontre->Creer(r);
    };
    // P + 3 comes before the new first date, P + 7. Sessions hold a calendar day, so the one kept
    // needs no move.
    const uint32_t avant = session(QStringLiteral("Rentrée"), P + 3);
    const uint32_t dedans = session(QStringLiteral("Hiver"), P + 100);
    UneSemainePlusTard();
    EXPECT_FALSE(Base->XiSessionRencontre->Existe(avant));
    EXPECT_TRUE(Base->XiSessionRencontre->Existe(dedans));
}

TEST_F(TEssaiChangementDates, SessionsDeConseil) {
    const uint32_t periode = Base->XiPeriodeNotation->Creer(Base->XiPeriodeNotation->Defaut());
    const auto session = [&](const QString &ALibelle, double ADebut, double AFin) {
        TypeSessionConseil s = Base->XiSessionConseil->Defaut();
        s.NumeroPeriodeNotation = periode;
        s.Libelle = ALibelle;
        s.DateDebut = ADebut;
        s.DateFin = AFin;
        return Base->XiSessionConseil->Creer(s);
    };
    // Sessions hold dates, so they are clipped and not shifted. This one overflows at both ends,
    // yet just its start is brought in, to P + 7, and its end stays at D + 20. The third, which
    // overflows only at the end, is cut to D + 7.
    const uint32_t englobante = session(QStringLiteral("A"), P, D + 20);
    // Ends on P + 4, before the new year begins, so nothing of it is left to clip.
    const uint32_t avant = session(QStringLiteral("B"), P, P + 4);
    const uint32_t finApres = session(QStringLiteral("C"), D - 20, D + 20);
    UneSemainePlusTard();
    EXPECT_EQ(Base->XiSessionConseil->GetExistant(englobante).DateDebut, P + 7);
    EXPECT_EQ(Base->XiSessionConseil->GetExistant(englobante).DateFin, D + 20);
    EXPECT_FALSE(Base->XiSessionConseil->Existe(avant));
    EXPECT_EQ(Base->XiSessionConseil->GetExistant(finApres).DateDebut, D - 20);
    EXPECT_EQ(Base->XiSessionConseil->GetExistant(finApres).DateFin, D + 7);
}

// The work to do keeps its date inside the new year and goes outside it.
TEST_F(TEssaiChangementDates, TravauxAFaire) {
    const auto travail = [&](TDateTime ADate) {
        TypeTravailAFaire t = Base->XiTravailAFaire->Defaut();
        t.Date = ADate;
        return Base->XiTravailAFaire->Creer(t);
    };
    // One before the new start, one inside at noon, whose half day must survive, and one on the
    // very last day, which still belongs to the year.
    const uint32_t avant = travail(P + 2), dedans = travail(P + 20.5), dernier = travail(D + 7);
    UneSemainePlusTard();
    EXPECT_FALSE(Base->XiTravailAFaire->Existe(avant));
    EXPECT_EQ(Base->XiTravailAFaire->GetExistant(dedans).Date, P + 20.5);
    EXPECT_EQ(Base->XiTravailAFaire->GetExistant(dernier).Date, D + 7);
}

// Only the first interval straddling the first date is clipped.
TEST_F(TEssaiChangementDates, IntervallesDesSessionsDeStage) {
    TypeSessionDeStage s;
    Base->XiSessionDeStage->ValeursParDefautDe(s);
    s.Libelle = QStringLiteral("Stage");
    s.NumeroTypeDeStage = Base->XiTypeDeStage->Creer(
        TypeTypeDeStage{0, OCTDS_Pre_EnEntreprise, QStringLiteral("En entreprise")});
    const uint32_t session = Base->XiSessionDeStage->Creer(s);
    // Both intervals contain P + 7, so both could be clipped. The expected list shows the first
    // starting at P + 7 and the second still at P + 1.
    for (const auto &[debut, fin] : {std::pair{P, P + 19}, std::pair{P + 1, P + 29}})
        Base->XiDatesSession->Creer(TypeDatesSession{0, session, debut, fin});
    UneSemainePlusTard();
    // The service sends all the intervals of a session in one call. The size is asserted first
    // because first() needs an entry.
    ASSERT_EQ(SessionsDeStage->Dates.size(), 1);
    const TIntervalDatetimeDynArray attendus = {{P + 7, P + 19}, {P + 1, P + 29}};
    EXPECT_EQ(SessionsDeStage->Dates.first(), attendus);
}

// Courses move by whole weeks; one held only in the old week 1 goes with its family.
TEST_F(TEssaiChangementDates, LesSemainesDesCoursSeDecalent) {
    const uint32_t deplace = Cours(Semaines({2, 5, 10}));
    // Week 1 would become week 0, which does not exist, so this course has no week left and is
    // deleted.
    const uint32_t perdu = Cours(Semaines({1}));
    // The full domain is a case apart: it means all weeks, so it stays full instead of losing one
    // at the end.
    const uint32_t plein = Cours(DomainePlein);
    TypeRelationCoursRessource r = Base->XiRelationCoursRessource->Defaut();
    r.NumeroCours = deplace;
    r.GenreRessource = TypeGenreRessource::Salle;
    r.NumeroRessource =
        Base->XiSalle->Creer(TypeSalle{0, QStringLiteral("S1"), 1, 30, 0, false, {}, 0});
    // The room is used in a part of the course's weeks. The link has its own domain and must shift
    // by itself: {2, 5} becomes {1, 4}.
    r.DomaineRelation = Semaines({2, 5});
    const uint32_t relation = Base->XiRelationCoursRessource->Creer(r);
    UneSemainePlusTard();
    EXPECT_EQ(Base->XiCours->GetExistant(deplace).DomainePotentiel, Semaines({1, 4, 9}));
    EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(relation).DomaineRelation,
              Semaines({1, 4}));
    EXPECT_FALSE(Base->XiCours->Existe(perdu));
    EXPECT_EQ(Base->XiCours->GetExistant(plein).DomainePotentiel, DomainePlein);
}

// The fortnights move with the weeks and keep alternating, the week gained at the end
// included; closed weeks belong to neither.
TEST_F(TEssaiChangementDates, LesQuinzainesSuiventLeDecalage) {
    TypeDomaine impaires, paires;
    // Odd weeks go to the first fortnight and even ones to the second, over the 44 weeks of the
    // year. After the shift, old week 44 is the new week 43, and the new week 44 has no old week
    // to take its fortnight from.
    for (uint32_t c = 1; c <= 44; ++c) (c % 2 ? impaires : paires).AjouterCycle(c);
    Annee.SetDomaineFrequence(TypeFrequencePlace::QZ1, impaires);
    Annee.SetDomaineFrequence(TypeFrequencePlace::QZ2, paires);
    UneSemainePlusTard();
    const TypeDomaine a = Annee.GetDomaineFrequence(TypeFrequencePlace::QZ1);
    const TypeDomaine b = Annee.GetDomaineFrequence(TypeFrequencePlace::QZ2);
    const TypeDomaine fermees = Base->RequetesDomaines->DomaineSemainesNonOuvreesAnnee();
    // Old week 3 (fortnight 1) is the new week 2.
    EXPECT_TRUE(a.Contient(2));
    EXPECT_TRUE(b.Contient(1));
    EXPECT_TRUE((a * b).EstVide());
    EXPECT_TRUE((a * fermees).EstVide());
    EXPECT_TRUE((b * fermees).EstVide());
    // Neither fortnight, so the first open week passes the comparison whichever it belongs to.
    int precedente = 0;
    for (uint32_t c = 1; c <= 44; ++c) {
        // Skipping a closed week leaves precedente as it was, so the alternation is checked from
        // one open week to the next, across any closure.
        if (fermees.Contient(c)) continue;
        SCOPED_TRACE(c);
        const int q = a.Contient(c) ? 1 : b.Contient(c) ? 2 : 0;
        // Fatal on purpose: an open week in neither fortnight would make the comparison below
        // meaningless.
        ASSERT_NE(q, 0);
        EXPECT_NE(q, precedente);
        precedente = q;
    }
}

// A placed course keeps its weeks shifted; its memos follow them and the locked weeks move
// too; a memo held only in the old first week goes.
TEST_F(TEssaiChangementDates, MemosEtSemainesVerrouilleesSeDecalent) {
    const uint32_t cours = Cours(Semaines({2, 5, 10}), Pose);
    TypeCours c = Base->XiCours->GetExistant(cours);
    // Cours fills the potential weeks alone; the actual ones are copied by hand so that the shift
    // of DomaineCours can be checked.
    c.DomaineCours = c.DomainePotentiel;
    Base->XiCours->Modifier(cours, c);
    const auto memo = [&](TypeDomaine ADomaine) {
        TypeMemoCours m = Base->XiMemoCours->Defaut();
        m.NumeroCours = cours;
        m.Domaine = ADomaine;
        return Base->XiMemoCours->Creer(m);
    };
    // The first memo follows its course from {2, 5} to {1, 4}; the second was on week 1 alone and
    // has nowhere to go, although its course survives.
    const uint32_t suivi = memo(Semaines({2, 5})), perdu = memo(Semaines({1}));
    Base->ParametresConfiguration->SetDomaineVerrouCycles(Semaines({3}));
    UneSemainePlusTard();
    EXPECT_EQ(Base->XiCours->GetExistant(cours).DomaineCours, Semaines({1, 4, 9}));
    EXPECT_EQ(Base->XiMemoCours->GetExistant(suivi).Domaine, Semaines({1, 4}));
    EXPECT_FALSE(Base->XiMemoCours->Existe(perdu));
    EXPECT_EQ(TypeDomaine(Base->ParametresConfiguration->GetDomaineVerrouCycles().Valeur),
              Semaines({2}));
}

// A cancellation moves with its course's weeks, and its replacement requests with it; a request
// on a week the cancellation no longer holds goes.
TEST_F(TEssaiChangementDates, AnnulationsEtDemandesDeRemplacement) {
    const uint32_t cours = Cours(Semaines({2, 5, 10}), Pose);
    TypeCours c = Base->XiCours->GetExistant(cours);
    c.DomaineCours = c.DomainePotentiel;
    Base->XiCours->Modifier(cours, c);
    TypeAnnulationCours a = Base->XiAnnulationCours->Defaut();
    a.NumeroCours = cours;
    a.GenreCauseAnnulation = cacManuelle;
    // Weeks 5 and 10 are cancelled out of the three held, and become 4 and 9.
    a.DomaineAnnulation = Semaines({5, 10});
    const uint32_t annulation = Base->XiAnnulationCours->Creer(a);
    const uint32_t prof = Base->XiProfesseur->Creer(
        Base->NouveauProfesseur(QStringLiteral("Durand"), QStringLiteral("L")));
    const uint32_t suivie =
        Base->XiInfosDemandeRemplacement->Creer({0, annulation, 5, prof, false, 0});
    const uint32_t horsAnnulation =
        Base->XiInfosDemandeRemplacement->Creer({0, annulation, 3, prof, false, 0});
    UneSemainePlusTard();
    EXPECT_EQ(Base->XiAnnulationCours->GetExistant(annulation).DomaineAnnulation, Semaines({4, 9}));
    EXPECT_EQ(Base->XiInfosDemandeRemplacement->GetExistant(suivie).SemaineRemplacement, 4u);
    EXPECT_FALSE(Base->XiInfosDemandeRemplacement->Existe(horsAnnulation));
}

// Substitutes and their links move with the weeks of the course they stand in for.
TEST_F(TEssaiChangementDates, SubstitutsEtLiensSeDecalent) {
    const uint32_t normal = Cours(Semaines({2, 5, 10}), Pose);
    TypeCours c = Base->XiCours->GetExistant(normal);
    c.DomaineCours = c.DomainePotentiel;
    Base->XiCours->Modifier(normal, c);
    const auto substitut = [&](TypeDomaine ADomaine) {
        TypeCours s = Base->XiCours->Defaut();
        s.StatutCours = EnseignementRemplacement;
        s.Etat = Pose;
        s.DomaineCours = s.DomainePotentiel = ADomaine;
        const uint32_t n = Base->XiCours->Creer(s);
        TypeRelationCoursSubstitut l = Base->XiRelationCoursSubstitut->Defaut();
        l.NumeroCoursNormal = normal;
        l.NumeroCoursSubstitut = n;
        l.Domaine = ADomaine;
        Base->XiRelationCoursSubstitut->Creer(l);
        return n;
    };
    // One substitute for a single week and one for two, both standing in for the same course, so
    // each link must be matched to its own substitute.
    const uint32_t uneSemaine = substitut(Semaines({5})),
                   deuxSemaines = substitut(Semaines({5, 10}));
    UneSemainePlusTard();
    for (const auto &[n, attendu] :
         {std::pair{uneSemaine, Semaines({4})}, std::pair{deuxSemaines, Semaines({4, 9})}}) {
        EXPECT_EQ(Base->XiCours->GetExistant(n).DomaineCours, attendu);
        const TCardinalDynArray liens =
            Base->XiRelationCoursSubstitut->RelationsDuCoursSubstitut(n);
        // The shift must change the link in place: neither lose it nor add a second one beside it.
        ASSERT_EQ(liens.size(), 1);
        EXPECT_EQ(Base->XiRelationCoursSubstitut->GetExistant(liens.first()).Domaine, attendu);
    }
}

// A label keeps its shifted week where the course still shows it: a cancelled week of the normal
// course, a week the substitute is held. One the shift loses, or now on a held week, goes.
TEST_F(TEssaiChangementDates, EtiquettesDesCoursSeDecalent) {
    // Held on four weeks, with 1 and 5 cancelled and 10 taken by the substitute. Week 2 is thus
    // the one week where the normal course really takes place.
    const uint32_t normal = CoursTenu(Semaines({1, 2, 5, 10}));
    Annulation(normal, Semaines({1, 5}));
    const uint32_t substitut = Substitut(normal, Semaines({10}));
    TypeEtiquetteCours e{};
    e.OrigineCreation = OCEC_Utilisateur;
    e.Raison = QStringLiteral("Sortie");
    const uint32_t raison = Base->XiEtiquetteCours->Creer(e);
    const auto etiquette = [&](uint32_t ACours, uint32_t ASemaine) {
        TypeRelationCoursEtiquette r = Base->XiRelationCoursEtiquette->Defaut();
        r.NumeroCours = ACours;
        r.NumeroEtiquetteCours = raison;
        r.Cycle = ASemaine;
        return Base->XiRelationCoursEtiquette->Creer(r);
    };
    struct Cas {
        const char *Nom;
        uint32_t Ligne;
        uint32_t Semaine; // 0: deleted
    };
    // The label rows are created while this array is filled, before the shift. Labels on old weeks
    // 5 and 10 move to 4 and 9. The one on week 2 would land on new week 1, where the course is
    // held, so it goes; the one on week 1 has no new week.
    const Cas cas[] = {
        {"semaine annulée", etiquette(normal, 5), 4},
        {"semaine remplacée", etiquette(normal, 10), 9},
        {"semaine tenue", etiquette(normal, 2), 0},
        {"semaine perdue", etiquette(normal, 1), 0},
        {"substitut tenu", etiquette(substitut, 10), 9},
    };
    UneSemainePlusTard();
    const TXiRelationCoursEtiquette &t = *Base->XiRelationCoursEtiquette;
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Nom);
        // Existence is settled first, and fatally, because GetExistant below needs the row.
        ASSERT_EQ(t.Existe(c.Ligne), c.Semaine != 0);
        if (c.Semaine) {
            EXPECT_EQ(t.GetExistant(c.Ligne).Cycle, c.Semaine);
        }
    }
}

// Automatic closing locks the weeks gone by after a shift and after a cycle grid's new start,
// never after a year sharing no day with the old one. The fixture's year is over: every week.
TEST_F(TEssaiChangementDates, ClotureAutomatiqueApresLeChangement) {
    struct Cas {
        const char *Nom;
        TypeModeGrillesTav Mode;
        double Debut, Fin;
        bool Clos;
    };
    const Cas cas[] = {
        {"semaines décalées", TMG_CycleHebdomadaire, P + 7, D + 7, true},
        {"cycles recalés", TMG_CycleSansFeries, P + 1, D, true},
        {"année disjointe", TMG_CycleHebdomadaire, J(2026, 8, 31), J(2027, 7, 2), false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Nom);
        // The previous case left its own dates, grid and locks, so all of them are put back here,
        // and the date queries are invalidated once dates and grid are both in place.
        Annee.SetPremiereDate(P);
        Annee.SetDerniereDate(D);
        Base->ParametresGrille->SetGrillesTavEnCycle(c.Mode);
        Base->RequetesDatesCycles->Invalider();
        Base->ParametresConfiguration->SetClotureAutomatiqueVerrouCycles(true);
        // The locks start empty, so any locked week found afterwards was put there by the change
        // itself.
        Base->ParametresConfiguration->SetDomaineVerrouCycles(TypeDomaine());
        Changer(c.Debut, c.Fin);
        TypeDomaine toutes;
        // Built after the change because the number of weeks depends on the new dates and grid.
        toutes.AjouterIntervalle(1, uint32_t(Base->RequetesDatesCycles->NombreSemaines()));
        EXPECT_EQ(TypeDomaine(Base->ParametresConfiguration->GetDomaineVerrouCycles().Valeur),
                  c.Clos ? toutes : TypeDomaine());
    }
}

// A new year sharing no day with the old one: weeks keep their numbers, memos and locked weeks
// go, and the label follows the calendar years.
TEST_F(TEssaiChangementDates, NouvelleAnneeDisjointe) {
    const uint32_t cours = Cours(Semaines({2, 5}));
    TypeMemoCours m = Base->XiMemoCours->Defaut();
    m.NumeroCours = cours;
    // Week 2 would survive a shift of one week, so the memo's loss comes from the break between
    // the two years and not from its position.
    m.Domaine = Semaines({2});
    Base->XiMemoCours->Creer(m);
    Base->ParametresConfiguration->SetDomaineVerrouCycles(Semaines({3}));
    // The old year ends on 3 July 2026 and the new one starts on 31 August, so there is no common
    // day from which to count a shift.
    Changer(J(2026, 8, 31), J(2027, 7, 2));
    EXPECT_EQ(Base->XiCours->GetExistant(cours).DomainePotentiel, Semaines({2, 5}));
    EXPECT_TRUE(Base->XiMemoCours->TousLesNumeros().isEmpty());
    EXPECT_EQ(TypeDomaine(Base->ParametresConfiguration->GetDomaineVerrouCycles().Valeur),
              TypeDomaine());
    EXPECT_EQ(Annee.GetAnneeScolaire(), QStringLiteral("2026-2027"));
}

} // namespace

namespace {

// Four-day cycles: they start on the year's first date, not on a Monday.
struct TEssaiCycles : TEssaiChangementDates {
    // The parent constructor has already set the dates and N. The grid is changed afterwards,
    // which is why the date queries are invalidated a second time.
    TEssaiCycles() {
        Base->ParametresGrille->SetGrillesTavEnCycle(TMG_CycleSansFeries);
        Base->ParametresGrille->SetJoursOuvresParCycle(4);
        Base->RequetesDatesCycles->Invalider();
    }
};

// The cycles no longer follow the weeks: substitutes and cancellations go; history courses
// and memos stay, on their own and as a step of the change.
TEST_F(TEssaiCycles, PremiereDateDecaleeSupprimeLesRemplacements) {
    // The first pass calls the routine directly, the second reaches the same result through a
    // change of first date by one day.
    for (const bool parLeChangement : {false, true}) {
        SCOPED_TRACE(parLeChangement ? "changement de dates" : "routine seule");
        // Each pass starts from P, and the rows it needs are created after this, with the queries
        // already up to date.
        Annee.SetPremiereDate(P);
        Base->RequetesDatesCycles->Invalider();
        const uint32_t normal = CoursTenu(Semaines({2, 5}));
        const uint32_t substitut = Substitut(normal, Semaines({5}));
        const uint32_t historique = CoursTenu(Semaines({2}), EnseignementHistorique);
        Annulation(normal, Semaines({5}));
        const uint32_t memo = Memo(historique, Semaines({2}));
        if (parLeChangement)
            Changer(P + 1, D);
        else
            SupprimerCoursDeRemplacement(*Base);
        EXPECT_FALSE(Base->XiCours->Existe(substitut));
        EXPECT_TRUE(Base->XiAnnulationCours->TousLesNumeros().isEmpty());
        EXPECT_TRUE(Base->XiCours->Existe(historique));
        // The memo is checked after the routine alone; the pass through the whole change asserts
        // nothing about it.
        if (!parLeChangement) {
            EXPECT_TRUE(Base->XiMemoCours->Existe(memo));
        }
    }
}

TEST_F(TEssaiCycles, TropDeCyclesRefuse) {
    const TInstantaneBase avant = SansJournal(Instantane());
    try {
        // The same 364 days pass in LimitesAcceptees with weekly cycles. Cycles of four open days
        // are shorter, so the same span holds more of them, and it is their number that is refused
        // here, not the length.
        Changer(P, P + 363);
        ADD_FAILURE() << "accepté";
    } catch (const EOperationNonApplicable &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Nombre de semaines ou cycles trop grand pour l'année scolaire"));
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, SansJournal(Instantane())), QString());
    // The journal flag was left off, yet the failure is recorded.
    EXPECT_EQ(Entrees(IBR_Echec), 1);
}

// The first date moves one day while courses exist: the cycles cannot shift as a whole, so a
// lateness keeps its cycle and day. Wednesday 10 September was day 3 of cycle 2; with cycles
// from Tuesday 2 September, day 3 of cycle 2 is Thursday 11 September.
TEST_F(TEssaiCycles, PremiereDateDecaleeRecaleJourParJour) {
    // No assertion before the change uses it, but its presence matters: this is the case of a base
    // that already has courses.
    const uint32_t cours = Cours(Semaines({2, 3}));
    TypeRetard r;
    Base->XiRetard->ValeursParDefautDe(r);
    r.NumeroEleve = Eleve;
    r.NumeroMotif = r.NumeroMotifParent = MotifRetard;
    // The number stays the same while the day changes: day 9 counted from 1 September is the 10th,
    // and counted from 2 September it is the 11th.
    r.Place = 9 * N + 1;
    const uint32_t retard = Base->XiRetard->Creer(r);
    TypeTravailAFaire t = Base->XiTravailAFaire->Defaut();
    // The quarter day is the time of day, and it must survive the move to the next date.
    t.Date = J(2025, 9, 10) + 0.25;
    const uint32_t travail = Base->XiTravailAFaire->Creer(t);
    const uint32_t exclusion = Punition(GP_ExclusionCours, J(2025, 9, 10), 9 * N + 1);
    const uint32_t refusee = Punition(GP_ExclusionCours, J(2025, 9, 10), 9 * N + 2);
    // Refuses the change of place only. The fake's deletion does not look at this list, so the
    // service can still delete the row.
    Punitions->Refuses = {refusee};
    Changer(P + 1, D);
    EXPECT_EQ(Base->RequetesDatesCycles->DateDebutAnnee(), P + 1);
    EXPECT_EQ(Base->XiRetard->GetExistant(retard).Place, 9 * N + 1);
    EXPECT_EQ(Base->XiTravailAFaire->GetExistant(travail).Date, J(2025, 9, 11) + 0.25);
    // A course exclusion moved day by day: its lesson place and its day follow; one whose
    // move is refused goes, and the change goes on.
    EXPECT_EQ(Base->XiPunition->GetExistant(exclusion).PlaceDemandee, 9 * N + 1);
    EXPECT_EQ(Base->XiPunition->GetExistant(exclusion).DateDemande, J(2025, 9, 11));
    EXPECT_FALSE(Base->XiPunition->Existe(refusee));
    // A new year, not a shift: the course keeps its weeks.
    EXPECT_EQ(Base->XiCours->GetExistant(cours).DomainePotentiel, Semaines({2, 3}));
}

// A year handed down by the education authority: every establishment of the base takes its
// name, the year its dates (its rows following) and the holidays their new days, together; a
// refused date change leaves the names and the holidays as they were.
TEST_F(TEssaiChangementDates, AnneeEtFeriesDeLAcademie) {
    const TXiEtablissementBase &bases = *Base->XiEtablissementBase;
    ASSERT_FALSE(bases.TousLesNumeros().empty());
    // Goes from each row of the base's establishments to the establishment it points to and reads
    // its name. It is called again after each change, so the values are always fresh.
    const auto academies = [&] {
        QStringList r;
        for (const uint32_t n : bases.TousLesNumeros())
            r << Base->XiEtablissement->GetExistant(bases.GetExistant(n).NumeroEtablissement)
                     .Academie;
        return r;
    };
    const QStringList avant = academies();
    // Clears the holidays already in the base, so that the count of one below can be exact. This
    // precedes the snapshot.
    for (const uint32_t n : Base->XiJourFerie->TousLesNumeros()) Base->XiJourFerie->Supprimer({n});
    const auto feries = Service<IServiceJourFerie>();
    // From 26 October to 2 November 2025, well inside both the old year and the new one.
    const std::vector<TypeIntervalDateTime> toussaint{{P + 55, P + 62}};
    bool deposes = true;
    // Filled in advance with one pupil, so that the empty list at the end proves a successful call
    // resets it.
    TypePartiesAvecDatesDEleveDynArray erreurs{TypePartiesAvecDatesDEleve{Eleve, {}}};

    const TInstantaneBase instantane = SansJournal(Instantane());
    try {
        // The dates are passed in reverse order to cause the refusal. The list before toussaint
        // holds the holidays to remove and toussaint those to add, as the last call of this test
        // shows by swapping them.
        feries->ModifierAnneeScolaireEtFeriesDeLAcademie(QStringLiteral("Académie de Lyon"), D, P,
                                                         {}, toussaint, false, false, false, false,
                                                         {}, deposes, erreurs);
        ADD_FAILURE() << "accepté";
    } catch (const EOperationNonApplicable &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Date de début d'année postérieure à la date de fin d'année"));
    }
    EXPECT_EQ(TInstantaneBase::Difference(instantane, SansJournal(Instantane())), QString());
    EXPECT_EQ(academies(), avant);

    // Day 17 of the old year, written as 10 + 7 so that the expected place after the shift, 10 *
    // N, can be read directly.
    const uint32_t absence = Absence(10 * N + 7 * N, 10 * N + 7 * N + 2);
    feries->ModifierAnneeScolaireEtFeriesDeLAcademie(QStringLiteral("Académie de Lyon"), P + 7,
                                                     D + 7, {}, toussaint, false, false, false,
                                                     false, {}, deposes, erreurs);
    EXPECT_EQ(academies(), QStringList(avant.size(), QStringLiteral("Académie de Lyon")));
    EXPECT_EQ(Annee.GetPremiereDate(), P + 7);
    EXPECT_EQ(Annee.GetDerniereDate(), D + 7);
    EXPECT_EQ(PlacesAbsence(absence), std::make_pair(10 * N, 10 * N + 2));
    ASSERT_EQ(Base->XiJourFerie->NombreArticles(), 1u);
    const TypeJourFerie h =
        Base->XiJourFerie->GetExistant(Base->XiJourFerie->TousLesNumeros().front());
    // Holidays are given as calendar dates and stored as received: the move of the year does not
    // shift them.
    EXPECT_EQ(std::make_pair(h.DateDebut, h.DateFin), std::make_pair(P + 55, P + 62));
    EXPECT_TRUE(erreurs.isEmpty());

    // No name and the same dates: only the holidays change.
    feries->ModifierAnneeScolaireEtFeriesDeLAcademie(QString(), P + 7, D + 7, toussaint, {}, false,
                                                     false, false, false, {}, deposes, erreurs);
    EXPECT_EQ(academies(), QStringList(avant.size(), QStringLiteral("Académie de Lyon")));
    EXPECT_EQ(Base->XiJourFerie->NombreArticles(), 0u);
    EXPECT_EQ(PlacesAbsence(absence), std::make_pair(10 * N, 10 * N + 2));
}

} // namespace
