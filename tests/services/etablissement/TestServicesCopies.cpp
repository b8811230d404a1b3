#include "services/contrats/ServicesAutourDesCopies.h"
#include "services/droits/ServicePrecisionDroit.h"
#include "services/etablissement/ServiceCopieGroupeUtilisateur.h"
#include "services/etablissement/ServiceCopieUtilisateur.h"

#include "verify/contrats/ServicesPersonnelVerifies.h"

#include "school/BaseEcoleEssai.h"
#include "school/ServicesBaseEssai.h"
#include "school/classes/Salle.h"
#include "school/personnels/CopieGroupeUtilisateur.h"
#include "school/personnels/CopieUtilisateur.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/PrecisionDroit.h"

#include "data/tables/coeur/CustomXi.h"
#include "data/transactions/BaseTransMemoire.h"

#include "school/options/OptionsDizudo.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A users base whose groups a test sets: sorted by name, each user in at most one.
class TUtilisateursEtGroupes : public TGestionBaseUtilisateursEssai,
                               public IGroupesBaseUtilisateurs {
    TAV_INTERFACES(TUtilisateursEtGroupes, TGestionBaseUtilisateursEssai, IGroupesBaseUtilisateurs)
public:
    std::map<uint32_t, QString> Groupes;
    std::map<uint32_t, uint32_t> GroupeDe;

    TCardinalDynArray GroupesTries() override {
        TCardinalDynArray r;
        for (const auto &[n, nom] : Groupes) r.append(n);
        std::sort(r.begin(), r.end(),
                  [&](uint32_t A, uint32_t B) { return Groupes[A] < Groupes[B]; });
        return r;
    }
    bool LireGroupe(uint32_t AGroupe, QString &ANom,
                    TypeOrigineCreationGroupeUtilisateur &AOrigine) override {
        const auto i = Groupes.find(AGroupe);
        if (i == Groupes.end()) return false;
        ANom = i->second;
        AOrigine = OCGU_Utilisateur;
        return true;
    }
    uint32_t GroupeDeUtilisateur(uint32_t AUtilisateur) override {
        const auto i = GroupeDe.find(AUtilisateur);
        return i == GroupeDe.end() ? 0 : i->second;
    }
};

// The staff link on the table itself, as the staff service would make it.
class TLiensPersonnel : public TObjetInterfacable, public IServicePersonnel {
    TAV_INTERFACES(TLiensPersonnel, TObjetInterfacable, IServicePersonnel)
public:
    explicit TLiensPersonnel(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    void AffecterAuthentifiantInitialDeGenre(uint32_t, TypeGenreAuthentifiant) override {}
    void ModifierLienUtilisateur(uint32_t APersonnel, uint32_t AUtilisateur) override {
        TypePersonnel p = FBase.XiPersonnel->GetExistant(APersonnel);
        p.NumeroCopieUtilisateur = AUtilisateur;
        FBase.XiPersonnel->Modifier(APersonnel, p);
    }

private:
    TBaseViVur &FBase;
};

struct TEssaiCopies : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<TUtilisateursEtGroupes> Gestion = Creer<TUtilisateursEtGroupes>();
    TPtr<TBaseTransMemoire> Stockage = Creer<TBaseTransMemoire>();
    std::unique_ptr<TXiUtilisateur> Utilisateurs;
    TXiCopieGroupeUtilisateur &CopiesGroupes = *Base->XiCopieGroupeUtilisateur;
    TXiCopieUtilisateur &Copies = *Base->XiCopieUtilisateur;
    const bool SynchroPersonnel = OptionsDizudo.ActiverSynchroPersonnel;

