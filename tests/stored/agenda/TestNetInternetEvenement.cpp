#include "stored/ConvertisseursAnciensEssai.h"
#include "stored/NetBaseEcoleEssai.h"
#include "stored/UtilisateurConnecteEssai.h"

#include "stored/agenda/NetInternetEvenement.h"
#include "stored/agenda/NetInternetEvenementDestinataireEntite.h"
#include "stored/agenda/NetInternetEvenementDestinataireIndividu.h"
#include "stored/communication/NetInternetRelationEvenementDocJointEtablissement.h"

#include "school/agenda/FamilleEvenementAgenda.h"
#include "school/agenda/InternetEvenement.h"
#include "school/agenda/InternetEvenementDestinataireEntite.h"
#include "school/agenda/InternetEvenementDestinataireIndividu.h"
#include "school/communication/DocJointEtablissement.h"
#include "school/communication/InternetRelationEvenementDocJointEtablissement.h"

#include "data/verification/ErreursVerification.h"

#include "core/objets/ObjetInterfacable.h"

#include <QList>
#include <QPair>

#include <gtest/gtest.h>

// The published events, their recipients and their attached documents.

namespace {

const QString KTagEvenement = QStringLiteral("INTERNETEVENEMENT");
const QString KRefusAuteur = QStringLiteral("Article IndividuAuteur inexistant pour le genre");

TypeInternetEvenement Evenement(TypeGenreInternetEvenement AGenre, uint32_t AAuteur,
                                uint32_t AFamille) {
    TypeInternetEvenement e{};
    e.Titre = QStringLiteral("Sortie au musée 😀");
    e.DateHeureDebut = 45000.375;
    e.DateHeureFin = 45000.75;
    e.Commentaire = QStringLiteral("Prévoir un pique-nique");
    e.Publie = true;
    e.Genre = AGenre;
    e.GenreIndividu = GIA_Personnel;
    e.NumeroIndividu = AAuteur;
    e.Verrouille = true;
    e.NumeroFamille = AFamille;
    return e;
}

TypeNetInternetEvenementAvant27 EvenementAvant27(uint32_t AIdent, TypeGenreIndividuAuteur AGenre,
                                                 uint32_t AAuteur) {
    TypeNetInternetEvenementAvant27 n{};
    n.Ident = AIdent;
    n.Titre = QStringLiteral("Kermesse");
    n.DateDeDebut = 45000.75;
    n.DateDeFin = 45001.75;
    n.HeureDeDebut = 0.5;
    n.HeureDeFin = 2.25;
    n.Couleur = 0x123456;
    n.Genre = GIE_Autres;
    n.IdentTavSession = 9;
    n.ListePublics = TypeListeInternetPublics{InternetPublic_Parent, InternetPublic_Eleve};
    n.GenreIndividu = AGenre;
    n.IdentIndividu = AAuteur;
    n.IdentRessourceAgenda = 5;
    return n;
}

const TypeInternetEvenement *EvenementLu(const TBasesEcole &AB, uint32_t AIdent) {
    const uint32_t n = AB.Base->XiInternetEvenement->NumeroDeIdent(AIdent);
    return n ? AB.Base->XiInternetEvenement->GetArticleExistant(n) : nullptr;
}

} // namespace

