/*
 * Checks the service that edits the contact settings of a base: reference country, telephone mask
 * and dialling code. The fixture puts known values in the settings block and sets up a fake
 * contact-details service beside the real service under test. Each test calls the real service,
 * then reads the block back and, where the dialling code is concerned, looks at what the fake
 * recorded. The code can change alone or together with the stored telephone numbers; in the second
 * case both services take part, and a refusal by the fake must leave the whole base as it was.
 */
#include "services/contrats/ServicesAutourDesParametres.h"
#include "services/parametres/EssaiParametres.h"
#include "services/parametres/ServiceParametresContact.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/support/FauxServicesCours.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/parametres/ParametresContact.h"

namespace {

// Records the rewrites of the telephone numbers; refuses when told.
class TCoordonneesEssai : public TFauxServiceCours, public IServiceCoordonnees {
    TAV_INTERFACES(TCoordonneesEssai, TFauxServiceCours, IServiceCoordonnees)
    TAV_CLASSE(TCoordonneesEssai, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    // Writes first and refuses last, so that a refusal arrives when the base has already been
    // changed. A version that refused before writing would let the refusal test pass without any
    // rollback taking place.
    TPtr<IResultat> MettreAJourIndicatifsTelephonique(const QString &AAncien,
                                                      const QString &ANouvel,
                                                      TypeOptionOperationTableau) override {
        // The base's own contact rows stand in for by the block's mask.
        BaseViVur()->ParametresContact->SetMasqueTelephonique(ANouvel);
        // One string per call, old code then new code, so a test can check both the arguments and
        // the number of calls in a single comparison.
        Appels.append(AAncien + QStringLiteral(" -> ") + ANouvel);
        Refus();
        return nullptr;
    }
    // The contact block never touches single rows: a call is a fault.
    void CreerSurModele(TypeCoordonnees &, uint32_t &) override { Hors(); }
    void ModifierSurModele(uint32_t, TypeCoordonnees &) override { Hors(); }
    void FaireSurChangement(uint32_t, uint32_t, bool) override { Hors(); }
    void Supprimer(uint32_t) override { Hors(); }
    void ModifierAdresse1(uint32_t, const QString &) override { Hors(); }
    void ModifierAdresse2(uint32_t, const QString &) override { Hors(); }
    void ModifierAdresse3(uint32_t, const QString &) override { Hors(); }
    void ModifierAdresse4(uint32_t, const QString &) override { Hors(); }
    void ModifierCodePostal(uint32_t, const QString &) override { Hors(); }
    void ModifierNumeroVille(uint32_t, uint32_t) override { Hors(); }
    void ModifierNumeroDepartement(uint32_t, uint32_t) override { Hors(); }
    void ModifierNumeroPays(uint32_t, uint32_t) override { Hors(); }
    void ModifierNumeroProvince(uint32_t, uint32_t) override { Hors(); }
    void ModifierAdressePrivee(uint32_t, bool) override { Hors(); }
    void ModifierTelephoneFixe(uint32_t, const TypeTelephone &) override { Hors(); }
    void ModifierTelephonePortable(uint32_t, const TypeTelephone &) override { Hors(); }
    void ModifierAutreTelephone(uint32_t, const TypeTelephone &) override { Hors(); }
    void ModifierSMSAutorise(uint32_t, bool) override { Hors(); }
    void ModifierEmailAutorise(uint32_t, bool) override { Hors(); }
    void ModifierCourrierPapierAutorise(uint32_t, bool) override { Hors(); }
    void ModifierSiteInternet(uint32_t, const QString &) override { Hors(); }
    void ModifierEmail(uint32_t, const QString &, bool) override { Hors(); }
    TPtr<IResultat> ModifierNumeroVilleTableau(std::span<const uint32_t>, uint32_t,
                                               TypeOptionOperationTableau) override {
        Hors();
    }
    TPtr<IResultat> ModifierNumeroPaysTableau(std::span<const uint32_t>, uint32_t,
                                              TypeOptionOperationTableau) override {
        Hors();
    }
    // Being noreturn, it lets the overrides above that return a pointer end without a return
    // statement. The exception it throws is the same class as the one expected from a refusal.
    [[noreturn]] static void Hors() { throw EEtapeRefusee(QStringLiteral("ligne de contact")); }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceCoordonnees::IID));
    }
};

// The members are initialised in the order they are declared, after the base struct has built the
// base and the service list that they use.
struct TEssaiContact : TEssaiParametres {
    TParametresContact &Bloc = *Base->ParametresContact;
    TPtr<IServiceParametresContact> Contact = Service<IServiceParametresContact>();
    TPtr<TCoordonneesEssai> Coordonnees = ::Creer<TCoordonneesEssai>(&Liste, Base.get());

    // Fixed starting values: the refusal test relies on +33 being the code that must still be
    // there at the end.
    TEssaiContact() {
        Bloc.SetIndicatifTelephonique(QStringLiteral("+33"));
        Bloc.SetMasqueTelephonique(QStringLiteral("## ## ## ## ##"));
    }
};

TEST_F(TEssaiContact, IndicatifSeulOuAvecLesCoordonnees) {
    Contact->ModifierIndicatifTelephonique(QStringLiteral("+32"), false);
    EXPECT_EQ(Bloc.GetIndicatifTelephonique(), QStringLiteral("+32"));
    EXPECT_TRUE(Coordonnees->Appels.isEmpty());

    // The old code passed on must be the one stored by the call above: +32 and not the fixture's
    // +33.
    Contact->ModifierIndicatifTelephonique(QStringLiteral("+41"), true);
    EXPECT_EQ(Bloc.GetIndicatifTelephonique(), QStringLiteral("+41"));
    EXPECT_EQ(Coordonnees->Appels, QStringList{QStringLiteral("+32 -> +41")});
}

// A refused rewrite takes back both the contact details and the code.
TEST_F(TEssaiContact, UnRefusDesCoordonneesGardeLIndicatif) {
    Coordonnees->Refuser = true;
    // Taken just before the call, so the comparison covers the call alone. It also covers the
    // telephone mask, which the fake overwrites with +41 before it refuses.
    const TInstantaneBase avant = Instantane();
    EXPECT_THROW(Contact->ModifierIndicatifTelephonique(QStringLiteral("+41"), true),
                 EEtapeRefusee);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    EXPECT_EQ(Bloc.GetIndicatifTelephonique(), QStringLiteral("+33"));
}

TEST_F(TEssaiContact, EcrituresSimples) {
    // The journal has to be attached before the first write, since the test counts what the writes
    // add to it.
    Journaliser(Bloc);
    Contact->ModifierPaysReferent(QStringLiteral("Belgique"));
    Contact->ModifierMasqueTelephonique(QStringLiteral("### ## ## ##"));
    EXPECT_EQ(Bloc.GetPaysReferent(), QStringLiteral("Belgique"));
    EXPECT_EQ(Bloc.GetMasqueTelephonique(), QStringLiteral("### ## ## ##"));
    // Counted after both real changes; storing the same country a second time must add no entry.
    const qsizetype dits = Journal->FChangements.size();
    Contact->ModifierPaysReferent(QStringLiteral("Belgique"));
    EXPECT_EQ(Journal->FChangements.size(), dits);
}

} // namespace
