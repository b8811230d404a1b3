/*
 * Checks the staff table, the one here with the most links: logins, authorisation profile,
 * function, photo, user copy and address. The fixture creates the two required logins in a new
 * trial base, and its helpers turn a name into a row that can be stored, which tests adjust before
 * creating. From there the tests follow searches by name, reverse searches from a linked row to
 * its staff, the extraction flag that selects rows, and the answers given for a missing row. In
 * reverse searches, a single-row answer of 0 means none or no unique match, while a list searched
 * with 0 gives the rows without that link.
 */
#include "school/personnels/Personnel.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/eleves/Authentifiant.h"
#include "school/etablissement/FichierExterne.h"
#include "school/lieux/Coordonnees.h"
#include "school/lieux/Ville.h"
#include "school/personnels/AutorisationPersonnel.h"
#include "school/personnels/CanalCommunication.h"
#include "school/personnels/CopieUtilisateur.h"
#include "school/personnels/EtatLienUtilisateur.h"
#include "school/personnels/FonctionPersonnel.h"
#include "school/personnels/GenreFonctionPersonnel.h"
#include "school/personnels/OrigineCreationFonctionPersonnel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TPersonnelsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiPersonnel &P = *Base->XiPersonnel;
    // Both logins are created from Base, so they have to be declared after it.
    uint32_t Local = Base->CreerAuthentifiant(u"local"_s);
    uint32_t ENT = Base->CreerAuthentifiant(u"ent"_s);
    // A new row with its two required logins.
    TypePersonnel Ligne(const QString &ANom, const QString &APrenom = u"Anne"_s) {
        TypePersonnel r;
        P.ValeursParDefautDe(r);
        r.Nom = ANom;
        r.Prenom = APrenom;
        r.NumeroAuthentifiant = Local;
        r.NumeroAuthentifiantENT = ENT;
        return r;
    }
    uint32_t Creer(const QString &ANom, const QString &APrenom = u"Anne"_s) {
        return P.Creer(Ligne(ANom, APrenom));
    }
    // Creates a function of user origin, which may repeat, so tests can add functions of a chosen
    // genre beside the predefined ones.
    uint32_t Fonction(const QString &ANom, TypeGenreFonctionPersonnel AGenre) {
        return Base->XiFonctionPersonnel->Creer(TypeFonctionPersonnel{
            0, TypeOrigineCreationFonctionPersonnel::OCFP_Utilisateur, ANom, AGenre});
    }
};
} // namespace

// The defaults, and the two logins that the services create before the row.
TEST_F(TPersonnelsEssai, NouvelleLigne) {
    TypePersonnel r;
    P.ValeursParDefautDe(r);
    EXPECT_TRUE(r.DestinataireInfosGenerales && r.AccesModeDirIzirorar);
    EXPECT_EQ(r.CommunicationAutorisation, TypeCanauxCommunication{CC_Responsable});
    EXPECT_FALSE(r.PresidentConseil || r.EstExtrait || r.DestinataireInfosParent);
    EXPECT_EQ(r.EtatLienUtilisateur, ELU_NonDetermine);
    const uint32_t profil = Base->XiAutorisationPersonnel->NumeroProfilParDefaut();
    // Guards the next comparison: if no default profile existed, 0 would equal 0 and prove
    // nothing.
    ASSERT_NE(profil, 0u);
    EXPECT_EQ(r.NumeroAutorisation, profil);
    r.Nom = u"Durand"_s;
    // Refused for want of both logins, then again with the first one alone; the row is accepted
    // once both are set.
    EXPECT_THROW(P.Creer(r), EExceptionReferencementInvalide);
    r.NumeroAuthentifiant = Local;
    EXPECT_THROW(P.Creer(r), EExceptionReferencementInvalide);
    r.NumeroAuthentifiantENT = ENT;
    const uint32_t n = P.Creer(r);
    EXPECT_EQ(P.NumeroAutorisationDePersonnel(n), profil);
    EXPECT_EQ(P.PersonnelsAvecNumeroAutorisation(profil), TCardinalDynArray({n}));
    // The default channel set holds CC_Responsable alone, so the same row answers true here and
    // false for students.
    EXPECT_TRUE(P.CommunicationResponsableAutorisee(n));
    EXPECT_FALSE(P.CommunicationEleveAutorisee(n));
    EXPECT_THROW(Base->XiAuthentifiant->Supprimer(TCardinalDynArray{ENT}),
                 EExceptionReferencementArticleSurSuppression);

    // The default profile is read when the default record is asked for.
    Base->XiAutorisationPersonnel->SetNumeroProfilParDefaut(0);
    // Refills a record already in use: r still held the former profile, and the call must replace
    // it with 0.
    P.ValeursParDefautDe(r);
    EXPECT_EQ(r.NumeroAutorisation, 0u);
}

