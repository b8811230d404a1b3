#include "verify/eleves/VerificateurAuthentifiant.h"

#include "verify/VerificationEssai.h"
#include "verify/contrats/ServiceAuthentifiant.h"
#include "verify/contrats/ServicesAuthentifiantsPersonnes.h"
#include "verify/eleves/DuplicateurAuthentifiant.h"
#include "verify/tables/DeclarationsVerificateurs.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/Eleve.h"
#include "school/eleves/Authentifiant.h"
#include "school/professeurs/Professeur.h"

#include "core/dates/DateHeure.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The pupils' credentials over the base's tables: a main login held by another credential is
// refused, as the real service refuses it (always, when Refuser).
class TFauxServiceAuthentifiantsEleve : public TObjetInterfacable,
                                        public IServiceAuthentifiantsEleve {
    TAV_INTERFACES(TFauxServiceAuthentifiantsEleve, TObjetInterfacable, IServiceAuthentifiantsEleve)
public:
    explicit TFauxServiceAuthentifiantsEleve(TBaseEcoleEssai &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    bool Refuser = false;

    void AffecterAuthentifiantInitialDeGenre(uint32_t AEleve,
                                             TypeGenreAuthentifiant AGenre) override {
        TypeAuthentifiant a{};
        a.GenreAuthentifiant = AGenre;
        a.GenreConnexion = GConnex_Eleves;
        a.Login = TypeLoginChiffre::Create(u"initial%1-%2"_s.arg(AEleve).arg(int(AGenre)));
        a.MotDePasse = TypeMotDePasseChiffre::Create(u"aleatoire"_s);
        const uint32_t n = FBase.XiAuthentifiant->Creer(a);
        TypeEleve e = FBase.XiEleve->GetExistant(AEleve);
        (AGenre == GAut_ENT   ? e.NumeroAuthentifiantENT
         : AGenre == GAut_CAS ? e.NumeroAuthentifiantCAS
                              : e.NumeroAuthentifiant) = n;
        FBase.XiEleve->Modifier(AEleve, e);
    }
    void ModifierLogin(uint32_t AEleve, const TypeLoginChiffre &ALogin) override {
        const uint32_t propre = FBase.XiEleve->GetExistant(AEleve).NumeroAuthentifiant;
        const uint32_t autre =
            FBase.XiAuthentifiant->AuthentifiantDeLogin(ALogin, GAut_Dizudo, GConnex_Eleves);
        if (Refuser || (autre != 0 && autre != propre)) throw Exception(u"Identifiant pris"_s);
        Changer(propre, [&](TypeAuthentifiant &A) { A.Login = ALogin; });
    }
    void ModifierMotDePasse(uint32_t AEleve, const TypeMotDePasseChiffre &AMotDePasse,
                            bool AMasquer) override {
        Changer(FBase.XiEleve->GetExistant(AEleve).NumeroAuthentifiant, [&](TypeAuthentifiant &A) {
            A.MotDePasse = AMotDePasse;
            A.MasquerMDP = AMasquer;
        });
    }
    void ModifierLoginENT(uint32_t AEleve, const TypeLoginChiffre &ALogin) override {
        Changer(FBase.XiEleve->GetExistant(AEleve).NumeroAuthentifiantENT,
                [&](TypeAuthentifiant &A) { A.Login = ALogin; });
    }
    void ModifierLoginCAS(uint32_t AEleve, const TypeLoginChiffre &ALogin) override {
        Changer(FBase.XiEleve->GetExistant(AEleve).NumeroAuthentifiantCAS,
                [&](TypeAuthentifiant &A) { A.Login = ALogin; });
    }

private:
    template <class F> void Changer(uint32_t AAuthentifiant, F AChangement) {
        TypeAuthentifiant a = FBase.XiAuthentifiant->GetExistant(AAuthentifiant);
        AChangement(a);
        FBase.XiAuthentifiant->Modifier(AAuthentifiant, a);
    }
    TBaseEcoleEssai &FBase;
};

class TFauxServiceAuthentifiant : public TObjetInterfacable, public IServiceAuthentifiant {
    TAV_INTERFACES(TFauxServiceAuthentifiant, TObjetInterfacable, IServiceAuthentifiant)
public:
    explicit TFauxServiceAuthentifiant(TBaseEcoleEssai &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    void Creer(TypeAuthentifiant &, uint32_t &) override { Refus(); }
    void Modifier(uint32_t, TypeAuthentifiant &, bool) override { Refus(); }
    void ModifierLogin(uint32_t, const TypeLoginChiffre &) override { Refus(); }
    void ModifierMotDePasse(uint32_t AAuthentifiant,
                            const TypeMotDePasseChiffre &AMotDePasse) override {
        TypeAuthentifiant a = FBase.XiAuthentifiant->GetExistant(AAuthentifiant);
        a.MotDePasse = AMotDePasse;
        FBase.XiAuthentifiant->Modifier(AAuthentifiant, a);
    }
    void ModifierMasquerMotDePasse(uint32_t, bool) override { Refus(); }
    void FaireSurChangement(uint32_t, uint32_t) override { Refus(); }
    void Supprimer(uint32_t AAuthentifiant) override {
        FBase.XiAuthentifiant->SupprimerNumeros(TCardinalDynArray{AAuthentifiant});
    }

private:
    TBaseEcoleEssai &FBase;
    [[noreturn]] static void Refus() { throw Exception(u"inattendu"_s); }
};

// The teachers' credentials, copied whole into the teacher's own.
class TFauxServiceAuthentifiantsProfesseur : public TObjetInterfacable,
                                             public IServiceAuthentifiantsProfesseur {
    TAV_INTERFACES(TFauxServiceAuthentifiantsProfesseur, TObjetInterfacable,
                   IServiceAuthentifiantsProfesseur)
public:
    explicit TFauxServiceAuthentifiantsProfesseur(TBaseEcoleEssai &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    void AffecterAuthentifiantInitialDeGenre(uint32_t AProfesseur,
                                             TypeGenreAuthentifiant AGenre) override {
        TypeAuthentifiant a{};
        a.GenreAuthentifiant = AGenre;
        a.Login = TypeLoginChiffre::Create(u"prof%1-%2"_s.arg(AProfesseur).arg(int(AGenre)));
        a.MotDePasse = TypeMotDePasseChiffre::Create(u"aleatoire"_s);
        TypeProfesseur p = FBase.XiProfesseur->GetExistant(AProfesseur);
        Champ(p, AGenre) = FBase.XiAuthentifiant->Creer(a);
        FBase.XiProfesseur->Modifier(AProfesseur, p);
    }
    void ModifierAuthentifiant(uint32_t AProfesseur, TypeAuthentifiant &A, bool) override {
        Copier(AProfesseur, GAut_Dizudo, A);
    }
    void ModifierAuthentifiantENT(uint32_t AProfesseur, TypeAuthentifiant &A, bool) override {
        Copier(AProfesseur, GAut_ENT, A);
    }
    void ModifierAuthentifiantCAS(uint32_t AProfesseur, TypeAuthentifiant &A, bool) override {
        Copier(AProfesseur, GAut_CAS, A);
    }
    void ModifierAuthentifiantVelmar(uint32_t AProfesseur, TypeAuthentifiant &A, bool) override {
        Copier(AProfesseur, GAut_Velmar, A);
    }

private:
    static uint32_t &Champ(TypeProfesseur &P, TypeGenreAuthentifiant AGenre) {
        return AGenre == GAut_ENT      ? P.NumeroAuthentifiantENT
               : AGenre == GAut_CAS    ? P.NumeroAuthentifiantCAS
               : AGenre == GAut_Velmar ? P.NumeroAuthentifiantVelmar
                                       : P.NumeroAuthentifiant;
    }
    void Copier(uint32_t AProfesseur, TypeGenreAuthentifiant AGenre, const TypeAuthentifiant &A) {
        TypeProfesseur p = FBase.XiProfesseur->GetExistant(AProfesseur);
        const uint32_t n = Champ(p, AGenre);
        TypeAuthentifiant a = FBase.XiAuthentifiant->GetExistant(n);
        a.Login = A.Login;
        a.MotDePasse = A.MotDePasse;
        a.GenreConnexion = A.GenreConnexion;
        FBase.XiAuthentifiant->Modifier(n, a);
    }
    TBaseEcoleEssai &FBase;
};

struct VerificateurAuthentifiant : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TFauxServiceAuthentifiantsEleve> Eleves =
        InstallerServiceEssai<IServiceAuthentifiantsEleve, TFauxServiceAuthentifiantsEleve>(*Base);

    void SetUp() override {
        InstallerServiceEssai<IServiceAuthentifiant, TFauxServiceAuthentifiant>(*Base);
    }
    uint32_t Authentifiant(const QString &ALogin, const QString &AMotDePasse = u"secret"_s,
                           TypeGenreConnexion AConnexion = GConnex_Eleves) {
        TypeAuthentifiant a{};
        a.GenreAuthentifiant = GAut_Dizudo;
        a.GenreConnexion = AConnexion;
        a.Login = TypeLoginChiffre::Create(ALogin);
        a.MotDePasse = TypeMotDePasseChiffre::Create(AMotDePasse);
        a.DateModifMDP = Maintenant();
        return Base->XiAuthentifiant->Creer(a);
    }
    // A pupil whose main login is AAuthentifiant, his portal login one of his own.
    uint32_t Eleve(const QString &ANom, uint32_t AAuthentifiant) {
        const uint32_t n = Base->CreerEleve(ANom);
        TypeEleve e = Base->XiEleve->GetExistant(n);
        e.NumeroAuthentifiant = AAuthentifiant;
        TypeAuthentifiant ent{};
        ent.GenreAuthentifiant = GAut_ENT;
        ent.GenreConnexion = GConnex_Eleves;
        ent.Login = TypeLoginChiffre::Create(u"ent-"_s + ANom);
        ent.MotDePasse = TypeMotDePasseChiffre::Create(QString());
        e.NumeroAuthentifiantENT = Base->XiAuthentifiant->Creer(ent);
        Base->XiEleve->Modifier(n, e);
        return n;
    }
    const TypeAuthentifiant &A(uint32_t AAuthentifiant) const {
        return Base->XiAuthentifiant->GetExistant(AAuthentifiant);
    }
    QString LoginDe(uint32_t AEleve) const {
        return A(Base->XiEleve->GetExistant(AEleve).NumeroAuthentifiant).Login.ValeurEnClair();
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurAuthentifiant>(*Base, Base->XiAuthentifiant, ACorriger);
    }
    QString Entrees(const QString &ARapport, uint32_t AAuthentifiant) const {
        return EntreesDeLArticle(ARapport, u"TXiAuthentifiant"_s, AAuthentifiant);
    }
};

TEST_F(VerificateurAuthentifiant, UnIdentifiantPartageDevientUnParPersonne) {
    const uint32_t partage = Authentifiant(u"dupont"_s, u"secret"_s);
    const uint32_t premier = Eleve(u"DUPONT"_s, partage), second = Eleve(u"DUPONTE"_s, partage);
    const uint32_t troisieme = Eleve(u"DUPONTEL"_s, partage);
    const uint32_t orphelin = Authentifiant(u"personne"_s);
    const QString essai = Verifier(false);
    EXPECT_TRUE(Entrees(essai, partage).contains(u"Article est trop référencé !!!"_s))
        << essai.toStdString();
    EXPECT_TRUE(Entrees(essai, orphelin).contains(u"Article n'est pas référencé !!!"_s));

    Verifier(true);
    EXPECT_FALSE(Base->XiAuthentifiant->Existe(partage));
    EXPECT_FALSE(Base->XiAuthentifiant->Existe(orphelin));
    // Later numbers build on the login last accepted.
    EXPECT_EQ(LoginDe(premier), u"dupont"_s);
    EXPECT_EQ(LoginDe(second), u"dupont1"_s);
    EXPECT_EQ(LoginDe(troisieme), u"dupont12"_s);
    for (const uint32_t e : {premier, second, troisieme}) {
        const uint32_t propre = Base->XiEleve->GetExistant(e).NumeroAuthentifiant;
        EXPECT_EQ(A(propre).MotDePasse.ValeurEnClair(), u"secret"_s) << e;
        EXPECT_EQ(Entrees(Verifier(false), propre), QString()) << e;
    }
}

TEST_F(VerificateurAuthentifiant, UneCopieEntiereEtUneCopieCAS) {
    InstallerServiceEssai<IServiceAuthentifiantsProfesseur, TFauxServiceAuthentifiantsProfesseur>(
        *Base);
    const uint32_t partage = Authentifiant(u"durand"_s, u"secret"_s, GConnex_PersonnelProfs);
    const uint32_t prof =
        Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"DURAND"_s, u"Paul"_s));
    TypeProfesseur p = Base->XiProfesseur->GetExistant(prof);
    p.NumeroAuthentifiant = partage;
    Base->XiProfesseur->Modifier(prof, p);
    const uint32_t eleve = Eleve(u"DURAND"_s, Authentifiant(u"durand-eleve"_s));
    TypeEleve e = Base->XiEleve->GetExistant(eleve);
    e.NumeroAuthentifiantCAS = partage;
    Base->XiEleve->Modifier(eleve, e);

    Verifier(true);
    EXPECT_FALSE(Base->XiAuthentifiant->Existe(partage));
    const TypeAuthentifiant &principal =
        A(Base->XiProfesseur->GetExistant(prof).NumeroAuthentifiant);
    EXPECT_EQ(principal.Login.ValeurEnClair(), u"durand"_s);
    EXPECT_EQ(principal.MotDePasse.ValeurEnClair(), u"secret"_s);
    const TypeAuthentifiant &cas = A(Base->XiEleve->GetExistant(eleve).NumeroAuthentifiantCAS);
    EXPECT_EQ(cas.GenreAuthentifiant, GAut_CAS);
    EXPECT_EQ(cas.Login.ValeurEnClair(), u"durand"_s);
    // The pupil's main login is his own still.
    EXPECT_EQ(LoginDe(eleve), u"durand-eleve"_s);
}

