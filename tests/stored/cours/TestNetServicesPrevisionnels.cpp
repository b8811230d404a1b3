#include "stored/NetBaseEcoleEssai.h"

#include "stored/cours/NetRelationServicesPrevisionnels.h"
#include "stored/cours/NetServicePrevisionnel.h"

#include "school/cours/Matiere.h"
#include "school/cours/RelationServicesPrevisionnels.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/previsionnel/ClassePrev.h"

#include "data/net/NetBase.h"

#include <gtest/gtest.h>

namespace {

const QString KTagServices = QStringLiteral("SERVICEPREVISIONNEL");
const QString KTagRelations = QStringLiteral("RELATIONSERVICESPREVISIONNELS");
const QString KPereInvalide = QStringLiteral("Service père invalide");

// A forecast class and subject, and services under them, made through the checked writes.
struct TServicesSource {
    TBasesEcole B;
    uint32_t Classe =
        B.Base->XiClassePrev->Creer(TypeClassePrev{0, QStringLiteral("2nde 1"), 0, false});
    uint32_t Maths = [this] {
        TypeMatiere r;
        B.Base->XiMatiere->ValeursParDefautDe(r);
        r.Code = r.Libelle = QStringLiteral("MATHS");
        return B.Base->XiMatiere->Creer(r);
    }();

    // Its own father until a relation names another.
    uint32_t Service(bool APere, bool ARegroupement = false, double ADuree = 0.5) {
        TXiServicePrevisionnel &s = *B.Base->XiServicePrevisionnel;
        TypeServicePrevisionnel r;
        s.ValeursParDefautDe(r);
        r.NumeroClassePrev = Classe;
        r.NumeroMatiere = Maths;
        r.EstPere = APere;
        r.EstRegroupement = ARegroupement;
        r.Effectif = 24;
        r.DureeClasse.Valeur = ADuree;
        r.DureeDedoublee.Valeur = 0.25;
        r.ModaliteDElection = TypeModaliteDElection(2);
        r.CreationManuelle = true;
        const uint32_t n = s.Creer(r);
        r = *s.GetArticleExistant(n);
        r.NumeroServicePere = n;
        s.Modifier(n, r);
        return n;
    }
    // The son under the father, as a loaded base has it.
    void Lier(uint32_t APere, uint32_t AFils) {
        TXiServicePrevisionnel &s = *B.Base->XiServicePrevisionnel;
        B.Base->XiRelationServicesPrevisionnels->Creer(
            TypeRelationServicesPrevisionnels{0, APere, AFils});
        TypeServicePrevisionnel r = *s.GetArticleExistant(AFils);
        r.NumeroServicePere = APere;
        r.EstPere = r.NombreDeFils > 0 || s.GetArticleExistant(APere)->EstRegroupement;
        s.Modifier(AFils, r);
    }
    uint32_t Ident(uint32_t AService) const {
        return B.Base->XiServicePrevisionnel->IdentDeNumero(AService);
    }
};

const TypeServicePrevisionnel &ServiceDeIdent(const TBasesEcole &ABase, uint32_t AIdent) {
    const TXiServicePrevisionnel &s = *ABase.Base->XiServicePrevisionnel;
    return *s.GetArticleExistant(s.NumeroDeIdent(AIdent));
}

} // namespace

// A father, its son, a grouping and the son of the grouping (a father itself): every field
// and every father comes back.
TEST(NetServicesPrevisionnels, AllerRetour) {
    TServicesSource s;
    const uint32_t pere = s.Service(true), fils = s.Service(false),
                   regroupement = s.Service(true, true), filsDeRegroupement = s.Service(false);
    s.Lier(pere, fils);
    s.Lier(regroupement, filsDeRegroupement);
    ASSERT_TRUE(s.B.Base->XiServicePrevisionnel->GetArticleExistant(filsDeRegroupement)->EstPere);
    EXPECT_EQ(VerifierAllerRetour(s.B).toStdString(), "");
}