// An event with its recipients (a class, a staff member) and a document travels whole.
TEST(NetInternetEvenement, AllerRetour) {
    TBasesEcole b;
    TBaseEcoleEssai &e = *b.Base;
    const uint32_t personnel = PersonnelDeCopie(e, QStringLiteral("Roux"), 0);
    const uint32_t evenement = e.XiInternetEvenement->Creer(
        Evenement(GIE_Autres, personnel, e.XiFamilleEvenementAgenda->NumeroFamilleEtablissement()));
    TypeInternetEvenement sansAuteur = Evenement(GIE_Autres, 0, 0);
    sansAuteur.SansHoraire = true;
    sansAuteur.Publie = sansAuteur.Verrouille = false;
    sansAuteur.GenreIndividu = GIA_Professeur;
    sansAuteur.NumeroIndividu = e.XiProfesseur->NumeroProfesseurNonDesigne();
    e.XiInternetEvenement->Creer(sansAuteur);
    e.XiInternetEvenementDestinataireEntite->Creer(TypeInternetEvenementDestinataireEntite{
        0, evenement, InternetEntite_Classe, CreerClasseStockable(e, QStringLiteral("4B")),
        InternetIndividu_Parent});
    e.XiInternetEvenementDestinataireIndividu->Creer(TypeInternetEvenementDestinataireIndividu{
        0, evenement, InternetIndividu_Personnel, personnel, true, true,
        QStringLiteral("Présent 😀")});
    TypeDocJointEtablissement doc{};
    doc.LienExterne = {DJ_LienKiosque, QStringLiteral("Plan 😀"), QStringLiteral("https://x"),
                       QStringLiteral("kiosque"), 0};
    doc.GenreProprietaire = GIA_Personnel;
    doc.NumeroProprietaire = personnel;
    e.XiInternetRelationEvenementDocJointEtablissement->Creer(
        TypeInternetRelationEvenementDocJointEtablissement{0, e.XiDocJointEtablissement->Creer(doc),
                                                           evenement});
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      PersonnelDeCopie(*ACible.Base, QStringLiteral("Roux"), 0);
                                      RetirerPersonnels(ACible);
                                  })
                  .toStdString(),
              "");
}

// Another event than a council or a meeting names no agenda row, whatever the file holds; a
// genre beyond the three names none either, with the genre error.
TEST(NetInternetEvenement, RessourceAgendaSelonGenre) {
    for (const auto &[genre, refus] :
         {std::pair{uint8_t(GIE_Autres), 0}, std::pair{uint8_t(3), 1}}) {
        TBasesEcole cible(false);
        TypeNetInternetEvenement n{};
        n.Ident = 4;
        n.Titre = QStringLiteral("E");
        n.Genre = TypeGenreInternetEvenement(genre);
        n.GenreIndividu = GIA_Professeur;
        n.IdentRessourceAgenda = 77;
        const QString erreurs =
            cible.Lire(FichierAncien<TypeNetInternetEvenement>(KTagEvenement, {n}));
        EXPECT_EQ(
            erreurs.count(QStringLiteral("Article InternetEvenement inexistant pour le genre")),
            refus)
            << erreurs.toStdString();
        ASSERT_NE(EvenementLu(cible, 4), nullptr) << erreurs.toStdString();
        EXPECT_EQ(EvenementLu(cible, 4)->NumeroRessourceAgenda, 0u);
    }
}

