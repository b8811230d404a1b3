#include "stored/NetBaseEcoleEssai.h"

#include "stored/communication/NetEtiquetteMessage.h"
#include "stored/contrats/ServiceEtiquetteMessage.h"

#include "school/classes/Eleve.h"
#include "school/communication/EtiquetteMessage.h"
#include "school/communication/PossessionMessage.h"
#include "school/communication/RelationEtiquettePossessionMessage.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"

#include "core/objets/ObjetInterfacable.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

namespace {

const QString KTagEtiquetteMessage = QStringLiteral("ETIQUETTEMESSAGE");

// The message-label service as the services layer would give it: it records whom it was
// asked for and refuses one of them.
class TServiceEtiquetteMessageEssai : public TObjetInterfacable, public IServiceEtiquetteMessage {
    TAV_INTERFACES(TServiceEtiquetteMessageEssai, TObjetInterfacable, IServiceEtiquetteMessage)
public:
    TServiceEtiquetteMessageEssai() : TObjetInterfacable(true) {}
    void CreerArticlesExemples(uint32_t ANumeroIndividu,
                               TypeGenreIndividuAuteur AGenreIndividu) override {
        Demandes.append({ANumeroIndividu, AGenreIndividu});
        if (ANumeroIndividu == Refuse && AGenreIndividu == GIA_Personnel)
            throw Exception(QStringLiteral("exemples refusés"));
    }
    QList<std::pair<uint32_t, TypeGenreIndividuAuteur>> Demandes;
    uint32_t Refuse = 0;
};

TPtr<TServiceEtiquetteMessageEssai> DeclarerService(TBasesEcole &ABase) {
    const auto service = Creer<TServiceEtiquetteMessageEssai>();
    ABase.Base->DictionnaireExtensions().AjouterExtension(
        IServiceEtiquetteMessage::IID, TPtr<IInterface>(service->CommeInterface()));
    return service;
}

TypeEtiquetteMessage Etiquette(const QString &ALibelle, TypeGenreIndividuAuteur AGenre,
                               uint32_t AIndividu) {
    TypeEtiquetteMessage e{};
    e.OrigineCreation = OCEM_Utilisateur;
    e.Libelle = ALibelle;
    e.GenreIndividu = AGenre;
    e.NumeroIndividu = AIndividu;
    e.Couleur = 0x3366CC;
    e.Abreviation = QStringLiteral("É");
    return e;
}

uint32_t Personnel(TBaseEcoleEssai &ABase, const QString &ANom) {
    TypePersonnel p;
    ABase.XiPersonnel->ValeursParDefautDe(p);
    p.Nom = ANom;
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = ABase.CreerAuthentifiant(ANom);
    return ABase.XiPersonnel->Creer(p);
}

} // namespace

// The owner of each genre with a table, the administration as nobody, a colour and an
// abbreviation travel beside the six folders.
TEST(NetEtiquetteMessage, AllerRetour) {
    TBasesEcole b;
    TXiEtiquetteMessage &t = *b.Base->XiEtiquetteMessage;
    const uint32_t eleve = b.Base->CreerEleve(QStringLiteral("Dupré"));
    t.Creer(Etiquette(QStringLiteral("À relire 😀"), GIA_Eleve, eleve));
    t.Creer(Etiquette(QStringLiteral("Réunions"), GIA_Personnel,
                      Personnel(*b.Base, QStringLiteral("Lefèvre"))));
    t.Creer(Etiquette(QStringLiteral("Copies"), GIA_Professeur,
                      b.Base->XiProfesseur->NumeroProfesseurNonDesigne()));
    t.Creer(Etiquette(QStringLiteral("Commun"), GIA_Administratif, 0));
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    // Read back, the folders are found by their origin and registered again, none made twice.
    TBasesEcole cible(false);
    ASSERT_EQ(cible.Lire(b.Ecrire()).toStdString(), "");
    EXPECT_EQ(cible.Base->XiEtiquetteMessage->NombreArticles(), t.NombreArticles());
    EXPECT_EQ(cible.Base->XiEtiquetteMessage->NumeroEtiquetteSignalement(),
              cible.Base->XiEtiquetteMessage->NumeroDeIdent(
                  t.IdentDeNumero(t.NumeroEtiquetteSignalement())));
    EXPECT_NE(t.NumeroEtiquetteSignalement(), 0u);
}

