#include "services/contrats/ServicesLieux.h"
#include "services/lieux/LieuxEssai.h"
#include "services/lieux/ServiceVille.h"
#include "services/socle/ResultatOperationTableau.h"

#include "verify/contrats/ServiceProfesseur.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/Eleve.h"
#include "school/eleves/CoordonneesMemoire.h"
#include "school/eleves/EleveGEP.h"
#include "school/familles/ResponsableGEP.h"
#include "school/lieux/Coordonnees.h"
#include "school/lieux/Departement.h"
#include "school/professeurs/Professeur.h"

#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <array>

using namespace Qt::StringLiterals;

using namespace lieux_essai;

namespace {

TAV_FAUX_SERVICE(TFauxDepartementsBase, IServiceDepartement)
class TFauxDepartements : public TFauxDepartementsBase {
    TAV_CLASSE(TFauxDepartements, TFauxDepartementsBase)
public:
    using TFauxDepartementsBase::TFauxDepartementsBase;
    // Answers a number no row has, so that the town naming it is refused.
    bool NumeroFaux = false;
    // The row is really created in the table and only the answer is falsified: a department
    // created as 3 would be answered as 1003. A refusal that follows therefore has a real row to
    // undo.
    void Creer(const QString &ACode, const QString &ALibelle, uint32_t &ANumeroCree) override {
        ANumeroCree = BaseViVur()->XiDepartement->Creer(TypeDepartement{0, ACode, ALibelle});
        if (NumeroFaux) ANumeroCree += 1000;
    }
};

struct ServiceVille : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TJournalEleves Journal;
    TPtr<IServiceVille> S;
    // Held under its concrete type so that a test can set NumeroFaux on the registered service.
    TPtr<TFauxDepartements> Departements;
    uint32_t Ain = 0, Rhone = 0;

    ServiceVille() {
        Base->SetListeProxies(&Liste);
        InstallerServicesJournalises(Liste, *Base, Journal);
        Departements = ::Creer<TFauxDepartements>(&Liste, Base.get());
        ::Creer<TServiceVille>(&Liste, Base.get());
        S = Liste.GetService<IServiceVille>();
        // Made through the table rather than the service, so NumeroFaux can't affect these two
        // numbers.
        Ain = Base->XiDepartement->Creer(TypeDepartement{0, u"01"_s, u"Ain"_s});
        Rhone = Base->XiDepartement->Creer(TypeDepartement{0, u"69"_s, u"Rhône"_s});
    }
    // The two service pointers are released before the list is emptied. The base is detached last,
    // since Liste is destroyed before it.
    ~ServiceVille() override {
        S.reset();
        Departements.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    uint32_t Ville(const QString &ALibelle, uint32_t ADepartement, const QString &ACode = {}) {
        uint32_t n = 0;
        S->Creer(ALibelle, ADepartement, ACode, n);
        return n;
    }
    // The department's name comes last here so that it can be left out; the service itself takes
    // it before the national code.
    uint32_t Trouver(const QString &ALibelle, const QString &ACodeDepartement,
                     const QString &ACodeInsee, const QString &ANomDepartement = {}) {
        // Starts at a value other than 0, so that an answer of 0 has to have been written by the
        // service and can't be a leftover.
        uint32_t n = 99;
        S->TrouverOuModifierOuCreerVille(ALibelle, ACodeDepartement, ANomDepartement, ACodeInsee,
                                         n);
        return n;
    }
};

} // namespace