    TEssaiCopies() {
        Utilisateurs = std::make_unique<TXiUtilisateur>(*Base->XiO365);
        Utilisateurs->DeclarerReferencements();
        Stockage->AjouterTable(*Utilisateurs);
        Gestion->Utilisateurs = Utilisateurs.get();
        TDictionnaireExtensions &d = Base->DictionnaireExtensions();
        d.SupprimerExtension(IGestionBaseUtilisateurs::IID);
        d.AjouterExtension(
            IGestionBaseUtilisateurs::IID,
            TPtr<IInterface>(static_cast<IGestionBaseUtilisateurs *>(Gestion.get())));
        Base->SetListeProxies(&Liste);
        Creer<TServiceCopieGroupeUtilisateur>(&Liste, Base.get());
        Creer<TServiceCopieUtilisateur>(&Liste, Base.get());
        Creer<TServicePrecisionDroit>(&Liste, Base.get());
    }
    ~TEssaiCopies() override {
        OptionsDizudo.ActiverSynchroPersonnel = SynchroPersonnel;
        Liste.Vider();
        Base->SetListeProxies(nullptr);
        Gestion->Utilisateurs = nullptr;
        Stockage->RetirerTable(*Utilisateurs);
    }
    template <class I> TPtr<I> Service() { return Liste.GetService<I>(); }

    uint32_t Utilisateur(const QString &ANom, const QString &APrenom) {
        TypeUtilisateur u;
        Utilisateurs->ValeursParDefautDe(u);
        u.LoginUtilisateur = TypeLoginChiffre::Create(
            ANom + APrenom + QString::number(Utilisateurs->NombreArticles()));
        u.Nom = ANom;
        u.Prenom = APrenom;
        return Utilisateurs->Creer(u);
    }
    uint32_t CopieGroupe(const QString &ANom, uint32_t AOriginal) {
        return CopiesGroupes.Creer(TypeCopieGroupeUtilisateur{0, ANom, AOriginal});
    }
    uint32_t Copie(const QString &ANom, const QString &APrenom, uint32_t AOriginal,
                   uint32_t AGroupe = 0) {
        return Copies.Creer(TypeCopieUtilisateur{0, ANom, APrenom, AOriginal, AGroupe});
    }
    uint32_t Precision(TypeGenrePrecisionDroitPour AGenre, uint32_t APour) {
        TypeSalle s = Base->XiSalle->Defaut();
        s.Nom = QStringLiteral("S%1").arg(Base->XiSalle->NombreArticles());
        const uint32_t salle = Base->XiSalle->Creer(s);
        uint32_t n = 0;
        Service<IServicePrecisionDroit>()->Creer(GPD_ReservationSalleHebdo, {AGenre, APour},
                                                 {GPDS_Salle, salle}, n);
        return n;
    }
    void PublierLiensPersonnel() {
        const TPtr<IProxyServiceInvocable> proxy(
            Creer<TProxyGeneriqueServiceInvocable>(InfoServiceInvocableAuto<IServicePersonnel>(),
                                                   TousTypesClients, false)
                .get());
        proxy->SetService(TPtr<IInterface>(
            static_cast<IServicePersonnel *>(Creer<TLiensPersonnel>(*Base).get())));
        Liste.SetProxy(IServicePersonnel::IID, proxy);
    }
    uint32_t Personnel(const QString &ANom, uint32_t ACopie) {
        TypePersonnel p;
        Base->XiPersonnel->ValeursParDefautDe(p);
        p.Nom = ANom;
        p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = Base->CreerAuthentifiant(ANom);
        p.Prenom = QStringLiteral("P");
        p.NumeroCopieUtilisateur = ACopie;
        return Base->XiPersonnel->Creer(p);
    }
};

} // namespace

