#include "stored/NetBaseEcoleEssai.h"

#include "stored/communication/NetPublicationSurInternet.h"

#include "school/communication/PublicationSurInternet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString KTagPublication = u"PUBLICATIONSURINTERNET"_s;

using TManager = TGestionnaireArticlesInitiauxPublicationSurInternet;

TypePublicationSurInternet Variable(uint32_t APere, const QString &ANom, uint32_t AIndice,
                                    TypeHttpVariable AType, const QString &AValeur) {
    TypePublicationSurInternet r{};
    r.IdentPere = APere;
    r.Nom = ANom;
    r.Indice = AIndice;
    r.TypeVariable = AType;
    r.Valeur = r.ValeurParDefaut = AValeur;
    return r;
}

// The defaults run on a bare base (its table empty) by a manager of its own: the test bases'
// stored parts have no application kind, so none is declared for them.
struct TArbre {
    TBasesEcole B{false};
    TPtr<TManager> Gestionnaire = Creer<TManager>(B.Base.get(), TNetBase::VersionProgramme());
    TXiPublicationSurInternet &T = *B.Base->XiPublicationSurInternet;

    QString Executer(bool AVerificationSeule = false) {
        Gestionnaire->CreerArticlesInitiaux(AVerificationSeule);
        return TexteErreur(Gestionnaire->PrendreErreurs());
    }
    uint32_t Numero(uint32_t APere, const QString &ANom, uint32_t AIndice = 0) const {
        TypePublicationSurInternet cle{};
        cle.IdentPere = APere;
        cle.Nom = ANom;
        cle.Indice = AIndice;
        return T.PremiereCleUnique()->NumeroDeCle(&cle);
    }
    // The variable at the end of a path of (name, index) from the root; nil when missing.
    const TypePublicationSurInternet *
    Chemin(std::initializer_list<std::pair<const char16_t *, uint32_t>> AChemin) const {
        const TypePublicationSurInternet *r = nullptr;
        for (const auto &[nom, indice] : AChemin) {
            const uint32_t n = Numero(r ? r->Ident : 0, QString::fromUtf16(nom), indice);
            if (!n) return nullptr;
            r = T.GetArticleExistant(n);
        }
        return r;
    }
    TypePublicationSurInternet Lire(uint32_t ANumero) const {
        return *T.GetArticleExistant(ANumero);
    }
};

} // namespace