TEST_F(TPersonnelsEssai, NomsEtRecherche) {
    const uint32_t a = Creer(u"Durand"_s, u"Anne"_s);
    EXPECT_THROW(Creer(u"Durand"_s, u"Anne"_s), EExceptionCreationImpossible);
    // Names that differ only by case are two staff members.
    const uint32_t b = Creer(u"DURAND"_s, u"Anne"_s);
    const uint32_t c = Creer(u"Durand"_s, u"Bérénice"_s);
    const uint32_t d = Creer(u"Le Gall"_s, u"Marie-Ève"_s);
    EXPECT_EQ(P.NumeroDeNomPrenom(u"DURAND"_s, u"Anne"_s), b);
    // With false, case counts here, unlike in the inspectors' search, so "durand" finds nothing
    // although two rows differ from it by case alone.
    EXPECT_EQ(P.TrouverPersonnel(u"durand"_s, u"anne"_s, false), 0u);
    const uint32_t trouve = P.TrouverPersonnel(u"durand"_s, u"anne"_s, true);
    // Both spellings match once case is ignored, and which one is returned is left open.
    EXPECT_TRUE(trouve == a || trouve == b) << trouve;
    EXPECT_EQ(P.TrouverPersonnel(u"Durand"_s, u"Berenice"_s, true), c);

    // Outer spaces, tabs and control characters are stripped from the searched text, but case
    // still counts: b, stored as "DURAND", is not listed.
    EXPECT_EQ(P.PersonnelsDeNom(u" \tDurand\x01 "_s), TCardinalDynArray({a, c}));
    EXPECT_EQ(P.PersonnelsDeNomPrenom(u"Durand "_s, u"\nBérénice"_s), TCardinalDynArray({c}));
    // Accents count in this search, so the unaccented first name finds nobody, whereas
    // TrouverPersonnel with true found c.
    EXPECT_EQ(P.PersonnelsDeNomPrenom(u"Durand"_s, u"Berenice"_s), TCardinalDynArray());
    // Dropping spaces and hyphens and ignoring case and accents makes "Le Gall" equal to "LEGALL",
    // and "Marie-Ève" equal to "marie eve".
    const TypeListeCardinal sans =
        P.PersonnelsDeNomPrenomSansCaracteres(u"LEGALL"_s, u"marie eve"_s, u" -"_s);
    ASSERT_EQ(sans.Count(), 1);
    EXPECT_EQ(sans[0], d);
    EXPECT_EQ(P.ListePersonnelsParNom().size(), 4);
    // Le Gall sorts after all the Durand spellings, so d has to close the list.
    EXPECT_EQ(P.ListePersonnelsParNom().last(), d);
}

TEST_F(TPersonnelsEssai, PhotosEtCopiesUtilisateur) {
    TXiFichierExterne &fichiers = *Base->XiFichierExterne;
    const uint32_t photo = fichiers.Creer(TypeFichierExterne{0, 1, u"durand.jpg"_s, 0, {}});
    TypePersonnel r = Ligne(u"Durand"_s);
    r.NumeroFichierExternePhoto = photo;
    const uint32_t a = P.Creer(r);
    r = Ligne(u"Martin"_s);
    r.NumeroFichierExternePhoto = photo;
    // A photo belongs to one staff member at most, so Martin cannot take Durand's.
    EXPECT_THROW(P.Creer(r), EExceptionCreationImpossible);
    const uint32_t b = Creer(u"Martin"_s);
    const uint32_t c = Creer(u"Petit"_s);
    EXPECT_EQ(P.NumeroDePhoto(photo), a);
    // Martin and Petit have no photo, yet 0 does not find them.
    EXPECT_EQ(P.NumeroDePhoto(0), 0u);
    EXPECT_EQ(P.NumeroFichierExternePhoto(a), photo);
    EXPECT_THROW(fichiers.Supprimer({photo}), EExceptionReferencementArticleSurSuppression);

    TXiCopieUtilisateur &copies = *Base->XiCopieUtilisateur;
    const uint32_t seule = copies.Creer(TypeCopieUtilisateur{0, u"Durand"_s, u"Anne"_s, 3, 0});
    const uint32_t partagee = copies.Creer(TypeCopieUtilisateur{0, u"Martin"_s, u"Anne"_s, 4, 0});
    // Starts from the stored row and writes it back whole, so the logins, the photo and the other
    // fields survive the change of user copy.
    const auto lier = [&](uint32_t ANumero, uint32_t ACopie) {
        TypePersonnel p = *P.Get(ANumero);
        p.NumeroCopieUtilisateur = ACopie;
        P.Modifier(ANumero, &p);
    };
    lier(a, seule);
    lier(b, partagee);
    lier(c, partagee);
    EXPECT_EQ(P.NumeroDeCopieUtilisateur(seule), a);
    // Unlike a photo, a user copy may be shared. With two staff members on it the single search
    // has no unique answer and gives 0, while the list returns both.
    EXPECT_EQ(P.NumeroDeCopieUtilisateur(partagee), 0u);
    EXPECT_EQ(P.PersonnelsAvecNumeroCopieUtilisateur(partagee), TCardinalDynArray({b, c}));
    EXPECT_TRUE(P.AUneCopieUtilisateur(a));
    EXPECT_EQ(P.NumeroCopieUtilisateurDePersonnel(c), partagee);
}