TEST_F(VerificateurAuthentifiant, UnIdentifiantToujoursRefuseEstNomme) {
    const uint32_t partage = Authentifiant(u"martin"_s);
    Eleve(u"MARTIN"_s, partage);
    const uint32_t refuse = Eleve(u"MARTINE"_s, partage);
    Eleves->Refuser = true;
    const QString correction = Verifier(true);
    EXPECT_TRUE(correction.contains(
        u"Identifiant non dupliqué (identifiant déjà pris) pour TXiEleve numéro %1"_s.arg(refuse)))
        << correction.toStdString();
    // He keeps his new initial login.
    EXPECT_EQ(LoginDe(refuse), u"initial%1-0"_s.arg(refuse));
}

TEST_F(VerificateurAuthentifiant, ServiceAbsentNeChangeRien) {
    Base->DictionnaireExtensions().SupprimerExtension(IServiceAuthentifiantsEleve::IID);
    const uint32_t partage = Authentifiant(u"durand"_s);
    const uint32_t a = Eleve(u"DURAND"_s, partage), b = Eleve(u"DURANDE"_s, partage);
    EXPECT_TRUE(
        Entrees(Verifier(true), partage).contains(u"Service IServiceAuthentifiantsEleve absent"_s));
    EXPECT_EQ(Base->XiEleve->GetExistant(a).NumeroAuthentifiant, partage);
    EXPECT_EQ(Base->XiEleve->GetExistant(b).NumeroAuthentifiant, partage);
}