// Every field round-trips; the parent stays an identifier.
TEST(NetPublicationSurInternet, AllerRetour) {
    TBasesEcole b;
    TXiPublicationSurInternet &t = *b.Base->XiPublicationSurInternet;
    const uint32_t racine = t.Creer(Variable(0, u"Espace"_s, 2, TypeHttpCategorie, QString()));
    TypePublicationSurInternet v =
        Variable(t.IdentDeNumero(racine), u"Libellé 😀"_s, 7, TypeHttpInteger, u"-12"_s);
    v.ValeurParDefaut = u"3"_s;
    v.ValeurModifie = v.RangModifie = v.PublieParDefaut = true;
    v.Rang = 4;
    v.RangParDefaut = 9;
    v.Publie = true;
    v.PublieModifie = true;
    t.Creer(v);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// The kind is stored as its ordinal on 32 bits and read from the low byte.
TEST(NetPublicationSurInternet, GenreSur32Bits) {
    TBasesEcole b;
    TXiPublicationSurInternet &t = *b.Base->XiPublicationSurInternet;
    t.Creer(Variable(0, u"Entier"_s, 0, TypeHttpInteger, u"1"_s));
    const QByteArray ecrit = TableDeSection(b.Ecrire(), KTagPublication);
    TypeNetPublicationSurInternet attendu{};
    attendu.Ident = t.IdentDeNumero(t.TousLesNumeros().last());
    attendu.Nom = u"Entier"_s;
    attendu.TypeVariable = 20;
    attendu.Valeur = attendu.ValeurParDefaut = u"1"_s;
    EXPECT_TRUE(ecrit.contains(OctetsEnregistrement(attendu)));

    for (const auto &[stocke, lu] :
         {std::pair{20u, TypeHttpInteger}, std::pair{0x114u, TypeHttpInteger},
          std::pair{7u, TypeHttpDateTime}}) {
        SCOPED_TRACE(stocke);
        TBasesEcole cible(false);
        TypeNetPublicationSurInternet r{};
        r.Ident = 5;
        r.Nom = u"Variable"_s;
        r.TypeVariable = stocke;
        EXPECT_EQ(cible.Lire(FichierAncien(KTagPublication, QList{r})).toStdString(), "");
        const TXiPublicationSurInternet &lue = *cible.Base->XiPublicationSurInternet;
        ASSERT_NE(lue.NumeroDeIdent(5), 0u);
        EXPECT_EQ(lue.Get(lue.NumeroDeIdent(5))->TypeVariable, lu);
    }
}

// A base without any variable gets the 253 of the default tree, each value its own default,
// rank 0; a second run creates and deletes nothing.
TEST(NetPublicationSurInternet, ArbreParDefaut) {
    TArbre a;
    EXPECT_EQ(a.Executer().toStdString(), "");
    EXPECT_EQ(a.T.NombreArticles(), 253);
    for (const uint32_t n : a.T.TousLesNumeros()) {
        const TypePublicationSurInternet r = a.Lire(n);
        EXPECT_EQ(r.Valeur, r.ValeurParDefaut) << r.Nom.toStdString();
        EXPECT_EQ(r.Rang, 0u);
        EXPECT_EQ(r.Publie, r.PublieParDefaut);
        EXPECT_FALSE(r.RangModifie || r.PublieModifie);
    }
    const struct {
        std::initializer_list<std::pair<const char16_t *, uint32_t>> chemin;
        TypeHttpVariable type;
        const char *valeur;
        bool publie, modifiee;
    } cas[] = {
        {{{u"Divers", 0}, {u"EnvoiEmail", 0}, {u"Webmaster", 0}}, TypeHttpString, "", true, false},
        {{{u"Divers", 0}, {u"AutoriserImpression", 0}}, TypeHttpBoolean, "false", false, false},
        {{{u"Onglets", 0}, {u"Onglet", 15}, {u"LibelleBouton", 0}},
         TypeHttpString,
         "Information",
         true,
         false},
        {{{u"Onglets", 0}, {u"Onglet", 16}, {u"DureeConsultation", 0}},
         TypeHttpInteger,
         "1",
         true,
         false},
        {{{u"Espace", 0}, {u"ArrierePlanAuthentification", 0}},
         TypeHttpCardinal,
         "0",
         false,
         false},
        {{{u"Espace", 4}}, TypeHttpCategorie, "", false, false},
        {{{u"Espace", 14}}, TypeHttpCategorie, "", false, false},
        {{{u"Espace", 2}, {u"Onglet", 0}, {u"Onglet", 5}, {u"Onglet", 18}},
         TypeHttpCategorie,
         "",
         false,
         false},
        {{{u"Espace", 2}, {u"Onglet", 0}, {u"Onglet", 6}, {u"Onglet", 22}, {u"PublierPAP", 0}},
         TypeHttpBoolean,
         "true",
         false,
         false},
        {{{u"Espace", 2},
          {u"Onglet", 0},
          {u"Onglet", 6},
          {u"Onglet", 137},
          {u"AutoriserSortieJusquAu", 0}},
         TypeHttpDateTime,
         "30/12/1899",
         true,
         false},
        {{{u"Espace", 2}, {u"Onglet", 0}, {u"Onglet", 111}}, TypeHttpCategorie, "", true, false},
        {{{u"Espace", 3}, {u"Onglet", 0}, {u"Onglet", 111}}, TypeHttpCategorie, "", true, true},
        {{{u"Espace", 3}, {u"Onglet", 0}, {u"Onglet", 52}, {u"Onglet", 195}},
         TypeHttpCategorie,
         "",
         false,
         false},
        {{{u"Espace", 3}, {u"AutoriserRecuperationMPD", 0}},
         TypeHttpBoolean,
         "false",
         false,
         false},
        {{{u"Espace", 5}, {u"Onglet", 0}, {u"Onglet", 49}}, TypeHttpCategorie, "", true, false},
        {{{u"MentionsLegales", 0}, {u"Publie", 0}}, TypeHttpBoolean, "true", false, false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(int(&c - cas));
        const TypePublicationSurInternet *r = a.Chemin(c.chemin);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->TypeVariable, c.type);
        EXPECT_EQ(r->Valeur, QString::fromUtf8(c.valeur));
        EXPECT_EQ(r->Publie, c.publie);
        EXPECT_EQ(r->ValeurModifie, c.modifiee);
    }
    const TypePublicationSurInternet *hebergeur =
        a.Chemin({{u"MentionsLegales", 0}, {u"HebergeurOrlek", 0}});
    ASSERT_NE(hebergeur, nullptr);
    EXPECT_EQ(hebergeur->Valeur.count(u"\r\n"_s), 3);
    // In the parents' space tabs 111 and 112 of tab 0 are made between tabs 38 and 44 of tab 39.
    const auto numero = [&](std::initializer_list<std::pair<const char16_t *, uint32_t>> AChemin) {
        const TypePublicationSurInternet *r = a.Chemin(AChemin);
        return r ? a.T.NumeroDeIdent(r->Ident) : 0u;
    };
    const uint32_t t38 = numero({{u"Espace", 2}, {u"Onglet", 0}, {u"Onglet", 39}, {u"Onglet", 38}});
    const uint32_t t111 = numero({{u"Espace", 2}, {u"Onglet", 0}, {u"Onglet", 111}});
    const uint32_t t44 = numero({{u"Espace", 2}, {u"Onglet", 0}, {u"Onglet", 39}, {u"Onglet", 44}});
    EXPECT_LT(t38, t111);
    EXPECT_LT(t111, t44);

    const TCardinalDynArray avant = a.T.TousLesNumeros();
    EXPECT_EQ(a.Executer().toStdString(), "");
    EXPECT_EQ(a.T.TousLesNumeros(), avant);
}

// What the user did not set goes back to its default; what he set stays; a variable the tree no
// longer holds goes; a variable of the right key and another kind takes the new kind in place;
// only checking leaves the table as read.
TEST(NetPublicationSurInternet, RetourAuxDefauts) {
    TArbre a;
    a.Executer();
    const uint32_t divers = a.Numero(0, u"Divers"_s);
    const uint32_t identDivers = a.T.IdentDeNumero(divers);
    const uint32_t impression = a.Numero(identDivers, u"AutoriserImpression"_s);
    const uint32_t port = a.Numero(identDivers, u"PortTCP"_s);
    const uint32_t adresse = a.Numero(identDivers, u"AdresseServeur"_s);
    TypePublicationSurInternet r = a.Lire(impression);
    r.Valeur = u"true"_s;
    r.ValeurModifie = true;
    r.Rang = 5;
    r.Publie = true;
    a.T.Modifier(impression, r);
    r = a.Lire(adresse);
    r.Valeur = u"10.0.0.1"_s;
    r.Rang = 3;
    r.RangModifie = true;
    a.T.Modifier(adresse, r);
    r = a.Lire(port);
    r.TypeVariable = TypeHttpBoolean;
    r.Valeur = r.ValeurParDefaut = u"true"_s;
    a.T.Modifier(port, r);
    const uint32_t ancien = a.T.Creer(Variable(0, u"Ancien"_s, 0, TypeHttpCategorie, QString()));
    a.T.Creer(Variable(a.T.IdentDeNumero(ancien), u"Fils"_s, 0, TypeHttpString, u"x"_s));
    const uint32_t identProf = a.T.IdentDeNumero(a.Numero(0, u"Espace"_s, 1));
    a.T.Creer(Variable(identProf, u"Onglet"_s, 99, TypeHttpCategorie, QString()));

    const TCardinalDynArray lus = a.T.TousLesNumeros();
    EXPECT_EQ(a.Executer(true).toStdString(), "");
    EXPECT_EQ(a.T.TousLesNumeros(), lus);
    EXPECT_EQ(a.Lire(impression).Rang, 5u);

    EXPECT_EQ(a.Executer().toStdString(), "");
    EXPECT_EQ(a.T.NombreArticles(), 253);
    EXPECT_EQ(a.Numero(0, u"Ancien"_s), 0u);
    EXPECT_EQ(a.Numero(identProf, u"Onglet"_s, 99), 0u);
    r = a.Lire(impression);
    EXPECT_EQ(r.Valeur, u"true"_s);
    EXPECT_EQ(r.Rang, 0u);
    EXPECT_FALSE(r.Publie);
    r = a.Lire(adresse);
    EXPECT_EQ(r.Valeur, QString());
    EXPECT_EQ(r.Rang, 3u);
    r = a.Lire(port);
    EXPECT_EQ(r.TypeVariable, TypeHttpString);
    EXPECT_EQ(r.Valeur, QString());
    EXPECT_TRUE(r.Publie);
}

// The manager is declared for every application that gives its kind, but GAI_Velmar.
TEST(NetPublicationSurInternet, GestionnaireSelonApplication) {
    for (const auto &[genre, arbre] :
         {std::pair{GAI_Client, true}, std::pair{GAI_ServeurDonnees, true},
          std::pair{GAI_Velmar, false}, std::pair{GAI_Indefini, false}}) {
        SCOPED_TRACE(int(genre));
        TBasesEcole b(false);
        b.Base->Information->FGenre = genre;
        b.Net->SetInformationApplication(TPtr<IInformationApplication>(b.Base->Information.get()));
        b.Net->SetVersionBase({2099});
        b.Net->SetVersionBase(TNetBase::VersionProgramme());
        b.Base->TraiterArticlesInitiaux(TXiPublicationSurInternet::ClassType(), false);
        EXPECT_EQ(b.Base->XiPublicationSurInternet->NombreArticles(), arbre ? 253 : 0);
    }
}

TEST(NetPublicationSurInternet, VersionMinimaleSelonProduit) {
    EXPECT_EQ(CasStockageFaux(KTagPublication, {{PKV_TAV, {19, 0, 0, 0}, false},
                                                {PKV_DIZUDO, {20, 0, 0, 0}, true},
                                                {PKV_DORVANE, {1, 0, 0, 0}, true}})
                  .toStdString(),
              "");
}
