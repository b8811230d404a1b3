/*
 * Tests the establishment service on a school base: creation, single-field changes, contact
 * details held in a separate table, deletion with all that has to be detached first, the deletion
 * test, and access through a generic network proxy. Fixtures are layered: the base one registers
 * only the services for establishments and contact details, the next adds fakes for the rows that
 * name an establishment, and the last adds the pupils' services. The fakes write the tables and
 * mostly log their calls, and some can be told to raise. Snapshots of the whole base taken around
 * a refused call show whether everything was rolled back.
 */
#include "services/classes/ServicesSuiteNiveauMinimaux.h"
#include "services/contrats/ServiceHistorique.h"
#include "services/etablissement/ServiceEtablissement.h"
#include "services/responsables/ServiceCoordonnees.h"
#include "services/support/AllerRetourService.h"
#include "services/support/FauxServiceClasse.h"
#include "services/support/InstantaneBase.h"
#include "services/support/ResultatTableauEssai.h"

#include "verify/contrats/ServiceEleve.h"
#include "verify/contrats/ServiceEleveGEP.h"

#include "stored/etablissement/NetEtablissement.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/BaseEcoleEssai.h"
#include "school/eleves/EleveGEP.h"
#include "school/eleves/LV1.h"
#include "school/eleves/RelationEtablissementLV1.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/GenreEtablissement.h"
#include "school/familles/Historique.h"
#include "school/lieux/Departement.h"
#include "school/lieux/Pays.h"
#include "school/lieux/Ville.h"
#include "school/parametres/ParametresContact.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationProfesseurEtablissementVS.h"
#include "school/suivi/Orientation.h"
#include "school/suivi/OrientationEleve.h"
#include "school/suivi/RelationOrientationEtablissement.h"

#include "data/fichier/ContexteSerialisation.h"
#include "data/net/DictionnaireConvertisseurs.h"
#include "data/net/NetBase.h"
#include "data/tables/coeur/ExceptionsXi.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The services of the rows that name establishments, on their tables; the teachers' one
// raises while Lever is set.
TAV_FAUX_SERVICE(TFauxOrientationEtablissementBase, IServiceRelationOrientationEtablissement)
class TFauxOrientationEtablissement : public TFauxOrientationEtablissementBase {
public:
    using TFauxOrientationEtablissementBase::TFauxOrientationEtablissementBase;
    // Logs before deleting, so the number of entries is the number of calls. The table deletes by
    // array, hence the one-element array.
    void Supprimer(uint32_t ANumero) override {
        Appels << u"Supprimer %1"_s.arg(ANumero);
        BaseViVur()->XiRelationOrientationEtablissement->Supprimer(TCardinalDynArray{ANumero});
    }
};
TAV_FAUX_SERVICE(TFauxEtablissementLV1Base, IServiceRelationEtablissementLV1)
class TFauxEtablissementLV1 : public TFauxEtablissementLV1Base {
public:
    using TFauxEtablissementLV1Base::TFauxEtablissementLV1Base;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ANumeros,
                                     TypeOptionOperationTableau AOption) override {
        // The size and the option go into the log, so a test can tell one batch from several
        // single calls and see which error policy the service asked for.
        Appels << u"SupprimerTableau %1 option %2"_s.arg(ANumeros.size()).arg(int(AOption));
        BaseViVur()->XiRelationEtablissementLV1->Supprimer(
            TCardinalDynArray(ANumeros.begin(), ANumeros.end()));
        // An empty result: this fake has no failed rows to report.
        return {};
    }
};
TAV_FAUX_SERVICE(TFauxProfesseurEtablissementVSBase, IServiceRelationProfesseurEtablissementVS)
class TFauxProfesseurEtablissementVS : public TFauxProfesseurEtablissementVSBase {
public:
    using TFauxProfesseurEtablissementVSBase::TFauxProfesseurEtablissementVSBase;
    // Set by a test to make the next deletion of a teacher's link fail, which simulates a refusal
    // in the middle of an establishment's deletion.
    bool Lever = false;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ANumeros,
                                     TypeOptionOperationTableau) override {
        // Raises before touching the table, so whatever a test then finds restored was written by
        // the steps that came earlier.
        if (Lever) throw EOperationNonApplicable(u"relation refusée"_s);
        BaseViVur()->XiRelationProfesseurEtablissementVS->Supprimer(
            TCardinalDynArray(ANumeros.begin(), ANumeros.end()));
        return {};
    }
};
TAV_FAUX_SERVICE(TFauxHistoriqueBase, IServiceHistorique)
class TFauxHistorique : public TFauxHistoriqueBase {
public:
    using TFauxHistoriqueBase::TFauxHistoriqueBase;
    void Supprimer(std::span<const uint32_t> ANumeros) override {
        // Only the size is logged: two entries "Supprimer 1" mean two calls of one record each,
        // where a single batch of two would read "Supprimer 2".
        Appels << u"Supprimer %1"_s.arg(ANumeros.size());
        BaseViVur()->XiHistorique->Supprimer(TCardinalDynArray(ANumeros.begin(), ANumeros.end()));
    }
};

TAV_FAUX_SERVICE(TFauxEleveGEPBase, IServiceEleveGEP)
class TFauxEleveGEP : public TFauxEleveGEPBase {
public:
    using TFauxEleveGEPBase::TFauxEleveGEPBase;
    void ModifierSurModele(uint32_t ANumero, TypeEleveGEP &AEleve) override {
        Appels << u"ModifierSurModele %1"_s.arg(ANumero);
        BaseViVur()->XiEleveGEP->Modifier(ANumero, AEleve);
    }
};