// A blank name is refused under the operation's title; names are stored as given, national
// codes trimmed.
TEST_F(ServiceVille, NomObligatoire) {
    try {
        Ville(u" \t\n"_s, Ain);
        ADD_FAILURE();
    } catch (const EExceptionValeurObligatoire &e) {
        EXPECT_EQ(e.Message(), u"Le nom de la ville doit être renseigné"_s);
        EXPECT_EQ(e.Titre(), u"Création impossible !"_s);
    }
    EXPECT_EQ(Base->XiVille->NombreArticles(), 0);
    // Spaces are kept in the name, while the code set further down, " 01053\t", is read back as
    // "01053".
    const uint32_t v = Ville(u" Bourg "_s, Ain);
    EXPECT_EQ(Base->XiVille->GetExistant(v).Libelle, u" Bourg "_s);
    try {
        S->ModifierLibelle(v, u"  "_s);
        ADD_FAILURE();
    } catch (const EExceptionValeurObligatoire &e) {
        EXPECT_EQ(e.Titre(), u"Modification impossible !"_s);
    }
    S->ModifierCodeCommuneInsee(v, u" 01053\t"_s);
    S->ModifierDepartement(v, Rhone);
    // Read once after the refused rename and both changes: the name must have survived, and
    // neither change may have undone the other.
    const TypeVille l = Base->XiVille->GetExistant(v);
    EXPECT_EQ(l.CodeCommuneInsee, u"01053"_s);
    EXPECT_EQ(l.NumeroDepartement, Rhone);
    EXPECT_EQ(l.Libelle, u" Bourg "_s);
    EXPECT_THROW(S->ModifierLibelle(v + 40, u"Ailleurs"_s), EExceptionArticleInexistant);
}

// The same name, department and code twice: the table refuses, with the duplicate's message
// when it reports a cancellation, and nothing is created either way.
TEST_F(ServiceVille, DoublonRefuse) {
    // All three parts are repeated below. The same name in another department is allowed, as the
    // two towns called Bourg in the next test show.
    Ville(u"Bourg"_s, Ain, u"01053"_s);
    try {
        Ville(u"Bourg"_s, Ain, u"01053"_s);
        ADD_FAILURE();
    } catch (const EExceptionDoublon &e) {
        EXPECT_EQ(e.Message(), u"La ville de Bourg existe déjà"_s);
        EXPECT_EQ(e.Titre(), u"Création impossible !"_s);
    } catch (const Exception &e) {
        EXPECT_FALSE(dynamic_cast<const EResultatAnnulation *>(&e)) << e.Message().toStdString();
    }
    EXPECT_EQ(Base->XiVille->NombreArticles(), 1);
}

// Exact, close and compatible matches, each against the steps that would answer otherwise.
TEST_F(ServiceVille, TrouverOuModifierOuCreer) {
    // The set-up gives each step its own bait: a town without a code, one with its full key, two
    // that differ only by an accent, and two of the same name in different departments.
    const uint32_t bage = Ville(u"Bâgé"_s, Ain);
    const uint32_t exacte = Ville(u"Eveux"_s, Rhone, u"69083"_s);
    const uint32_t macon = Ville(u"Macon"_s, Ain);
    Ville(u"Mâcon"_s, Ain);
    const uint32_t bourgAin = Ville(u"Bourg"_s, Ain);
    const uint32_t bourgRhone = Ville(u"Bourg"_s, Rhone);

    // A blank name answers 0 instead of throwing, even with a known department and a code.
    EXPECT_EQ(Trouver(u"  "_s, u"01"_s, u"01025"_s), 0u);
    // The name and the department's code are both padded here, so the exact match depends on
    // trimming them.
    EXPECT_EQ(Trouver(u" Eveux "_s, u" 69"_s, u"69083"_s), exacte);
    // Two towns of the name ignoring accents; the one equal ignoring case only wins.
    EXPECT_EQ(Trouver(u"MACON"_s, u"01"_s, QString()), macon);

    // Found ignoring case and accents, given the code, never renamed.
    EXPECT_EQ(Trouver(u"BAGE"_s, u"01"_s, u"01025"_s), bage);
    // The town had no code and receives 01025. Its name stays "Bâgé" although the search was for
    // "BAGE".
    const TypeVille b = Base->XiVille->GetExistant(bage);
    EXPECT_EQ(b.Libelle, u"Bâgé"_s);
    EXPECT_EQ(b.CodeCommuneInsee, u"01025"_s);
    EXPECT_EQ(b.NumeroDepartement, Ain);

    // Two compatible candidates: a third town.
    const int32_t avant = Base->XiVille->NombreArticles();
    // With neither department nor code, both towns called Bourg fit equally well. Neither is
    // picked: a new one is made, with department 0.
    const uint32_t troisieme = Trouver(u"Bourg"_s, QString(), QString());
    EXPECT_NE(troisieme, bourgAin);
    EXPECT_NE(troisieme, bourgRhone);
    EXPECT_EQ(Base->XiVille->NombreArticles(), avant + 1);
    EXPECT_EQ(Base->XiVille->GetExistant(troisieme).NumeroDepartement, 0u);
}

