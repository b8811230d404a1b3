/*
 * Checks how documents attached to the school are stored, from the current layout through the one
 * before 27 to the versions that have no such table. Each test builds its external file and staff
 * members with one shared helper, writes or hand-makes a section, reads it into another base and
 * compares the owner and the link. The owner is the delicate part: a staff member or a teacher is
 * stored as such, while another genre falls back on the connected user's staff member and raises
 * an error.
 */
#include "stored/NetBaseEcoleEssai.h"
#include "stored/UtilisateurConnecteEssai.h"

#include "stored/communication/NetDocJointEtablissement.h"

#include "school/communication/DocJointEtablissement.h"
#include "school/etablissement/FichierExterne.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

namespace {

const QString KTagDocJointEtablissement = QStringLiteral("DOCJOINTETABLISSEMENT");
const QString KRefusDocJointEtablissement =
    QStringLiteral("Article IndividuAuteur inexistant pour le genre");

// An external file and two staff members, made in the same order in every base; the second
// member stands for the users base's user 7 when AConnecte.
struct TAppuisDocJointEtablissement {
    uint32_t Fichier, Personnel, PersonnelConnecte;
};

// The creation order matters to callers: ProprietaireConnecte compares a number obtained in the
// source base with one read in the target, which only works if both bases hand out numbers alike.
TAppuisDocJointEtablissement AppuisDocJointEtablissement(TBaseEcoleEssai &ABase, bool AConnecte) {
    TAppuisDocJointEtablissement a{};
    a.Fichier = ABase.XiFichierExterne->Creer(
        TypeFichierExterne{0, 1, QStringLiteral("docs\\plan.pdf"), 10, QStringLiteral("ab")});
    a.Personnel = PersonnelDeCopie(ABase, QStringLiteral("Roux"), 0);
    const uint32_t copie = CopieUtilisateurConnecte(ABase);
    // A link of 0 leaves the second member unattached, yet the member and the user copy are still
    // created, so the bases of both variants hold the same articles and only the link differs.
    a.PersonnelConnecte = PersonnelDeCopie(ABase, QStringLiteral("Petit"), AConnecte ? copie : 0);
    return a;
}

// AFichier also chooses the nature of the link: a non-zero number gives DJ_Fichier, 0 gives
// DJ_LienKiosque. The address and the kiosk data are filled in both cases.
TypeDocJointEtablissement DocJointEtablissement(TypeGenreIndividuAuteur AGenre,
                                                uint32_t AProprietaire, uint32_t AFichier) {
    TypeDocJointEtablissement d{};
    d.LienExterne = {AFichier ? DJ_Fichier : DJ_LienKiosque, QStringLiteral("Plan 😀"),
                     QStringLiteral("https://x"), QStringLiteral("kiosque"), AFichier};
    d.GenreProprietaire = AGenre;
    d.NumeroProprietaire = AProprietaire;
    return d;
}

} // namespace

TEST(NetDocJointEtablissement, AllerRetour) {
    TBasesEcole b;
    const TAppuisDocJointEtablissement a = AppuisDocJointEtablissement(*b.Base, true);
    b.Base->XiDocJointEtablissement->Creer(
        DocJointEtablissement(GIA_Personnel, a.Personnel, a.Fichier));
    // The undesignated teacher is an owner with a real number, unlike the next document, whose
    // staff owner is 0 and so must come back as nobody without an error.
    b.Base->XiDocJointEtablissement->Creer(DocJointEtablissement(
        GIA_Professeur, b.Base->XiProfesseur->NumeroProfesseurNonDesigne(), 0));
    b.Base->XiDocJointEtablissement->Creer(DocJointEtablissement(GIA_Personnel, 0, 0));
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      AppuisDocJointEtablissement(*ACible.Base, true);
                                      RetirerPersonnels(ACible);
                                      RetirerFichiersExternes(ACible);
                                  })
                  .toStdString(),
              "");
}

