/*
 * Runs the country service against a test base and checks both its refusals and the tables it
 * leaves behind. A first fixture installs services that log to a shared journal, then the country
 * service, and reaches it through the proxy list. A second one extends it with a row for each way
 * a country can be named. The deletion tests read the journal for the order of the clearings, or
 * use it to make one of them refuse. Checks read the tables directly, so they don't depend on what
 * the service answers.
 */
#include "services/lieux/LieuxEssai.h"
#include "services/lieux/ServicePays.h"
#include "services/socle/ResultatBase.h"
#include "services/support/InstantaneBase.h"

#include "school/classes/Eleve.h"
#include "school/eleves/EleveGEP.h"
#include "school/familles/ResponsableGEP.h"
#include "school/lieux/Pays.h"

#include "data/tables/coeur/CustomXi.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>

using namespace lieux_essai;

namespace {

struct ServicePays : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TJournalEleves Journal;
    TPtr<IServicePays> S;

    ServicePays() {
        Base->SetListeProxies(&Liste);
        InstallerServicesJournalises(Liste, *Base, Journal);
        ::Creer<TServicePays>(&Liste, Base.get());
        S = Liste.GetService<IServicePays>();
    }
    // The order matters: the service pointer is released before the list is emptied, and the base
    // is detached last. Members are destroyed in reverse order of declaration, so Liste goes
    // before Base, which would otherwise still be holding the address of a dead list.
    ~ServicePays() override {
        S.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // Returns the number the service writes into n. A refusal leaves as an exception, so callers
    // that expect one never see the 0.
    uint32_t Pays(const QString &ANom, const QString &ANationalite, const QString &ACode = {}) {
        uint32_t n = 0;
        S->Creer(ANom, ANationalite, ACode, n);
        return n;
    }
};

} // namespace

// A blank name is refused under the operation's title and nothing is made; names are stored
// as given; the nationality has no check of its own.
TEST_F(ServicePays, NomObligatoire) {
    for (const QString &blanc : {u""_s, u" \t\n"_s}) {
        try {
            Pays(blanc, u"Nulle"_s);
            // Reached only if nothing was thrown. ADD_FAILURE records the failure without
            // throwing, and an exception of another type escapes the handler and fails the test
            // too.
            ADD_FAILURE();
        } catch (const EExceptionValeurObligatoire &e) {
            EXPECT_EQ(e.Message(), u"Le nom du pays doit être renseigné"_s);
            EXPECT_EQ(e.Titre(), u"Création impossible !"_s);
        }
    }
    EXPECT_EQ(Base->XiPays->NombreArticles(), 0);
    // The spaces around the name make trimming visible: a trimmed name would be read back as
    // "Italie".
    const uint32_t p = Pays(u" Italie "_s, u"italienne"_s, u"IT"_s);
    EXPECT_EQ(Base->XiPays->GetExistant(p).Nom, u" Italie "_s);
    try {
        S->ModifierNom(p, u"  "_s);
        ADD_FAILURE();
    } catch (const EExceptionValeurObligatoire &e) {
        EXPECT_EQ(e.Titre(), u"Modification impossible !"_s);
    }
    // A null nationality goes through, where a blank name was refused just above.
    S->ModifierNationalite(p, QString());
    S->ModifierCode(p, u"ITA"_s);
    // Read after the refused rename and the two accepted changes, so one row shows that the name
    // survived all three calls.
    const TypePays l = Base->XiPays->GetExistant(p);
    EXPECT_EQ(l.Nom, u" Italie "_s);
    EXPECT_EQ(l.Nationalite, QString());
    EXPECT_EQ(l.Code, u"ITA"_s);
    // Only one country was made here, so p + 40 names no row.
    EXPECT_THROW(S->ModifierNom(p + 40, u"Ailleurs"_s), EExceptionArticleInexistant);
    EXPECT_THROW(S->Supprimer(p + 40), EExceptionArticleInexistant);
}

// A name or a nationality held twice: the table refuses, with the operation's message when
// it reports a cancellation, and nothing changes either way.
TEST_F(ServicePays, DoublonRefuse) {
    Pays(u"Italie"_s, u"italienne"_s);
    const uint32_t espagne = Pays(u"Espagne"_s, u"espagnole"_s);
    struct Cas {
        std::function<void()> appel;
        QString message, titre;
    };
    // The lambdas capture by reference and run later in the loop, which is sound because espagne
    // outlives them. The first case creates a second Italie; the other two turn Espagne into a
    // duplicate, by name and then by nationality.
    const Cas cas[] = {
        {[&] { Pays(u"Italie"_s, u"autre"_s); }, u"Le pays Italie existe déjà"_s,
         u"Création impossible !"_s},
        {[&] { S->ModifierNom(espagne, u"Italie"_s); }, u"Le pays Italie existe déjà"_s,
         u"Modification impossible !"_s},
        {[&] { S->ModifierNationalite(espagne, u"italienne"_s); }, u"La nationalité existe déjà"_s,
         u"Modification impossible !"_s},
    };
    // Taken once for the three cases: each must leave the base as it was, or the next comparison
    // fails as well.
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.message.toStdString());
        try {
            c.appel();
            ADD_FAILURE();
        } catch (const EExceptionDoublon &e) {
            EXPECT_EQ(e.Message(), c.message);
            EXPECT_EQ(e.Titre(), c.titre);
        } catch (const Exception &e) {
            // Handlers are tried in order, so only an exception that is not an EExceptionDoublon
            // gets here. It is accepted unless it is a cancellation, which should have come with
            // the duplicate's message.
            EXPECT_FALSE(dynamic_cast<const EResultatAnnulation *>(&e))
                << e.Message().toStdString();
        }
        EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    }
}