// The pupils' last and previous schools, on the table; the previous schools' array raises
// while Lever is set.
TAV_FAUX_SERVICE(TFauxEleveBase, IServiceEleve)
class TFauxEleve : public TFauxEleveBase {
public:
    using TFauxEleveBase::TFauxEleveBase;
    // Concerns the array of previous schools only; ModifierDernierEtablissement keeps working, so
    // a refusal can be placed after the last schools have already been changed.
    bool Lever = false;
    void ModifierDernierEtablissement(uint32_t ANumero, uint32_t AEtablissement) override {
        Appels << u"ModifierDernierEtablissement %1 %2"_s.arg(ANumero).arg(AEtablissement);
        // Works on a copy of the row and writes it back whole, leaving the pupil's other fields,
        // including the previous school, as they were.
        TypeEleve e = BaseViVur()->XiEleve->GetExistant(ANumero);
        e.NumeroDernierEtablissement = AEtablissement;
        BaseViVur()->XiEleve->Modifier(ANumero, e);
    }
    TPtr<IResultat>
    ModifierEtablissementAnneePrecedenteTableau(std::span<const uint32_t> ANumeros,
                                                uint32_t AEtablissement,
                                                TypeOptionOperationTableau AOption) override {
        // Logged ahead of the raise below, so that a refused call still counts;
        // RefusDesScolaritesPrecedentesRameneTout relies on this when it expects two entries.
        Appels << u"ModifierEtablissementAnneePrecedenteTableau %1 %2 option %3"_s
                      .arg(ANumeros.size())
                      .arg(AEtablissement)
                      .arg(int(AOption));
        if (Lever) throw EOperationNonApplicable(u"élève refusé"_s);
        for (const uint32_t n : ANumeros) {
            TypeEleve e = BaseViVur()->XiEleve->GetExistant(n);
            e.ScolaritePrecedente.NumeroEtablissement = AEtablissement;
            BaseViVur()->XiEleve->Modifier(n, e);
        }
        return {};
    }
};

// The service under test and the contact-details service run on a fresh base for each test. No
// pupils' service is registered here, which decides how a deletion ends for an establishment that
// is some pupil's last school.
struct TEssaiServiceEtablissement : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;

    TEssaiServiceEtablissement() {
        Base->SetListeProxies(&Liste);
        // This code shows up later as the default country code of the mobile number on a new
        // details row, which CoordonneesEnUneFois checks.
        Base->ParametresContact->SetIndicatifTelephonique(u"33"_s);
        Creer<TServiceEtablissement>(&Liste, Base.get());
        Creer<TServiceCoordonnees>(&Liste, Base.get());
    }
    // The list is emptied of its services while the base still exists, then the base drops its
    // pointer to it. Members are destroyed in reverse order, so the list dies before the base and
    // must not remain referenced there.
    ~TEssaiServiceEtablissement() override {
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    TPtr<IServiceEtablissement> Service() { return Liste.GetService<IServiceEtablissement>(); }
    // Captures the base as it stands. Comparing two captures with Difference gives an empty text
    // when nothing changed, which is how the tests prove a full rollback.
    TInstantaneBase Instantane() const { return TInstantaneBase::Prendre(*Base); }

    // Goes through the service rather than the table. The result has no details row, and its use
    // is set to UE_Eleve, which the field tests count on.
    uint32_t Etablissement(const QString &ANom) {
        uint32_t n = 0;
        Service()->Creer(ANom, {}, TypeUtilisationsEtablissement{UE_Eleve}, n);
        return n;
    }
    // Returns a copy, so a row read before a change keeps its old values and can be compared with
    // the one read after it.
    TypeEtablissement Ligne(uint32_t AEtablissement) const {
        return Base->XiEtablissement->GetExistant(AEtablissement);
    }
    // Valid only once a details row is linked: it follows the establishment's link without testing
    // it for 0.
    TypeCoordonnees Details(uint32_t AEtablissement) const {
        return Base->XiCoordonnees->GetExistant(Ligne(AEtablissement).NumeroCoordonnees);
    }
    // A pupil whose last school is AEtablissement.
    uint32_t EleveVenantDe(uint32_t AEtablissement, const QString &ANom) {
        const uint32_t e = Base->CreerEleve(ANom);
        // Written straight into the table, so preparing the pupil adds nothing to the call log of
        // a fake pupils' service.
        TypeEleve r = Base->XiEleve->GetExistant(e);
        r.NumeroDernierEtablissement = AEtablissement;
        Base->XiEleve->Modifier(e, r);
        return e;
    }
};

TEST_F(TEssaiServiceEtablissement, CreationsDepuisUnModeleOuDesChamps) {
    // The model names a details row that really exists, so a link of 0 on the new establishment
    // shows the service removing it and not a bad number being dropped.
    const uint32_t details = Base->CreerCoordonnees(u"1 rue du Port"_s);
    TypeEtablissement modele = Base->XiEtablissement->Defaut();
    modele.Nom = u"Lycée du Port"_s;
    modele.NumeroCoordonnees = details;
    uint32_t n = 0;
    Service()->CreerSurModele(modele, n);
    // The caller's record is cleared too: it no longer names a row the new one does not own.
    EXPECT_EQ(modele.NumeroCoordonnees, 0u);
    EXPECT_EQ(Ligne(n).NumeroCoordonnees, 0u);
    EXPECT_EQ(Ligne(n).Nom, u"Lycée du Port"_s);

    uint32_t m = 0;
    const TypeUtilisationsEtablissement utilisation{UE_Accueil, UE_VSprof};
    // The second form builds the row from separate values. It too starts without details, as a row
    // is made only when a first detail is written.
    Service()->Creer(u"Collège Nord"_s, u"0123456A"_s, utilisation, m);
    EXPECT_EQ(Ligne(m).Nom, u"Collège Nord"_s);
    EXPECT_EQ(Ligne(m).NumeroRNE, u"0123456A"_s);
    EXPECT_EQ(Ligne(m).Utilisation, utilisation);
    EXPECT_EQ(Ligne(m).NumeroCoordonnees, 0u);
}

TEST_F(TEssaiServiceEtablissement, ModifierSurModeleGardeIdentEtCoordonnees) {
    const uint32_t n = Etablissement(u"Collège Sud"_s);
    // Writing an address gives the establishment a details row, so there is a real link that the
    // model could wrongly replace.
    Service()->ModifierAdresse1(n, u"2 place Haute"_s);
    const TypeEtablissement stocke = Ligne(n);
    ASSERT_NE(stocke.NumeroCoordonnees, 0u);

    TypeEtablissement modele = stocke;
    // Both the identifier and the link are made to differ from the stored ones, the link naming
    // another existing row. The service has to ignore these two and still copy the name and the
    // status.
    modele.Ident = stocke.Ident + 100;
    modele.NumeroCoordonnees = Base->CreerCoordonnees(u"ailleurs"_s);
    modele.Nom = u"Collège Sud-Est"_s;
    modele.Statut = SE_Prive;
    Service()->ModifierSurModele(n, modele);
    EXPECT_EQ(Ligne(n).Ident, stocke.Ident);
    EXPECT_EQ(Ligne(n).NumeroCoordonnees, stocke.NumeroCoordonnees);
    EXPECT_EQ(Ligne(n).Nom, u"Collège Sud-Est"_s);
    EXPECT_EQ(Ligne(n).Statut, SE_Prive);

    EXPECT_THROW(Service()->ModifierSurModele(n + 50, modele), EExceptionArticleInexistant);
}

