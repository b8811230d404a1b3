/*
 * Exercises the province service against a test base: required name, changes, duplicates and
 * deletion. The fixture registers it beside a contact-details service that can be told to fail,
 * because deleting a province also clears it from the contact rows. That switch lets a test break
 * a deletion halfway, check that nothing was lost, then run the same deletion again to its end.
 * Results are read from the tables themselves.
 */
#include "services/lieux/ServiceProvince.h"
#include "services/responsables/ServiceCoordonnees.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/ResultatOperationTableau.h"

#include "school/BaseEcoleEssai.h"
#include "school/lieux/Coordonnees.h"

#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// The contact service, refusing its province change when told to.
class TCoordonneesRefusables : public TServiceCoordonnees {
public:
    using TServiceCoordonnees::TServiceCoordonnees;
    bool Refuser = false;
    // The real change is made first and the refusal thrown afterwards, so the row has already been
    // altered when the deletion fails. Throwing first would leave nothing to undo and prove less.
    void ModifierNumeroProvince(uint32_t A, uint32_t AProvince) override {
        TServiceCoordonnees::ModifierNumeroProvince(A, AProvince);
        if (Refuser) throw Exception(u"refusé"_s);
    }
};

struct ServiceProvince : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    // Kept under its concrete type so that a test can set Refuser on the very instance registered
    // in Liste.
    TPtr<TCoordonneesRefusables> Coordonnees;
    TPtr<IServiceProvince> S;

    ServiceProvince() {
        Base->SetListeProxies(&Liste);
        Coordonnees = ::Creer<TCoordonneesRefusables>(&Liste, Base.get());
        ::Creer<TServiceProvince>(&Liste, Base.get());
        S = Liste.GetService<IServiceProvince>();
    }
    // Both service pointers are released before the list is emptied, and the base is detached from
    // the list before the members are destroyed.
    ~ServiceProvince() override {
        S.reset();
        Coordonnees.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    uint32_t Province(const QString &ACode, const QString &ALibelle) {
        uint32_t n = 0;
        S->Creer(ACode, ALibelle, n);
        return n;
    }
    // Makes a contact row and sets its province directly in the table. The contact service is not
    // involved, so Refuser has no effect on the set-up.
    uint32_t Adresse(uint32_t AProvince) {
        const uint32_t c = Base->CreerCoordonnees(u"1 rue Basse"_s);
        TypeCoordonnees l = Base->XiCoordonnees->GetExistant(c);
        l.NumeroProvince = AProvince;
        Base->XiCoordonnees->Modifier(c, l);
        return c;
    }
};

} // namespace

// A blank name is refused with its message and the operation's title; stored as given.
TEST_F(ServiceProvince, NomObligatoire) {
    try {
        Province(u"TO"_s, u" \t "_s);
        ADD_FAILURE();
    } catch (const EExceptionValeurObligatoire &e) {
        EXPECT_EQ(e.Message(), u"Le nom de la province doit être renseigné"_s);
        EXPECT_EQ(e.Titre(), u"Création impossible !"_s);
    }
    EXPECT_EQ(Base->XiProvince->NombreArticles(), 0);
    const uint32_t p = Province(u"TO"_s, u" Torino "_s);
    EXPECT_EQ(Base->XiProvince->GetExistant(p).Libelle, u" Torino "_s);
    try {
        // The empty braces give a null string, which counts as blank like the spaces and tab
        // above.
        S->ModifierLibelle(p, {});
        ADD_FAILURE();
    } catch (const EExceptionValeurObligatoire &e) {
        EXPECT_EQ(e.Titre(), u"Modification impossible !"_s);
    }
    // The model carries the number 0: the row to change is chosen by p alone, and the check on
    // Ident shows that the caller's model is not written to.
    TypeProvince modele{0, u"MI"_s, u"Milano"_s};
    S->Modifier(p, modele);
    EXPECT_EQ(modele.Ident, 0u);
    EXPECT_EQ(Base->XiProvince->GetExistant(p).Libelle, u"Milano"_s);
    S->ModifierCode(p, u"MIL"_s);
    EXPECT_EQ(Base->XiProvince->GetExistant(p).Code, u"MIL"_s);
    EXPECT_THROW(S->Modifier(p + 40, modele), EExceptionArticleInexistant);
}

// The contact-details rows lose the province; a refusal on the way keeps everything.
TEST_F(ServiceProvince, SupprimerEfface) {
    const uint32_t p = Province(u"TO"_s, u"Torino"_s), autre = Province(u"MI"_s, u"Milano"_s);
    // Two rows name the province and a third names another one, so the deletion must clear more
    // than one row without clearing them all.
    const uint32_t a = Adresse(p), b = Adresse(p), c = Adresse(autre);
    Coordonnees->Refuser = true;
    EXPECT_THROW(S->Supprimer(p), Exception);
    EXPECT_TRUE(Base->XiProvince->Existe(p));
    EXPECT_EQ(Base->XiCoordonnees->GetExistant(a).NumeroProvince, p);

    Coordonnees->Refuser = false;
    // The same call as the refused one, on the same rows: it can only succeed if the refusal left
    // them usable.
    S->Supprimer(p);
    EXPECT_FALSE(Base->XiProvince->Existe(p));
    EXPECT_EQ(Base->XiCoordonnees->GetExistant(a).NumeroProvince, 0u);
    EXPECT_EQ(Base->XiCoordonnees->GetExistant(b).NumeroProvince, 0u);
    EXPECT_EQ(Base->XiCoordonnees->GetExistant(c).NumeroProvince, autre);

    // p was deleted just above, so the array holds one province that exists and one that doesn't.
    // With OOT_ContinuerSiErreur the call returns a result instead of throwing: one success, and p
    // among the failures.
    const TPtr<IResultat> r = S->SupprimerTableau(std::array{autre, p}, OOT_ContinuerSiErreur);
    const TPtr<IResultatOperationTableau> partiel = Interroger<IResultatOperationTableau>(r);
    // Stops the test here if the result doesn't offer this interface, before the pointer is used.
    ASSERT_TRUE(partiel);
    EXPECT_EQ(partiel->NombreSucces(), 1);
    EXPECT_EQ(partiel->NumerosEchecs(), QList<uint32_t>{p});
}

// A code and name held twice: the table refuses, the duplicate's message when it reports a
// cancellation, and nothing is created either way.
TEST_F(ServiceProvince, DoublonRefuse) {
    Province(u"TO"_s, u"Torino"_s);
    try {
        // Differs from the stored name by case only. The message expected below quotes TORINO, the
        // name as requested, and not the stored Torino.
        Province(u"TO"_s, u"TORINO"_s);
        ADD_FAILURE();
    } catch (const EExceptionDoublon &e) {
        EXPECT_EQ(e.Message(), u"La province TORINO de code TO existe déjà"_s);
        EXPECT_EQ(e.Titre(), u"Création impossible !"_s);
    } catch (const Exception &e) {
        EXPECT_FALSE(dynamic_cast<const EResultatAnnulation *>(&e)) << e.Message().toStdString();
    }
    EXPECT_EQ(Base->XiProvince->NombreArticles(), 1);
}