// The exact step answers the row of the table's unique key, whatever the case, accents,
// hyphens and apostrophes, and changes nothing. An accent given as a combining mark is the
// case the later steps would answer otherwise: two towns of the name ignoring accents,
// neither equal to it for a plain case-blind comparison, so that a town would be created.
TEST_F(ServiceVille, ExacteCommeLaCleUnique) {
    // These rows differ from one another by one element at a time: hyphen, accent, department or
    // code. The table accepts them all, so each of those elements counts in the unique key, and an
    // exact search has to tell them apart.
    Ville(u"Saint-Bérain"_s, Ain, u"01350"_s);
    Ville(u"Saintbérain"_s, Ain, u"01350"_s);
    Ville(u"Saint-Berain"_s, Ain, u"01350"_s);
    Ville(u"Saint-Bérain"_s, Rhone, u"01350"_s);
    Ville(u"Saint-Bérain"_s, Ain);
    Ville(u"L'Abergement"_s, Ain, u"01001"_s);
    Ville(u"Bérain"_s, Ain, u"01100"_s);
    Ville(u"Berain"_s, Ain, u"01100"_s);
    // Exacte says whether the key should match. Case is ignored, so "SAINTBÉRAIN" finds
    // "Saintbérain", but "LABERGEMENT" doesn't find "L'Abergement" and a space doesn't stand for a
    // hyphen. "SAINT-BERAIN" without a code fails because the only such town in department 01
    // without a code has the accent. E followed by U+0301 equals the single letter É.
    const struct {
        const char16_t *Nom, *Departement, *Code;
        bool Exacte;
    } cas[] = {
        {u"SAINT-BÉRAIN", u"01", u"01350", true}, {u"saint-bérain", u"69", u"01350", true},
        {u"SAINTBÉRAIN", u"01", u"01350", true},  {u"Saint-berain", u"01", u"01350", true},
        {u"Saint-Bérain", u"01", u"", true},      {u"SAINT-BERAIN", u"01", u"", false},
        {u"l'abergement", u"01", u"01001", true}, {u"LABERGEMENT", u"01", u"01001", false},
        {u"BE\u0301RAIN", u"01", u"01100", true}, {u"Saint Bérain", u"01", u"01350", false},
    };
    for (const auto &c : cas) {
        const QString nom = QString::fromUtf16(c.Nom), code = QString::fromUtf16(c.Code);
        const QString codeDepartement = QString::fromUtf16(c.Departement);
        SCOPED_TRACE(nom.toStdString() + " " + code.toStdString());
        // The table's own key lookup gives the reference answer, which the service's search must
        // then reproduce.
        const uint32_t exacte = Base->XiVille->NumeroDeVille(
            nom, Base->XiDepartement->NumeroDeCode(codeDepartement), code);
        // Checks the lookup against the expected outcome first; otherwise a lookup that found
        // nothing would send every case to the weaker branch below.
        ASSERT_EQ(exacte != 0, c.Exacte);
        // Counted again in each pass, because an earlier case without an exact match may have
        // added a town.
        const int32_t avant = Base->XiVille->NombreArticles();
        const uint32_t n = Trouver(nom, codeDepartement, code);
        if (exacte) {
            EXPECT_EQ(n, exacte);
            EXPECT_EQ(Base->XiVille->NombreArticles(), avant);
        } else {
            // Without an exact match the later steps may find a town or create one, so only a real
            // number is required.
            EXPECT_NE(n, 0u);
        }
    }
}