// Each single-field change writes its field and only it; a missing row changes nothing.
TEST_F(TEssaiServiceEtablissement, ChangementsDUnChamp) {
    // Pairs a change with the test that recognises it. The loop runs the test on the row before
    // and after the change, so each entry must use a value that a new establishment does not
    // already have.
    struct TCas {
        const char *nom;
        std::function<void(IServiceEtablissement &, uint32_t)> modifier;
        std::function<bool(const TypeEtablissement &)> verifier;
    };
    // A real kind is needed because the table refuses an unknown one, as the end of this test
    // shows with 9999.
    TypeGenreEtablissement g = Base->XiGenreEtablissement->Defaut();
    g.Libelle = u"LYCEE AGRICOLE"_s;
    const uint32_t genre = Base->XiGenreEtablissement->Creer(g);
    const TCas cas[] = {
        {"Nom", [](auto &S, uint32_t N) { S.ModifierNom(N, u"Lycée Est"_s); },
         [](const TypeEtablissement &E) { return E.Nom == u"Lycée Est"_s; }},
        {"Abreviation", [](auto &S, uint32_t N) { S.ModifierAbreviation(N, u"LE"_s); },
         [](const TypeEtablissement &E) { return E.Abreviation == u"LE"_s; }},
        {"Sigle", [](auto &S, uint32_t N) { S.ModifierSigle(N, u"L.E."_s); },
         [](const TypeEtablissement &E) { return E.Sigle == u"L.E."_s; }},
        {"Academie", [](auto &S, uint32_t N) { S.ModifierAcademie(N, u"Rennes"_s); },
         [](const TypeEtablissement &E) { return E.Academie == u"Rennes"_s; }},
        {"NumeroRNE", [](auto &S, uint32_t N) { S.ModifierNumeroRNE(N, u"0350001Z"_s); },
         [](const TypeEtablissement &E) { return E.NumeroRNE == u"0350001Z"_s; }},
        {"NumeroSIRET", [](auto &S, uint32_t N) { S.ModifierNumeroSIRET(N, u"123"_s); },
         [](const TypeEtablissement &E) { return E.NumeroSIRET == u"123"_s; }},
        {"CodeSIDISede", [](auto &S, uint32_t N) { S.ModifierCodeSIDISede(N, u"RM01"_s); },
         [](const TypeEtablissement &E) { return E.CodeSIDISede == u"RM01"_s; }},
        {"Statut", [](auto &S, uint32_t N) { S.ModifierStatut(N, SE_Prive); },
         [](const TypeEtablissement &E) { return E.Statut == SE_Prive; }},
        {"Utilisation",
         [](auto &S, uint32_t N) { S.ModifierUtilisation(N, TypeUtilisationsEtablissement{}); },
         [](const TypeEtablissement &E) {
             // The helper creates establishments with UE_Eleve, so an emptied set is a visible
             // change.
             return E.Utilisation == TypeUtilisationsEtablissement{};
         }},
        {"REPPlus", [](auto &S, uint32_t N) { S.ModifierREPPlus(N, true); },
         [](const TypeEtablissement &E) { return E.REPPlus; }},
        {"Genre", [genre](auto &S, uint32_t N) { S.ModifierGenreEtablissement(N, genre); },
         [genre](const TypeEtablissement &E) { return E.NumeroGenreEtablissement == genre; }},
    };
    for (const TCas &c : cas) {
        // A new establishment for each case, so no field set by an earlier case can make a later
        // one pass.
        const uint32_t n = Etablissement(QString::fromLatin1(c.nom));
        TypeEtablissement attendu = Ligne(n);
        c.modifier(*Service(), n);
        const TypeEtablissement apres = Ligne(n);
        EXPECT_TRUE(c.verifier(apres)) << c.nom;
        // The same test has to fail on the earlier row; otherwise a change that did nothing would
        // go unnoticed.
        EXPECT_FALSE(c.verifier(attendu)) << c.nom;
        // Nothing else moved: the field put back gives the row as it was.
        EXPECT_EQ(apres.Ident, attendu.Ident) << c.nom;
        EXPECT_EQ(apres.NumeroCoordonnees, 0u) << c.nom;

        // Taken after the successful change, so the comparison covers only the call on the missing
        // row: it must raise and leave the whole base identical.
        const TInstantaneBase avant = Instantane();
        EXPECT_THROW(c.modifier(*Service(), n + 1000), EExceptionArticleInexistant) << c.nom;
        EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString()) << c.nom;
    }
    // A kind the table does not know is refused by its write.
    const uint32_t n = Etablissement(u"Genre inconnu"_s);
    EXPECT_ANY_THROW(Service()->ModifierGenreEtablissement(n, 9999));
    // The kind is still 0, its value before the refused call, so the failed write left no partial
    // change.
    EXPECT_EQ(Ligne(n).NumeroGenreEtablissement, 0u);
}

