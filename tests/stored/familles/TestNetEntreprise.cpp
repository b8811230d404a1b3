/*
 * Checks how companies are stored, including the older layouts and the conversions that go with
 * them, then does the same for custom teaching team members. Old layouts are fed as hand-built
 * records to a base of the matching version. Two conversions go through named converters: one
 * receives head-office links while the file is read, the other sets web publication once records
 * and offers are present. The converter that collects links must be registered before the read.
 */
#include "stored/ConvertisseursAnciensEssai.h"
#include "stored/NetBaseEcoleEssai.h"

#include "stored/contrats/ConvertisseurSiegeSocialEntreprise.h"
#include "stored/enseignements/NetEquipePedagogiquePersonnalisee.h"
#include "stored/familles/NetEntreprise.h"

#include "school/classes/Classe.h"
#include "school/eleves/CompagnieAssurance.h"
#include "school/enseignements/EquipePedagogiquePersonnalisee.h"
#include "school/familles/DomaineProfessionnel.h"
#include "school/familles/Entreprise.h"
#include "school/professeurs/Professeur.h"
#include "school/stages/OffreDeStage.h"

#include "core/objets/ObjetInterfacable.h"

#include <QList>
#include <QPair>

#include <gtest/gtest.h>

namespace {

const QString KTagEntreprise = QStringLiteral("ENTREPRISE");

// Goes from the stored identifier to the number in memory; 0 means the identifier is unknown and
// gives a null pointer, which callers assert against before using the record.
const TypeEntreprise *EntrepriseLue(const TBasesEcole &AB, uint32_t AIdent) {
    const uint32_t n = AB.Base->XiEntreprise->NumeroDeIdent(AIdent);
    return n ? AB.Base->XiEntreprise->GetArticleExistant(n) : nullptr;
}

} // namespace

