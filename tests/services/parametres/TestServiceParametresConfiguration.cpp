#include "services/contrats/ServicesAutourDesParametres.h"
#include "services/parametres/EssaiParametres.h"
#include "services/parametres/ServiceParametresConfiguration.h"
#include "services/socle/ProxyServiceLocal.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesDatesCycles.h"

#include "core/dates/Calendrier.h"
#include "core/dates/DateHeure.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Writes the template, refusing the one it is told.
class TFauxServiceBulletin : public TServiceDizudo, public IServiceBulletin {
    TAV_INTERFACES(TFauxServiceBulletin, TServiceDizudo, IServiceBulletin)
    TAV_CLASSE(TFauxServiceBulletin, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    void Modifier(uint32_t ANumeroBulletin, const TypeBulletin &ABulletin) override {
        // Thrown before the write, so the refused template is untouched here; undoing templates
        // written earlier in the same operation is left to the caller.
        if (ANumeroBulletin == Refuse) throw EEtapeRefusee(u"modèle refusé"_s);
        BaseViVur()->XiBulletin->Modifier(ANumeroBulletin, ABulletin);
    }
    // Zero is the starting value, and the ECTS test puts it back to lift the refusal.
    uint32_t Refuse = 0;

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceBulletin::IID));
    }
};

// Shared by the whole file and not reset between tests, so a test that depends on the time sets it
// before calling the service.
double Horloge = 0;
TDateTime HorlogeEssai() { return Horloge; }

// A year from 1 September 2021 to 1 July 2022.
struct TAnneeEssai {
    explicit TAnneeEssai(TBaseViVur &ABase) {
        ABase.ParametresAnnee->SetPremiereDate(TMethodesCalendrier::EncoderDate(2021, 9, 1));
        ABase.ParametresAnnee->SetDerniereDate(TMethodesCalendrier::EncoderDate(2022, 7, 1));
    }
};

struct TEssaiConfiguration : TEssaiParametres {
    // Members are initialised in declaration order, so the year is set on the base before the
    // service is looked up.
    TAnneeEssai Annee{*Base};
    TParametresConfiguration &Bloc = *Base->ParametresConfiguration;
    // The registry's, found as the calculation finds it, in the base's extensions.
    TPtr<IServiceParametresConfiguration> Interface = Extension();
    // The same object as Interface, seen as its concrete class; the cast gives null if the
    // registry returns another implementation.
    TPtr<TServiceParametresConfiguration> Service{
        dynamic_cast<TServiceParametresConfiguration *>(Interface.get())};
    TRequetesDatesCycles &Dates = *Base->RequetesDatesCycles;
    // Installs the test clock and keeps the previous source, which the destructor puts back so
    // that later tests don't read Horloge.
    TSourceMaintenant Avant = DefinirSourceMaintenant(&HorlogeEssai);

    ~TEssaiConfiguration() override { DefinirSourceMaintenant(Avant); }

    TPtr<IServiceParametresConfiguration> Extension() const {
        TPtr<IServiceParametresConfiguration> r;
        // ASSERT_TRUE can't be used in a function that returns a value, so a failed lookup is
        // recorded and r is returned anyway.
        EXPECT_TRUE(Base->TryGetExtension(r));
        return r;
    }

    uint32_t Bulletin(const QString &ANom, bool AECTS) {
        const auto b = std::make_unique<TypeBulletin>();
        // Defaults come first, so the name and the ECTS flag set next are not overwritten by them.
        Base->XiBulletin->ValeursParDefautDe(*b);
        b->Nom = ANom;
        b->AfficherECTS = AECTS;
        return Base->XiBulletin->Creer(*b);
    }
};

TEST_F(TEssaiConfiguration, DateDEffetMinimumDansLAnneeOuSpeciale) {
    const double debut = Dates.DateDebutAnnee(), fin = Dates.DateFinAnnee();
    ASSERT_LT(debut, fin);
    const TInstantaneBase avant = Instantane();
    try {
        // One day past the end is refused. ADD_FAILURE is reached only if nothing was thrown, and
        // the try block is there to check the message as well as the type.
        Service->ModifierDateEffetMinimum(fin + 1, true);
        ADD_FAILURE();
    } catch (const EErreurDateEffetMinHorsAnneeScolaire &e) {
        EXPECT_EQ(e.Message(), u"Date d'effet minimum hors année scolaire"_s);
    }
    EXPECT_THROW(Service->ModifierDateEffetMinimum(debut - 0.5, false),
                 EErreurDateEffetMinHorsAnneeScolaire);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());

    // -2 lies outside the year, yet it is accepted and stored as it is: a special value escapes
    // the range check.
    Service->ModifierDateEffetMinimum(-2, true);
    EXPECT_EQ(Bloc.GetDateEffetMinimum(), -2);
    EXPECT_TRUE(Bloc.GetDateEffetFixe());
    // The time of day is dropped: debut + 10.75 is stored as debut + 10.
    Service->ModifierDateEffetMinimum(debut + 10.75, false);
    EXPECT_EQ(Bloc.GetDateEffetMinimum(), debut + 10);
    EXPECT_FALSE(Bloc.GetDateEffetFixe());
}

