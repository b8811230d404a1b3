/*
 * Tests the verifiers of establishments and of the tables tied to them: the rank of a base's
 * establishment, the replacement of a lost establishment, and duplicate export settings. The
 * fixture starts from a base with a single establishment row and lowers its rank, so each test
 * begins with that fault. Service doubles write to the tables, and two of them can be told to
 * refuse, which shows what remains after a failed correction. The tests read both the report and
 * the rows, often with a last pass that must find nothing.
 */
#include "verify/etablissement/VerificateursEtablissementsBase.h"

#include "verify/contrats/ServiceEtablissementBaseVerifie.h"

#include "verify/VerificationEssai.h"

#include "school/BaseEcoleEssai.h"

#include "school/echanges/ExportationParEtablissement.h"
#include "school/etablissement/Etablissement.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/Filiere.h"
#include "school/etablissement/MaquetteReleve.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

class TFauxServiceEtablissementBase : public TObjetInterfacable,
                                      public IServiceEtablissementBaseVerifie {
    TAV_INTERFACES(TFauxServiceEtablissementBase, TObjetInterfacable,
                   IServiceEtablissementBaseVerifie)
public:
    explicit TFauxServiceEtablissementBase(TBaseViVur &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    void ModifierRang(uint32_t ALigne, TypeRangEtablissement ARang) override {
        // Works on a copy of the row, which is written back whole, so only the rank changes. The
        // row must exist, as the result of Get is dereferenced at once.
        TypeEtablissementBase e = *FBase.XiEtablissementBase->Get(ALigne);
        e.Rang = ARang;
        FBase.XiEtablissementBase->Modifier(ALigne, e);
    }
    // Points the row at another establishment, which is how a newly created one takes the place of
    // a lost one.
    void ModifierEtablissement(uint32_t ALigne, uint32_t AEtablissement) override {
        TypeEtablissementBase e = *FBase.XiEtablissementBase->Get(ALigne);
        e.NumeroEtablissement = AEtablissement;
        FBase.XiEtablissementBase->Modifier(ALigne, e);
    }

private:
    TBaseViVur &FBase;
};

struct VerificateursEtablissementsBase : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Keeps the number of the row that was principal at the start, even once its rank has been
    // lowered.
    uint32_t Principal = 0;

    void SetUp() override {
        InstallerServiceEssai<IServiceEtablissementBaseVerifie, TFauxServiceEtablissementBase>(
            *Base);
        // Read before the rank is lowered, since no row is principal afterwards.
        Principal = Base->XiEtablissementBase->NumeroEtablissementBasePrincipal();
        ASSERT_NE(Principal, 0u);
        // The tests count messages per row, so they depend on there being exactly one row at the
        // start.
        ASSERT_EQ(Base->XiEtablissementBase->NombreArticles(), 1);
        Retrograder(Principal);
    }
    // As a damaged file holds it.
    void Retrograder(uint32_t ALigne) {
        TypeEtablissementBase e = *Base->XiEtablissementBase->Get(ALigne);
        e.Rang = Et_Secondaire;
        Base->XiEtablissementBase->Modifier(ALigne, e);
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurEtablissementBase>(*Base, Base->XiEtablissementBase,
                                                             ACorriger);
    }
};

TEST_F(VerificateursEtablissementsBase, LeSeulEtablissementSecondaireDevientPrincipal) {
    EXPECT_EQ(Verifier(false).count(u"Aucun établissement principal"_s), 1);
    // The reporting pass must leave the rank alone; only the correcting pass below may raise it.
    EXPECT_EQ(Base->XiEtablissementBase->Get(Principal)->Rang, Et_Secondaire);
    const QString correction = Verifier(true);
    EXPECT_TRUE(correction.contains(
        u"Promotion de l'établissement secondaire en établissement principal"_s))
        << correction.toStdString();
    EXPECT_EQ(Base->XiEtablissementBase->Get(Principal)->Rang, Et_Principal);
    EXPECT_EQ(Verifier(false), QString());
}

TEST_F(VerificateursEtablissementsBase, PlusieursSecondairesSontLaissesALUtilisateur) {
    // The copy is made from a row already lowered, so both are secondary. Ident is changed to tell
    // the second row from the first.
    TypeEtablissementBase autre = *Base->XiEtablissementBase->Get(Principal);
    autre.Ident = 900;
    const uint32_t second = Base->XiEtablissementBase->Ajouter(autre);
    ASSERT_NE(second, 0u);
    // One message for each of the two rows. With three attempts on each, the correcting pass below
    // gives 2 x 3 = 6.
    EXPECT_EQ(Verifier(false).count(u"Aucun établissement principal"_s), 2);
    // Each row is tested again after its first two corrections, which change nothing; the
    // third ends its attempts.
    EXPECT_EQ(Verifier(true).count(u"Aucun établissement principal"_s), 6);
    // Nothing shows which of the two should be principal, so neither may be promoted.
    EXPECT_EQ(Base->XiEtablissementBase->Get(Principal)->Rang, Et_Secondaire);
    EXPECT_EQ(Base->XiEtablissementBase->Get(second)->Rang, Et_Secondaire);
}

