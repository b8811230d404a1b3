#include "verify/classes/VerificateurEleve.h"

#include "school/BaseEcoleEssai.h"
#include "verify/VerificationEssai.h"

#include "verify/contrats/ServiceEleve.h"

#include "school/classes/Eleve.h"
#include "school/eleves/Authentifiant.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The pupil service on the table: a new account is a new login row of the kind.
class TFauxServiceEleve : public TObjetInterfacable, public IServiceEleve {
    TAV_INTERFACES(TFauxServiceEleve, TObjetInterfacable, IServiceEleve)
public:
    explicit TFauxServiceEleve(TBaseEcoleEssai &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;

    void AffecterAuthentifiantInitialDeGenre(uint32_t AEleve,
                                             TypeGenreAuthentifiant AGenre) override {
        Appels.append(u"Authentifiant %1"_s.arg(int(AGenre)));
        TypeEleve e = FBase.XiEleve->GetExistant(AEleve);
        const uint32_t n = FBase.CreerAuthentifiant(u"nouveau%1"_s.arg(Appels.size()), AGenre);
        (AGenre == GAut_ENT ? e.NumeroAuthentifiantENT : e.NumeroAuthentifiant) = n;
        FBase.XiEleve->Modifier(AEleve, e);
    }
    void ModifierSurModele(uint32_t AEleve, TypeEleve &AModele, bool, bool, bool, bool,
                           bool) override {
        Appels.append(u"ModifierSurModele "_s + AModele.Nom + u' ' + AModele.Prenom);
        FBase.XiEleve->Modifier(AEleve, AModele);
    }
    void Supprimer(uint32_t AEleve, bool, bool) override {
        Appels.append(u"Supprimer"_s);
        FBase.XiEleve->SupprimerNumeros(TCardinalDynArray{AEleve});
    }
    TPtr<IResultat> ModifierNumeroFiliereTableau(std::span<const uint32_t>, uint32_t,
                                                 TypeOptionOperationTableau) override {
        return nullptr;
    }
    void Creer(const QString &, const QString &, const TDateTime &, uint32_t &) override {}
    void ModifierNumeroFiliere(uint32_t, uint32_t) override {}

private:
    TBaseEcoleEssai &FBase;
};

struct VerificateurEleve : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TFauxServiceEleve> Service = Creer<TFauxServiceEleve>(*Base);

    void SetUp() override {
        Base->DictionnaireExtensions().AjouterExtension(
            IServiceEleve::IID, TPtr<IInterface>(static_cast<IServiceEleve *>(Service.get())));
    }
    const TypeEleve &E(uint32_t AEleve) const { return Base->XiEleve->GetExistant(AEleve); }
    void Changer(uint32_t AEleve, const std::function<void(TypeEleve &)> &AChanger) {
        TypeEleve e = E(AEleve);
        AChanger(e);
        Base->XiEleve->Modifier(AEleve, e);
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurEleve>(*Base, Base->XiEleve, ACorriger);
    }
};

TEST_F(VerificateurEleve, DesNomsAvecBlancsDevantUnJumeauPrennentUnSuffixe) {
    const uint32_t dupont = Base->CreerEleve(u"DUPONT"_s);
    const uint32_t premier = Base->CreerEleve(u"DUPONT "_s);
    const uint32_t seul = Base->CreerEleve(u"MARTIN"_s, u" Paul"_s);
    const QString test = Verifier(false);
    EXPECT_TRUE(test.contains(u"L'élève numéro %1 existe déjà sans espace"_s.arg(premier)));
    EXPECT_TRUE(
        test.contains(u"Le nom ou prénom de l'élève numéro %1 contient des espaces"_s.arg(seul)));
    EXPECT_FALSE(test.contains(u"numéro %1 "_s.arg(dupont)));

    Verifier(true);
    EXPECT_EQ(E(premier).Nom, u"DUPONT_1"_s);
    EXPECT_EQ(E(premier).Prenom, u"Léa_1"_s);
    EXPECT_EQ(E(seul).Prenom, u"Paul"_s);
    const uint32_t second = Base->CreerEleve(u"\tDUPONT"_s);
    Verifier(true);
    EXPECT_EQ(E(second).Nom, u"DUPONT_2"_s);
    EXPECT_TRUE(Verifier(true).isEmpty());
}

TEST_F(VerificateurEleve, NomDeNaissanceEtDivisionGEP) {
    const uint32_t meme = Base->CreerEleve(u"DUPONT"_s);
    const uint32_t casse = Base->CreerEleve(u"DURAND"_s);
    Changer(meme, [](TypeEleve &e) {
        e.NomDeNaissance = e.Nom;
        e.NomDivisionGEP = u"3X"_s;
    });
    Changer(casse, [](TypeEleve &e) { e.NomDeNaissance = u"Durand"_s; });
    const QString texte = Verifier(true);
    EXPECT_TRUE(texte.contains(u"Nom de naissance identique au nom pour l'élève "_s +
                               QString::number(meme)));
    EXPECT_TRUE(
        texte.contains(u"NomDivisionGEP incorrect pour l'élève numéro "_s + QString::number(meme)));
    EXPECT_FALSE(texte.contains(QString::number(casse) + u'>'));
    EXPECT_TRUE(E(meme).NomDeNaissance.isEmpty());
    EXPECT_TRUE(E(meme).NomDivisionGEP.isEmpty());
    EXPECT_EQ(E(casse).NomDeNaissance, u"Durand"_s);
}

TEST_F(VerificateurEleve, LesComptesPerdus) {
    const uint32_t e = Base->CreerEleve(u"DUPONT"_s);
    const uint32_t cas = Base->CreerAuthentifiant(u"cas"_s, GAut_CAS);
    const uint32_t principal = Base->CreerAuthentifiant(u"principal"_s, GAut_Dizudo);
    Changer(e, [&](TypeEleve &r) {
        r.NumeroAuthentifiantCAS = cas;
        r.NumeroAuthentifiant = principal;
    });
    Base->XiAuthentifiant->SupprimerNumeros(TCardinalDynArray{cas, principal});
    const auto v = Creer<TVerificateurEleve>(Base.get(), Base->XiEleve, true);
    const auto options = Creer<TImplOptionsVerification>(uint8_t(cVerifCorriger | cVerifForcee));
    TPtr<IErreur> erreur;
    v->VerifierReferencements(erreur, options.get(), nullptr, nullptr);
    EXPECT_EQ(E(e).NumeroAuthentifiantCAS, 0u);
    EXPECT_NE(E(e).NumeroAuthentifiant, principal);
    EXPECT_TRUE(Base->XiAuthentifiant->Existe(E(e).NumeroAuthentifiant));
    EXPECT_EQ(Service->Appels, QStringList{u"Authentifiant %1"_s.arg(int(GAut_Dizudo))});
    v->VerifierReferencements(erreur, options.get(), nullptr, nullptr);
    EXPECT_FALSE(erreur) << TexteErreur(erreur).toStdString();
}

} // namespace