TEST_F(TEssaiConfiguration, NumeroDeCourrier) {
    Service->ModifierNumeroCourrier(41);
    Service->IncrementerNumeroCourrier();
    Service->IncrementerNumeroCourrier();
    EXPECT_EQ(Bloc.GetNumeroCourrier(), 43u);
}

// Automatic closing adds the cycles before the current one and never unlocks one.
TEST_F(TEssaiConfiguration, ClotureAutomatiqueDesCycles) {
    // Cycle 10 lies ahead of the current one, so its presence in the later results shows that
    // closing adds to the locked set and doesn't replace it.
    const TypeDomaine dix = TypeDomaine::FromArray({10});
    Interface->ModifierDomaineVerrouillageCycles(dix);
    Horloge = Dates.DateDebutAnnee() + 4 * 7 + 1; // in cycle 5
    Service->ModifierClotureAutomatiqueCycles(false);
    EXPECT_EQ(Bloc.GetDomaineVerrouCycles(), dix);
    // Switching the option on closes cycles at once: 29 days after the start, four full weeks have
    // passed, so 1 to 4 join 10.
    Service->ModifierClotureAutomatiqueCycles(true);
    EXPECT_EQ(Bloc.GetDomaineVerrouCycles(), TypeDomaine::FromArray({1, 2, 3, 4, 10}));

    // Before the year starts no cycle is past, so the update leaves the set alone. Automatic
    // closing is still on from the call above.
    Horloge = Dates.DateDebutAnnee() - 3;
    Service->ModifierDomaineVerrouillageCycles(dix);
    Service->MAJCyclesCloturesSiClotureAutomatique();
    EXPECT_EQ(Bloc.GetDomaineVerrouCycles(), dix);
    Horloge = Dates.DateFinAnnee() + 3;
    Service->MAJCyclesCloturesSiClotureAutomatique();
    TypeDomaine toutes;
    toutes.AjouterIntervalle(1, uint32_t(Dates.NombreSemaines()));
    EXPECT_EQ(Bloc.GetDomaineVerrouCycles(), toutes);
}

TEST_F(TEssaiConfiguration, SansECTSLesModelesNeLAffichentPlus) {
    // Has to exist before the lookup by IID below, which must return this object for the cast to
    // succeed.
    Creer<TFauxServiceBulletin>(&Liste, Base.get());
    const auto bulletins =
        Interroger<IServiceBulletin>(GetServiceBaseDeGuid(*Base, IServiceBulletin::IID));
    auto *faux = dynamic_cast<TFauxServiceBulletin *>(bulletins.get());
    ASSERT_TRUE(faux);
    const uint32_t a = Bulletin(u"A"_s, true), b = Bulletin(u"B"_s, false),
                   c = Bulletin(u"C"_s, true);
    Bloc.SetGestionECTS(true);
    const auto ects = [&](uint32_t N) { return Base->XiBulletin->GetExistant(N).AfficherECTS; };

    // Switching ECTS on leaves the templates that show it unchanged; only switching it off
    // rewrites them.
    Service->ModifierGestionECTS(true);
    EXPECT_TRUE(ects(a));
    EXPECT_TRUE(ects(c));

    // A refusal of the second template leaves the flag and the first template as they were.
    faux->Refuse = c;
    const TInstantaneBase avant = Instantane();
    EXPECT_THROW(Service->ModifierGestionECTS(false), EEtapeRefusee);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());

    faux->Refuse = 0;
    // The same call goes through once the refusal is lifted, clearing the flag and both templates
    // that showed ECTS.
    Service->ModifierGestionECTS(false);
    EXPECT_FALSE(Bloc.GetGestionECTS());
    EXPECT_FALSE(ects(a));
    EXPECT_FALSE(ects(b));
    EXPECT_FALSE(ects(c));
}

} // namespace
