/*
 * Tests the verifiers of the tables behind news, agenda events, meals, messages and documents. The
 * first two tests damage rows by deleting what they refer to, or by adding a row the table would
 * refuse, then run the verifier and read the rows again. They show three outcomes: a lost news
 * author is replaced by the connected staff member or by 0, a lost event family is set to 0, and a
 * meal link without food is deleted. The last test compares, table by table, the number of
 * correctors retained with the number declared.
 */
#include "verify/communication/VerificateursInternet.h"
#include "verify/communication/VerificateursMessagesDocuments.h"

#include "verify/VerificationEssai.h"

#include "school/requetes/PersonnelsEssai.h"

#include "school/agenda/FamilleEvenementAgenda.h"
#include "school/agenda/InternetEvenement.h"
#include "school/agenda/InternetEvenementDestinataireEntite.h"
#include "school/agenda/InternetEvenementDestinataireIndividu.h"
#include "school/communication/DocumentCasier.h"
#include "school/communication/EtiquetteMessage.h"
#include "school/communication/InternetActualite.h"
#include "school/communication/InternetActualiteChoix.h"
#include "school/communication/InternetActualiteContenu.h"
#include "school/communication/InternetActualiteReponse.h"
#include "school/communication/InternetCategorie.h"
#include "school/communication/InternetRelationActualiteDocJointEtablissement.h"
#include "school/communication/InternetRelationActualitePublicEntite.h"
#include "school/communication/InternetRelationActualitePublicIndividu.h"
#include "school/communication/InternetRelationEvenementDocJointEtablissement.h"
#include "school/communication/ListeDiffusion.h"
#include "school/communication/Message.h"
#include "school/cours/ModificationCours.h"
#include "school/restauration/InternetAliment.h"
#include "school/restauration/InternetRelationRepasAliment.h"
#include "school/restauration/InternetRepas.h"
#include "school/suivi/DocJointEleve.h"
#include "school/synchro/InfosConnexion.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct VerificateursInternet : TPersonnelsEssai {
    // Creates a news item written by the given staff member. The category is created on the first
    // call and shared by later ones, so it stays valid and the author is the reference the test
    // breaks.
    uint32_t Actualite(uint32_t APersonnel) {
        TypeInternetActualite a = Base->XiInternetActualite->Defaut();
        if (Categorie == 0)
            Categorie =
                Base->XiInternetCategorie->Creer(TypeInternetCategorie{0, {}, u"Vie du collège"_s});
        a.NumeroCategorie = Categorie;
        a.Titre = u"Actualité %1"_s.arg(Base->XiInternetActualite->NombreArticles());
        a.GenreIndividu = GIA_Personnel;
        a.NumeroIndividu = APersonnel;
        return Base->XiInternetActualite->Creer(a);
    }
    // 0 until Actualite creates the category.
    uint32_t Categorie = 0;
};

