#include "stored/NetBaseEcoleEssai.h"

#include "stored/contrats/GroupesParIdentBaseUtilisateurs.h"
#include "stored/tables/NetCopieGroupeUtilisateur.h"
#include "stored/tables/NetCopieUtilisateur.h"

#include "school/ServicesBaseEssai.h"
#include "school/personnels/CopieGroupeUtilisateur.h"
#include "school/personnels/CopieUtilisateur.h"
#include "school/tables/Utilisateur.h"

#include "data/transactions/BaseTransMemoire.h"
#include "data/verification/ErreursVerification.h"

#include <gtest/gtest.h>

#include <QHash>

#include <memory>
#include <utility>

// The copies of the users base's users and groups: the file names them by the users base's
// identifiers; read back, a copy whose original was renamed meanwhile is unlinked, unless it
// comes from a replayed change whose check flag is set; without a users base the copies read
// unlinked and nothing is reported.

namespace {

const QString KTagGroupes = QStringLiteral("COPIEGROUPEUTILISATEUR");
const QString KTagUtilisateurs = QStringLiteral("COPIEUTILISATEUR");

// A users base whose groups are numbered 1, 2, ... with the identifiers and names a test
// gives them, and whose users live in a table of their own.
class TBaseUtilisateursEssai : public TGestionBaseUtilisateursEssai,
                               public IGroupesParIdentBaseUtilisateurs {
    TAV_INTERFACES(TBaseUtilisateursEssai, TGestionBaseUtilisateursEssai,
                   IGroupesParIdentBaseUtilisateurs)
public:
    uint32_t NumeroGroupeDIdent(uint32_t AIdent) override {
        for (int i = 0; i < Groupes.size(); ++i)
            if (Groupes[i].first == AIdent) return uint32_t(i + 1);
        return 0;
    }
    uint32_t IdentGroupe(uint32_t ANumero) override {
        return ANumero >= 1 && ANumero <= uint32_t(Groupes.size()) ? Groupes[ANumero - 1].first : 0;
    }
    bool NomGroupe(uint32_t ANumero, QString &ANom) override {
        if (!IdentGroupe(ANumero)) return false;
        ANom = Groupes[ANumero - 1].second;
        return true;
    }
    // Identifier and name of each group.
    QList<std::pair<uint32_t, QString>> Groupes;
};

// Both school bases see one users base: the one written and the bare one read into.
struct CopiesUtilisateurs : ::testing::Test {
    TBasesEcole Source;
    TBasesEcole Cible{false};
    TPtr<TBaseUtilisateursEssai> Gestion = Creer<TBaseUtilisateursEssai>();
    TPtr<TBaseTransMemoire> Stockage = Creer<TBaseTransMemoire>();
    std::unique_ptr<TXiUtilisateur> Utilisateurs;

    void SetUp() override {
        Utilisateurs = std::make_unique<TXiUtilisateur>(*Source.Base->XiO365);
        Utilisateurs->DeclarerReferencements();
        Stockage->AjouterTable(*Utilisateurs);
        Gestion->Utilisateurs = Utilisateurs.get();
        for (TBasesEcole *b : {&Source, &Cible})
            b->Base->GestionBaseUtilisateurs = TPtr<IGestionBaseUtilisateurs>(Gestion.get());
        // Skip a few identifiers, so that an identifier is never taken for a number.
        Utilisateurs->SetDernierIdent(40);
    }
    void TearDown() override { Stockage->RetirerTable(*Utilisateurs); }

    uint32_t Utilisateur(const QString &ANom, const QString &APrenom) {
        TypeUtilisateur u;
        Utilisateurs->ValeursParDefautDe(u);
        u.LoginUtilisateur = TypeLoginChiffre::Create(ANom + APrenom);
        u.Nom = ANom;
        u.Prenom = APrenom;
        return Utilisateurs->Creer(u);
    }
    void Renommer(uint32_t ANumero, const QString &ANom, const QString &APrenom) {
        TypeUtilisateur u = Utilisateurs->GetExistant(ANumero);
        u.Nom = ANom;
        u.Prenom = APrenom;
        Utilisateurs->Modifier(ANumero, u);
    }
    const TXiCopieUtilisateur &CopiesLues() const { return *Cible.Base->XiCopieUtilisateur; }
    const TXiCopieGroupeUtilisateur &GroupesLus() const {
        return *Cible.Base->XiCopieGroupeUtilisateur;
    }
};

} // namespace