// Renamed, adopted by name, created, detached: a copy whose group went keeps its row.
TEST_F(TEssaiCopies, GroupesAlignesSurLaBaseUtilisateurs) {
    Gestion->Groupes = {{1, u"Profs"_qs}, {2, u"Vie scolaire"_qs}, {3, u"Neuf"_qs}};
    const uint32_t renomme = CopieGroupe(u"Ancien nom"_qs, 1);
    const uint32_t adopte = CopieGroupe(u"Vie scolaire"_qs, 0);
    const uint32_t parti = CopieGroupe(u"Parti"_qs, 9);
    Service<IServiceCopieGroupeUtilisateur>()->Synchroniser(false);
    EXPECT_EQ(CopiesGroupes.GetExistant(renomme).Nom, u"Profs"_qs);
    EXPECT_EQ(CopiesGroupes.NumeroOriginal(adopte), 2u);
    ASSERT_TRUE(CopiesGroupes.Existe(parti));
    EXPECT_EQ(CopiesGroupes.NumeroOriginal(parti), 0u);
    const uint32_t neuf = CopiesGroupes.NumeroDeOriginal(3);
    ASSERT_NE(neuf, 0u);
    EXPECT_EQ(CopiesGroupes.GetExistant(neuf).Nom, u"Neuf"_qs);
    EXPECT_EQ(CopiesGroupes.NombreArticles(), 4);

    // A detached copy is adopted again by a new group of its name.
    Gestion->Groupes[7] = u"Parti"_qs;
    Service<IServiceCopieGroupeUtilisateur>()->Synchroniser(false);
    EXPECT_EQ(CopiesGroupes.NumeroOriginal(parti), 7u);
}

// Matched by number, then a detached copy adopted by name and first name, else a new copy;
// each takes its user's identity and group copy, and a copy whose user went is detached.
TEST_F(TEssaiCopies, UtilisateursAlignes) {
    Gestion->Groupes = {{1, u"Profs"_qs}};
    Service<IServiceCopieGroupeUtilisateur>()->Synchroniser(false);
    const uint32_t profs = CopiesGroupes.NumeroDeOriginal(1);
    const uint32_t u1 = Utilisateur(u"Durand"_qs, u"Paul"_qs);
    const uint32_t u2 = Utilisateur(u"Martin"_qs, u"Anne"_qs);
    const uint32_t u3 = Utilisateur(u"Petit"_qs, u"Léa"_qs);
    Gestion->GroupeDe[u2] = 1;
    // c1 still carries u1's old name: the number wins over the name.
    const uint32_t c1 = Copie(u"Martin"_qs, u"Anne"_qs, u1, profs);
    const uint32_t adoptee = Copie(u"Petit"_qs, u"Léa"_qs, 0);
    const uint32_t orpheline = Copie(u"Seul"_qs, u"Ancien"_qs, 999);
    Service<IServiceCopieUtilisateur>()->Synchroniser();
    EXPECT_EQ(Copies.Nom(c1), u"Durand"_qs);
    EXPECT_EQ(Copies.Prenom(c1), u"Paul"_qs);
    EXPECT_EQ(Copies.NumeroCopieGroupe(c1), 0u);
    const uint32_t c2 = Copies.NumeroDeOriginal(u2);
    ASSERT_NE(c2, 0u);
    EXPECT_NE(c2, c1);
    EXPECT_EQ(Copies.NumeroCopieGroupe(c2), profs);
    EXPECT_EQ(Copies.NumeroOriginal(adoptee), u3);
    ASSERT_TRUE(Copies.Existe(orpheline));
    EXPECT_EQ(Copies.NumeroOriginal(orpheline), 0u);

    // Moved to another group and renamed in the users base: the copy follows.
    Gestion->Groupes[2] = u"Vie scolaire"_qs;
    Gestion->GroupeDe[u2] = 2;
    TypeUtilisateur u = Utilisateurs->GetExistant(u2);
    u.Nom = u"Leroy"_qs;
    Utilisateurs->Modifier(u2, u);
    OptionsDizudo.ActiverSynchroPersonnel = false;
    Service<IServiceCopieGroupeUtilisateur>()->Synchroniser(true);
    EXPECT_EQ(Copies.Nom(c2), u"Leroy"_qs);
    EXPECT_EQ(Copies.NumeroCopieGroupe(c2), CopiesGroupes.NumeroDeOriginal(2));
}