// An owner of a genre no label may have is nobody, with the genre error, both ways.
TEST(NetEtiquetteMessage, GenreSansTable) {
    TypeNetEtiquetteMessage e{};
    e.Ident = 4;
    e.OrigineCreation = OCEM_Utilisateur;
    e.Libelle = QStringLiteral("Inspection");
    e.IdentIndividu = 12;
    e.GenreIndividu = GIA_Inspecteur;
    e.Abreviation = QStringLiteral("I");
    TBasesEcole cible(false);
    const QString erreurs =
        cible.Lire(FichierAncien<TypeNetEtiquetteMessage>(KTagEtiquetteMessage, {e}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("IndividuAuteur"))) << erreurs.toStdString();
    const uint32_t n = cible.Base->XiEtiquetteMessage->NumeroDeIdent(4);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(cible.Base->XiEtiquetteMessage->GetArticleExistant(n)->NumeroIndividu, 0u);
}

// Below 2017 a label has the colour 0 and the abbreviation "Z"; from 2017 the current layout.
TEST(NetEtiquetteMessage, FormeAvant2017) {
    TBasesEcole cible(false, {27, 0, 0, 0});
    EXPECT_EQ(cible.Net->Table(KTagEtiquetteMessage)->ClassName(),
              QStringLiteral("TNetEtiquetteMessageAvant2017"));
    TypeNetEtiquetteMessageAvant2017 e{};
    e.Ident = 7;
    e.OrigineCreation = OCEM_Utilisateur;
    e.Libelle = QStringLiteral("Sorties");
    e.GenreIndividu = GIA_Administratif;
    EXPECT_EQ(cible.Lire(FichierAncien<TypeNetEtiquetteMessageAvant2017>(KTagEtiquetteMessage, {e}))
                  .toStdString(),
              "");
    const uint32_t n = cible.Base->XiEtiquetteMessage->NumeroDeIdent(7);
    ASSERT_NE(n, 0u);
    const TypeEtiquetteMessage &lu = *cible.Base->XiEtiquetteMessage->GetArticleExistant(n);
    EXPECT_EQ(lu.Libelle, QStringLiteral("Sorties"));
    EXPECT_EQ(lu.Couleur, 0);
    EXPECT_EQ(lu.Abreviation, QStringLiteral("Z"));
    TBasesEcole courante(false, {2017});
    EXPECT_EQ(courante.Net->Table(KTagEtiquetteMessage)->ClassName(),
              QStringLiteral("TNetEtiquetteMessage"));
    TBasesEcole absente(false, {24});
    EXPECT_EQ(absente.Net->Table(KTagEtiquetteMessage), nullptr);
}

