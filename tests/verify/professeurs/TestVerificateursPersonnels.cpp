/*
 * Checks the corrections made to staff rows and to national teacher rows, and which of them go
 * through the staff services. One fake object implements both services, notes the calls in order
 * and can be told to refuse; the fixture registers it in the base's extensions before a test
 * creates rows. A test then breaks a reference or stores a badly spaced name, runs the verifier,
 * and compares the returned text, the rows and the noted calls. The deletion of a teacher row
 * ignores the refusal, which lets a test follow a refused renaming to its end.
 */
#include "verify/professeurs/VerificateursPersonnels.h"

#include "school/BaseEcoleEssai.h"
#include "verify/VerificationEssai.h"

#include "verify/contrats/ServicesPersonnelVerifies.h"

#include "school/eleves/Authentifiant.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/ProfesseurGEP.h"
#include "school/personnels/AutorisationPersonnel.h"
#include "school/personnels/Personnel.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The staff services on the tables, each call noted. Refusing, the login service raises and
// the national staff one keeps the names as they were.
class TFauxServicesPersonnel : public TObjetInterfacable,
                               public IServicePersonnel,
                               public IServiceProfesseurGEP {
    TAV_INTERFACES(TFauxServicesPersonnel, TObjetInterfacable, IServicePersonnel,
                   IServiceProfesseurGEP)
public:
    explicit TFauxServicesPersonnel(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    // Calls are noted before Refuser is looked at, so a refused call appears here too.
    QStringList Appels;
    bool Refuser = false;

    // Writes nothing to the tables even when it accepts: the tests judge this repair by the noted
    // call and the verifier's text, and the staff row gets no new authenticator from it.
    void AffecterAuthentifiantInitialDeGenre(uint32_t, TypeGenreAuthentifiant AGenre) override {
        Appels.append(u"Authentifiant %1"_s.arg(int(AGenre)));
        if (Refuser) throw std::runtime_error("refus");
    }
    // No test here expects a link to be changed, so a call raises instead of passing quietly; it
    // leaves no note in Appels.
    void ModifierLienUtilisateur(uint32_t, uint32_t) override {
        throw std::runtime_error("pas de lien ici");
    }
    void ModifierNom(uint32_t ANumero, const QString &ANom) override {
        Appels.append(u"Nom %1"_s.arg(ANom));
        // A refusal is silent: the caller gets no exception and finds the old name only by looking
        // at the row again.
        if (Refuser) return;
        TypeProfesseurGEP g = FBase.XiProfesseurGEP->GetExistant(ANumero);
        g.Nom = ANom;
        FBase.XiProfesseurGEP->Modifier(ANumero, g);
    }
    void ModifierPrenom(uint32_t ANumero, const QString &APrenom) override {
        Appels.append(u"Prenom %1"_s.arg(APrenom));
        if (Refuser) return;
        TypeProfesseurGEP g = FBase.XiProfesseurGEP->GetExistant(ANumero);
        g.Prenom = APrenom;
        FBase.XiProfesseurGEP->Modifier(ANumero, g);
    }
    // Does not look at Refuser, so a row whose renaming was refused can still be deleted. The flag
    // is written into the note as 1 or 0.
    void Supprimer(uint32_t ANumero, bool ARelations) override {
        Appels.append(u"Supprimer %1"_s.arg(ARelations));
        FBase.XiProfesseurGEP->SupprimerNumeros(TCardinalDynArray{ANumero});
    }

private:
    // A reference without ownership: the base has to outlive any call to the fake.
    TBaseViVur &FBase;
};

struct Personnels : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Must stay declared after Base, since members are initialised in order of declaration and
    // this one needs *Base.
    TPtr<TFauxServicesPersonnel> Services = Creer<TFauxServicesPersonnel>(*Base);
    uint32_t Etablissement = 0;

    void SetUp() override {
        auto &extensions = Base->DictionnaireExtensions();
        // The same object is registered twice, once for each interface. The cast picks the part of
        // the object that matches the identifier beside it; mixing them up would hand callers the
        // wrong interface.
        extensions.AjouterExtension(
            IServicePersonnel::IID,
            TPtr<IInterface>(static_cast<IServicePersonnel *>(Services.get())));
        extensions.AjouterExtension(
            IServiceProfesseurGEP::IID,
            TPtr<IInterface>(static_cast<IServiceProfesseurGEP *>(Services.get())));
        Etablissement = Base->XiEtablissementBase->NumeroEtablissementBasePrincipal();
        // Gep() puts this number in its rows; a fatal failure in SetUp keeps the test body from
        // running with 0.
        ASSERT_NE(Etablissement, 0u);
    }
    uint32_t Personnel(const QString &ANom) {
        TypePersonnel p;
        Base->XiPersonnel->ValeursParDefautDe(p);
        p.Nom = ANom;
        // The suffixes keep the two authenticators of one person distinct, so a test can delete
        // one and leave the other in place.
        p.NumeroAuthentifiant = Base->CreerAuthentifiant(ANom + u"-a"_s, GAut_Dizudo);
        p.NumeroAuthentifiantENT = Base->CreerAuthentifiant(ANom + u"-e"_s, GAut_ENT);
        return Base->XiPersonnel->Creer(p);
    }
    uint32_t Gep(const QString &ANom, const QString &APrenom) {
        TypeProfesseurGEP g{};
        g.Nom = ANom;
        g.Prenom = APrenom;
        // The counter gives "1", "2" and so on, so two rows with the same name and first name
        // still have different NumeroIndividu values.
        g.NumeroIndividu = QString::number(++FIndividus);
        g.NumeroEtablissementBase = Etablissement;
        g.TypeRessourceProf = RP_Local;
        return Base->XiProfesseurGEP->Creer(g);
    }
    const TypeProfesseurGEP &G(uint32_t ANumero) const {
        return Base->XiProfesseurGEP->GetExistant(ANumero);
    }
    QString VerifierGep(bool ACorriger) {
        return VerifierTable<TVerificateurProfesseurGEP>(*Base, Base->XiProfesseurGEP, ACorriger);
    }

private:
    int32_t FIndividus = 0;
};