// The group's users go to the default group and its rights precisions go with it, the
// others' stay; a missing copy changes nothing.
TEST_F(TEssaiCopies, SuppressionCopieGroupe) {
    const uint32_t g = CopieGroupe(u"Profs"_qs, 0), autre = CopieGroupe(u"Autres"_qs, 0);
    const uint32_t m1 = Copie(u"A"_qs, u"a"_qs, 0, g), m2 = Copie(u"B"_qs, u"b"_qs, 0, g);
    const uint32_t pg = Precision(GPDP_GroupeUtilisateur, g);
    const uint32_t pa = Precision(GPDP_GroupeUtilisateur, autre);
    EXPECT_THROW(Service<IServiceCopieGroupeUtilisateur>()->Supprimer(999),
                 EExceptionArticleInexistant);
    EXPECT_TRUE(Base->XiPrecisionDroit->Existe(pg));
    Service<IServiceCopieGroupeUtilisateur>()->Supprimer(g);
    EXPECT_FALSE(CopiesGroupes.Existe(g));
    EXPECT_EQ(Copies.NumeroCopieGroupe(m1), 0u);
    EXPECT_EQ(Copies.NumeroCopieGroupe(m2), 0u);
    EXPECT_FALSE(Base->XiPrecisionDroit->Existe(pg));
    EXPECT_TRUE(Base->XiPrecisionDroit->Existe(pa));
}

// The rights and the staff row go to the replacement; one that has its own staff row leaves
// the old one unlinked. The copy itself stays; a transfer that cannot be made changes nothing.
TEST_F(TEssaiCopies, TransfertVersUnRemplacant) {
    const uint32_t u = Copie(u"U"_qs, u"u"_qs, 0), r = Copie(u"R"_qs, u"r"_qs, 0),
                   s = Copie(u"S"_qs, u"s"_qs, 0);
    const uint32_t p = Precision(GPDP_Utilisateur, u);
    const uint32_t pu = Personnel(u"PU"_qs, u);
    const TPtr<IServiceCopieUtilisateur> service = Service<IServiceCopieUtilisateur>();
    EXPECT_THROW(service->TransfererA(u, 0), EExceptionArticleInexistant);
    // The staff row must move and no staff service can: the rights stay too.
    EXPECT_ANY_THROW(service->TransfererA(u, r));
    EXPECT_EQ(Base->XiPrecisionDroit->GetExistant(p).Pour.NumeroPour, u);

    PublierLiensPersonnel();
    service->TransfererA(u, r);
    EXPECT_TRUE(Copies.Existe(u));
    EXPECT_EQ(Base->XiPrecisionDroit->GetExistant(p).Pour.NumeroPour, r);
    EXPECT_EQ(Base->XiPersonnel->NumeroCopieUtilisateurDePersonnel(pu), r);

    const uint32_t ps = Personnel(u"PS"_qs, s);
    service->TransfererA(r, s);
    EXPECT_EQ(Base->XiPersonnel->NumeroCopieUtilisateurDePersonnel(pu), 0u);
    EXPECT_EQ(Base->XiPersonnel->NumeroCopieUtilisateurDePersonnel(ps), s);
}

// With the staff option off, nothing changes.
TEST_F(TEssaiCopies, PersonnelSansOption) {
    OptionsDizudo.ActiverSynchroPersonnel = false;
    const uint32_t u = Utilisateur(u"Nouveau"_qs, u"N"_qs);
    Copie(u"Nouveau"_qs, u"N"_qs, u);
    const int32_t avantPersonnels = Base->XiPersonnel->NombreArticles();
    Service<IServiceCopieUtilisateur>()->SynchroniserPersonnel();
    EXPECT_EQ(Base->XiPersonnel->NombreArticles(), avantPersonnels);
}