// Every field and reference travels; a company read from the file is extracted.
TEST(NetEntreprise, AllerRetour) {
    TBasesEcole b;
    TypeEntreprise e;
    // Defaults come first, since a later call could overwrite the fields set below.
    b.Base->XiEntreprise->ValeursParDefautDe(e);
    // The address, field and insurer are created before the company, which refers to them by
    // number.
    e.NumeroCoordonnees = b.Base->CreerCoordonnees(QStringLiteral("3 rue des Forges"));
    e.RaisonSociale = QStringLiteral("Garage Étoile 😀");
    e.NumeroDomaineProfessionnel =
        b.Base->XiDomaineProfessionnel->Creer(TypeDomaineProfessionnel{0, QStringLiteral("Auto")});
    e.Commentaire = QStringLiteral("Accueil le matin");
    e.NoSIRET = QStringLiteral("12345678900011");
    e.NoURSSAF = QStringLiteral("U1");
    e.NoAPE = QStringLiteral("4520A");
    e.NumeroCompagnieAssurance =
        b.Base->XiCompagnieAssurance->Creer(TypeCompagnieAssurance{0, QStringLiteral("Assur")});
    e.PoliceAssurance = QStringLiteral("P-7");
    e.Hebergement = e.TaxeApprentissage = e.DerogationMachineDangereuse = true;
    e.DateValiditeDerogationMachineDangereuse = 45100;
    e.AccepteStagiaires = e.EstSiegeSocial = e.PublicationWeb = true;
    e.NombreMaxStagiaire = 3;
    e.CommentairePublie = QStringLiteral("Bienvenue");
    e.DateCreation = 45000;
    // The fraction .5 checks that the modification date keeps its time part, not only its day.
    e.DateDerniereModification = 45050.5;
    // Set here because a company comes back from a file marked as extracted; left false, the two
    // bases would differ.
    e.EstExtrait = true;
    b.Base->XiEntreprise->Creer(e);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// In 26 a company's head office goes to the head-office converter and the company is no head
// office; a head office 0 hands nothing. The older layouts have no creation date.
TEST(NetEntreprise, SiegeSocialAvant27) {
    // Version 26.2 selects the layout used before 27.
    TBasesEcole cible(false, {26, 2, 0, 0});
    const TPtr<TConvertisseurSiegeSocialEssai> c = Creer<TConvertisseurSiegeSocialEssai>();
    // The test converter is registered under the name the reader looks for, and before the read; c
    // is kept to inspect the links it receives.
    cible.Net->Convertisseurs()->AjouterConvertisseur(
        QString::fromUtf16(KNomConvertisseurSiegeSocialEntreprise),
        TPtr<IInterface>(c->CommeInterface()));
    TypeNetEntrepriseAvant27_0_0 filiale{};
    filiale.Ident = 20;
    filiale.Raisonsociale = QStringLiteral("Filiale");
    filiale.IdentSiegeSocial = 12;
    filiale.DerogationMachineDangereuse = true;
    // The copy carries the same flags, so the two records differ only in identifier, name and head
    // office.
    TypeNetEntrepriseAvant27_0_0 siege = filiale;
    siege.Ident = 12;
    siege.Raisonsociale = QStringLiteral("Siège");
    siege.IdentSiegeSocial = 0;
    EXPECT_EQ(
        cible.Lire(FichierAncien<TypeNetEntrepriseAvant27_0_0>(KTagEntreprise, {filiale, siege}))
            .toStdString(),
        "");
    // Only company 20 names a head office, 12, so a single pair is expected; company 12 has 0
    // there and adds none. The assertion protects the access to the first link.
    ASSERT_EQ(c->Liens.size(), 1);
    EXPECT_EQ(c->Liens[0], (QPair<uint32_t, uint32_t>{20, 12}));
    const TypeEntreprise *lue = EntrepriseLue(cible, 20);
    ASSERT_NE(lue, nullptr);
    EXPECT_EQ(lue->RaisonSociale, QStringLiteral("Filiale"));
    EXPECT_FALSE(lue->EstSiegeSocial);
    EXPECT_TRUE(lue->DerogationMachineDangereuse);
    EXPECT_TRUE(lue->EstExtrait);
    EXPECT_EQ(lue->DateCreation, 0);

    // Version 25 selects a still older layout, whose record is filled by position: the values must
    // stay in the order of its fields.
    TBasesEcole ancienne(false, {25, 0, 0, 0});
    EXPECT_EQ(
        ancienne
            .Lire(FichierAncien<TypeNetEntrepriseAvant26_0_0>(
                KTagEntreprise,
                {{3, 0, QStringLiteral("Vieille"), 0, {}, {}, {}, {}, 0, {}, true, {}, 0, true}}))
            .toStdString(),
        "");
    ASSERT_NE(EntrepriseLue(ancienne, 3), nullptr);
    EXPECT_TRUE(EntrepriseLue(ancienne, 3)->TaxeApprentissage);
    EXPECT_EQ(EntrepriseLue(ancienne, 3)->DateCreation, 0);
}

// Once a base below 2017 is read, a company that takes interns with a published offer is
// published; one without a published offer, or taking no interns, is not.
TEST(NetEntreprise, PublicationWebAvant2017) {
    // This base is built for version 27, for which the publication converter is registered; a base
    // of the default version, checked at the end, does not have it.
    TBasesEcole b(false, {27, 0, 0, 0});
    TXiEntreprise &t = *b.Base->XiEntreprise;
    // CreerArticle takes a record whose identifier is already set, and returns the number used for
    // the offers and checks.
    const auto entreprise = [&](uint32_t AIdent, bool AAccepte) {
        TypeEntreprise e;
        t.ValeursParDefautDe(e);
        e.Ident = AIdent;
        e.RaisonSociale = QStringLiteral("E%1").arg(AIdent);
        e.AccepteStagiaires = AAccepte;
        return t.CreerArticle(&e);
    };
    const uint32_t publiee = entreprise(1, true), sansOffre = entreprise(2, true),
                   refuse = entreprise(3, false);
    // The refusing company has a published offer on purpose, so only its refusal of interns can
    // keep it unpublished. The second company has an offer too, but an unpublished one.
    for (const auto &[numero, publication] :
         {std::pair{publiee, true}, std::pair{sansOffre, false}, std::pair{refuse, true}}) {
        TypeOffreDeStage o{};
        // Adding 100 to the company's number gives the three offers distinct identifiers.
        o.Ident = 100 + numero;
        o.NumeroEntreprise = numero;
        o.PublicationWeb = publication && numero != sansOffre;
        b.Base->XiOffreDeStage->CreerArticle(&o);
    }
    TPtr<IConvertisseurPostLecture> c;
    // The converter is found by name, then asked for its post-read interface; c is used just
    // after, so a failure must stop the test.
    ASSERT_TRUE(Supports<IConvertisseurPostLecture>(
        b.Net->Convertisseurs()->Get(QStringLiteral("C_Cvt_PublicationWebAvant2017")), c));
    TPtr<IErreur> erreurs;
    // The step is run directly, without reading a file, so the companies and offers must already
    // exist.
    c->TraiterPostLecture(erreurs);
    EXPECT_TRUE(t.GetPublicationWeb(publiee));
    EXPECT_FALSE(t.GetPublicationWeb(sansOffre));
    EXPECT_FALSE(t.GetPublicationWeb(refuse));
    EXPECT_FALSE(TBasesEcole(false).Net->Convertisseurs()->ContainsKey(
        QStringLiteral("C_Cvt_PublicationWebAvant2017")));
}

// A custom team member names its class and a resource through the table of its genre; a genre
// past the enumeration is refused ("Ressource").
TEST(NetEquipePedagogiquePersonnalisee, AllerRetourEtGenreInconnu) {
    TBasesEcole b;
    const uint32_t classe = CreerClasseStockable(*b.Base, QStringLiteral("4B"));
    b.Base->XiEquipePedagogiquePersonnalisee->Creer(TypeEquipePedagogiquePersonnalisee{
        0, TypeGenreRessource::Professeur, b.Base->XiProfesseur->NumeroProfesseurNonDesigne(),
        classe, PEP_EnPlus});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");

    const QString tag = QStringLiteral("EQUIPEPEDAGOGIQUEPERSONNALISEE");
    TypeNetEquipePedagogiquePersonnalisee r{};
    r.Ident = 1;
    // Only the genre is wrong: the class below is a real one, so the expected message can be tied
    // to the value 11.
    r.GenreRessource = TypeGenreRessource(11);
    r.IdentRessource = 1;
    r.IdentClasse = b.Base->XiClasse->IdentDeNumero(classe);
    // The rest of the file comes from b, which lets the class identifier resolve; only the team
    // table is replaced.
    const QByteArray section = RemplacerTable(
        b.Ecrire(), tag,
        TableDeSection(FichierAncien<TypeNetEquipePedagogiquePersonnalisee>(tag, {r}), tag));
    TBasesEcole cible(false);
    const QString erreurs = cible.Lire(section);
    EXPECT_TRUE(erreurs.contains(QStringLiteral("Article Ressource inexistant pour le genre")))
        << erreurs.toStdString();
}