TEST_F(Personnels, UnAuthentifiantPerduEstRedonneDeSonGenre) {
    struct Cas {
        bool ENT;
        TypeGenreAuthentifiant Genre;
        bool Refus;
        const char16_t *Texte;
    };
    // The first two turns lose one authenticator of either genre with a willing service; the third
    // repeats the first with a service that raises, and the run must report the failure instead of
    // letting the exception out.
    for (const Cas &c : {Cas{false, GAut_Dizudo, false, u"Modification article effectuée"},
                         Cas{true, GAut_ENT, false, u"Modification article effectuée"},
                         Cas{false, GAut_Dizudo, true, u"Modification article impossible"}}) {
        SCOPED_TRACE(int(c.Genre));
        Services->Appels.clear();
        Services->Refuser = c.Refus;
        // Gives the names P00, P10 and P01, so the authenticators created from them differ from
        // turn to turn as well.
        const uint32_t p = Personnel(u"P%1%2"_s.arg(c.ENT).arg(c.Refus));
        const TypePersonnel &r = Base->XiPersonnel->GetExistant(p);
        Base->XiAuthentifiant->SupprimerNumeros(
            TCardinalDynArray{c.ENT ? r.NumeroAuthentifiantENT : r.NumeroAuthentifiant});

        const QString texte =
            CorrigerTableEntiere<TVerificateurPersonnel>(*Base, Base->XiPersonnel);
        EXPECT_TRUE(texte.contains(
            u"%1 (Table TXiPersonnel ArticleNumero %2)"_s.arg(QString::fromUtf16(c.Texte)).arg(p)))
            << texte.toStdString();
        // The whole list is compared: one call, of the lost genre, and none for the authenticator
        // still present. The refused turn gives the same list because the note precedes the
        // exception.
        EXPECT_EQ(Services->Appels, QStringList{u"Authentifiant %1"_s.arg(int(c.Genre))});
        // The fake has not repaired the row, so it is removed; left there, the next turn's run
        // over the whole table could meet it again and add a call.
        Base->XiPersonnel->SupprimerNumeros(TCardinalDynArray{p});
    }
}