// The members move to the default group before the rights go: when the rights cannot go,
// the members keep their group and the copy stays.
TEST_F(TEssaiCopies, SuppressionCopieGroupeAnnuleeEnBloc) {
    const uint32_t g = CopieGroupe(u"Profs"_qs, 0);
    const uint32_t m = Copie(u"A"_qs, u"a"_qs, 0, g);
    const uint32_t p = Precision(GPDP_GroupeUtilisateur, g);
    Liste.SetProxy(IServicePrecisionDroit::IID, TPtr<IProxyServiceInvocable>());
    EXPECT_ANY_THROW(Service<IServiceCopieGroupeUtilisateur>()->Supprimer(g));
    EXPECT_TRUE(CopiesGroupes.Existe(g));
    EXPECT_EQ(Copies.NumeroCopieGroupe(m), g);
    EXPECT_TRUE(Base->XiPrecisionDroit->Existe(p));
}

// A user copy goes with its rights precisions; the other copies' stay.
TEST_F(TEssaiCopies, SuppressionCopieUtilisateur) {
    const uint32_t u = Copie(u"U"_qs, u"u"_qs, 0), v = Copie(u"V"_qs, u"v"_qs, 0);
    const uint32_t pu = Precision(GPDP_Utilisateur, u), pv = Precision(GPDP_Utilisateur, v);
    EXPECT_THROW(Service<IServiceCopieUtilisateur>()->Supprimer(999), EExceptionArticleInexistant);
    Service<IServiceCopieUtilisateur>()->Supprimer(u);
    EXPECT_FALSE(Copies.Existe(u));
    EXPECT_FALSE(Base->XiPrecisionDroit->Existe(pu));
    EXPECT_TRUE(Base->XiPrecisionDroit->Existe(pv));
    EXPECT_TRUE(Copies.Existe(v));
}

// With the staff option on: a copy takes the unlinked staff row of its name, its linked row
// of the same name in another case is left, the reserved user is skipped; a copy that needs
// a new staff row is left without one.
TEST_F(TEssaiCopies, PersonnelAvecOption) {
    OptionsDizudo.ActiverSynchroPersonnel = true;
    PublierLiensPersonnel();
    const uint32_t reserve = Utilisateur(u"Admin"_qs, u"P"_qs);
    Utilisateurs->SetNumeroSuperUtilisateur(reserve);
    const uint32_t ua = Utilisateur(u"Alpha"_qs, u"P"_qs), ub = Utilisateur(u"Beta"_qs, u"P"_qs);
    const uint32_t ca = Copie(u"Alpha"_qs, u"P"_qs, ua), cb = Copie(u"Beta"_qs, u"P"_qs, ub);
    Copie(u"Admin"_qs, u"P"_qs, reserve);
    const uint32_t pa = Personnel(u"Alpha"_qs, 0), pb = Personnel(u"BETA"_qs, cb);
    const int32_t personnels = Base->XiPersonnel->NombreArticles();
    Service<IServiceCopieUtilisateur>()->SynchroniserPersonnel();
    EXPECT_EQ(Base->XiPersonnel->NumeroCopieUtilisateurDePersonnel(pa), ca);
    EXPECT_EQ(Base->XiPersonnel->NumeroCopieUtilisateurDePersonnel(pb), cb);
    EXPECT_EQ(Base->XiPersonnel->NombreArticles(), personnels);

    // A copy whose staff row would have to be made or renamed keeps things as they are.
    const uint32_t uc = Utilisateur(u"Gamma"_qs, u"P"_qs);
    Copie(u"Gamma"_qs, u"P"_qs, uc);
    Service<IServiceCopieUtilisateur>()->SynchroniserPersonnel();
    EXPECT_EQ(Base->XiPersonnel->NombreArticles(), personnels);
    EXPECT_EQ(Base->XiPersonnel->NumeroCopieUtilisateurDePersonnel(pa), ca);
}