TEST_F(VerificateurAuthentifiant, ValeursConnexionEtMotDePasse) {
    const uint32_t futur = Authentifiant(u"futur"_s);
    TypeAuthentifiant f = A(futur);
    f.DateModifMDP = Maintenant() + 1000 * 365.25;
    Base->XiAuthentifiant->Modifier(futur, f);
    Eleve(u"FUTUR"_s, futur);
    const uint32_t parent = Authentifiant(u"parent"_s, u"secret"_s, GConnex_Resp);
    Eleve(u"PARENT"_s, parent);
    const uint32_t blanc = Authentifiant(u"blanc"_s, u"   "_s);
    Eleve(u"BLANC"_s, blanc);

    const QString essai = Verifier(false);
    EXPECT_TRUE(Entrees(essai, futur).contains(u"Auhtentifiant avec valeurs incohérentes"_s))
        << essai.toStdString();
    EXPECT_TRUE(Entrees(essai, parent).contains(u"Auhtentifiant incorrecte (GenreConnexion)"_s));
    EXPECT_TRUE(Entrees(essai, blanc).contains(u"Le mot de passe Dizudo est vide."_s));

    const double avant = Maintenant();
    Verifier(true);
    EXPECT_GE(A(futur).DateModifMDP, avant);
    EXPECT_LE(A(futur).DateModifMDP, Maintenant());
    EXPECT_EQ(A(parent).GenreConnexion, GConnex_Eleves);
    EXPECT_FALSE(A(blanc).MotDePasse.ValeurEnClair().trimmed().isEmpty());
    for (const uint32_t n : {futur, parent, blanc})
        EXPECT_EQ(Entrees(Verifier(false), n), QString()) << n;
}