// Loading: every service reads without the file's father and becomes its own father; the
// relation rows alone give the sons their fathers, EstPere following the father's grouping.
// A row naming its son as its own father, or a son's second father, changes nothing and is
// reported once.
TEST(NetServicesPrevisionnels, PereReconstruitAuChargement) {
    TServicesSource s;
    const uint32_t pere = s.Service(true), regroupement = s.Service(true, true),
                   fils = s.Service(false), filsR = s.Service(false), orphelin = s.Service(false),
                   boucle = s.Service(true), second = s.Service(false);
    // The file names a father no relation backs.
    {
        TXiServicePrevisionnel &services = *s.B.Base->XiServicePrevisionnel;
        TypeServicePrevisionnel r = *services.GetArticleExistant(orphelin);
        r.NumeroServicePere = pere;
        services.Modifier(orphelin, r);
    }
    const QByteArray section = s.B.Ecrire();
    const auto relation = [](uint32_t AIdent, uint32_t APere, uint32_t AFils) {
        return TypeNetRelationServicesPrevisionnels{AIdent, APere, AFils};
    };
    const QList<TypeNetRelationServicesPrevisionnels> relations{
        relation(1, s.Ident(pere), s.Ident(fils)),
        relation(2, s.Ident(regroupement), s.Ident(filsR)),
        relation(3, s.Ident(boucle), s.Ident(boucle)), relation(4, s.Ident(pere), s.Ident(second)),
        relation(5, s.Ident(regroupement), s.Ident(second))};
    TBasesEcole cible(false);
    const QByteArray fichier =
        RemplacerTable(section, KTagRelations,
                       TableDeSection(FichierAncien<TypeNetRelationServicesPrevisionnels>(
                                          KTagRelations, relations),
                                      KTagRelations));
    const QString erreurs = cible.Lire(fichier);
    EXPECT_EQ(erreurs.count(KPereInvalide), 1) << erreurs.toStdString();
    EXPECT_EQ(erreurs.count(QStringLiteral("Erreur de création")), 1) << erreurs.toStdString();
    const TXiServicePrevisionnel &services = *cible.Base->XiServicePrevisionnel;
    const auto numero = [&](uint32_t ASource) { return services.NumeroDeIdent(s.Ident(ASource)); };
    const struct {
        const char *nom;
        uint32_t service, pere;
        bool estPere;
    } cas[] = {
        {"père", pere, pere, true},
        {"regroupement", regroupement, regroupement, true},
        {"fils", fils, pere, false},
        {"fils du regroupement", filsR, regroupement, true},
        {"sans relation", orphelin, orphelin, true},
        {"son propre père", boucle, boucle, true},
        {"second père refusé", second, pere, false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        const TypeServicePrevisionnel &r = ServiceDeIdent(cible, s.Ident(c.service));
        EXPECT_EQ(r.NumeroServicePere, numero(c.pere));
        EXPECT_EQ(r.EstPere, c.estPere);
    }
    EXPECT_NE(cible.Base->XiRelationServicesPrevisionnels->NumeroDeIdent(3), 0u);
}

// A replayed change of a service keeps the father it names, in a loaded base and while a file
// is read alike; a replayed relation gives its son the father.
TEST(NetServicesPrevisionnels, CommandeRejoueeGardeLePere) {
    for (const bool chargement : {false, true}) {
        SCOPED_TRACE(chargement);
        TServicesSource s;
        const uint32_t pere = s.Service(true), autre = s.Service(true), fils = s.Service(false);
        s.Lier(pere, fils);
        TNetXi *table = s.B.Net->Table(KTagServices);
        ASSERT_NE(table, nullptr);
        const QByteArray enregistrement = table->EnregistrementNet(fils);
        TXiServicePrevisionnel &services = *s.B.Base->XiServicePrevisionnel;
        TypeServicePrevisionnel r = *services.GetArticleExistant(fils);
        r.NumeroServicePere = autre;
        services.ModifierArticle(fils, &r);
        if (chargement) s.B.Net->AjouterEtat(EtatNetBaseChargement);
        const TPtr<IErreur> e = table->AppliquerCommande(GenreCommandeModification, s.Ident(fils),
                                                         enregistrement, false);
        if (chargement) s.B.Net->RetirerEtat(EtatNetBaseChargement);
        EXPECT_EQ(TexteErreur(e).toStdString(), "");
        EXPECT_EQ(services.GetArticleExistant(fils)->NumeroServicePere, pere);
        EXPECT_FALSE(services.GetArticleExistant(fils)->EstPere);
    }
}

// Stored from 20 in Dizudo and Dorvane bases, always in the others.
TEST(NetServicesPrevisionnels, Presence) {
    for (const QString &tag : {KTagServices, KTagRelations})
        EXPECT_EQ(CasStockageFaux(tag, {{PKV_DIZUDO, {19, 9, 0, 0}, false},
                                        {PKV_DIZUDO, {20, 0, 0, 0}, true},
                                        {PKV_DORVANE, {19, 0, 0, 0}, false},
                                        {PKV_TAV, {10, 0, 0, 0}, true}})
                      .toStdString(),
                  "")
            << tag.toStdString();
}
