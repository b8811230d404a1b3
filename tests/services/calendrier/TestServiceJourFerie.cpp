/*
 * Drives the service that edits the holidays of a school year and carries the effects to the
 * substitution, frequency and period services. Two fakes write a word per call into one shared
 * journal, which shows the order: the lock first, the unlocking last, the rest in between. Most
 * checks read the holiday table back as sorted tuples of start, end and label. The tests cover
 * merging and cutting of intervals, the bounds of the year, locked weeks, a refusal that must
 * restore everything, and the periods in cycles without holidays.
 */
#include "services/calendrier/EssaiCalendrier.h"
#include "services/calendrier/ServiceJourFerie.h"
#include "services/contrats/ServicesAutourDesFeries.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/support/AllerRetourService.h"
#include "services/support/InstantaneBase.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/BaseEcoleEssai.h"
#include "school/base/BaseViVur.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesDatesCycles.h"

#include "core/dates/Calendrier.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

// August falls in 2026, after the year's last day; a date in August 2025 has to be encoded
// directly.
TDateTime JourAn(int32_t AMois, int32_t AJour) {
    return TMethodesCalendrier::EncoderDate(AMois >= 9 ? 2025 : 2026, AMois, AJour);
}

// The calls the holiday service makes of the others, in order.
struct TJournal {
    QStringList Appels;
};

class TFauxSubstituts : public TServiceDizudo, public IServiceSubstitutFeries {
    TAV_INTERFACES(TFauxSubstituts, TServiceDizudo, IServiceSubstitutFeries)
    TAV_CLASSE(TFauxSubstituts, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    // Has to be set before the first call, since the methods use it without a test for null; the
    // fixture does so as soon as the fake is created.
    TJournal *Journal = nullptr;
    void VerrouillerMaintienDeCoursCoEnseignement() override { Journal->Appels << "verrou"; }
    void DeverrouillerMaintienDeCoursCoEnseignement() override { Journal->Appels << "deverrou"; }
    void SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(
        const TDateTime &, const TDateTime &, const TypeCausesAnnulationCours &) override {
        Journal->Appels << "substituts";
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceSubstitutFeries::IID));
    }
};

// Refuses when asked to.
class TFauxFrequences : public TServiceDizudo, public IServiceGestionFrequencesFeries {
    TAV_INTERFACES(TFauxFrequences, TServiceDizudo, IServiceGestionFrequencesFeries)
    TAV_CLASSE(TFauxFrequences, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    TJournal *Journal = nullptr;
    bool Refuser = false;
    void MajDomainesFrequencesApresModifCyclesFeries(const TypeDateEffet &, const TypeDomaine &,
                                                     const TypeDomaine &, bool, bool,
                                                     bool &ADesCoursDepositionnes) override {
        // Written before the possible refusal, so the journal shows that the service was reached
        // even when the call throws.
        Journal->Appels << "frequences";
        if (Refuser) throw EArgumentInvalide(QStringLiteral("Fréquences refusées"));
        // Lets a test see that the caller's flag is passed through from here: no course is really
        // displaced.
        ADesCoursDepositionnes = true;
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceGestionFrequencesFeries::IID));
    }
};

using TFerie = std::tuple<TDateTime, TDateTime, QString>;