// Below 27: the day truncated toward zero plus the time's fraction (the day alone for a whole
// day); the administration writes as a staff member, nobody, without error, a pupil the same
// with it; the audience goes to its converter; the family is the establishment's once the
// base is read, for the other events only.
TEST(NetInternetEvenement, FormeAvant27) {
    const struct {
        bool SansHoraire;
        double DateDeDebut, HeureDeDebut, Debut;
    } dates[] = {{false, 45000.75, 0.5, 45000.5},
                 {true, 45000.75, 0.5, 45000},
                 {false, -1.25, 0.5, -0.5},
                 {true, -1.25, 0.5, -1}};
    for (const auto &d : dates) {
        SCOPED_TRACE(d.DateDeDebut);
        for (const TypeGenreIndividuAuteur genre : {GIA_Administratif, GIA_Eleve}) {
            TBasesEcole cible(false, {26, 0, 0, 0});
            const auto publics = Creer<TConvertisseurPublicsEssai>();
            cible.Net->Convertisseurs()->AjouterConvertisseur(
                QString::fromUtf16(KNomConvertisseurEvenementPublicAvant27),
                TPtr<IInterface>(publics->CommeInterface()));
            TypeNetInternetEvenementAvant27 n = EvenementAvant27(6, genre, 12);
            n.SansHoraire = d.SansHoraire;
            n.DateDeDebut = d.DateDeDebut;
            n.HeureDeDebut = d.HeureDeDebut;
            TypeNetInternetEvenementAvant27 conseil = EvenementAvant27(7, GIA_Administratif, 0);
            conseil.Genre = GIE_ConseilDeClasse;
            conseil.IdentRessourceAgenda = 0;
            const QString erreurs = cible.Lire(
                FichierAncien<TypeNetInternetEvenementAvant27>(KTagEvenement, {n, conseil}));
            EXPECT_EQ(erreurs.count(KRefusAuteur), genre == GIA_Eleve ? 1 : 0)
                << erreurs.toStdString();
            TPtr<IErreur> conversions;
            cible.Net->Convertisseurs()->TraiterPostLecture(conversions);
            EXPECT_EQ(TexteErreur(conversions).toStdString(), "");

            const TypeInternetEvenement *lu = EvenementLu(cible, 6);
            ASSERT_NE(lu, nullptr) << erreurs.toStdString();
            EXPECT_EQ(lu->DateHeureDebut, d.Debut);
            EXPECT_EQ(lu->DateHeureFin, d.SansHoraire ? 45001 : 45001.25);
            EXPECT_EQ(lu->SansHoraire, d.SansHoraire);
            EXPECT_EQ(lu->GenreIndividu, GIA_Personnel);
            EXPECT_EQ(lu->NumeroIndividu, 0u);
            EXPECT_EQ(lu->NumeroRessourceAgenda, 0u);
            EXPECT_EQ(lu->NumeroFamille,
                      cible.Base->XiFamilleEvenementAgenda->NumeroFamilleEtablissement());
            EXPECT_NE(lu->NumeroFamille, 0u);
            ASSERT_NE(EvenementLu(cible, 7), nullptr);
            EXPECT_EQ(EvenementLu(cible, 7)->NumeroFamille, 0u);
            ASSERT_EQ(publics->Publics.size(), 2);
            EXPECT_EQ(publics->Publics[0].first, 6u);
            EXPECT_EQ(publics->Publics[0].second, n.ListePublics);
        }
    }
}

// Without the audiences' converter an old event is read whole, its audience lost: one error
// for the table says so.
TEST(NetInternetEvenement, SansConvertisseurDesPublics) {
    TBasesEcole cible(false, {26, 0, 0, 0});
    const QString erreurs = cible.Lire(FichierAncien<TypeNetInternetEvenementAvant27>(
        KTagEvenement, {EvenementAvant27(6, GIA_Administratif, 0)}));
    EXPECT_EQ(
        erreurs.count(QStringLiteral("INTERNETEVENEMENT : 1 articles non repris, convertisseur "
                                     "C_Cvt_InternetRelationEvenementPublicAvant27 absent")),
        1)
        << erreurs.toStdString();
    EXPECT_NE(EvenementLu(cible, 6), nullptr);
}

TEST(NetInternetEvenement, VersionsSelonProduit) {
    EXPECT_EQ(CasStockageFaux(KTagEvenement, {{PKV_TAV, {15, 0, 0, 0}, false},
                                              {PKV_TAV, {16, 0, 0, 0}, true},
                                              {PKV_DIZUDO, {19, 0, 0, 0}, false},
                                              {PKV_DIZUDO, {20, 0, 0, 0}, true},
                                              {PKV_DORVANE, {10, 0, 0, 0}, true}})
                  .toStdString(),
              "");
    for (const QString &tag : {QStringLiteral("INTERNETEVENEMENTDESTINATAIREENTITE"),
                               QStringLiteral("INTERNETEVENEMENTDESTINATAIREINDIVIDU")})
        EXPECT_EQ(CasStockageFaux(
                      tag, {{PKV_DORVANE, {26, 0, 0, 0}, false}, {PKV_TAV, {27, 0, 0, 0}, true}})
                      .toStdString(),
                  "")
            << tag.toStdString();
    EXPECT_EQ(CasStockageFaux(QStringLiteral("INTERNETRELATIONEVENEMENTDOCJOINTETABLISSEMENT"),
                              {{PKV_TAV, {19, 0, 0, 0}, false},
                               {PKV_TAV, {20, 0, 0, 0}, true},
                               {PKV_DORVANE, {11, 0, 0, 0}, false},
                               {PKV_DORVANE, {12, 0, 0, 0}, true}})
                  .toStdString(),
              "");
}