// Linked and unlinked copies survive a save; the file holds the users base's identifiers,
// never its numbers.
TEST_F(CopiesUtilisateurs, AllerRetourParIdentifiants) {
    Gestion->Groupes = {{70, QStringLiteral("Vie scolaire")}, {71, QStringLiteral("Secrétariat")}};
    const uint32_t durand = Utilisateur(QStringLiteral("Durand"), QStringLiteral("Anne é😀"));
    TXiCopieGroupeUtilisateur &groupes = *Source.Base->XiCopieGroupeUtilisateur;
    TXiCopieUtilisateur &copies = *Source.Base->XiCopieUtilisateur;
    const uint32_t vs =
        groupes.Creer(TypeCopieGroupeUtilisateur{0, QStringLiteral("Vie scolaire"), 1});
    groupes.Creer(TypeCopieGroupeUtilisateur{0, QStringLiteral("Ancien groupe"), 0});
    copies.Creer(
        TypeCopieUtilisateur{0, QStringLiteral("Durand"), QStringLiteral("Anne é😀"), durand, vs});
    copies.Creer(TypeCopieUtilisateur{0, QStringLiteral("Parti"), QStringLiteral("Luc"), 0, 0});

    QString erreurs;
    const QByteArray section = Source.Ecrire(&erreurs);
    ASSERT_EQ(erreurs.toStdString(), "");
    const QByteArray groupesEcrits = TableDeSection(section, KTagGroupes);
    EXPECT_TRUE(
        groupesEcrits.contains(OctetsChaine(QStringLiteral("Vie scolaire")) + OctetsU32(70)))
        << groupesEcrits.toHex().toStdString();
    const QByteArray copiesEcrites = TableDeSection(section, KTagUtilisateurs);
    EXPECT_TRUE(copiesEcrites.contains(OctetsChaine(QStringLiteral("Anne é😀")) +
                                       OctetsU32(Utilisateurs->IdentDeNumero(durand)) +
                                       OctetsU32(groupes.IdentDeNumero(vs))))
        << copiesEcrites.toHex().toStdString();

    EXPECT_EQ(VerifierAllerRetour(Source,
                                  [&](TBasesEcole &ACible) {
                                      ACible.Base->GestionBaseUtilisateurs =
                                          TPtr<IGestionBaseUtilisateurs>(Gestion.get());
                                  })
                  .toStdString(),
              "");
}

// What a copy's link to its original becomes once read, from the data section or from a
// replayed change (its check flag set or not).
TEST_F(CopiesUtilisateurs, LienALOriginal) {
    Gestion->Groupes = {{70, QStringLiteral("Vie scolaire")}};
    const uint32_t durand = Utilisateur(QStringLiteral("Durand"), QStringLiteral("Anne"));
    const uint32_t identDurand = Utilisateurs->IdentDeNumero(durand);
    const struct {
        const char *Cas;
        QString NomUtilisateur, PrenomUtilisateur, NomGroupe;
        uint32_t IdentUtilisateur, IdentGroupe;
        bool UtilisateurLie; // from the data section
    } cas[] = {
        {"same names", "Durand", "Anne", "Vie scolaire", identDurand, 70, true},
        {"user renamed", "Dupont", "Anne", "Vie scolaire", identDurand, 70, false},
        {"first name changed", "Durand", "Anna", "Vie scolaire", identDurand, 70, false},
        {"case differs", "DURAND", "Anne", "Vie Scolaire", identDurand, 70, false},
        {"group renamed", "Durand", "Anne", "Surveillants", identDurand, 70, true},
    };
    // From the data section, then replayed with the check flag off and on.
    enum TMode { Donnees, CommandeSansVerification, CommandeVerifiee };
    uint32_t ident = 0;
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Cas);
        Renommer(durand, c.NomUtilisateur, c.PrenomUtilisateur);
        Gestion->Groupes[0].second = c.NomGroupe;
        const bool groupeLie = c.NomGroupe == QStringLiteral("Vie scolaire");
        for (const TMode mode : {Donnees, CommandeSansVerification, CommandeVerifiee}) {
            SCOPED_TRACE(int(mode));
            ++ident;
            const TypeNetCopieGroupeUtilisateur g{ident, QStringLiteral("Vie scolaire"),
                                                  c.IdentGroupe};
            const TypeNetCopieUtilisateur u{ident, QStringLiteral("Durand"), QStringLiteral("Anne"),
                                            c.IdentUtilisateur, 0};
            // One linked copy at most per original.
            ViderTablesFondatrices(Cible.Net->Tables, {KTagGroupes, KTagUtilisateurs});
            if (mode == Donnees) {
                ASSERT_EQ(Cible
                              .Lire(RemplacerTable(
                                  FichierAncien(KTagGroupes, QList{g}), KTagUtilisateurs,
                                  TableDeSection(FichierAncien(KTagUtilisateurs, QList{u}),
                                                 KTagUtilisateurs)))
                              .toStdString(),
                          "");
            } else {
                const bool verification = mode == CommandeVerifiee;
                ASSERT_EQ(TexteErreur(Cible.Net->Table(KTagGroupes)
                                          ->AppliquerCommande(0, ident, OctetsEnregistrement(g),
                                                              verification))
                              .toStdString(),
                          "");
                ASSERT_EQ(TexteErreur(Cible.Net->Table(KTagUtilisateurs)
                                          ->AppliquerCommande(0, ident, OctetsEnregistrement(u),
                                                              verification))
                              .toStdString(),
                          "");
            }
            const bool force = mode == CommandeVerifiee;
            EXPECT_EQ(GroupesLus().NumeroOriginal(GroupesLus().NumeroDeIdent(ident)),
                      force || groupeLie ? 1u : 0u);
            EXPECT_EQ(CopiesLues().NumeroOriginal(CopiesLues().NumeroDeIdent(ident)),
                      force || c.UtilisateurLie ? durand : 0u);
        }
    }
}