struct TEssaiJourFerie : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceJourFerie> Service;
    TPtr<TFauxFrequences> Frequences;
    // The fakes hold a raw pointer to this journal, which is the first member to be destroyed, so
    // the destructor body has to let them go beforehand.
    TJournal Journal;

    TEssaiJourFerie() {
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceJourFerie>(&Liste, Base.get());
        ::Creer<TFauxSubstituts>(&Liste, Base.get())->Journal = &Journal;
        Frequences = ::Creer<TFauxFrequences>(&Liste, Base.get());
        Frequences->Journal = &Journal;
        Service = Liste.GetService<IServiceJourFerie>();
        Base->ParametresAnnee->SetPremiereDate(JourAn(9, 1));
        Base->ParametresAnnee->SetDerniereDate(JourAn(7, 4));
        // Comes after both bounds are set, so that the date queries do not go on answering from
        // the former ones.
        Base->RequetesDatesCycles->Invalider();
        TXiJourFerie &feries = *Base->XiJourFerie;
        // The tests compare the whole table with exact lists, so it has to start empty.
        for (const uint32_t n : feries.TousLesNumeros()) feries.Supprimer({n});
    }
    ~TEssaiJourFerie() override {
        Service.reset();
        Frequences.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // Writes straight to the table, with no merging, cutting or check against the year, so a test
    // can store a holiday that overruns the bounds.
    void Ferie(TDateTime ADebut, TDateTime AFin, const QString &ALibelle = QString()) {
        TypeJourFerie h = Base->XiJourFerie->Defaut();
        h.DateDebut = ADebut;
        h.DateFin = AFin;
        h.Libelle = ALibelle;
        Base->XiJourFerie->Creer(h);
    }
    std::vector<TFerie> Feries() const {
        std::vector<TFerie> r;
        const TXiJourFerie &t = *Base->XiJourFerie;
        for (const uint32_t n : t.TousLesNumeros())
            r.push_back(
                {t.GetExistant(n).DateDebut, t.GetExistant(n).DateFin, t.GetExistant(n).Libelle});
        // Row order is not under test, so rows are put in order of start, then end, then label.
        // Unlike a set, the vector keeps duplicates, so a holiday left twice would show.
        std::sort(r.begin(), r.end());
        return r;
    }
    void Changer(std::vector<TypeIntervalDateTime> ARetirer,
                 std::vector<TypeIntervalDateTime> AAjouter, bool AAccepterPartiel = false) {
        bool deposes = false;
        Service->ModifierLesDatesFeriees(TypeDateEffet::MakeAnnuelAction, ARetirer, AAjouter,
                                         AAccepterPartiel, false, false, false, {}, deposes);
    }
};

TEST_F(TEssaiJourFerie, AjoutsEtRetraitsFusionnentEtCoupent) {
    const QString toussaint = QStringLiteral("Toussaint");
    struct TCas {
        const char *Nom;
        // Both ends of an interval are inclusive: {2 November, 2 November} is that single day.
        std::vector<TypeIntervalDateTime> Retirer, Ajouter;
        std::vector<TFerie> Apres;
    };
    // One holiday, 1 to 3 November (a Saturday to a Monday).
    const TCas cas[] = {
        {"chevauchant",
         {},
         {{JourAn(11, 3), JourAn(11, 4)}},
         {{JourAn(11, 1), JourAn(11, 4), toussaint}}},
        {"le lendemain",
         {},
         {{JourAn(11, 4), JourAn(11, 4)}},
         {{JourAn(11, 1), JourAn(11, 4), toussaint}}},
        {"les mêmes dates",
         {},
         {{JourAn(11, 1), JourAn(11, 3)}},
         {{JourAn(11, 1), JourAn(11, 3), toussaint}}},
        {"hors de l'année",
         {},
         {{JourAn(8, 10), JourAn(8, 12)}},
         {{JourAn(11, 1), JourAn(11, 3), toussaint}}},
        {"le milieu retiré",
         {{JourAn(11, 2), JourAn(11, 2)}},
         {},
         {{JourAn(11, 1), JourAn(11, 1), toussaint}, {JourAn(11, 3), JourAn(11, 3), QString()}}},
        {"tout retiré", {{JourAn(10, 30), JourAn(11, 5)}}, {}, {}},
    };
    // Adding 3 to 4 November overlaps the holiday and stretches it to the 4th; adding the 4th
    // alone touches its end and gives the same. Taking out the 2nd leaves the 1st with the label
    // and the 3rd with an empty one. Taking out 30 October to 5 November covers it whole and
    // leaves no row.
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.Nom);
        // The writes to Base are undone after each case, otherwise the holiday of one case would
        // still be there in the next. The journal is outside Base and keeps growing, so the checks
        // after the loop see the first and last words of the whole run.
        FaireEtAnnuler(*Base, [&] {
            Ferie(JourAn(11, 1), JourAn(11, 3), toussaint);
            Changer(c.Retirer, c.Ajouter);
            EXPECT_EQ(Feries(), c.Apres);
        });
    }
    // The substitutes are locked and unlocked around every change.
    ASSERT_FALSE(Journal.Appels.isEmpty());
    EXPECT_EQ(Journal.Appels.first(), "verrou");
    EXPECT_EQ(Journal.Appels.last(), "deverrou");
}