// A department code no row has: created, named by its code as given when no name is given.
TEST_F(ServiceVille, DepartementCree) {
    // The padded code is searched and found as "39", yet the department's name keeps the spaces,
    // being the text as given.
    const uint32_t v = Trouver(u"Dole"_s, u" 39 "_s, QString());
    const uint32_t d = Base->XiDepartement->NumeroDeCode(u"39"_s);
    ASSERT_NE(d, 0u);
    EXPECT_EQ(Base->XiDepartement->GetExistant(d).Libelle, u" 39 "_s);
    EXPECT_EQ(Base->XiVille->GetExistant(v).NumeroDepartement, d);
    // Here a name is supplied, so it is used instead of the code.
    Trouver(u"Lons"_s, u"40"_s, QString(), u"Landes"_s);
    EXPECT_EQ(Base->XiDepartement->GetExistant(Base->XiDepartement->NumeroDeCode(u"40"_s)).Libelle,
              u"Landes"_s);
}

// The town refused after its department was created: the department goes too.
TEST_F(ServiceVille, RefusAnnuleLeDepartementCree) {
    // The department is created, then its number is answered 1000 too high, so the town names a
    // department that doesn't exist and is refused.
    Departements->NumeroFaux = true;
    EXPECT_THROW(Trouver(u"Dole"_s, u"39"_s, QString()), Exception);
    EXPECT_EQ(Base->XiDepartement->NumeroDeCode(u"39"_s), 0u);
    EXPECT_EQ(Base->XiVille->NombreArticles(), 0);
}

namespace {

// Every row that names the town: contact details, staged contact details, a pupil, an
// imported pupil, a teacher and an imported guardian.
struct ServiceVilleSuppression : ServiceVille {
    uint32_t V = 0, Autre = 0, Coord = 0, Memoire = 0, Eleve = 0, EleveGEP = 0, Prof = 0,
             Garant = 0;
    ServiceVilleSuppression() {
        V = Ville(u"Bourg"_s, Ain);
        Autre = Ville(u"Oyonnax"_s, Ain);
        Coord = Base->CreerCoordonnees(u"1 rue Basse"_s);
        Changer(*Base->XiCoordonnees, Coord, [&](TypeCoordonnees &C) { C.NumeroVille = V; });
        // Has to follow the line that gives Coord its town: nothing else here sets the town on the
        // staged row, and the count of uses expects to find it there.
        Memoire = CoordonneesMemoireDe(*Base, Coord);
        Eleve = Base->CreerEleve(u"Alain"_s);
        Changer(*Base->XiEleve, Eleve,
                [&](TypeEleve &E) { E.InfoNaissance.NumeroVilleNaissance = V; });
        EleveGEP =
            EleveGEPNaissance(*Base, [&](TypeInfoNaissance &N) { N.NumeroVilleNaissance = V; });
        TypeProfesseur p = Base->NouveauProfesseur(u"Petit"_s, u"Paul"_s);
        // The town of birth is held in the teacher's own row, so clearing it is a step of its own,
        // logged as "professeur".
        p.NumeroVilleNaissance = V;
        Prof = Base->XiProfesseur->Creer(p);
        Garant = ResponsableGEPAdresse(*Base, [&](TypeResponsableGEP &R) { R.NumeroVille = V; });
    }
    // Reads the six references straight from the tables, in a fixed order, so that lists taken
    // before and after a call can be compared whole.
    QList<uint32_t> Villes() const {
        return {Base->XiCoordonnees->GetExistant(Coord).NumeroVille,
                Base->XiCoordonneesMemoire->GetExistant(Memoire).NumeroVille,
                Base->XiEleve->GetExistant(Eleve).InfoNaissance.NumeroVilleNaissance,
                Base->XiEleveGEP->GetExistant(EleveGEP).InfoNaissance.NumeroVilleNaissance,
                Base->XiProfesseur->GetExistant(Prof).NumeroVilleNaissance,
                Base->XiResponsableGEP->GetExistant(Garant).NumeroVille};
    }
};

} // namespace

