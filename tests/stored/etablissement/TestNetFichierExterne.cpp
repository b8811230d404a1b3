#include "stored/NetBaseEcoleEssai.h"

#include "stored/contrats/ServiceFichierExterne.h"
#include "stored/etablissement/NetFichierExterne.h"

#include "school/communication/InternetCategorie.h"
#include "school/etablissement/FichierExterne.h"

#include "core/objets/ObjetInterfacable.h"

#include <gtest/gtest.h>

namespace {

const QString KTagFichier = QStringLiteral("FICHIEREXTERNE");

// The external-file service as the services layer would give it: it counts its calls.
class TServiceFichierExterneEssai : public TObjetInterfacable, public IServiceFichierExterne {
    TAV_INTERFACES(TServiceFichierExterneEssai, TObjetInterfacable, IServiceFichierExterne)
public:
    TServiceFichierExterneEssai() : TObjetInterfacable(true) {}
    void RollBack() override { ++RollBacks; }
    void SupprimerRollBackInformations() override {}
    bool ModifierEnregistrement(uint32_t, const QByteArray &) override { return false; }
    int32_t RollBacks = 0;
};

TPtr<TServiceFichierExterneEssai> DeclarerService(TBasesEcole &ABase) {
    const auto service = Creer<TServiceFichierExterneEssai>();
    ABase.Base->DictionnaireExtensions().AjouterExtension(
        IServiceFichierExterne::IID, TPtr<IInterface>(service->CommeInterface()));
    return service;
}

} // namespace

// Every field travels; a stored path that would leave the kind's folder ("..\..\x") is read
// and written back as it is: only the table's join turns a path into a place on disk, and it
// refuses that one.
TEST(NetFichierExterne, AllerRetour) {
    TBasesEcole b;
    b.Base->XiFichierExterne->Creer(TypeFichierExterne{0, 2, QStringLiteral("docs\\plan 😀.pdf"),
                                                       1234567890123,
                                                       QStringLiteral("0123456789abcdef")});
    const uint32_t hors = b.Base->XiFichierExterne->Creer(
        TypeFichierExterne{0, 11, QStringLiteral("..\\..\\x"), 0, {}});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");

    TBasesEcole cible(false);
    ASSERT_EQ(cible.Lire(b.Ecrire()).toStdString(), "");
    const TXiFichierExterne &fichiers = *cible.Base->XiFichierExterne;
    const uint32_t lu = fichiers.NumeroDeIdent(b.Base->XiFichierExterne->IdentDeNumero(hors));
    ASSERT_NE(lu, 0u);
    EXPECT_EQ(fichiers.GetArticleExistant(lu)->CheminRelatif_, QStringLiteral("..\\..\\x"));
    EXPECT_EQ(fichiers.CheminPhysique(lu), QString());
    EXPECT_EQ(TableDeSection(cible.Ecrire(), KTagFichier), TableDeSection(b.Ecrire(), KTagFichier));
}

// A damaged record is refused under the table's tag; the other tables read whole.
TEST(NetFichierExterne, ArticleEndommage) {
    TBasesEcole b;
    b.Base->XiFichierExterne->Creer(TypeFichierExterne{0, 2, QStringLiteral("a.pdf"), 1, {}});
    b.Base->XiFichierExterne->Creer(TypeFichierExterne{0, 2, QStringLiteral("b.pdf"), 2, {}});
    const QByteArray section = Endommager<TypeNetFichierExterneCP>(b.Ecrire(), KTagFichier, 1);
    TBasesEcole cible(false);
    const QString erreurs = cible.Lire(section);
    EXPECT_TRUE(erreurs.contains(KTagFichier)) << erreurs.toStdString();
    EXPECT_EQ(cible.Base->XiInternetCategorie->NombreArticles(),
              b.Base->XiInternetCategorie->NombreArticles());
}

// Once the table of a base of the program's version is read, the service brings the files on
// disk back to the rows; not for a base converted from an older version, nor when the base's option
// says so; without the service the table is read all the same.
TEST(NetFichierExterne, RetourDesFichiers) {
    const struct {
        TypeVersion Version;
        uint32_t Options;
        bool Service;
        int32_t RollBacks;
    } cas[] = {
        {TNetBase::VersionProgramme(), 0, true, 1},
        {TNetBase::VersionProgramme(), TNetFichierExterneCP::KOptionSansRetourFichiers, true, 0},
        {{27, 0, 0, 0}, 0, true, 0},
        {TNetBase::VersionProgramme(), 0, false, 0},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Version.EnChaine().toStdString() + " " + std::to_string(c.Options) + " " +
                     std::to_string(c.Service));
        TBasesEcole source;
        source.Base->XiFichierExterne->Creer(
            TypeFichierExterne{0, 2, QStringLiteral("a.pdf"), 1, {}});
        TBasesEcole cible(false);
        cible.Net->SetVersionFichier(c.Version);
        cible.Net->SetOptions(c.Options);
        TPtr<TServiceFichierExterneEssai> service;
        if (c.Service) service = DeclarerService(cible);
        const QString erreurs = cible.Lire(source.Ecrire());
        EXPECT_EQ(erreurs.toStdString(), "");
        if (service) {
            EXPECT_EQ(service->RollBacks, c.RollBacks);
        }
        EXPECT_EQ(cible.Base->XiFichierExterne->NombreArticles(), 1);
    }
}

// The manager makes no row: it hands the table the base file's path.
TEST(NetFichierExterne, AucunArticleInitial) {
    TBasesEcole cible(false);
    EXPECT_EQ(cible.Lire(QByteArray()).toStdString(), "");
    EXPECT_EQ(cible.Base->XiFichierExterne->NombreArticles(), 0);
    EXPECT_EQ(cible.Base->XiFichierExterne->NomFichierBase(), cible.Net->CheminComplet());
}

TEST(NetFichierExterne, VersionsSelonProduit) {
    EXPECT_EQ(CasStockageFaux(KTagFichier, {{PKV_DIZUDO, {19, 0, 0, 0}, false},
                                            {PKV_DIZUDO, {20, 0, 0, 0}, true},
                                            {PKV_TAV, {15, 0, 0, 0}, false},
                                            {PKV_TAV, {16, 0, 0, 0}, true},
                                            {PKV_DORVANE, {10, 0, 0, 0}, false},
                                            {PKV_DORVANE, {11, 0, 0, 0}, true}})
                  .toStdString(),
              "");
}