TEST_F(TPersonnelsEssai, FonctionsEtSanctions) {
    const uint32_t proviseur = Base->XiFonctionPersonnel->NumeroDeOrigineCreation(
        TypeOrigineCreationFonctionPersonnel::OCFP_Proviseur);
    // A real function whose genre is FP_Aucune, to be told apart from having no function at all.
    const uint32_t benevole = Fonction(u"Bénévole"_s, FP_Aucune);
    const auto creer = [&](const QString &ANom, uint32_t AFonction, bool ASanction) {
        TypePersonnel r = Ligne(ANom);
        r.NumeroFonction = AFonction;
        r.AutoriseSanction = ASanction;
        return P.Creer(r);
    };
    // The rows are created out of alphabetical order, so the sorted results below cannot come from
    // creation order.
    const uint32_t zola = creer(u"Zola"_s, 0, true);
    const uint32_t blanc = creer(u"Blanc"_s, proviseur, true);
    const uint32_t arnaud = creer(u"Arnaud"_s, benevole, false);
    const uint32_t carre = creer(u"Carré"_s, 0, false);
    // Without function or of a function of no genre, in name order.
    EXPECT_EQ(P.PersonnelsDeGenreFonction(FP_Aucune), TCardinalDynArray({arnaud, carre, zola}));
    EXPECT_EQ(P.PersonnelsDeGenreFonction(FP_Direction), TCardinalDynArray({blanc}));
    EXPECT_EQ(P.PersonnelsDeGenreFonction(FP_Medical), TCardinalDynArray());
    // Searching for function 0 leaves out Arnaud, who has a function of no genre; the search by
    // genre above includes him.
    EXPECT_EQ(P.PersonnelsAvecNumeroFonction(0), TCardinalDynArray({carre, zola}));
    EXPECT_EQ(P.NumeroFonctionDePersonnel(blanc), proviseur);
    EXPECT_THROW(creer(u"Dupuis"_s, 999, false), EExceptionReferencementInvalide);
    // By function, then name.
    EXPECT_EQ(P.PersonnelsAutorisesSanction(), TCardinalDynArray({zola, blanc}));
    EXPECT_EQ(P.PersonnelsNonAutorisesSanction(), TCardinalDynArray({carre, arnaud}));
}

TEST_F(TPersonnelsEssai, Extraction) {
    // In a new base these six rows get the numbers 1 to 6, which the calls below use directly.
    for (const QString &nom : {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s}) Creer(nom);
    // The result tells whether a row changed: nothing is extracted yet, so clearing all answers
    // false.
    EXPECT_FALSE(P.ModifierExtractionTous(false));
    P.ExtraireTous();
    EXPECT_EQ(P.NombrePersonnelsExtraits(), 6);
    // With true the list replaces the selection: after all six were extracted, just 3 and 5
    // remain.
    P.DefinirExtraction({3, 5}, true);
    EXPECT_EQ(P.PersonnelsExtraits(), TCardinalDynArray({3, 5}));
    // With false the listed rows are removed and the others kept: 3 leaves, 5 stays, and the
    // unknown 999 is ignored. Rows that were not extracted, as in the next call, change nothing.
    P.DefinirExtraction({3, 999}, false);
    EXPECT_EQ(P.PersonnelsExtraits(), TCardinalDynArray({5}));
    P.DefinirExtraction({1, 2}, false);
    EXPECT_EQ(P.PersonnelsExtraits(), TCardinalDynArray({5}));
    // Changes a single row and leaves the rest of the selection alone, so 2 joins 5 and the count
    // is 2. An unknown row answers false.
    EXPECT_TRUE(P.ModifierExtraction(2, true));
    EXPECT_FALSE(P.ModifierExtraction(999, true));
    EXPECT_EQ(P.NombrePersonnelsExtraits(), 2);
    EXPECT_TRUE(P.ModifierExtractionTous(false));
    EXPECT_EQ(P.NombrePersonnelsExtraits(), 0);
    // The extraction is written through the checked writes, so it follows a rollback.
    FaireEtAnnuler(*Base, [&] { P.DefinirExtraction({1, 4}, true); });
    EXPECT_EQ(P.NombrePersonnelsExtraits(), 0);
}

