/*
 * Checks three services for a school's session times, its operation history and its connection
 * records. The fixture builds a test school, registers the services in a list and lets each test
 * fetch one by its interface through Service. Tests act through the service and then read the
 * tables of Base directly, so a service is not checked by its own answers. Where a refusal must
 * leave nothing behind, a snapshot taken just before the call is compared with one taken just
 * after.
 */
#include "services/etablissement/ServiceHoraireSession.h"
#include "services/etablissement/ServiceInformationBase.h"
#include "services/etablissement/ServiceInfosConnexion.h"
#include "services/support/InstantaneBase.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/BaseEcoleEssai.h"
#include "school/calendrier/LibelleHoraire.h"

#include "data/tables/coeur/CustomXi.h"

#include "core/dates/DateHeure.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

namespace {

// TDateTime counts in days, so an hour is 1/24 and 8.5 * Heure means 08:30.
constexpr TDateTime Heure = 1.0 / 24;

struct TEssaiEtablissement : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;

    // The base and the services are given plain addresses of fixture members, which the destructor
    // has to undo in time.
    TEssaiEtablissement() {
        Base->SetListeProxies(&Liste);
        Creer<TServiceHoraireSession>(&Liste, Base.get());
        Creer<TServiceInformationBase>(&Liste, Base.get());
        Creer<TServiceInfosConnexion>(&Liste, Base.get());
    }
    ~TEssaiEtablissement() override {
        // The services were made with the address of Base, so they go while it still exists; the
        // base then drops its pointer to Liste before that member is destroyed.
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    template <class I> TPtr<I> Service() { return Liste.GetService<I>(); }

    // Grid places of one hour from 08:00, with their labels.
    void Libelles() {
        Base->ParametresGrille->SetDureeSequence(Heure);
        // With ten places a day, place 0 gets 08:00 and 09:00 and place 9 gets 17:00 and 18:00, so
        // the labelled day ends at 18:00.
        for (uint32_t k = 0; k < Base->ParametresGrille->GetPlacesParJour(); ++k)
            for (const TypePositionPlage p : {H_Debut, H_Fin})
                Base->XiLibelleHoraire->Creer(TypeLibelleHoraire{
                    0, k, p, 8 * Heure + (k + (p == H_Fin ? 1 : 0)) * Heure, {}, true, true});
    }
    // Writes the row straight into the table, which lets a test store a session with 0 places per
    // sequence and see how the service takes it.
    uint32_t Session(uint32_t APlacesParSequence, uint32_t APlaceRelative = 0) {
        TypeSessionConseil s{};
        s.Libelle = QStringLiteral("Session %1").arg(Base->XiSessionConseil->NombreArticles());
        s.DateDebut = 44500;
        s.DateFin = 44510;
        s.PlaceRelativeATav = APlaceRelative;
        s.PlacesParSequence = APlacesParSequence;
        s.DureeParJour = 8;
        s.JoursDansSession = 10;
        s.PlacesDansSession = 80;
        s.NumeroPeriodeNotation = Base->XiPeriodeNotation->TousLesNumeros().value(0);
        return Base->XiSessionConseil->Creer(s);
    }
    // The time starts at 0 and the display flags at {true, false}: a recalculation must replace
    // the first and keep the second.
    uint32_t Horaire(uint32_t ASession, uint32_t APlace, TypePositionPlage APosition) {
        uint32_t n = 0;
        Service<IServiceHoraireSession>()->Creer(ASession, APlace, APosition, 0, {true, false}, n);
        return n;
    }
};

TEST_F(TEssaiEtablissement, HorairesRecalculesDepuisLaGrille) {
    // The expected times below hold only for this grid, so another default stops the test here
    // instead of giving eight misleading failures.
    ASSERT_EQ(Base->ParametresGrille->GetPlacesParSequence(), 1u);
    ASSERT_EQ(Base->ParametresGrille->GetPlacesParJour(), 10u);
    Libelles();
    const uint32_t session = Session(2);
    struct TCas {
        uint32_t Place;
        TypePositionPlage Position;
        TDateTime Attendu;
    };
    // Two session places per grid place: places 0 and 1 share grid place 0, half an hour
    // apart; place 20 falls just after the day (grid place 10), place 22 beyond it.
    const TCas cas[] = {
        {0, H_Debut, 8 * Heure},    {1, H_Debut, 8.5 * Heure}, {1, H_Fin, 9.5 * Heure},
        {7, H_Debut, 11.5 * Heure}, {20, H_Debut, 18 * Heure}, {20, H_Fin, 18.5 * Heure},
        {22, H_Debut, 19 * Heure},  {23, H_Fin, 20 * Heure},
    };
    // Place 7 lies in grid place 7 / 2 = 3 with remainder 1, hence 08:00 + 3 h + 30 min = 11:30.
    // An end inside the day is the grid place's end label plus the same offset (place 1: 09:00 +
    // 30 min), while past the day it is the start plus half an hour (place 20: 18:00 + 30 min).
    QList<uint32_t> numeros;
    for (const TCas &c : cas) numeros.append(Horaire(session, c.Place, c.Position));
    // A time of another session, which must still be 0 after the recalculation of the first.
    const uint32_t autre = Horaire(Session(1), 0, H_Debut);

    Service<IServiceHoraireSession>()->ReinitialiserHorairesPourUneSession(session);
    for (int32_t i = 0; i < numeros.size(); ++i) {
        SCOPED_TRACE(i);
        TypeHoraireSession h;
        Base->XiHoraireSession->LireExistant(numeros[i], h);
        // The times are sums of fractions of a day, so they are compared within 1e-9 day, about
        // 0.09 ms.
        EXPECT_NEAR(h.Horaire, cas[i].Attendu, 1e-9);
        EXPECT_EQ(h.AffichageHeure, (TBooleanArraySortie{true, false}));
    }
    EXPECT_EQ(Base->XiHoraireSession->GetExistant(autre).Horaire, 0);

    // No places per sequence (session or grid): refused, nothing changed.
    const uint32_t sansPlaces = Session(0);
    Horaire(sansPlaces, 0, H_Debut);
    // The first pass has a valid grid and a session without places; the second empties the grid
    // and takes the valid session. Each refusal thus has one possible cause.
    for (const bool grille : {false, true}) {
        if (grille) Base->ParametresGrille->SetPlacesParSequence(0);
        // Taken after the grid setter, so that the comparison covers the service call alone.
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        EXPECT_THROW(Service<IServiceHoraireSession>()->ReinitialiserHorairesPourUneSession(
                         grille ? session : sansPlaces),
                     EArgumentInvalide);
        EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    }
    // A session that is not there changes nothing.
    Service<IServiceHoraireSession>()->ReinitialiserHorairesPourUneSession(9999);
}

TEST_F(TEssaiEtablissement, CreerTableauEtSuppressions) {
    const uint32_t session = Session(1);
    const auto service = Service<IServiceHoraireSession>();
    const uint32_t places[] = {0, 1};
    // Three positions against two places make the first call fail; the second passes a span of the
    // first two.
    const TypePositionPlage positions[] = {H_Debut, H_Fin, H_Debut};
    const TDateTime horaires[] = {0.3, 0.4};
    const TBooleanArraySortie affichages[] = {{true, true}, {false, false}};
    try {
        // FAIL leaves the test when nothing is thrown, and the catch allows the message to be
        // compared too.
        service->CreerTableau(session, places, positions, horaires, affichages);
        FAIL();
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Tableaux de tailles différentes"));
    }
    EXPECT_EQ(Base->XiHoraireSession->NombreArticles(), 0);
    EXPECT_TRUE(
        service->CreerTableau(session, places, std::span(positions, 2), horaires, affichages));
    // The arrays are read in parallel: index 1 gives place 1, H_Fin and 0.4.
    EXPECT_EQ(Base->XiHoraireSession->GetHoraire(session, 1, H_Fin), 0.4);

    // A missing third element: the first two stay deleted in both modes (no transaction).
    for (const TypeOptionOperationTableau option : {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur}) {
        SCOPED_TRACE(int(option));
        // Each pass uses places p to p + 2, so a step of three keeps the two options apart in the
        // one session.
        const uint32_t p = 5 + 3 * uint32_t(option);
        const uint32_t n[] = {Horaire(session, p, H_Debut), Horaire(session, p + 1, H_Debut), 9999,
                              Horaire(session, p + 2, H_Debut)};
        TPtr<IResultat> r;
        if (option == OOT_AnnulerSiErreur) {
            EXPECT_THROW(service->SupprimerTableau(n, option), EResultat);
        } else {
            r = service->SupprimerTableau(n, option);
            const auto partiel = Interroger<IResultatOperationTableau>(r);
            ASSERT_TRUE(partiel);
            EXPECT_EQ(partiel->NumerosEchecs(), QList<uint32_t>{9999});
            EXPECT_EQ(partiel->NombreSucces(), 3);
        }
        EXPECT_FALSE(Base->XiHoraireSession->Existe(n[0]));
        EXPECT_FALSE(Base->XiHoraireSession->Existe(n[1]));
        // The fourth element shows where the work stopped: it survives when the error at 9999 ends
        // the loop, and goes when the loop carries on, which makes three successes.
        EXPECT_EQ(Base->XiHoraireSession->Existe(n[3]), option == OOT_AnnulerSiErreur);
    }
}

TEST_F(TEssaiEtablissement, UneCreationReussieOuvreUnNouvelHistorique) {
    const auto service = Service<IServiceInformationBase>();
    TXiInformationBase &table = *Base->XiInformationBase;
    // Empties the table first, since the previous case left rows, then adds ten imports, which do
    // not clear each other.
    const auto dix = [&] {
        table.Supprimer(table.TousLesNumeros());
        uint32_t n;
        for (int32_t i = 0; i < 10; ++i) service->Creer(IBO_ImportTAV, n);
    };
    struct TCas {
        TypeInfoBaseOperation Operation;
        bool Echec;
        int32_t Reste;
    };
    // A successful creation of the first two kinds clears the ten rows and leaves its own, so 1. A
    // failed one, or another operation, is added to them: 10 + 1 = 11.
    const TCas cas[] = {{IBO_Creation, false, 1},
                        {IBO_CreationSTS, false, 1},
                        {IBO_Creation, true, 11},
                        {IBO_ImportTAV, false, 11},
                        {IBO_CreationSTS2emeEtablissement, false, 11}};
    for (const TCas &c : cas) {
        SCOPED_TRACE(int(c.Operation));
        dix();
        uint32_t n = 0;
        // Read before the call, to hold the stored date between two clock readings.
        const TDateTime avant = Maintenant();
        if (c.Echec)
            service->CreerEnErreur(c.Operation, n);
        else
            service->Creer(c.Operation, n);
        EXPECT_EQ(table.NombreArticles(), c.Reste);
        const TypeInformationBase &i = table.GetExistant(n);
        EXPECT_EQ(i.Operation, c.Operation);
        EXPECT_EQ(i.ResultatOperation, c.Echec ? IBR_Echec : IBR_Ok);
        EXPECT_GE(i.Date, avant);
        EXPECT_LE(i.Date, Maintenant());
        EXPECT_EQ(i.ApplicationInfo.Version.NoVersion, 2017u);
        EXPECT_EQ(i.ApplicationInfo.Version.NoSousRelease, 10u);
    }
    service->ModifierResultatOperation(table.TousLesNumeros().value(0), IBR_Echec);
    // A null result means that there is nothing to report.
    EXPECT_EQ(service->SupprimerToutes(OOT_AnnulerSiErreur), TPtr<IResultat>());
    EXPECT_EQ(table.NombreArticles(), 0);
    EXPECT_THROW(service->Supprimer(1), EExceptionArticleInexistant);
}

TEST_F(TEssaiEtablissement, LaConnexionResteALaPersonne) {
    const auto service = Service<IServiceInfosConnexion>();
    const uint32_t eleve = Base->CreerEleve(QStringLiteral("Martin"));
    uint32_t n = 0;
    service->Creer(GIA_Eleve, eleve, 45000.5, QStringLiteral("10.0.0.1"), n);
    TypeInfosConnexion c = Base->XiInfosConnexion->GetExistant(n);
    // Kept apart because c.Ident is overwritten just below.
    const uint32_t ident = c.Ident;
    c.Ident = ident + 50;
    c.GenreIndividu = GIA_Professeur;
    c.NumeroIndividu = 4242;
    c.AdresseIP = QStringLiteral("10.0.0.2");
    // The model is passed by reference and comes back with its identity fields put back to the
    // stored ones, while the new address is accepted.
    service->ModifierSurModele(n, c);
    EXPECT_EQ(c.Ident, ident);
    EXPECT_EQ(c.GenreIndividu, GIA_Eleve);
    EXPECT_EQ(c.NumeroIndividu, eleve);
    service->ModifierJeton(n, QStringLiteral("jeton"));
    service->ModifierParametres(n, QStringLiteral("p=1"));
    service->ModifierDateDerniereConnexion(n, 45001);
    // Read after the three single-field changes, to show that none of them undid another or
    // touched the identity.
    const TypeInfosConnexion &s = Base->XiInfosConnexion->GetExistant(n);
    EXPECT_EQ(s.Ident, ident);
    EXPECT_EQ(s.GenreIndividu, GIA_Eleve);
    EXPECT_EQ(s.NumeroIndividu, eleve);
    EXPECT_EQ(s.AdresseIP, QStringLiteral("10.0.0.2"));
    EXPECT_TRUE(s.Jeton.MemeValeurQue(QStringLiteral("jeton")));
    EXPECT_EQ(s.Parametres, QStringLiteral("p=1"));
    EXPECT_EQ(s.DerniereConnexion, 45001);
    service->Supprimer(n);
    EXPECT_THROW(service->ModifierAdresseIP(n, {}), EExceptionArticleInexistant);
    EXPECT_THROW(service->Supprimer(n), EExceptionArticleInexistant);
}

} // namespace