// An author lost while a user stands for one staff member, for two, or none is connected.
TEST_F(VerificateursInternet, LAuteurPerduDevientLePersonnelConnecte) {
    // One user has a single staff member, the other has two. This decides whether the connected
    // user can name an author.
    const uint32_t seul = Utilisateur(u"seul"_s, 0), partage = Utilisateur(u"partage"_s, 0);
    const uint32_t martin = Personnel(u"Martin"_s, seul);
    Personnel(u"Petit"_s, partage);
    Personnel(u"Roux"_s, partage);
    // Copie is the connected user's copy number, 0 when nobody is connected; Auteur is the author
    // expected after the correction.
    struct TCas {
        const char *Nom;
        uint32_t Copie;
        uint32_t Auteur;
    };
    for (const TCas &c :
         {TCas{"un personnel lié", seul, martin}, TCas{"deux personnels", partage, 0},
          TCas{"personne de connecté", 0, 0}}) {
        // The author to be lost has no user (0), so it does not add to the staff behind the
        // connected one. It is created anew in each case because the case deletes it.
        const uint32_t perdu = Personnel(QString::fromUtf8(c.Nom), 0);
        const uint32_t a = Actualite(perdu);
        // The row is copied by value, so the title can still be compared once the correction has
        // rewritten the article.
        const TypeInternetActualite lu = *Base->XiInternetActualite->Get(a);
        // The author is deleted after the news item is stored, which leaves a reference to a
        // missing row.
        Base->XiPersonnel->SupprimerNumeros(TCardinalDynArray{perdu});
        // The connection is known by the original user number, not by its copy, hence the
        // conversion.
        Gestion->Connecte = c.Copie ? Base->XiCopieUtilisateur->NumeroOriginal(c.Copie) : 0;
        const QString texte =
            CorrigerTableEntiere<TVerificateurInternetActualite>(*Base, Base->XiInternetActualite);
        EXPECT_TRUE(texte.contains(u"Modification article effectuée"_s))
            << c.Nom << texte.toStdString();
        // The row is fetched again after the correction, and the null check guards the reads that
        // follow.
        const TypeInternetActualite *apres = Base->XiInternetActualite->Get(a);
        ASSERT_NE(apres, nullptr) << c.Nom;
        // Two staff members behind one user give 0: the verifier does not choose between them. The
        // author's genre and the title stay as they were.
        EXPECT_EQ(apres->NumeroIndividu, c.Auteur) << c.Nom;
        EXPECT_EQ(apres->GenreIndividu, GIA_Personnel) << c.Nom;
        EXPECT_EQ(apres->Titre, lu.Titre) << c.Nom;
        // An author of 0 raises no new error, so one correction settles the row in all three
        // cases. News items of earlier cases are still in the table and pass too.
        EXPECT_EQ(
            CorrigerTableEntiere<TVerificateurInternetActualite>(*Base, Base->XiInternetActualite),
            QString())
            << c.Nom;
    }
}

TEST_F(VerificateursInternet, EvenementSansFamilleEtRepasSansAliment) {
    const uint32_t famille = Base->XiFamilleEvenementAgenda->Creer(
        TypeFamilleEvenementAgenda{0, OCFEA_Utilisateur, u"Sorties"_s, {}});
    TypeInternetEvenement e = Base->XiInternetEvenement->Defaut();
    e.Titre = u"Sortie au musée"_s;
    e.NumeroFamille = famille;
    const uint32_t evenement = Base->XiInternetEvenement->Creer(e);
    // The event keeps the number of a family that no longer exists.
    Base->XiFamilleEvenementAgenda->SupprimerNumeros(TCardinalDynArray{famille});
    CorrigerTableEntiere<TVerificateurInternetEvenement>(*Base, Base->XiInternetEvenement);
    ASSERT_TRUE(Base->XiInternetEvenement->Existe(evenement));
    // The event survives with family 0 and its title intact: only the lost reference is dropped.
    EXPECT_EQ(Base->XiInternetEvenement->Get(evenement)->NumeroFamille, 0u);
    EXPECT_EQ(Base->XiInternetEvenement->Get(evenement)->Titre, e.Titre);

    TypeInternetRepas r = Base->XiInternetRepas->Defaut();
    r.Nom = u"Déjeuner"_s;
    const uint32_t repas = Base->XiInternetRepas->Creer(r);
    const uint32_t aliment =
        Base->XiInternetAliment->Creer(TypeInternetAliment{0, u"Carottes"_s, {}});
    // A complete link beside the damaged one, to show that the correction removes nothing else.
    const uint32_t saine = Base->XiInternetRelationRepasAliment->Creer({0, repas, aliment});
    // As a damaged file holds it: the table's own creation would refuse food 0.
    const uint32_t sansAliment = Base->XiInternetRelationRepasAliment->Ajouter({900, repas, 0});
    const QString test = VerifierTable<TVerificateurInternetRelationRepasAliment>(
        *Base, Base->XiInternetRelationRepasAliment, false);
    // Exactly one message is expected for two links, so the sound one is not reported.
    EXPECT_EQ(test.count(u"RelationRepasAliment sans aliment"_s), 1) << test.toStdString();
    // The run without correction leaves the damaged link in place.
    EXPECT_TRUE(Base->XiInternetRelationRepasAliment->Existe(sansAliment));
    VerifierTable<TVerificateurInternetRelationRepasAliment>(
        *Base, Base->XiInternetRelationRepasAliment, true);
    // Unlike the event, a link that has lost its food is of no use with a 0, so the row itself
    // goes.
    EXPECT_FALSE(Base->XiInternetRelationRepasAliment->Existe(sansAliment));
    EXPECT_TRUE(Base->XiInternetRelationRepasAliment->Existe(saine));
}