TEST_F(TPersonnelsEssai, CoordonneesEtDrapeaux) {
    const uint32_t ville = Base->XiVille->Creer(TypeVille{0, u"Rennes"_s, 0, QString()});
    TypeCoordonnees coordonnees;
    Base->XiCoordonnees->ValeursParDefautDe(coordonnees);
    coordonnees.NumeroVille = ville;
    coordonnees.Email = u"a@b.fr"_s;
    coordonnees.EmailAutorise = true;
    const uint32_t c = Base->XiCoordonnees->Creer(coordonnees);
    TypePersonnel r = Ligne(u"Durand"_s);
    // Staff reach their email and city through this address row; Martin is created without one for
    // comparison.
    r.NumeroCoordonnees = c;
    r.DestinataireInfosParent = r.PresidentConseil = r.EstContactVS = true;
    // Assigning replaces the default set instead of adding to it, which is why communication with
    // the parents' side is no longer allowed for this row.
    r.CommunicationAutorisation = {CC_Eleve};
    const uint32_t a = P.Creer(r);
    const uint32_t b = Creer(u"Martin"_s);
    EXPECT_EQ(P.EmailDePersonnel(a), u"a@b.fr"_s);
    // The row meets every condition at once: an email, permission to use it, and both information
    // flags. The general one comes from the defaults, the parents' one is set above.
    EXPECT_TRUE(P.EstDestinataireEmailInfosGenerales(a) && P.EstDestinataireEmailInfosParent(a));
    EXPECT_TRUE(P.PresidentConseil(a) && P.CommunicationEleveAutorisee(a));
    EXPECT_FALSE(P.CommunicationResponsableAutorisee(a));
    EXPECT_EQ(P.EnsembleContactsVS(), TypeEnsembleCardinal({a}));
    EXPECT_EQ(P.NombrePersonnelsDeVille(ville), 1);
    // Having no address row counts as having no city, so Martin is listed under 0.
    ASSERT_EQ(P.PersonnelsDeVille(0).Count(), 1);
    EXPECT_EQ(P.PersonnelsDeVille(0)[0], b);
    EXPECT_EQ(P.NumeroVilleDePersonnel(a), ville);

    // A missing row answers the neutral values.
    const uint32_t absent = 999;
    // A missing row does not answer with the defaults of a new one: DestinataireInfosGenerales and
    // AccesModeDirIzirorar start out true for a new row but are false here.
    for (const bool v :
         {P.AutoriseSanction(absent), P.PresidentConseil(absent), P.EstMembreDuCA(absent),
          P.DestinataireInfosGenerales(absent), P.AccesModeDirIzirorar(absent),
          P.EstContactVS(absent), P.DestinataireInfosParent(absent),
          P.CommunicationResponsableAutorisee(absent), P.CommunicationEleveAutorisee(absent),
          P.EmailAutorise(absent), P.AUneCopieUtilisateur(absent),
          P.EstDestinataireEmailInfosGenerales(absent)})
        EXPECT_FALSE(v);
    EXPECT_EQ(P.NumeroAutorisationDePersonnel(absent), 0u);
    EXPECT_EQ(P.EmailDePersonnel(absent), QString());
    EXPECT_EQ(P.CoordonneesDePersonnel(absent).NumeroVille, 0u);
    // Here the neutral answer is true: an unknown number counts as a real staff member, so a list
    // holding just that number contains one, while an empty list does not.
    EXPECT_TRUE(P.EstPersonnelReel(absent));
    EXPECT_FALSE(P.ContientPersonnelReel({}));
    EXPECT_TRUE(P.ContientPersonnelReel({absent}));
}