// The six folders of a new base, registered; a user's "Archives" owned by nobody gives way to
// the folder, its filings going with it and never the message; nothing when only checking;
// nothing more the second time.
TEST(NetEtiquetteMessage, DossiersPredefinis) {
    TBasesEcole b(false);
    TXiEtiquetteMessage &t = *b.Base->XiEtiquetteMessage;
    const uint32_t archives = t.Creer(Etiquette(QStringLiteral("Archives"), GIA_Administratif, 0));
    const uint32_t identArchives = t.IdentDeNumero(archives);
    const uint32_t eleve = b.Base->CreerEleve(QStringLiteral("Dupré"));
    const uint32_t siennes = t.Creer(Etiquette(QStringLiteral("Archives"), GIA_Eleve, eleve));
    // A possession filed under it; its message does not matter here.
    b.Base->XiPossessionMessage->SetToleranceReferenceZero(true);
    const uint32_t p = b.Base->XiPossessionMessage->Creer(b.Base->XiPossessionMessage->Defaut());
    b.Base->XiRelationEtiquettePossessionMessage->Creer(
        TypeRelationEtiquettePossessionMessage{0, p, archives});

    const auto gestionnaire =
        Creer<TGestionnaireArticlesInitiauxEtiquetteMessage>(b.Base.get(), KTagEtiquetteMessage);
    gestionnaire->CreerArticlesInitiaux(true);
    EXPECT_EQ(t.NombreArticles(), 2);
    EXPECT_EQ(t.NumeroEtiquetteArchive(), 0u);

    gestionnaire->CreerArticlesInitiaux(false);
    EXPECT_EQ(TexteErreur(gestionnaire->PrendreErreurs()), QString());
    EXPECT_EQ(t.NombreArticles(), 7);
    // The user's folder is gone (its number may be the new folder's).
    EXPECT_EQ(t.NumeroDeIdent(identArchives), 0u);
    EXPECT_EQ(t.NumeroEtiquetteDeLibelle(0, GIA_Administratif, QStringLiteral("Archives")),
              t.NumeroEtiquetteArchive());
    EXPECT_TRUE(t.Existe(siennes));
    EXPECT_TRUE(b.Base->XiPossessionMessage->Existe(p));
    EXPECT_EQ(b.Base->XiRelationEtiquettePossessionMessage->NombreArticles(), 0);
    const struct {
        uint32_t Numero;
        TypeOrigineCreationEtiquetteMessage Origine;
        const char *Libelle;
    } cas[] = {
        {t.NumeroEtiquetteReception(), OCEM_Pre_Reception, "Boite de réception"},
        {t.NumeroEtiquetteArchive(), OCEM_Pre_Archive, "Archives"},
        {t.NumeroEtiquetteEnvoye(), OCEM_Pre_Envoye, "Éléments envoyés"},
        {t.NumeroEtiquetteBrouillon(), OCEM_Pre_Brouillon, "Brouillons"},
        {t.NumeroEtiquettePoubelle(), OCEM_Pre_Poubelle, "Éléments supprimés"},
        {t.NumeroEtiquetteSignalement(), OCEM_Pre_Signalement, "Signalements"},
    };
    for (const auto &c : cas) {
        ASSERT_NE(c.Numero, 0u) << c.Libelle;
        const TypeEtiquetteMessage &e = *t.GetArticleExistant(c.Numero);
        EXPECT_EQ(e.OrigineCreation, c.Origine) << c.Libelle;
        EXPECT_EQ(e.Libelle, QString::fromUtf8(c.Libelle));
        EXPECT_EQ(e.NumeroIndividu, 0u) << c.Libelle;
        EXPECT_EQ(e.GenreIndividu, GIA_Administratif) << c.Libelle;
        EXPECT_FALSE(t.EstSupprimable(c.Numero)) << c.Libelle;
    }
    gestionnaire->CreerArticlesInitiaux(false);
    EXPECT_EQ(t.NombreArticles(), 7);
}

// Each member of staff and each teacher is asked for his examples; a refusal is kept under the
// table and the others are still asked; without the service nothing is asked and nothing
// reported.
TEST(NetEtiquetteMessage, EtiquettesExemples) {
    TBasesEcole b;
    const uint32_t lefevre = Personnel(*b.Base, QStringLiteral("Lefèvre"));
    const uint32_t benard = Personnel(*b.Base, QStringLiteral("Bénard"));
    const auto gestionnaire =
        Creer<TGestionnaireArticlesInitiauxEtiquetteMessage>(b.Base.get(), KTagEtiquetteMessage);
    gestionnaire->ApresCreationArticlesInitiaux(0);
    EXPECT_EQ(TexteErreur(gestionnaire->PrendreErreurs()), QString());

    const TPtr<TServiceEtiquetteMessageEssai> service = DeclarerService(b);
    service->Refuse = lefevre;
    gestionnaire->ApresCreationArticlesInitiaux(0);
    const auto demande = [&](uint32_t AIndividu, TypeGenreIndividuAuteur AGenre) {
        return service->Demandes.contains(std::pair{AIndividu, AGenre});
    };
    EXPECT_TRUE(demande(lefevre, GIA_Personnel));
    EXPECT_TRUE(demande(benard, GIA_Personnel));
    for (const uint32_t p : b.Base->XiProfesseur->TousLesNumeros())
        EXPECT_TRUE(demande(p, GIA_Professeur)) << p;
    EXPECT_EQ(service->Demandes.size(), 2 + b.Base->XiProfesseur->NombreArticles());
    EXPECT_EQ(TexteErreur(gestionnaire->PrendreErreurs()),
              QStringLiteral("Articles initiaux ETIQUETTEMESSAGE : exemples refusés"));
}