// Counts the uses while the references still exist, then deletes the town and checks that each of
// the six was cleared, in the expected order, and that the other town remains.
TEST_F(ServiceVilleSuppression, EffaceChaqueReferenceDansLOrdre) {
    // The counters have no initial value, so the numbers compared below have to come from the
    // call.
    uint32_t nes, nesGEP, memoire, eleves, responsables, profs, personnels, inspecteurs, etabs;
    EXPECT_TRUE(Liste.GetService<IServiceIntegriteVille>()->CompterUtilisationsVille(
        V, nes, nesGEP, memoire, eleves, responsables, profs, personnels, inspecteurs, etabs));
    // One pupil, one imported pupil and one staged contact row name the town. The fixture makes no
    // staff member, inspector or school, hence the three zeros.
    EXPECT_EQ((QList<uint32_t>{nes, nesGEP, memoire, personnels, inspecteurs, etabs}),
              (QList<uint32_t>{1, 1, 1, 0, 0, 0}));

    S->Supprimer(V);
    EXPECT_FALSE(Base->XiVille->Existe(V));
    EXPECT_TRUE(Base->XiVille->Existe(Autre));
    EXPECT_EQ(Villes(), QList<uint32_t>(6, 0u));
    // One entry for each row that named the town. The staged details come second here, right after
    // the contact details.
    EXPECT_EQ(Journal.Appels,
              (QStringList{u"coordonnées"_s, u"mémoire"_s, u"ville de naissance"_s, u"importé"_s,
                           u"professeur"_s, u"responsable importé"_s}));
}

// Whichever clearing refuses, every row keeps the town and the town stays.
TEST_F(ServiceVilleSuppression, RefusEnRouteGardeTout) {
    const QList<uint32_t> avant = Villes();
    for (const QString &echec :
         {u"coordonnées"_s, u"ville de naissance"_s, u"professeur"_s, u"responsable importé"_s}) {
        SCOPED_TRACE(echec.toStdString());
        // The later the refusing step, the more clearings have already been made: with
        // "responsable importé" the five others must be taken back.
        Journal.Echec = echec;
        EXPECT_THROW(S->Supprimer(V), Exception);
        EXPECT_TRUE(Base->XiVille->Existe(V));
        EXPECT_EQ(Villes(), avant);
    }
}

// Deletes three towns of which the middle one doesn't exist. Since Autre comes after the failure,
// its disappearance shows that the loop went on, and V's that the earlier success was kept.
TEST_F(ServiceVilleSuppression, TableauContinueApresUnEchec) {
    const uint32_t absente = Autre + 40;
    const TPtr<IResultat> r =
        S->SupprimerTableau(std::array{V, absente, Autre}, OOT_ContinuerSiErreur);
    const TPtr<IResultatOperationTableau> partiel = Interroger<IResultatOperationTableau>(r);
    ASSERT_TRUE(partiel);
    EXPECT_EQ(partiel->NombreSucces(), 2);
    EXPECT_EQ(partiel->NumerosEchecs(), QList<uint32_t>{absente});
    EXPECT_FALSE(Base->XiVille->Existe(V));
    EXPECT_FALSE(Base->XiVille->Existe(Autre));
}

// The integrity service is for local callers: invoking it by its identifier, as a remote call
// would, is refused. The message is compared in full, so a failure caused by the empty arguments
// would not pass for the refusal.
TEST_F(ServiceVille, IntegriteAppelDistantRefuse) {
    try {
        Liste.InvoquerService(IServiceIntegriteVille::IID, 0, {}, {}, {}, 0);
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(),
                  u"L'invocation à distance n'est pas autorisée pour ce type de service"_s);
    }
}