// Each detail: on an establishment without details, one row is made, holding the value and
// linked; a second call changes that row and makes none.
TEST_F(TEssaiServiceEtablissement, DetailsParLaTableDesCoordonnees) {
    // Towns, departments and countries are created in pairs, since each case below writes two
    // different values and these fields hold row numbers that must exist. The record variable is
    // reused with its distinguishing fields changed before each creation.
    TypeVille ville = Base->XiVille->Defaut();
    ville.Libelle = u"Brest"_s;
    const uint32_t brest = Base->XiVille->Creer(ville);
    ville.Libelle = u"Quimper"_s;
    const uint32_t quimper = Base->XiVille->Creer(ville);
    TypeDepartement departement = Base->XiDepartement->Defaut();
    departement.Code = u"029"_s;
    const uint32_t d29 = Base->XiDepartement->Creer(departement);
    departement.Code = u"035"_s;
    const uint32_t d35 = Base->XiDepartement->Creer(departement);
    TypePays pays = Base->XiPays->Defaut();
    pays.Nom = u"Belgique"_s;
    pays.Nationalite = u"belge"_s;
    const uint32_t belgique = Base->XiPays->Creer(pays);
    pays.Nom = u"Suisse"_s;
    pays.Nationalite = u"suisse"_s;
    const uint32_t suisse = Base->XiPays->Creer(pays);

    using TAppel = std::function<void(IServiceEtablissement &, uint32_t, int)>;
    using TLecture = std::function<QString(const TypeCoordonnees &)>;
    // One detail written twice: modifier receives 0 or 1 to pick the value, and lire turns the
    // stored field into text so that addresses, row numbers and telephones can all be compared the
    // same way.
    struct TCas {
        const char *nom;
        TAppel modifier; // the value of call 0 or 1
        TLecture lire;
        QString premier, second;
    };
    const auto texte = [](int I, const char *A, const char *B) {
        return QString::fromUtf8(I == 0 ? A : B);
    };
    // Uses country code 44, unlike the base's 33, so the stored code can only have come from the
    // caller.
    const auto tel = [](int I) {
        return TypeTelephone(u"44"_s, I == 0 ? u"0298000001"_s : u"0298000002"_s);
    };
    // Joins code and number, as in "44:0298000001", so a single comparison covers both halves of
    // the telephone.
    const auto telTexte = [](const TypeTelephone &T) { return T.Indicatif() + u':' + T.Numero(); };
    // The lambdas capture the helpers and row numbers by reference; this is sound because the
    // table is used only within this test, while those locals are alive.
    const TCas cas[] = {
        {"Adresse1", [&](auto &S, uint32_t N, int I) { S.ModifierAdresse1(N, texte(I, "a", "b")); },
         [](const TypeCoordonnees &C) { return C.Adresse1; }, u"a"_s, u"b"_s},
        {"Adresse2", [&](auto &S, uint32_t N, int I) { S.ModifierAdresse2(N, texte(I, "a", "b")); },
         [](const TypeCoordonnees &C) { return C.Adresse2; }, u"a"_s, u"b"_s},
        {"Adresse3", [&](auto &S, uint32_t N, int I) { S.ModifierAdresse3(N, texte(I, "a", "b")); },
         [](const TypeCoordonnees &C) { return C.Adresse3; }, u"a"_s, u"b"_s},
        {"Adresse4", [&](auto &S, uint32_t N, int I) { S.ModifierAdresse4(N, texte(I, "a", "b")); },
         [](const TypeCoordonnees &C) { return C.Adresse4; }, u"a"_s, u"b"_s},
        {"CodePostal",
         [&](auto &S, uint32_t N, int I) { S.ModifierCodePostal(N, texte(I, "29200", "35000")); },
         [](const TypeCoordonnees &C) { return C.CodePostal; }, u"29200"_s, u"35000"_s},
        {"SiteInternet",
         [&](auto &S, uint32_t N, int I) { S.ModifierSiteInternet(N, texte(I, "a.fr", "b.fr")); },
         [](const TypeCoordonnees &C) { return C.SiteInternet; }, u"a.fr"_s, u"b.fr"_s},
        {"Ville", [&](auto &S, uint32_t N, int I) { S.ModifierVille(N, I == 0 ? brest : quimper); },
         [](const TypeCoordonnees &C) { return QString::number(C.NumeroVille); },
         QString::number(brest), QString::number(quimper)},
        {"Departement",
         [&](auto &S, uint32_t N, int I) { S.ModifierDepartement(N, I == 0 ? d29 : d35); },
         [](const TypeCoordonnees &C) { return QString::number(C.NumeroDepartement); },
         QString::number(d29), QString::number(d35)},
        {"Pays", [&](auto &S, uint32_t N, int I) { S.ModifierPays(N, I == 0 ? belgique : suisse); },
         [](const TypeCoordonnees &C) { return QString::number(C.NumeroPays); },
         QString::number(belgique), QString::number(suisse)},
        // The three telephones land in the fixed, mobile and other telephones.
        {"TelSecretariat", [&](auto &S, uint32_t N, int I) { S.ModifierTelSecretariat(N, tel(I)); },
         [&](const TypeCoordonnees &C) { return telTexte(C.TelephoneFixe); }, u"44:0298000001"_s,
         u"44:0298000002"_s},
        {"TelScolarite", [&](auto &S, uint32_t N, int I) { S.ModifierTelScolarite(N, tel(I)); },
         [&](const TypeCoordonnees &C) { return telTexte(C.TelephonePortable); },
         u"44:0298000001"_s, u"44:0298000002"_s},
        {"Fax", [&](auto &S, uint32_t N, int I) { S.ModifierFax(N, tel(I)); },
         [&](const TypeCoordonnees &C) { return telTexte(C.AutreTelephone); }, u"44:0298000001"_s,
         u"44:0298000002"_s},
    };
    for (const TCas &c : cas) {
        const uint32_t n = Etablissement(QString::fromLatin1(c.nom));
        // Counted after the establishment is created, so the difference measures only the details
        // call: with 4 rows here, both the first and the second call must leave 5.
        const int32_t lignes = Base->XiCoordonnees->NombreArticles();
        c.modifier(*Service(), n, 0);
        ASSERT_EQ(Base->XiCoordonnees->NombreArticles(), lignes + 1) << c.nom;
        // Kept for the comparison after the second call: an equal number means the row was changed
        // in place and not replaced by a new one.
        const uint32_t details = Ligne(n).NumeroCoordonnees;
        ASSERT_NE(details, 0u) << c.nom;
        EXPECT_EQ(c.lire(Details(n)), c.premier) << c.nom;
        // The rest of the new row is the table's blank record.
        TypeCoordonnees vierge = Base->XiCoordonnees->Defaut();
        // Paper mail is allowed on a details row the service makes, although only one detail was
        // asked for.
        EXPECT_TRUE(Details(n).CourrierPapierAutorise) << c.nom;
        EXPECT_EQ(vierge.Email, Details(n).Email) << c.nom;

        c.modifier(*Service(), n, 1);
        EXPECT_EQ(Base->XiCoordonnees->NombreArticles(), lignes + 1) << c.nom;
        EXPECT_EQ(Ligne(n).NumeroCoordonnees, details) << c.nom;
        EXPECT_EQ(c.lire(Details(n)), c.second) << c.nom;
    }
}