// An owner of another genre than a staff member or a teacher is the staff member of the
// connected user, or nobody when no member is linked to that user; with the genre error on
// reading and on writing.
TEST(NetDocJointEtablissement, ProprietaireConnecte) {
    // Four combinations run, each with fresh bases: linked or unlinked member, for each of two
    // genres that are neither staff nor teacher.
    for (const bool connecte : {true, false}) {
        for (const TypeGenreIndividuAuteur genre : {GIA_Administratif, GIA_Eleve}) {
            TBasesEcole source;
            // A named object, so it lives until the end of the iteration and covers both the
            // creation of the supports and the writing.
            const TUtilisateurConnecteEssai utilisateursSource(*source.Base);
            const TAppuisDocJointEtablissement a =
                AppuisDocJointEtablissement(*source.Base, connecte);
            // A genre the checked creation refuses: made as a reading would, for its writing.
            CreerSansVerification(*source.Base->XiDocJointEtablissement,
                                  DocJointEtablissement(genre, 0, 0));
            QString erreurs;
            const QByteArray section = source.Ecrire(&erreurs);
            // The text is counted, not just searched for, so an error repeated for the single
            // document would fail the test.
            EXPECT_EQ(erreurs.count(KRefusDocJointEtablissement), 1) << erreurs.toStdString();

            TBasesEcole cible(false);
            const TUtilisateurConnecteEssai utilisateursCible(*cible.Base);
            AppuisDocJointEtablissement(*cible.Base, connecte);
            RetirerPersonnels(cible);
            // The same string is assigned afresh here, so the count that follows covers the
            // reading alone and not the error already seen on writing.
            erreurs = cible.Lire(section);
            EXPECT_EQ(erreurs.count(KRefusDocJointEtablissement), 1) << erreurs.toStdString();
            const TCardinalDynArray n = cible.Base->XiDocJointEtablissement->TousLesNumeros();
            ASSERT_EQ(n.size(), 1);
            const TypeDocJointEtablissement *lu =
                cible.Base->XiDocJointEtablissement->GetArticleExistant(n.first());
            // The genre is kept as stored even though it was refused; only the number is replaced.
            // For GIA_Eleve with a linked member, the result is GIA_Eleve beside the number of a
            // staff member.
            EXPECT_EQ(lu->GenreProprietaire, genre);
            EXPECT_EQ(lu->NumeroProprietaire, connecte ? a.PersonnelConnecte : 0u)
                << connecte << int(genre);
        }
    }
}

// A file of 26: owned by a staff member, nobody in particular; no kiosk data.
TEST(NetDocJointEtablissement, Avant27) {
    TBasesEcole cible(false, {26, 0, 0, 0});
    const TAppuisDocJointEtablissement a = AppuisDocJointEtablissement(*cible.Base, true);
    // This layout has neither an owner nor kiosk data: after the ident 4 come only the nature, the
    // label, the address and the ident of the external file.
    const TypeNetDocJointEtablissementAvant27 d{
        4,
        {DJ_Fichier, QStringLiteral("Plan"), QStringLiteral("c:\\plan.pdf"),
         cible.Base->XiFichierExterne->IdentDeNumero(a.Fichier)}};
    EXPECT_EQ(cible
                  .Lire(FichierAncien<TypeNetDocJointEtablissementAvant27>(
                      KTagDocJointEtablissement, {d}))
                  .toStdString(),
              "");
    const TCardinalDynArray n = cible.Base->XiDocJointEtablissement->TousLesNumeros();
    ASSERT_EQ(n.size(), 1);
    const TypeDocJointEtablissement *lu =
        cible.Base->XiDocJointEtablissement->GetArticleExistant(n.first());
    EXPECT_EQ(lu->GenreProprietaire, GIA_Personnel);
    // A member linked to the copied user exists in this base, but the owner must still be 0: the
    // fallback on the connected user is not expected for this layout.
    EXPECT_EQ(lu->NumeroProprietaire, 0u);
    EXPECT_EQ(lu->LienExterne.NumeroFichierExterne, a.Fichier);
    EXPECT_EQ(lu->LienExterne.AdressePhysique, QStringLiteral("c:\\plan.pdf"));
    EXPECT_EQ(lu->LienExterne.DataLienKiosque, QString());
}

TEST(NetDocJointEtablissement, VersionsSelonProduit) {
    // Each false and true pair sits on both sides of a threshold: 19 and 20 for PKV_DIZUDO and
    // PKV_TAV, 11 and 12 for PKV_DORVANE. PKV_QA is already stored at 11, where PKV_DORVANE is
    // not.
    const struct {
        TypeProduitOrlek produit;
        TypeVersion version;
        bool stocke;
    } cas[] = {{PKV_DIZUDO, {19, 0, 0, 0}, false},  {PKV_DIZUDO, {20, 0, 0, 0}, true},
               {PKV_TAV, {19, 0, 0, 0}, false},     {PKV_TAV, {20, 0, 0, 0}, true},
               {PKV_DORVANE, {11, 0, 0, 0}, false}, {PKV_DORVANE, {12, 0, 0, 0}, true},
               {PKV_QA, {11, 0, 0, 0}, true}};
    for (const auto &c : cas) {
        TBasesEcole b(true, c.version, c.produit);
        // Table gives null for a tag that the base's version and product do not store, so the
        // pointer itself is the answer tested.
        EXPECT_EQ(b.Net->Table(KTagDocJointEtablissement) != nullptr, c.stocke)
            << int(c.produit) << " " << c.version.EnChaine().toStdString();
    }
}