TEST_F(Personnels, LesAutresReferencesPerduesSontMisesAZeroOuAuProfilParDefaut) {
    const uint32_t p = Personnel(u"P"_s);
    TypePersonnel r = Base->XiPersonnel->GetExistant(p);
    const uint32_t cas = Base->CreerAuthentifiant(u"cas"_s, GAut_CAS);
    TypeAutorisationPersonnel profil;
    Base->XiAutorisationPersonnel->ValeursParDefautDe(profil);
    profil.Libelle = u"Profil perdu"_s;
    const uint32_t perdu = Base->XiAutorisationPersonnel->Creer(profil);
    r.NumeroAuthentifiantCAS = cas;
    r.NumeroAutorisation = perdu;
    // The references are stored while their targets still exist; the deletions that follow turn
    // them into lost ones.
    Base->XiPersonnel->Modifier(p, r);
    Base->XiAuthentifiant->SupprimerNumeros(TCardinalDynArray{cas});
    Base->XiAutorisationPersonnel->SupprimerNumeros(TCardinalDynArray{perdu});

    CorrigerTableEntiere<TVerificateurPersonnel>(*Base, Base->XiPersonnel);
    const TypePersonnel &apres = Base->XiPersonnel->GetExistant(p);
    EXPECT_EQ(apres.NumeroAuthentifiantCAS, 0u);
    EXPECT_EQ(apres.NumeroAutorisation, Base->XiAutorisationPersonnel->NumeroProfilParDefaut());
    // Unlike the two genres of the previous test, a lost CAS authenticator is set to 0 without
    // asking the service for a new one.
    EXPECT_TRUE(Services->Appels.isEmpty());
}

TEST_F(Personnels, LesNomsGEPSontRognesEtRendusUniques) {
    // Its number is not kept: the row is there so that " MARTIN" collides with it once the leading
    // blank is gone.
    Gep(u"MARTIN"_s, u"Paul"_s);
    const uint32_t doublon = Gep(u" MARTIN"_s, u"Paul"_s);
    const uint32_t libre = Gep(u"DE LA TOUR "_s, u" Léa"_s);
    // A blank inside the first name is no reason for a report; only those at the ends count.
    const uint32_t propre = Gep(u"DURAND"_s, u"Jean Marc"_s);

    const QString test = VerifierGep(false);
    for (const uint32_t n : {doublon, libre})
        EXPECT_TRUE(
            test.contains(u"Le nom ou prénom du prof gep numéro %1 contient des espaces"_s.arg(n)))
            << test.toStdString();
    EXPECT_FALSE(test.contains(u"numéro %1 contient"_s.arg(propre)));
    EXPECT_EQ(G(doublon).Nom, u" MARTIN"_s);

    const QString texte = VerifierGep(true);
    EXPECT_TRUE(
        texte.contains(u"Correction nom et prénom du professeur gep numéro %1"_s.arg(doublon)));
    // The first name had no blanks, but takes the suffix with the name.
    EXPECT_EQ(G(doublon).Nom, u"MARTIN_1"_s);
    EXPECT_EQ(G(doublon).Prenom, u"Paul_1"_s);
    // Blanks inside a name stay.
    EXPECT_EQ(G(libre).Nom, u"DE LA TOUR"_s);
    EXPECT_EQ(G(libre).Prenom, u"Léa"_s);
    // The second correcting run has nothing to say, so the suffixed names are stable and do not
    // grow to MARTIN_1_1.
    EXPECT_TRUE(VerifierGep(true).isEmpty());
}

TEST_F(Personnels, UnNomGEPQueLeServiceRefuseEstSupprimeALaSecondeCorrection) {
    const uint32_t g = Gep(u"DUPONT "_s, u"Anne"_s);
    // With the silent refusal "DUPONT " keeps its trailing blank, so renaming cannot succeed and
    // the correction ends by deleting the row.
    Services->Refuser = true;

    const QString texte = VerifierGep(true);
    EXPECT_TRUE(texte.contains(u"Suppression du ProfesseurGEP numéro %1"_s.arg(g)))
        << texte.toStdString();
    EXPECT_FALSE(Base->XiProfesseurGEP->Existe(g));
    // The 1 is ARelations passed as true, and the deletion is the last call, after the refused
    // attempts.
    EXPECT_EQ(Services->Appels.last(), u"Supprimer 1"_s);
}

} // namespace