// A refusal of the details' write leaves neither a details row nor a link behind.
TEST_F(TEssaiServiceEtablissement, DetailRefuseSansTrace) {
    const uint32_t n = Etablissement(u"Collège"_s);
    const TInstantaneBase avant = Instantane();
    // The establishment has no details yet, so a successful call would have added a row and a
    // link. The town 9999 does not exist, and the equal snapshots show that neither was left
    // behind.
    EXPECT_ANY_THROW(Service()->ModifierVille(n, 9999));
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    EXPECT_THROW(Service()->ModifierAdresse1(n + 1000, u"x"_s), EExceptionArticleInexistant);
}

TEST_F(TEssaiServiceEtablissement, CoordonneesEnUneFois) {
    const uint32_t n = Etablissement(u"Lycée Ouest"_s);
    TypeCoordonneesEtablissement c;
    c.Adresse1 = u"3 quai Ouest"_s;
    c.Adresse4 = u"BP 12"_s;
    c.CodePostal = u"56100"_s;
    // Typed numbers keep their digits, the last twelve of them.
    c.TelSecretariat = u"02 97 00 00 01"_s;
    // The plus sign, space, hyphen, dots and slashes are dropped, which leaves 33612345678. These
    // eleven digits fit within the limit of twelve, so none is cut.
    c.TelScolarite = u"+33 6-12.34/56/78"_s;
    // Fourteen digits, two more than are kept: the leading 1 and 2 go and 345678901234 remains.
    c.Fax = u"12345678901234"_s;
    c.SiteInternet = u"lycee-ouest.fr"_s;
    c.EMail = u"ce@lycee-ouest.fr"_s;
    Service()->ModifierCoordonnees(n, c);
    const uint32_t details = Ligne(n).NumeroCoordonnees;
    ASSERT_NE(details, 0u);
    const TypeCoordonnees d = Details(n);
    EXPECT_EQ(d.Adresse1, c.Adresse1);
    EXPECT_EQ(d.Adresse4, c.Adresse4);
    EXPECT_EQ(d.CodePostal, c.CodePostal);
    EXPECT_EQ(d.TelephoneFixe.Numero(), u"0297000001"_s);
    EXPECT_EQ(d.TelephonePortable.Numero(), u"33612345678"_s);
    EXPECT_EQ(d.AutreTelephone.Numero(), u"345678901234"_s);
    // The country codes are those of the blank record: the mobile's takes the base's.
    EXPECT_EQ(d.TelephoneFixe.Indicatif(), QString());
    // The 33 typed at the start of this number stays among its digits and is not split off; the
    // code read here comes from the blank record.
    EXPECT_EQ(d.TelephonePortable.Indicatif(), u"33"_s);
    EXPECT_EQ(d.SiteInternet, c.SiteInternet);
    EXPECT_EQ(d.Email, c.EMail);
    EXPECT_TRUE(d.CourrierPapierAutorise);

    // Again: the same row, replaced whole (the address line not given is emptied).
    TypeCoordonneesEtablissement e;
    e.Adresse2 = u"autre"_s;
    // Only the second address line is given this time. The first line and the fixed telephone have
    // to come back empty, so this call replaces the details and does not merge them, while the row
    // number stays the same.
    Service()->ModifierCoordonnees(n, e);
    EXPECT_EQ(Ligne(n).NumeroCoordonnees, details);
    EXPECT_EQ(Details(n).Adresse1, QString());
    EXPECT_EQ(Details(n).Adresse2, u"autre"_s);
    EXPECT_EQ(Details(n).TelephoneFixe.Numero(), QString());
}

// With details, the permission always follows the address; a new details row takes the
// caller's flag.
TEST_F(TEssaiServiceEtablissement, EmailEtSaPermission) {
    // Whether a details row exists before the call, the flag the caller passes, and the permission
    // expected afterwards.
    struct TCas {
        bool avecDetails;
        bool drapeau;
        bool autorise;
    };
    // The first case is the telling one: a row exists and the caller passes false, yet the
    // permission ends up true. Without a row, the result is simply the flag.
    const TCas cas[] = {
        {true, false, true},
        {true, true, true},
        {false, false, false},
        {false, true, true},
    };
    for (const TCas &c : cas) {
        const uint32_t n = Etablissement(u"Collège %1%2"_s.arg(c.avecDetails).arg(c.drapeau));
        // Any detail would do here; writing one is what creates the row, before the rows are
        // counted.
        if (c.avecDetails) Service()->ModifierAdresse1(n, u"1 rue"_s);
        const int32_t lignes = Base->XiCoordonnees->NombreArticles();
        Service()->ModifierEmail(n, u"ce@college.fr"_s, c.drapeau);
        // One row more when the establishment had none, and no change when it did.
        EXPECT_EQ(Base->XiCoordonnees->NombreArticles(), lignes + (c.avecDetails ? 0 : 1));
        EXPECT_EQ(Details(n).Email, u"ce@college.fr"_s);
        EXPECT_EQ(Details(n).EmailAutorise, c.autorise) << c.avecDetails << c.drapeau;
    }
}

// Adds the fakes for the rows that name an establishment. Their members are initialised after the
// parent's constructor, so the list is already attached to the base when they register. There is
// still no pupils' service.
struct TEssaiSuppressionEtablissement : TEssaiServiceEtablissement {
    TPtr<TFauxOrientationEtablissement> Orientations =
        Creer<TFauxOrientationEtablissement>(&Liste, Base.get());
    TPtr<TFauxEtablissementLV1> LV1 = Creer<TFauxEtablissementLV1>(&Liste, Base.get());
    TPtr<TFauxProfesseurEtablissementVS> VS =
        Creer<TFauxProfesseurEtablissementVS>(&Liste, Base.get());
    TPtr<TFauxHistorique> Historiques = Creer<TFauxHistorique>(&Liste, Base.get());
    TPtr<TFauxEleveGEP> ElevesGEP = Creer<TFauxEleveGEP>(&Liste, Base.get());
    // The national pupil made by the latest call to Nomme. Each call overwrites it, so after two
    // calls it belongs to the second establishment.
    uint32_t EleveGEP = 0;