// Identifiers the users base does not hold, or no users base at all: the copies read and
// write unlinked, without an error; a user copy's missing group copy is reported.
TEST_F(CopiesUtilisateurs, SansOriginal) {
    Gestion->Groupes = {{70, QStringLiteral("Vie scolaire")}};
    const uint32_t durand = Utilisateur(QStringLiteral("Durand"), QStringLiteral("Anne"));
    const TypeNetCopieGroupeUtilisateur g{3, QStringLiteral("Vie scolaire"), 99};
    const TypeNetCopieUtilisateur u{5, QStringLiteral("Durand"), QStringLiteral("Anne"), 999, 3};
    const QByteArray fichier =
        RemplacerTable(FichierAncien(KTagGroupes, QList{g}), KTagUtilisateurs,
                       TableDeSection(FichierAncien(KTagUtilisateurs, QList{u}), KTagUtilisateurs));
    EXPECT_EQ(Cible.Lire(fichier).toStdString(), "");
    EXPECT_EQ(GroupesLus().NumeroOriginal(GroupesLus().NumeroDeIdent(3)), 0u);
    const uint32_t copie = CopiesLues().NumeroDeIdent(5);
    EXPECT_EQ(CopiesLues().NumeroOriginal(copie), 0u);
    EXPECT_EQ(CopiesLues().NumeroCopieGroupe(copie), GroupesLus().NumeroDeIdent(3));

    // Without a users base (nor its group lookup), names matching or not; a copy's stale
    // number is written as no user.
    TBasesEcole sansBase;
    sansBase.Base->GestionBaseUtilisateurs = TPtr<IGestionBaseUtilisateurs>();
    const TypeNetCopieGroupeUtilisateur lie{3, QStringLiteral("Vie scolaire"), 70};
    const TypeNetCopieUtilisateur lieU{5, QStringLiteral("Durand"), QStringLiteral("Anne"),
                                       Utilisateurs->IdentDeNumero(durand), 3};
    EXPECT_EQ(sansBase
                  .Lire(RemplacerTable(FichierAncien(KTagGroupes, QList{lie}), KTagUtilisateurs,
                                       TableDeSection(FichierAncien(KTagUtilisateurs, QList{lieU}),
                                                      KTagUtilisateurs)))
                  .toStdString(),
              "");
    const TXiCopieUtilisateur &c = *sansBase.Base->XiCopieUtilisateur;
    EXPECT_EQ(c.NumeroOriginal(c.NumeroDeIdent(5)), 0u);
    const TXiCopieGroupeUtilisateur &cg = *sansBase.Base->XiCopieGroupeUtilisateur;
    EXPECT_EQ(cg.NumeroOriginal(cg.NumeroDeIdent(3)), 0u);
    TypeCopieUtilisateur perime = *c.Get(c.NumeroDeIdent(5));
    perime.NumeroOriginal = durand;
    sansBase.Base->XiCopieUtilisateur->Modifier(c.NumeroDeIdent(5), perime);
    QString erreurs;
    const QByteArray ecrit = sansBase.Ecrire(&erreurs);
    EXPECT_EQ(erreurs.toStdString(), "");
    EXPECT_TRUE(TableDeSection(ecrit, KTagUtilisateurs)
                    .contains(OctetsChaine(QStringLiteral("Anne")) + OctetsU32(0) + OctetsU32(3)));
    EXPECT_TRUE(TableDeSection(ecrit, KTagGroupes)
                    .contains(OctetsChaine(QStringLiteral("Vie scolaire")) + OctetsU32(0)));

    // A group copy the file lacks.
    const TypeNetCopieUtilisateur orphelin{6, QStringLiteral("Petit"), QStringLiteral("Léo"), 0,
                                           44};
    EXPECT_TRUE(Cible.Lire(FichierAncien(KTagUtilisateurs, QList{orphelin})).contains(u"44"))
        << "the missing group copy is reported";
}

// Stored in every version of every product.
TEST(CopiesUtilisateursVersions, Toujours) {
    for (const QString &tag : {KTagGroupes, KTagUtilisateurs})
        EXPECT_EQ(CasStockageFaux(tag, {{PKV_DIZUDO, {10, 0, 0, 0}, true},
                                        {PKV_TAV, {16, 0, 0, 0}, true},
                                        {PKV_DORVANE, {2017, 0, 0, 0}, true}})
                      .toStdString(),
                  "");
}
