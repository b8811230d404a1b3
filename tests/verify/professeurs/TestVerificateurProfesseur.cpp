/*
 * Tests the verifier that checks and repairs the teachers of a school base: names with blanks,
 * identity numbers, national correspondences and lost credentials. Each test writes teachers and
 * their related rows straight to the tables, runs the verifier and then reads the rows back. One
 * fake object plays both teacher services; it notes calls in Appels and, for some of them, changes
 * the same tables. It must be registered with the base before the verifier runs, which SetUp does.
 * Where a correction is run a second time, its report must be empty.
 */
#include "verify/professeurs/VerificateurProfesseur.h"

#include "school/BaseEcoleEssai.h"
#include "verify/VerificationEssai.h"

#include "verify/contrats/ServiceProfesseur.h"

#include "school/eleves/Authentifiant.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/ProfesseurGEP.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationProfesseurProfesseurGEP.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The teacher services on the tables, each call noted.
class TFauxServicesProfesseur : public TObjetInterfacable,
                                public IServiceProfesseur,
                                public IServiceRelationProfesseurProfesseurGEP {
    TAV_INTERFACES(TFauxServicesProfesseur, TObjetInterfacable, IServiceProfesseur,
                   IServiceRelationProfesseurProfesseurGEP)
public:
    explicit TFauxServicesProfesseur(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;

    void AffecterContraintesInitiales(uint32_t) override { Appels.append(u"Contraintes"_s); }
    // Only notes the request and its genre; no credential is created and the teacher's row is
    // unchanged. A test can thus check that a credential was asked for, not that one was received.
    void AffecterAuthentifiantInitialDeGenre(uint32_t, TypeGenreAuthentifiant AGenre) override {
        Appels.append(u"Authentifiant %1"_s.arg(int(AGenre)));
    }
    // Notes the name as it is about to be written and then stores the row, so the corrected name
    // can be read back from the table.
    void ModifierSurModele(uint32_t AProfesseur, TypeProfesseur &AProf, bool) override {
        Appels.append(u"ModifierSurModele %1 %2"_s.arg(AProf.Nom, AProf.Prenom));
        FBase.XiProfesseur->Modifier(AProfesseur, AProf);
    }
    void Supprimer(uint32_t AProfesseur) override {
        Appels.append(u"Supprimer"_s);
        FBase.XiProfesseur->SupprimerNumeros(TCardinalDynArray{AProfesseur});
    }
    void ModifierRemplacantPotentiel(uint32_t, bool) override {
        Appels.append(u"RemplacantPotentiel"_s);
    }
    TPtr<IResultat> ModifierStatutTableau(std::span<const uint32_t>, uint32_t,
                                          TypeOptionOperationTableau) override {
        Appels.append(u"StatutTableau"_s);
        return nullptr;
    }
    TPtr<IResultat> ModifierVilleNaissanceTableau(std::span<const uint32_t>, uint32_t,
                                                  TypeOptionOperationTableau) override {
        Appels.append(u"VilleNaissanceTableau"_s);
        return nullptr;
    }
    TPtr<IResultat> ModifierPaysTableau(std::span<const uint32_t>, uint32_t,
                                        TypeOptionOperationTableau) override {
        Appels.append(u"PaysTableau"_s);
        return nullptr;
    }
    // Acts on the correspondences, not on the teachers, and notes how many numbers were given but
    // not which.
    void SupprimerTableau(const TCardinalDynArray &ANumeros, TypeOptionOperationTableau) override {
        Appels.append(u"SupprimerTableau %1"_s.arg(ANumeros.size()));
        FBase.XiRelationProfesseurProfesseurGEP->SupprimerNumeros(ANumeros);
    }
    TAV_METHODES_IServiceProfesseurDocuments(TAV_VERIF_NON_SIMULE)

        private : TBaseViVur &FBase;
};

struct Professeurs : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Declared after Base because its initialiser dereferences Base; swapping the two would use a
    // pointer not yet set.
    TPtr<TFauxServicesProfesseur> Services = Creer<TFauxServicesProfesseur>(*Base);

    void SetUp() override {
        auto &extensions = Base->DictionnaireExtensions();
        // The same object is registered under both ids, so calls to either service end up in one
        // list in the order they came. Each cast selects the interface that matches the id.
        extensions.AjouterExtension(
            IServiceProfesseur::IID,
            TPtr<IInterface>(static_cast<IServiceProfesseur *>(Services.get())));
        extensions.AjouterExtension(
            IServiceRelationProfesseurProfesseurGEP::IID,
            TPtr<IInterface>(
                static_cast<IServiceRelationProfesseurProfesseurGEP *>(Services.get())));
    }
    // Creates the teacher directly in the table, so names with blanks and unknown identity numbers
    // get in unchanged and Appels stays empty.
    uint32_t Prof(const QString &ANom, const QString &APrenom, const QString &AIndividu = {}) {
        TypeProfesseur p = Base->NouveauProfesseur(ANom, APrenom);
        p.NumeroIndividu = AIndividu;
        return Base->XiProfesseur->Creer(p);
    }
    const TypeProfesseur &P(uint32_t AProf) const { return Base->XiProfesseur->GetExistant(AProf); }
    uint32_t Gep(const QString &AIndividu, uint32_t AEtablissement) {
        TypeProfesseurGEP g{};
        g.NumeroIndividu = AIndividu;
        g.Nom = u"GEP"_s;
        g.NumeroEtablissementBase = AEtablissement;
        g.TypeRessourceProf = RP_Local;
        return Base->XiProfesseurGEP->Creer(g);
    }
    // Links a teacher to a national one without any check, which allows two links for the same
    // establishment.
    uint32_t Lien(uint32_t AProf, uint32_t AGep) {
        return Base->XiRelationProfesseurProfesseurGEP->Creer(
            TypeRelationProfesseurProfesseurGEP{0, AProf, AGep, {}, RP_Local});
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurProfesseur>(*Base, Base->XiProfesseur, ACorriger);
    }
};