    // An establishment with details, two orientation links, a language, a teacher's link, two
    // history records and a national pupil who came from it.
    uint32_t Nomme(const QString &ANom) {
        const uint32_t n = Etablissement(ANom);
        Service()->ModifierAdresse1(n, u"1 rue"_s);
        for (const char *o : {"Bac pro", "CAP"}) {
            TypeOrientation orientation = Base->XiOrientation->Defaut();
            // The establishment's name is part of the label, so two establishments prepared in one
            // test get differently labelled orientations.
            orientation.Libelle = ANom + QString::fromLatin1(o);
            Base->XiRelationOrientationEtablissement->Creer(
                {0, Base->XiOrientation->Creer(orientation), n});
        }
        TypeLV1 langue = Base->XiLV1->Defaut();
        langue.Libelle = ANom + u" anglais"_s;
        Base->XiRelationEtablissementLV1->Creer({0, n, Base->XiLV1->Creer(langue)});
        const uint32_t prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(ANom, {}));
        Base->XiRelationProfesseurEtablissementVS->Creer({0, prof, n});
        const uint32_t eleve = Base->CreerEleve(ANom);
        // Two records for one pupil, in the years 2020 and 2021, so that a test can tell one
        // deletion per record from a single batch.
        for (int k = 0; k < 2; ++k) {
            TypeHistorique h = Base->XiHistorique->Defaut();
            h.NumeroEleve = eleve;
            h.NumeroEtablissement = n;
            h.Annee = 2020 + k;
            Base->XiHistorique->Creer(h);
        }
        TypeEleveGEP gep = Base->XiEleveGEP->Defaut();
        gep.Nom = ANom;
        // Takes the first establishment registered for the base, or 0 if there is none, since
        // value() falls back to a default. This link is separate from the previous school set
        // below, which is the one a deletion must clear.
        gep.NumeroEtablissementBase = Base->XiEtablissementBase->TousLesNumeros().value(0);
        gep.InfoAnneePrecedente.NumeroEtablissement = n;
        EleveGEP = Base->XiEleveGEP->Creer(gep);
        return n;
    }
};

// The pupils' services registered: the pupils and their orientations let the establishment go.
struct TEssaiSuppressionAvecEleves : TEssaiSuppressionEtablissement {
    // With this fake in the list, the service can clear a pupil's last and previous schools, so
    // those pupils no longer block the deletion.
    TPtr<TFauxEleve> Eleves = Creer<TFauxEleve>(&Liste, Base.get());
    TEssaiSuppressionAvecEleves() { Creer<TServicesSuiteNiveauMinimaux>(&Liste, Base.get()); }

    // Sets the previous school, whereas EleveVenantDe sets the last one. They are separate fields,
    // which the service clears through different calls.
    uint32_t EleveAvecPrecedent(uint32_t AEtablissement, const QString &ANom) {
        const uint32_t e = Base->CreerEleve(ANom);
        TypeEleve r = Base->XiEleve->GetExistant(e);
        r.ScolaritePrecedente.NumeroEtablissement = AEtablissement;
        Base->XiEleve->Modifier(e, r);
        return e;
    }
    // An orientation wish naming the establishment. The comment text is there so a test can check
    // that detaching the wish leaves the rest of it alone.
    uint32_t Voeu(uint32_t AEleve, uint32_t AEtablissement) {
        TypeOrientationEleve o = Base->XiOrientationEleve->Defaut();
        o.NumeroEleve = AEleve;
        o.GenreOrientation = CO_DemandeFamilleT2;
        o.Ordre = 1;
        o.NumeroEtablissement = AEtablissement;
        o.Commentaire = u"internat"_s;
        return Base->XiOrientationEleve->Creer(o);
    }
};

TEST_F(TEssaiSuppressionAvecEleves, ElevesEtVoeuxDetaches) {
    const uint32_t n = Nomme(u"Lycée"_s);
    // A second establishment with its own pupil and wish serves as a control: a deletion that
    // detached too much would show up there.
    const uint32_t autre = Nomme(u"Autre"_s);
    const uint32_t durand = EleveVenantDe(n, u"Durand"_s);
    const uint32_t dupont = EleveVenantDe(n, u"Dupont"_s);
    const uint32_t reste = EleveVenantDe(autre, u"Reste"_s);
    const uint32_t precedent = EleveAvecPrecedent(n, u"Morel"_s);
    const uint32_t voeu = Voeu(durand, n);
    const uint32_t voeuAutre = Voeu(reste, autre);
    Service()->Supprimer(n);
    EXPECT_FALSE(Base->XiEtablissement->Existe(n));
    for (const uint32_t e : {durand, dupont})
        EXPECT_EQ(Base->XiEleve->GetExistant(e).NumeroDernierEtablissement, 0u) << e;
    // This pupil was linked only through the previous school, so his row shows the array call at
    // work, apart from the two single calls.
    EXPECT_EQ(Base->XiEleve->GetExistant(precedent).ScolaritePrecedente.NumeroEtablissement, 0u);
    // The wish stays, without its establishment; the comment is the pupil's own.
    ASSERT_TRUE(Base->XiOrientationEleve->Existe(voeu));
    EXPECT_EQ(Base->XiOrientationEleve->GetExistant(voeu).NumeroEtablissement, 0u);
    EXPECT_EQ(Base->XiOrientationEleve->GetExistant(voeu).Commentaire, u"internat"_s);
    // One call per last school, then one array for the previous schools.
    EXPECT_EQ(Eleves->Appels,
              (QStringList{u"ModifierDernierEtablissement %1 0"_s.arg(durand),
                           u"ModifierDernierEtablissement %1 0"_s.arg(dupont),
                           u"ModifierEtablissementAnneePrecedenteTableau 1 0 option %1"_s.arg(
                               int(OOT_AnnulerSiErreur))}));
    EXPECT_EQ(Base->XiEleve->GetExistant(reste).NumeroDernierEtablissement, autre);
    EXPECT_EQ(Base->XiOrientationEleve->GetExistant(voeuAutre).NumeroEtablissement, autre);
}

// A refusal of the previous schools brings back the details, the relations, the wishes and the
// last schools changed before it.
TEST_F(TEssaiSuppressionAvecEleves, RefusDesScolaritesPrecedentesRameneTout) {
    const uint32_t n = Nomme(u"Lycée"_s);
    const uint32_t durand = EleveVenantDe(n, u"Durand"_s);
    EleveAvecPrecedent(n, u"Morel"_s);
    Voeu(durand, n);
    // Raised only once the data is ready, and before the snapshot, so the comparison covers
    // nothing but the refused deletion.
    Eleves->Lever = true;
    const TInstantaneBase avant = Instantane();
    EXPECT_THROW(Service()->Supprimer(n), EOperationNonApplicable);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    // One call for Durand's last school and the refused array call. The log is not rolled back,
    // which proves that the last school had been changed before the refusal and was then restored.
    EXPECT_EQ(Eleves->Appels.size(), 2);
}