TEST_F(TEssaiJourFerie, VerifierPourAnneeCoupeAuxBornes) {
    Ferie(TMethodesCalendrier::EncoderDate(2025, 8, 25), JourAn(9, 3));
    Ferie(JourAn(7, 1), JourAn(7, 10));
    Ferie(JourAn(8, 1), JourAn(8, 20));
    // 25 August to 3 September is cut to start on the 1st, and 1 to 10 July to end on the 4th. 1
    // to 20 August lies wholly after the year and is deleted.
    Service->VerifierPourAnnee(TypeDateEffet::MakeAnnuelAction, false, false, {});
    EXPECT_EQ(Feries(), (std::vector<TFerie>{{JourAn(9, 1), JourAn(9, 3), QString()},
                                             {JourAn(7, 1), JourAn(7, 4), QString()}}));
}

TEST_F(TEssaiJourFerie, SemainesVerrouillees) {
    TRequetesDatesCycles &dates = *Base->RequetesDatesCycles;
    // From lundi, the first day of week 10, the interval used below has three days in week 9
    // (lundi - 3 to lundi - 1) and two in the locked week (lundi and lundi + 1).
    const TDateTime lundi = dates.PremierJourSemaine(10);
    TypeDomaine verrou;
    verrou.AjouterCycle(10);
    Base->ParametresConfiguration->SetDomaineVerrouCycles(verrou);
    // Half in the locked week: nothing without acceptance, the other half with it.
    Changer({}, {{lundi - 3, lundi + 1}});
    // The change is dropped without an exception: a caller that did not accept a partial result
    // finds the table as it was.
    EXPECT_TRUE(Feries().empty());
    Changer({}, {{lundi - 3, lundi + 1}}, true);
    EXPECT_EQ(Feries(), (std::vector<TFerie>{{lundi - 3, lundi - 1, QString()}}));
}

TEST_F(TEssaiJourFerie, UnRefusLaisseToutCommeAvantJusquAuPair) {
    Ferie(JourAn(11, 1), JourAn(11, 3));
    // Taken after the November holiday is stored, so that holiday belongs to the state the refusal
    // has to bring back.
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    Frequences->Refuser = true;
    TAllerRetourService route(Liste, *Base, IServiceJourFerie::IID);
    const TPtr<IServiceJourFerie> pair = route.Client<IServiceJourFerie>();
    // A whole fortnight off: the weeks wholly off change and the frequencies refuse.
    bool deposes = false;
    try {
        // 1 December 2025 is a Monday and the 14th a Sunday, which makes two full weeks. A shorter
        // holiday, with no week wholly off, would not serve to provoke the refusal.
        pair->AjouterUnFerie(TypeDateEffet::MakeAnnuelAction, JourAn(12, 1), JourAn(12, 14), false,
                             false, deposes);
        ADD_FAILURE() << "accepté";
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(), "Fréquences refusées");
    }
    EXPECT_TRUE(Journal.Appels.contains("frequences"));
    // The unlocking has to happen even when an exception passes through the service; without it
    // the last word would be "frequences".
    EXPECT_EQ(Journal.Appels.last(), "deverrou");
    // An empty difference means that no table kept a trace of the refused December holiday.
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());

    Frequences->Refuser = false;
    // The same request made again, now directly and without a refusal, goes through, so the failed
    // attempt left nothing that blocks it.
    Service->AjouterUnFerie(TypeDateEffet::MakeAnnuelAction, JourAn(12, 1), JourAn(12, 14), false,
                            false, deposes);
    EXPECT_TRUE(deposes);
    EXPECT_EQ(Feries().size(), 2u);
}