TEST_F(VerificateursEtablissementsBase, ChaqueCorrecteurTrouveSonChamp) {
    // Each figure is the number of correctors retained for that table; it has to follow when a
    // corrector is added or removed.
    EXPECT_EQ(CorrecteursRetenus<TVerificateurEtablissement>(*Base, Base->XiEtablissement), 3);
    EXPECT_EQ(CorrecteursRetenus<TVerificateurFiliere>(*Base, Base->XiFiliere), 1);
    EXPECT_EQ(CorrecteursRetenus<TVerificateurEtablissementBase>(*Base, Base->XiEtablissementBase),
              2);
    EXPECT_EQ(CorrecteursRetenus<TVerificateurMaquetteReleve>(*Base, Base->XiMaquetteReleve), 1);
    EXPECT_EQ(CorrecteursRetenus<TVerificateurExportationParEtablissement>(
                  *Base, Base->XiExportationParEtablissement),
              1);
}

// Creates an empty identity card, as the establishment service does.
class TFauxServiceEtablissement : public TObjetInterfacable, public IServiceEtablissementVerifie {
    TAV_INTERFACES(TFauxServiceEtablissement, TObjetInterfacable, IServiceEtablissementVerifie)
public:
    explicit TFauxServiceEtablissement(TBaseViVur &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    void Creer(const QString &ANom, const QString &ANumeroNational,
               TypeUtilisationsEtablissement AUtilisations, uint32_t &ANumeroCree) override {
        // Thrown before a row is created or ANumeroCree is set, so a refusal leaves no half-made
        // establishment behind.
        if (Refuser) throw std::runtime_error("refusé");
        TypeEtablissement e = FBase.XiEtablissement->Defaut();
        e.Nom = ANom;
        e.NumeroRNE = ANumeroNational;
        e.Utilisation = AUtilisations;
        ANumeroCree = FBase.XiEtablissement->Creer(e);
    }
    bool Refuser = false;

private:
    TBaseViVur &FBase;
};

// A lost establishment is replaced by a new empty one; a refusal leaves the row as it was.
TEST_F(VerificateursEtablissementsBase, UnEtablissementPerduEstRemplaceParUnVide) {
    // The fixture has already installed the service that changes the establishment row; this one
    // adds the creation of the replacement.
    const TPtr<TFauxServiceEtablissement> service =
        InstallerServiceEssai<IServiceEtablissementVerifie, TFauxServiceEtablissement>(*Base);
    const TypeEtablissementBase avant = *Base->XiEtablissementBase->Get(Principal);
    // SetUp lowered the rank. It is raised again here so that the lost establishment is the only
    // fault, and the last report can be empty.
    Base->XiEtablissementBase->Modifier(Principal, [&] {
        TypeEtablissementBase e = avant;
        e.Rang = Et_Principal;
        return e;
    }());
    // As a damaged file holds it: the establishment row is gone.
    Base->XiEtablissement->SupprimerNumeros(TCardinalDynArray{avant.NumeroEtablissement});
    ASSERT_FALSE(Base->XiEtablissement->Existe(avant.NumeroEtablissement));

    // The refusal is tested first: it leaves the damage in place, and the same row then serves for
    // the successful repair.
    service->Refuser = true;
    QString refus =
        CorrigerTableEntiere<TVerificateurEtablissementBase>(*Base, Base->XiEtablissementBase);
    EXPECT_TRUE(refus.contains(u"Modification article impossible (Table TXiEtablissementBase "_s))
        << refus.toStdString();
    // The row still holds the number of the lost establishment, as no new one could be created.
    EXPECT_EQ(Base->XiEtablissementBase->Get(Principal)->NumeroEtablissement,
              avant.NumeroEtablissement);

    service->Refuser = false;
    const QString correction =
        CorrigerTableEntiere<TVerificateurEtablissementBase>(*Base, Base->XiEtablissementBase);
    EXPECT_TRUE(
        correction.contains(u"Modification article effectuée (Table TXiEtablissementBase "_s))
        << correction.toStdString();
    // The number is read from the row itself, which proves that the new establishment was not only
    // created but also linked.
    const uint32_t nouveau = Base->XiEtablissementBase->Get(Principal)->NumeroEtablissement;
    ASSERT_TRUE(Base->XiEtablissement->Existe(nouveau));
    EXPECT_EQ(Base->XiEtablissement->Get(nouveau)->Nom, QString());
    EXPECT_EQ(Verifier(false), QString());
}

// Deletes the setting, as the export service does.
class TFauxServiceExportation : public TObjetInterfacable,
                                public IServiceExportationParEtablissementVerifie {
    TAV_INTERFACES(TFauxServiceExportation, TObjetInterfacable,
                   IServiceExportationParEtablissementVerifie)
public:
    explicit TFauxServiceExportation(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    void Supprimer(uint32_t ANumero) override {
        // Thrown before the deletion, so a refused setting stays in the table.
        if (Refuser) throw std::runtime_error("suppression refusée");
        FBase.XiExportationParEtablissement->SupprimerNumeros(TCardinalDynArray{ANumero});
    }
    bool Refuser = false;

private:
    TBaseViVur &FBase;
};

// Inherits the base and the establishment row, to which every setting created here is attached.
// The lowered rank does not matter, as only the table of export settings is verified.
struct ExportationsVerifiees : VerificateursEtablissementsBase {
    uint32_t Exportation(TypeExportTache ATache, TypeExportPartenaire APartenaire, bool AActif) {
        TypeExportationParEtablissement e = Base->XiExportationParEtablissement->Defaut();
        e.Tache = ATache;
        e.NumeroEtablissement = Principal;
        e.Partenaire = APartenaire;
        e.ExportActif = AActif;
        return Base->XiExportationParEtablissement->Creer(e);
    }
    QString Exporter(bool ACorriger) {
        return VerifierTable<TVerificateurExportationParEtablissement>(
            *Base, Base->XiExportationParEtablissement, ACorriger);
    }
    bool Existe(uint32_t ANumero) { return Base->XiExportationParEtablissement->Existe(ANumero); }
};

// Of partners 5 (inactive), 7 and 9 (active) of the manual task, 9 stays; the exempt partners
// and the task Aucune are never compared.
TEST_F(ExportationsVerifiees, UnSeulReglageParTacheEtEtablissement) {
    const TPtr<TFauxServiceExportation> service =
        InstallerServiceEssai<IServiceExportationParEtablissementVerifie, TFauxServiceExportation>(
            *Base);
    using P = TypeExportPartenaire;
    using T = TypeExportTache;
    const uint32_t p5 = Exportation(T::Manuel, P(5), false),
                   p7 = Exportation(T::Manuel, P(7), true), p9 = Exportation(T::Manuel, P(9), true);
    // Three settings share one task and establishment without being duplicates: two partners are
    // exempt, which leaves partner 3 alone. It is kept although it is inactive.
    const uint32_t turbo = Exportation(T::SocleENT, P::TurboSelf, true),
                   arc = Exportation(T::SocleENT, P::ArcEnSelf, true),
                   seul = Exportation(T::SocleENT, P(3), false);
    // Partners 5 and 7 are both active for the same establishment, and would be duplicates under
    // another task.
    const uint32_t aucune1 = Exportation(T::Aucune, P(5), true),
                   aucune2 = Exportation(T::Aucune, P(7), true);

    const QString test = Exporter(false);
    // The report names a group by its establishment and a short form of the task, here Manu for
    // the manual one.
    EXPECT_TRUE(test.contains(u"TExportationParEtablissement: Doublons pour les etablissements "
                              u" (%1, Manu)"_s.arg(Principal)))
        << test.toStdString();
    // Auto is the short form for SocleENT, as the next test shows, so its absence means that group
    // was not reported.
    EXPECT_FALSE(test.contains(u"Auto)"_s)) << test.toStdString();
    EXPECT_TRUE(Existe(p5) && Existe(p7));

    const QString correction = Exporter(true);
    EXPECT_TRUE(
        correction.contains(u"Les TExportationParEtablissement en double ont été supprimés"_s))
        << correction.toStdString();
    EXPECT_FALSE(Existe(p5));
    EXPECT_FALSE(Existe(p7));
    // Each setting outside the deleted pair is looked up, and its number is printed if it is gone.
    for (const uint32_t n : {p9, turbo, arc, seul, aucune1, aucune2}) EXPECT_TRUE(Existe(n)) << n;
    EXPECT_EQ(Exporter(false), QString());
}

// A refused deletion ends the loop with the service's message, the settings kept.
TEST_F(ExportationsVerifiees, UneSuppressionRefuseeArreteLaBoucle) {
    const TPtr<TFauxServiceExportation> service =
        InstallerServiceEssai<IServiceExportationParEtablissementVerifie, TFauxServiceExportation>(
            *Base);
    service->Refuser = true;
    // Two active partners, neither exempt, under one task and establishment: a true duplicate, so
    // a deletion is attempted.
    const uint32_t a = Exportation(TypeExportTache::SocleENT, TypeExportPartenaire(5), true);
    const uint32_t b = Exportation(TypeExportTache::SocleENT, TypeExportPartenaire(6), true);
    const QString correction = Exporter(true);
    // A single message proves that the deletion was not tried again; a loop that went on while
    // duplicates remained would never end here.
    EXPECT_EQ(correction.count(u"suppression refusée"_s), 1) << correction.toStdString();
    EXPECT_EQ(correction.count(u" (%1, Auto)"_s.arg(Principal)), 1) << correction.toStdString();
    // Both settings must survive, not only the one that would have been kept.
    EXPECT_TRUE(Existe(a) && Existe(b));
}

} // namespace