TEST_F(TEssaiSuppressionEtablissement, SupprimerDetachePartout) {
    const uint32_t n = Nomme(u"Lycée"_s);
    const uint32_t autre = Nomme(u"Autre"_s);
    // Noted beforehand, because the row that holds this link no longer exists after the deletion.
    const uint32_t details = Ligne(n).NumeroCoordonnees;
    Service()->Supprimer(n);
    EXPECT_FALSE(Base->XiEtablissement->Existe(n));
    // The details row goes with it, after the row that named it.
    EXPECT_FALSE(Base->XiCoordonnees->Existe(details));
    EXPECT_TRUE(Base->XiRelationOrientationEtablissement->RelationsDeLEtablissement(n).isEmpty());
    EXPECT_TRUE(Base->XiRelationEtablissementLV1->NumerosDEtablissement(n).isEmpty());
    EXPECT_TRUE(
        Base->XiRelationProfesseurEtablissementVS->NumerosRelationsDEtablissement(n).isEmpty());
    EXPECT_EQ(Base->XiHistorique->HistoriquesDEtablissement(n).Count(), 0);
    // The national pupil stays, without his previous establishment.
    EXPECT_TRUE(Base->XiEleveGEP->ElevesGEPDeEtablissementPrecedent(n).isEmpty());
    // A single call, for the one national pupil who came from this establishment; the pupil of the
    // other one is not touched.
    EXPECT_EQ(ElevesGEP->Appels.size(), 1);
    // One deletion per orientation link and per history record, one array for the languages.
    EXPECT_EQ(Orientations->Appels.size(), 2);
    // Each establishment prepared by Nomme has one language, hence a size of 1 and the option that
    // cancels on error.
    EXPECT_EQ(LV1->Appels,
              QStringList{u"SupprimerTableau 1 option %1"_s.arg(int(OOT_AnnulerSiErreur))});
    EXPECT_EQ(Historiques->Appels, (QStringList{u"Supprimer 1"_s, u"Supprimer 1"_s}));
    // The other establishment keeps everything.
    EXPECT_TRUE(Base->XiEtablissement->Existe(autre));
    EXPECT_EQ(Base->XiRelationOrientationEtablissement->RelationsDeLEtablissement(autre).size(), 2);
    EXPECT_EQ(Base->XiHistorique->HistoriquesDEtablissement(autre).Count(), 2);
    // EleveGEP was last set by the second call to Nomme, so this is the other establishment's
    // pupil, whose previous school must be unchanged.
    EXPECT_EQ(Base->XiEleveGEP->GetExistant(EleveGEP).InfoAnneePrecedente.NumeroEtablissement,
              autre);
}

// A refusal at any step leaves every row as it was: the details, the links and the records
// detached before it come back.
TEST_F(TEssaiSuppressionEtablissement, UnRefusRameneTout) {
    // preparer receives the establishment's number and sets up the one thing that will make its
    // deletion fail.
    struct TCas {
        const char *nom;
        std::function<void(uint32_t)> preparer;
    };
    // The cases share one fixture and run in this order: the first arms the teachers' fake, the
    // second disarms it, and the third depends on it staying disarmed.
    const TCas cas[] = {
        {"relation refusée", [&](uint32_t) { VS->Lever = true; }},
        // Without a pupils' service the last school stays: the table refuses at the end.
        {"dernier établissement d'un élève",
         [&](uint32_t N) {
             // Left on, the refusal of the teachers' fake would come again and hide the one this
             // case is meant to provoke.
             VS->Lever = false;
             EleveVenantDe(N, u"Durand"_s);
         }},
        {"établissement d'une base",
         [&](uint32_t N) {
             // Makes the establishment one of the base's own, at the rank Et_Secondaire; unlike
             // the other links, this one has no service here to detach it.
             TypeEtablissementBase b = Base->XiEtablissementBase->Defaut();
             b.NumeroEtablissement = N;
             b.Rang = Et_Secondaire;
             Base->XiEtablissementBase->Creer(b);
         }},
    };
    for (const TCas &c : cas) {
        const uint32_t n = Nomme(QString::fromUtf8(c.nom));
        c.preparer(n);
        // Taken after preparer, so the rows it added count as part of the expected state.
        const TInstantaneBase avant = Instantane();
        EXPECT_ANY_THROW(Service()->Supprimer(n)) << c.nom;
        EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString()) << c.nom;
    }
    EXPECT_THROW(Service()->Supprimer(9999), EExceptionArticleInexistant);
}

// Each establishment in its own transaction: those deleted before a refusal stay deleted.
TEST_F(TEssaiSuppressionEtablissement, SupprimerTableauSelonLOption) {
    for (const TypeOptionOperationTableau option : {OOT_ContinuerSiErreur, OOT_AnnulerSiErreur}) {
        // Establishments from the first pass may still exist during the second, so the option's
        // number keeps the names apart.
        const QString suffixe = QString::number(int(option));
        const uint32_t a = Etablissement(u"A"_s + suffixe), b = Etablissement(u"B"_s + suffixe),
                       c = Etablissement(u"C"_s + suffixe);
        // This pupil blocks b: with no pupils' service in this fixture, his last school cannot be
        // cleared. Being second of three, b shows both what was done before a refusal and what
        // happens after it.
        EleveVenantDe(b, u"Martin"_s + suffixe);
        const QList<uint32_t> lot{a, b, c};
        // Runs the call and keeps both outcomes, the partial result and whether an exception came
        // out, so one set of checks serves both options.
        const TResultatTableauEssai r =
            TResultatTableauEssai::De([&] { return Service()->SupprimerTableau(lot, option); });
        ASSERT_TRUE(r.Partiel) << int(option);
        EXPECT_EQ(r.Partiel->NumerosEchecs(), QList<uint32_t>{b}) << int(option);
        EXPECT_FALSE(Base->XiEtablissement->Existe(a)) << int(option);
        EXPECT_TRUE(Base->XiEtablissement->Existe(b)) << int(option);
        // When the pass continues, a and c are deleted and nothing is raised. When it cancels on
        // error, a is still gone, the call raises, and c is never reached.
        EXPECT_EQ(r.Leve, option == OOT_AnnulerSiErreur);
        EXPECT_EQ(Base->XiEtablissement->Existe(c), option == OOT_AnnulerSiErreur) << int(option);
    }
    // Nothing refused: no result, except when a success is asked for.
    const uint32_t d = Etablissement(u"D"_s);
    EXPECT_FALSE(Service()->SupprimerTableau(QList<uint32_t>{d}, OOT_ContinuerSiErreur));
    const uint32_t e = Etablissement(u"E"_s);
    // The same successful deletion under the option that asks for a result even when nothing
    // failed.
    EXPECT_TRUE(Service()->SupprimerTableau(QList<uint32_t>{e}, OOT_ContinuerSiErreurRetourSucces));
}