TEST_F(TEssaiJourFerie, SansRepercutionNAppelleQueLesVerrous) {
    // Both flags start at the opposite of what is expected, so the checks fail if the call does
    // not write them.
    bool partiel = true, modifies = false;
    Service->ModifierLesDatesFerieesSansRepercutionBase(
        {}, std::vector<TypeIntervalDateTime>{{JourAn(12, 1), JourAn(12, 14)}}, false, partiel,
        modifies);
    EXPECT_FALSE(partiel);
    EXPECT_TRUE(modifies);
    // The same fortnight reached the frequency service in the test above; here its word must be
    // missing.
    EXPECT_EQ(Journal.Appels, (QStringList{"verrou", "deverrou"}));
    EXPECT_EQ(Feries().size(), 1u);
}

// An update of the periods that leaves the whole year alone.
class TPeriodesReduites : public TServicePeriodeCalendrier {
    TAV_CLASSE(TPeriodesReduites, TServicePeriodeCalendrier)
public:
    using TServicePeriodeCalendrier::TServicePeriodeCalendrier;
    int Mises = 0;
    // Replaces the inherited update without calling it, and deletes the periods other than the
    // predefined one, so that a single row remains.
    void MettreAJourSurModificationAnneeScolaireEnCours(const TDateTime &, int32_t) override {
        ++Mises;
        TXiPeriodeCalendrier &periodes = *BaseViVur()->XiPeriodeCalendrier;
        for (const uint32_t n : periodes.TousLesNumeros())
            if (n != periodes.NumeroPeriodePredefinie()) periodes.Supprimer({n});
    }
};

// In cycles without holidays, new weeks wholly off move the periods, and their listeners are
// told of it even when the update leaves one period.
TEST_F(TEssaiJourFerie, SansFeriesLesPeriodesSuivent) {
    const auto periodes = ::Creer<TPeriodesReduites>(&Liste, Base.get());
    const auto ecoute = Creer<TEcouteCalendrier>();
    // The listener has to be subscribed before the holiday is added, or it would miss the notice
    // that is counted at the end.
    GetInvocateur<INotifieurCSCache>(*Base->Stockage()->GetGestionnaireInvocateurs())
        ->Abonner(TPtr<IInterface>(ecoute->CommeInterface()));
    Base->ParametresGrille->SetGrillesTavEnCycle(TMG_CycleSansFeries);
    TypePeriodeCalendrier p = Base->XiPeriodeCalendrier->Defaut();
    p.Libelle = QStringLiteral("Trimestre");
    p.DomainePeriode.AjouterCycle(3);
    Base->XiPeriodeCalendrier->Creer(p);
    // Without a second period to delete, the final count of one would prove nothing, so the test
    // stops here if it is missing.
    ASSERT_GT(Base->XiPeriodeCalendrier->NombreArticles(), 1u);

    bool deposes = false;
    Service->AjouterUnFerie(TypeDateEffet::MakeAnnuelAction, JourAn(12, 1), JourAn(12, 14), false,
                            false, deposes);
    EXPECT_TRUE(Journal.Appels.contains("frequences"));
    EXPECT_EQ(periodes->Mises, 1);
    EXPECT_EQ(Base->XiPeriodeCalendrier->NombreArticles(), 1u);
    // Exactly one notice is expected, even though the update left just the predefined period.
    EXPECT_EQ(ecoute->Periodes, 1);
}

} // namespace