namespace {

// Every row that names the country: contact details, a pupil's nationality and country of
// birth, an imported pupil's, staged contact details, a teacher's contact details and an
// imported guardian.
struct ServicePaysSuppression : ServicePays {
    uint32_t P = 0, Autre = 0, Coord = 0, CoordProf = 0, Memoire = 0, Eleve = 0, EleveGEP = 0,
             Prof = 0, Garant = 0;
    ServicePaysSuppression() {
        P = Pays(u"Italie"_s, u"italienne"_s);
        Autre = Pays(u"Espagne"_s, u"espagnole"_s);
        // Captures P by reference and serves both contact rows, the pupil's and the teacher's, so
        // P must be set before it is used.
        const auto dansLePays = [&](TypeCoordonnees &C) { C.NumeroPays = P; };
        Coord = Base->CreerCoordonnees(u"1 via Roma"_s);
        Changer(*Base->XiCoordonnees, Coord, dansLePays);
        Memoire = CoordonneesMemoireDe(*Base, Coord);
        Eleve = Base->CreerEleve(u"Alain"_s);
        Changer(*Base->XiEleve, Eleve, [&](TypeEleve &E) {
            E.InfoNaissance.NumeroPaysNat = P;
            E.InfoNaissance.NumeroPaysNaissance = P;
        });
        // The imported pupil is born in P but has the nationality Autre, so the deletion has to
        // clear one field and leave its neighbour in the same row.
        EleveGEP = EleveGEPNaissance(*Base, [&](TypeInfoNaissance &N) {
            N.NumeroPaysNaissance = P;
            N.NumeroPaysNat = Autre;
        });
        CoordProf = Base->CreerCoordonnees(u"2 via Po"_s);
        Changer(*Base->XiCoordonnees, CoordProf, dansLePays);
        TypeProfesseur t = Base->NouveauProfesseur(u"Petit"_s, u"Paul"_s);
        // The teacher's row names no country here; it only leads to a contact row that does.
        t.NumeroCoordonnees = CoordProf;
        Prof = Base->XiProfesseur->Creer(t);
        Garant = ResponsableGEPAdresse(*Base, [&](TypeResponsableGEP &R) { R.NumeroPays = P; });
    }
    // The order of this list is what the expected values rely on: the fifth entry is the imported
    // pupil's nationality, the one set to Autre.
    QList<uint32_t> PaysNommes() const {
        const TypeInfoNaissance e = Base->XiEleve->GetExistant(Eleve).InfoNaissance;
        const TypeInfoNaissance g = Base->XiEleveGEP->GetExistant(EleveGEP).InfoNaissance;
        return {Base->XiCoordonnees->GetExistant(Coord).NumeroPays,
                e.NumeroPaysNat,
                e.NumeroPaysNaissance,
                g.NumeroPaysNaissance,
                g.NumeroPaysNat,
                Base->XiCoordonneesMemoire->GetExistant(Memoire).NumeroPays,
                Base->XiCoordonnees->GetExistant(CoordProf).NumeroPays,
                Base->XiResponsableGEP->GetExistant(Garant).NumeroPays};
    }
};

} // namespace

// Each reference is cleared through its service, in order; another country's stays. The
// teachers' contact details are among the contact details cleared first, so the teachers'
// service has nothing left to do.
TEST_F(ServicePaysSuppression, EffaceChaqueReferenceDansLOrdre) {
    S->Supprimer(P);
    EXPECT_FALSE(Base->XiPays->Existe(P));
    EXPECT_TRUE(Base->XiPays->Existe(Autre));
    EXPECT_EQ(PaysNommes(), (QList<uint32_t>{0, 0, 0, 0, Autre, 0, 0, 0}));
    // Six entries for eight fields read: the two contact rows share the single "coordonnées"
    // entry, and the imported pupil's nationality was not P.
    EXPECT_EQ(Journal.Appels,
              (QStringList{u"coordonnées"_s, u"nationalité"_s, u"pays de naissance"_s, u"importé"_s,
                           u"mémoire"_s, u"responsable importé"_s}));
}

// Whichever clearing refuses, every row keeps the country and the country stays.
TEST_F(ServicePaysSuppression, RefusEnRouteGardeTout) {
    const QList<uint32_t> avant = PaysNommes();
    for (const QString &echec : {u"coordonnées"_s, u"nationalité"_s, u"pays de naissance"_s,
                                 u"importé"_s, u"mémoire"_s, u"responsable importé"_s}) {
        SCOPED_TRACE(echec.toStdString());
        // Names the step that is to refuse. The labels follow the order of the clearings, so the
        // last, "responsable importé", comes when the five before it have already run and must be
        // undone.
        Journal.Echec = echec;
        Journal.Appels.clear();
        EXPECT_THROW(S->Supprimer(P), Exception);
        EXPECT_TRUE(Base->XiPays->Existe(P));
        // Compared with the list read before the loop, so each pass also has to restore the state
        // the next one starts from.
        EXPECT_EQ(PaysNommes(), avant);
    }
}