TEST_F(Professeurs, UneCleAvecBlancsEstRogneeEtRendueUnique) {
    Prof(u"MARTIN"_s, u"Paul"_s);
    // Once trimmed, this name meets the MARTIN Paul created above, so trimming alone would make a
    // duplicate.
    const uint32_t double_ = Prof(u" MARTIN"_s, u"Paul"_s);
    // Blanks on both sides, but no other DURAND Léa: trimming is enough and no suffix is expected.
    const uint32_t libre = Prof(u" DURAND "_s, u"Léa"_s);

    const QString test = Verifier(false);
    EXPECT_TRUE(test.contains(u"Le professeur numéro %1 existe déjà sans espace"_s.arg(double_)))
        << test.toStdString();
    EXPECT_TRUE(test.contains(
        u"Le nom ou prénom du professeur numéro %1 contient des espaces"_s.arg(libre)));

    const QString texte = Verifier(true);
    EXPECT_TRUE(texte.contains(u"Correction nom et prénom du professeur numéro %1"_s.arg(double_)));
    // Only the name had blanks: both take the suffix.
    EXPECT_EQ(P(double_).Nom, u"MARTIN_1"_s);
    EXPECT_EQ(P(double_).Prenom, u"Paul_1"_s);
    EXPECT_EQ(P(libre).Nom, u"DURAND"_s);
    EXPECT_EQ(P(libre).Prenom, u"Léa"_s);
    // A second correction finds nothing more, so the suffixed name is itself accepted.
    EXPECT_TRUE(Verifier(true).isEmpty());
}