// Every declared field is found in its table's record: a misspelt one would be dropped.
TEST_F(VerificateursInternet, ChaqueCorrecteurTrouveSonChamp) {
    TBaseEcoleEssai &b = *Base;
    struct TCas {
        const char *Nom;
        int32_t Retenus, Declares;
    };
    // Each line gives the correctors retained for a table's record, then the number expected. When
    // a verifier gains or loses a corrector, its number here has to follow. A retained count below
    // the declared one points to a field name that the record does not have.
    const TCas cas[] = {
        {"InternetActualite",
         CorrecteursRetenus<TVerificateurInternetActualite>(b, b.XiInternetActualite), 2},
        {"InternetActualiteChoix",
         CorrecteursRetenus<TVerificateurInternetActualiteChoix>(b, b.XiInternetActualiteChoix), 1},
        {"InternetActualiteContenu",
         CorrecteursRetenus<TVerificateurInternetActualiteContenu>(b, b.XiInternetActualiteContenu),
         1},
        {"InternetActualiteReponse",
         CorrecteursRetenus<TVerificateurInternetActualiteReponse>(b, b.XiInternetActualiteReponse),
         2},
        {"InternetEvenement",
         CorrecteursRetenus<TVerificateurInternetEvenement>(b, b.XiInternetEvenement), 3},
        {"InternetEvenementDestinataireEntite",
         CorrecteursRetenus<TVerificateurInternetEvenementDestinataireEntite>(
             b, b.XiInternetEvenementDestinataireEntite),
         2},
        {"InternetEvenementDestinataireIndividu",
         CorrecteursRetenus<TVerificateurInternetEvenementDestinataireIndividu>(
             b, b.XiInternetEvenementDestinataireIndividu),
         2},
        {"InternetRelationActualiteDocJointEtablissement",
         CorrecteursRetenus<TVerificateurInternetRelationActualiteDocJointEtablissement>(
             b, b.XiInternetRelationActualiteDocJointEtablissement),
         2},
        {"InternetRelationActualitePublicEntite",
         CorrecteursRetenus<TVerificateurInternetRelationActualitePublicEntite>(
             b, b.XiInternetRelationActualitePublicEntite),
         2},
        {"InternetRelationActualitePublicIndividu",
         CorrecteursRetenus<TVerificateurInternetRelationActualitePublicIndividu>(
             b, b.XiInternetRelationActualitePublicIndividu),
         2},
        {"InternetRelationEvenementDocJointEtablissement",
         CorrecteursRetenus<TVerificateurInternetRelationEvenementDocJointEtablissement>(
             b, b.XiInternetRelationEvenementDocJointEtablissement),
         2},
        {"InternetRelationRepasAliment",
         CorrecteursRetenus<TVerificateurInternetRelationRepasAliment>(
             b, b.XiInternetRelationRepasAliment),
         2},
        {"Message", CorrecteursRetenus<TVerificateurMessage>(b, b.XiMessage), 2},
        {"EtiquetteMessage",
         CorrecteursRetenus<TVerificateurEtiquetteMessage>(b, b.XiEtiquetteMessage), 1},
        {"ListeDiffusion", CorrecteursRetenus<TVerificateurListeDiffusion>(b, b.XiListeDiffusion),
         1},
        {"ModificationCours",
         CorrecteursRetenus<TVerificateurModificationCours>(b, b.XiModificationCours), 2},
        {"InfosConnexion", CorrecteursRetenus<TVerificateurInfosConnexion>(b, b.XiInfosConnexion),
         1},
        {"DocJointEleve", CorrecteursRetenus<TVerificateurDocJointEleve>(b, b.XiDocJointEleve), 3},
        {"DocumentCasier", CorrecteursRetenus<TVerificateurDocumentCasier>(b, b.XiDocumentCasier),
         4},
    };
    // EXPECT instead of ASSERT lets one run list all the tables that disagree, each by its name.
    for (const TCas &c : cas) EXPECT_EQ(c.Retenus, c.Declares) << c.Nom;
}

} // namespace