TEST_F(VerificateurAuthentifiant, VerifierLesReferencementsSeul) {
    const uint32_t orphelin = Authentifiant(u"seul"_s);
    const uint32_t blanc = Authentifiant(u"blanc"_s, u" "_s);
    Eleve(u"BLANC"_s, blanc);
    TPtr<IErreur> resultat;
    TVerificateurAuthentifiant::VerifierLesReferencementsDesAuthentifiants(*Base, resultat);
    const QString texte = TexteErreur(resultat);
    EXPECT_TRUE(texte.contains(u"RÉSUMÉ CORRECTIONS"_s)) << texte.toStdString();
    EXPECT_FALSE(Base->XiAuthentifiant->Existe(orphelin));
    // The password check did not run.
    EXPECT_TRUE(A(blanc).MotDePasse.ValeurEnClair().trimmed().isEmpty());
}

TEST(DeclarationsVerificateurs, Authentifiant) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    const TDeclarationVerificateur ligne{
        TAV_DECLARATION(Authentifiant),
        u"TXiAuthentifiant",
        {},
        {u"TVerificateurUnSeulReferencementDeAuthentifiant"_s,
         u"TVerificateurCoherenceAuthentifiant"_s,
         u"TVerificateurTestCoherenceGenreConnexionDeAuthentifiant"_s,
         u"TVerificateurMDPDizudoVideAuthentifiant"_s}};
    EXPECT_EQ(EcartsDeclaration(*base, ligne), QStringList());
}

} // namespace