TEST_F(Professeurs, LeNumeroIndividuEtLesCorrespondancesNationales) {
    const uint32_t etab = Base->XiEtablissementBase->TousLesNumeros().value(0);
    // value(0) gives 0 when the list is empty, so this stops the test if the base has no
    // establishment to attach the national teachers to.
    ASSERT_NE(etab, 0u);
    const uint32_t connu = Prof(u"A"_s, u"A"_s, u"123"_s);
    const uint32_t inconnu = Prof(u"B"_s, u"B"_s, u"999"_s);
    const uint32_t vide = Prof(u"C"_s, u"C"_s);
    const uint32_t g1 = Gep(u"123"_s, etab), g2 = Gep(u"124"_s, etab);
    // Two links from one teacher within one establishment, where only one may stay. The one kept
    // is both the first made and the one whose number, 123, is the teacher's own.
    const uint32_t garde = Lien(connu, g1), superflu = Lien(connu, g2);
    // A teacher without an identity number but with a single correspondence is a valid case and
    // must raise no message.
    Lien(vide, Gep(u"125"_s, etab));

    const QString test = Verifier(false);
    EXPECT_TRUE(test.contains(
        u"NumeroIndividu non vide et non connu dans la table des professeurs STS numéro %1"_s.arg(
            inconnu)))
        << test.toStdString();
    // Exactly one message: the known number 123 and the empty one must not be reported.
    EXPECT_EQ(test.count(u"NumeroIndividu non vide"_s), 1);
    EXPECT_TRUE(test.contains(
        u"Le professeur numéro %1 est en correspondance avec plusieurs professeurs STS pour un même établissement"_s
            .arg(connu)));

    Verifier(true);
    // The unknown number is emptied and the teacher stays.
    EXPECT_TRUE(P(inconnu).NumeroIndividu.isEmpty());
    EXPECT_EQ(P(connu).NumeroIndividu, u"123"_s);
    EXPECT_TRUE(Base->XiRelationProfesseurProfesseurGEP->Existe(garde));
    EXPECT_FALSE(Base->XiRelationProfesseurProfesseurGEP->Existe(superflu));
    EXPECT_TRUE(Verifier(true).isEmpty());

    TPtr<IErreur> e;
    // Calls the duplicate check directly, outside a run over the table, to confirm that no double
    // correspondence is left in the base.
    TVerificateurProfesseur::VerifierDoublonsCorrespondanceProfesseurs(*Base, e);
    EXPECT_TRUE(TexteErreur(e).isEmpty()) << TexteErreur(e).toStdString();
}

TEST_F(Professeurs, UnAuthentifiantPerduEstRedonneParLeServiceUnAutreMisAZero) {
    const uint32_t p = Prof(u"A"_s, u"A"_s);
    // A copy, because P() gives a const reference and the row has to be changed before it is
    // written back.
    TypeProfesseur r = P(p);
    const uint32_t principal = r.NumeroAuthentifiant;
    // Without a main credential at the start there would be nothing to lose and the test would
    // prove nothing.
    ASSERT_NE(principal, 0u);
    const uint32_t cas = Base->CreerAuthentifiant(u"cas"_s, GAut_CAS);
    r.NumeroAuthentifiantCAS = cas;
    Base->XiProfesseur->Modifier(p, r);
    // The credentials go without the checked deletion, as a damaged file would have it.
    Base->XiAuthentifiant->SupprimerNumeros(TCardinalDynArray{principal, cas});

    const QString texte = CorrigerTableEntiere<TVerificateurProfesseur>(*Base, Base->XiProfesseur);
    // The two lost credentials are treated differently: the CAS number is simply set to 0, while
    // the main one is asked for again through the service.
    EXPECT_EQ(P(p).NumeroAuthentifiantCAS, 0u) << texte.toStdString();
    // The full list is compared, so this must be the only call: no deletion, and no request for a
    // CAS credential.
    EXPECT_EQ(Services->Appels, QStringList{u"Authentifiant %1"_s.arg(int(GAut_Dizudo))});
}

} // namespace