TEST_F(TEssaiServiceEtablissement, EstSupprimable) {
    // The deletion test sits behind its own interface, apart from the one that modifies
    // establishments, though both are taken from the same list.
    const auto integrite = Liste.GetService<IServiceIntegriteEtablissement>();
    // The two answers are independent: supprimable is the returned value, utilise the output
    // parameter. A pupil's last school gives true for both, so being in use does not by itself
    // forbid deletion.
    struct TCas {
        const char *nom;
        std::function<uint32_t()> preparer;
        bool supprimable;
        bool utilise;
    };
    const TCas cas[] = {
        {"libre", [&] { return Etablissement(u"Libre"_s); }, true, false},
        {"dernier établissement d'un élève",
         [&] {
             const uint32_t n = Etablissement(u"Origine"_s);
             EleveVenantDe(n, u"Petit"_s);
             return n;
         },
         true, true},
        {"établissement de la base", [&] { return Base->EtablissementPrincipal; }, false, false},
        {"établissement d'un professeur",
         [&] {
             // A teacher's link forbids the deletion but does not count as use, the reverse of the
             // pupil's case above.
             const uint32_t n = Etablissement(u"VS"_s);
             const uint32_t prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"VS"_s, {}));
             Base->XiRelationProfesseurEtablissementVS->Creer({0, prof, n});
             return n;
         },
         false, false},
    };
    for (const TCas &c : cas) {
        const uint32_t n = c.preparer();
        const TInstantaneBase avant = Instantane();
        // Starts as the opposite of the expected answer, so a call that never writes its output
        // fails the check.
        bool utilise = !c.utilise;
        EXPECT_EQ(integrite->EstSupprimable(n, utilise), c.supprimable) << c.nom;
        EXPECT_EQ(utilise, c.utilise) << c.nom;
        // Asking the question must not change the base, whatever the answer.
        EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString()) << c.nom;
    }
}

// The establishments' stored form alone: the proxy carries whole establishments.
class TNetBaseEtablissementsEssai : public TNetBase {
public:
    void CreerNetXis() override {
        // The inherited set-up runs first; the stored form of establishments is then added on top
        // of it.
        TNetBase::CreerNetXis();
        TInstanciateurEtablissement::Instancier(*this, 60, 0);
    }
};

// A peer changes the education authority through the generic proxy; a row it names that the
// base does not have is refused before anything is sent.
TEST_F(TEssaiServiceEtablissement, AcademieParLeProxyGenerique) {
    const uint32_t n = Etablissement(u"Collège distant"_s);
    const auto net = ::Creer<TNetBaseEtablissementsEssai>();
    // The network base is tied to the school base and given a version before the route is built on
    // it.
    net->AffecterBaseXi(Base.get());
    net->SetVersionBase(TNetBase::VersionProgramme());
    // Builds the round trip for one interface, identified by its IID. The client obtained from it
    // is called like the service itself, and the effects are read back from the local base.
    TAllerRetourService route(Liste, *Base, IServiceEtablissement::IID, net.get());
    const auto client = route.Client<IServiceEtablissement>();
    ASSERT_TRUE(client);
    client->ModifierAcademie(n, u"Créteil"_s);
    EXPECT_EQ(Ligne(n).Academie, u"Créteil"_s);
    const TInstantaneBase avant = Instantane();
    EXPECT_THROW(client->ModifierAcademie(n + 1000, u"Lille"_s), EExceptionArticleInexistant);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());

    // A whole row crosses both ways: the peer's model comes back without its details number.
    TypeEtablissement modele = Ligne(n);
    modele.Nom = u"Collège créé à distance"_s;
    modele.NumeroCoordonnees = Base->CreerCoordonnees(u"ailleurs"_s);
    uint32_t cree = 0;
    // The model is passed by reference and must be updated on the caller's side too, so the
    // cleared details number has to travel back with the new row's number.
    client->CreerSurModele(modele, cree);
    EXPECT_EQ(modele.NumeroCoordonnees, 0u);
    ASSERT_NE(cree, 0u);
    EXPECT_EQ(Ligne(cree).Nom, u"Collège créé à distance"_s);
    EXPECT_EQ(Ligne(cree).Academie, u"Créteil"_s);

    // The deletion test is offered to no peer: its proxy is not even written out.
    for (const TPtr<IProxyServiceInvocable> &p : Liste.TableauProxies(TypesClientsServicesMetier))
        EXPECT_NE(p->GetGuidService(), IServiceIntegriteEtablissement::IID);
    // Building a route for this interface already fails, so no client for it can be obtained.
    EXPECT_ANY_THROW(TAllerRetourService(Liste, *Base, IServiceIntegriteEtablissement::IID));
}

// The verifiers' and the patches' contracts reach the same service.
TEST_F(TEssaiServiceEtablissement, ContratsDesVerificateurs) {
    // Fetched under a different interface but from the same list; the row it creates is then
    // modified and deleted through a third one, which shows that they all act on the same table.
    const auto verifie = Liste.GetService<IServiceEtablissementVerifie>();
    uint32_t n = 0;
    verifie->Creer(u"Perdu"_s, u"0290001A"_s, TypeUtilisationsEtablissement{UE_Eleve}, n);
    EXPECT_EQ(Ligne(n).NumeroRNE, u"0290001A"_s);
    const auto patch = Liste.GetService<IServiceEtablissementPatch>();
    patch->ModifierCodeSIDISede(n, u"X1"_s);
    EXPECT_EQ(Ligne(n).CodeSIDISede, u"X1"_s);
    // This establishment has no details and nothing names it, so the deletion goes through without
    // the fakes that the suppression fixtures need.
    patch->Supprimer(n);
    EXPECT_FALSE(Base->XiEtablissement->Existe(n));
}

} // namespace
